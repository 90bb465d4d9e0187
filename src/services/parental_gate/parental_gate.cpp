/*
 * Writes a gate's outcome as text and gathers the arguments of one showing.
 */
#include "services/parental_gate/parental_gate.h"

#include "engine/core/format.h"
#include "engine/render/camera.h"

namespace Tavo::ToolKit::Parental::Gate {

std::string ParentalGateEventArgs::ToString() const {
    std::string text;
    // Generic in the value, so that strings, enums, numbers and the optional answer share one
    // layout. Two attempts give "NumberOfAttempts: 2" and a line break, which the last line has
    // too.
    const auto AddLineToString = [&](const char* name, const auto& value) {
        text += Format("{0}: {1}\n", name, value);
    };
    AddLineToString("Source", Source);
    AddLineToString("Logic", Logic);
    AddLineToString("Design", Design);
    AddLineToString("CloseAction", CloseAction);
    AddLineToString("NumberOfAttempts", NumberOfAttempts);
    AddLineToString("Answer", Answer);
    return text;
}

// The members are const, so they are settled here. Tavo::Camera is written in full because the
// member named Camera hides the class in this scope.
ParentalGateShowArgs::ParentalGateShowArgs(std::string source, Handler succeeded, Handler rejected,
                                           Ref<SceneObject> parentContainer, Ref<Tavo::Camera> camera,
                                           std::string layer)
    : Source(std::move(source)),
      Succeeded(std::move(succeeded)),
      Rejected(std::move(rejected)),
      ParentContainer(std::move(parentContainer)),
      Camera(std::move(camera)),
      Layer(std::move(layer)) {}

// Passes the enumerator's name on as the source, so ParentalGateSource::Ads arrives as "Ads".
ParentalGateShowArgs::ParentalGateShowArgs(ParentalGateSource source, Handler succeeded, Handler rejected,
                                           Ref<SceneObject> parentContainer, Ref<Tavo::Camera> camera,
                                           std::string layer)
    : ParentalGateShowArgs(EnumName(source), std::move(succeeded), std::move(rejected), std::move(parentContainer),
                           std::move(camera), std::move(layer)) {}

}  // namespace Tavo::ToolKit::Parental::Gate
