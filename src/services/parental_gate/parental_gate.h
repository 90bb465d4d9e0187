#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/enum_info.h"
#include "engine/core/ref.h"

namespace Tavo {
class Camera;
class SceneObject;
}  // namespace Tavo

/// The contracts of a test that only an adult passes. The app ships no gate of its own.
namespace Tavo::ToolKit::Parental::Gate {

/// The kinds of test.
enum class ParentalGateLogic { None, Sum, Numbers, Age, Swipe };
TAVO_ENUM(ParentalGateLogic, None, Sum, Numbers, Age, Swipe)

/// How a gate came to close.
enum class ParentalGateCloseAction { None, Auto, Manual, Success };
TAVO_ENUM(ParentalGateCloseAction, None, Auto, Manual, Success)

/// What a gate protects.
enum class ParentalGateSource { Default = 0, Cross = 1, RateUs = 3, Site = 4, Support = 5, Confirm = 6, Ads = 7 };
TAVO_ENUM(ParentalGateSource, Default, Cross, RateUs, Site, Support, Confirm, Ads)

/// How one showing went.
struct ParentalGateEventArgs {
    /// A line for each field.
    std::string ToString() const;

    std::string Source;
    ParentalGateLogic Logic = ParentalGateLogic::None;
    std::string Design;
    ParentalGateCloseAction CloseAction = ParentalGateCloseAction::None;
    int NumberOfAttempts = 0;
    /// What was entered, as text.
    std::optional<std::string> Answer;
};

/// What one showing needs.
struct ParentalGateShowArgs {
    using Handler = std::function<void(const ParentalGateEventArgs&)>;
    static constexpr const char* DefaultLayer = "ParentalGate";

    ParentalGateShowArgs(std::string source, Handler succeeded, Handler rejected, Ref<SceneObject> parentContainer = {},
                         Ref<Tavo::Camera> camera = {}, std::string layer = DefaultLayer);
    ParentalGateShowArgs(ParentalGateSource source, Handler succeeded, Handler rejected,
                         Ref<SceneObject> parentContainer = {}, Ref<Tavo::Camera> camera = {},
                         std::string layer = DefaultLayer);

    const std::string Source;
    const Handler Succeeded;
    const Handler Rejected;
    const Ref<SceneObject> ParentContainer;
    const Ref<Tavo::Camera> Camera;
    const std::string Layer;
};

/// Chooses the test for each source.
class IParentalGateSettings {
public:
    virtual ~IParentalGateSettings() = default;
    virtual void SetDefaultLogic(const std::string& source, ParentalGateLogic logic) = 0;
};

/// A gate.
class IParentalGate {
public:
    virtual ~IParentalGate() = default;

    virtual IParentalGateSettings& Settings() = 0;
    /// Whether the gate opened.
    virtual bool Show(const ParentalGateShowArgs& args) = 0;
};

}  // namespace Tavo::ToolKit::Parental::Gate
