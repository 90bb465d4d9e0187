#pragma once

#include "app_flow/common/toolkit.h"
#include "engine/scene/component.h"

namespace Tavo::Plimsy {

/// Ends the logo scene at a tap or at the end of its scenario, but not before the logo has had its time.
class LogoTap : public Component {
public:
    static void Describe(Type<LogoTap>& type);

    void TryDoTouchAction();
    void OnMouseDownMT() { TryDoTouchAction(); }
    void OnScenarioEnd();

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void EachFrame() override;

    Routine Unlock();
    static Routine FadeAndLoad();

    float secToUnlockTap = 2.5f;
    bool isTapLocked = true;
    bool isLoading = false;
    bool logoScenarioEnded = false;
};

}  // namespace Tavo::Plimsy
