#pragma once

#include <optional>

#include "engine/ui/controls/selectable.h"
#include "foundation/enums/toolkit_enums.h"

namespace Tavo::ToolKit {

/// What both generations of button share: a press is answered with a squash-and-stretch wobble and a click sound, and
/// is reported when the wobble starts or ends. They differ in what locks them and in how they show a press.
class WobbleButton : public Selectable {
public:
    static void Describe(Type<WobbleButton>& type);

    /// Starts the wobble as a press would, also before the button's first frame.
    void EmulateTouch();
    /// The scale that it returns to after a press, in place of the one that it starts with.
    void SetRestScale(Vector3 value) { scale = value; }

    void WhenPointerDown(const PointerEvent& event) override;
    void WhenPointerUp(const PointerEvent& event) override;
    void WhenPointerEnters(const PointerEvent& event) override;
    void WhenPointerExits(const PointerEvent& event) override;

    EventList<> OnClick;
    EventList<> OnStartReaction;
    EventList<> OnEndReaction;

protected:
    void WhenStarted() override;
    void EachFrameLate() override;

    virtual bool IsLocked() const = 0;
    virtual Transform& WobblingTransform() const { return transform(); }
    virtual void Press() { SetHighlighted(true); }
    virtual void SetHighlighted(bool value) { isHighlighting = value; }

    void StartReaction();
    /// Whether any of these views is open.
    static bool IsViewShown(VornAppUIViewMode views);
    /// The scale at rest, taken when it is first needed.
    Vector3 RestScale();
    bool IsReacting() const { return isReacting; }
    bool IsHighlighting() const { return isHighlighting; }

private:
    bool IsReady() const { return !isReacting && !IsLocked(); }
    void EndReaction();

    bool haveSoundEffect = true;
    /// The pointer's arrival starts the wobble, and presses do nothing.
    bool useOnPointerEnter = false;
    /// The click is reported when the wobble starts.
    bool asyncTouch = false;
    float duration = 0.5f;
    /// The wobble runs through this many half-waves and a half.
    int cycleCount = 5;
    float powerDecay = 1;
    float amplitude = 0.125f;

    std::optional<Vector3> scale;
    bool isReacting = false;
    bool isHighlighting = false;
    float timeReactionStart = 0;
};

}  // namespace Tavo::ToolKit
