#pragma once

#include <string>

#include "app_flow/common/toolkit.h"
#include "engine/animation/clip_player.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace Tavo::Plimsy {

/// Answers the pointer on its object's collider with a squash-and-stretch wobble and a click.
class DUIWobbleReaction : public Component {
public:
    static void Describe(Type<DUIWobbleReaction>& type);

    void OnMouseDownMT();
    void OnMouseEnterMT();
    void EmulateTouch() { OnMouseDownMT(); }
    /// Ignored during the refractory time of the last wobble.
    void startWobbleReaction();
    void stopWobbleReaction();

    /// What the button's owner calls when it takes a press; the wobble itself never does.
    virtual void DoTouch() {}

    float duration = 0.5f;
    /// The wobble runs through this many half-waves and a half.
    int Cycles = 5;
    float PowerDecay = 1;
    float Amplitude = 0.125f;
    /// The share of `duration` in which no new wobble starts.
    float RefractoryTime = 0.5f;
    bool canReact = true;
    bool reactToClickOnly = false;
    bool haveSoundEffect = true;
    bool haveBounceEffect = true;

protected:
    virtual void DoAfterTouch() {}
    virtual void DoStart() {}
    virtual void DoLateUpdate() {}

private:
    void WhenStarted() override;
    void EachFrameLate() override;

    bool isReacting = false;
    float startTime = -Infinity;
    /// At rest.
    Vector3 scale{1};
};

/// A gallery button that only wobbles.
class LidorButtonForGallery : public DUIWobbleReaction {};

/// What a button of the drawing or the choose screen does.
enum class ButtonType { color, random, eraser, next, prev, cheat, home, drawingBtn, dancingBtn, reload };
TAVO_ENUM(ButtonType, color, random, eraser, next, prev, cheat, home, drawingBtn, dancingBtn, reload)

/// A wobbling button that shows its selection by playing its object's clip forwards, and the end of it backwards.
class MyWobbleReaction : public DUIWobbleReaction {
public:
    static void Describe(Type<MyWobbleReaction>& type);

    /// Selects.
    void DoTouch() override;
    void Unselect();
    bool IsColorBtn() const { return btnType == ButtonType::color; }

    bool selected = false;
    ButtonType btnType = ButtonType::color;
    bool isAnimNeedToPlay = false;
    /// A pencil's colour, and the voice clip that names it.
    Color color;
    std::string nameOfSound;

private:
    Ref<ClipPlayer> SelectionPlayer() const { return isAnimNeedToPlay ? GetComponent<ClipPlayer>() : nullptr; }
};

/// Plays the default clip from where it is or, given one, from `time`. An unset player does nothing.
void PlaySelectionClip(const Ref<ClipPlayer>& player, float speed, std::optional<float> time = {});

}  // namespace Tavo::Plimsy
