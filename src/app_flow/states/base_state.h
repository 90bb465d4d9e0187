#pragma once

#include "app_flow/common/toolkit.h"
#include "app_flow/navigation/module_exit_type.h"
#include "app_flow/navigation/payloads.h"
#include "app_flow/navigation/state_changing_command.h"
#include "interaction/windows/state_machine.h"

namespace Tavo::ToolKit {
class IAudioManager;
class IFadingManager;
class IGameInput;
class IGuiManager;
}  // namespace Tavo::ToolKit

namespace Tavo::Plimsy {

class IRateAppManager;

/// What the screens' states share: their fades, and knowing that they are being left.
///
/// A child can ask to leave at any moment, and more than once. So a state ignores commands once it is leaving, and an
/// entry that waits looks at `exitInProgress` before it goes on.
class BaseState : public Tracked {
public:
    /// The fader counts each frame twice, so this takes two seconds.
    static constexpr float FadingTime = 4;

protected:
    explicit BaseState(Ref<IFadingManager> fader) : fadingManager(std::move(fader)) {}

    void BeginFadeIn(Color from);
    /// Ends early when the state is being left.
    Routine WaitForFadeIn();
    Routine FadeOut(Color to);
    static Routine OfferRating(Ref<IRateAppManager> rateAppManager);

    Color FadingColor = Colors::White;
    /// From the command that leaves the state until its next entry.
    bool exitInProgress = false;

private:
    Ref<IFadingManager> fadingManager;
};

}  // namespace Tavo::Plimsy
