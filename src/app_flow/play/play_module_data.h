#pragma once

#include <vector>

#include "app_flow/common/toolkit.h"
#include "engine/assets/asset.h"
#include "engine/core/enum_info.h"
#include "interaction/data/data_contracts.h"
#include "services/keys/analytics_key.h"

namespace Tavo::Plimsy {

class PlayModuleController;

/// The template of the play screen's controller.
class PlayModuleDataHolder : public DataAsset, public IStaticData {
public:
    static void Describe(Type<PlayModuleDataHolder>& type);

    Ref<PlayModuleController> playModule;
};

/// The play module's data at run time. Nothing in it can be set remotely.
class PlayModuleEntity : public IEntity {
public:
    explicit PlayModuleEntity(const Ref<PlayModuleDataHolder>& holder) : PlayModule(holder->playModule) {}

    void UpdateRemote() override {}

    const Ref<PlayModuleController> PlayModule;
};

/// The buttons that can follow a show.
enum class PlayModuleButtonType { Next, Redraw, Reload };
TAVO_ENUM(PlayModuleButtonType, Next, Redraw, Reload)

/// One button that is offered after a show.
struct PlayModuleButtonData {
    static void Describe(Tavo::Type<PlayModuleButtonData>& type);

    PlayModuleButtonType Type = PlayModuleButtonType::Next;
};

/// The buttons that are offered after a show.
class PlayModuleButtonDataHolder : public DataAsset, public IStaticData {
public:
    static void Describe(Type<PlayModuleButtonDataHolder>& type);

    std::vector<PlayModuleButtonData> buttons;
};

/// The same at run time, where a remote array of button types can replace them.
class PlayModuleButtonEntity : public IEntity {
public:
    explicit PlayModuleButtonEntity(const Ref<PlayModuleButtonDataHolder>& holder) : buttons(holder->buttons) {}

    const std::vector<PlayModuleButtonData>& Buttons() const { return buttons; }
    bool Offers(PlayModuleButtonType type) const;
    /// An empty or unreadable array changes nothing.
    void UpdateRemote() override;

    const AppAnalyticsKey buttonKey{"gp", "Button"};

private:
    std::vector<PlayModuleButtonData> buttons;
};

}  // namespace Tavo::Plimsy
