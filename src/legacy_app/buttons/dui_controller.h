#pragma once

#include <map>
#include <vector>

#include "drawing/contour/contour_analyzis_settings.h"
#include "engine/audio/audio_clip.h"
#include "legacy_app/buttons/wobble_reaction.h"

namespace Tavo::Plimsy {

class DUIButton;

/// The one place in a scene that the `DUIButton`s report to: it sets the pencil and the eraser, and steps the drawing.
class DUIController : public Component {
public:
    enum class BtnTypes { unknown, home, prev, next, color, random, eraser, cheat };
    enum class Colors { brown, pink, red, yellow, green, blue, violet, black };

    static void Describe(Type<DUIController>& type);
    static Ref<DUIController> instance() { return registered; }
    static void SetArrowState(SceneObject& arrow, SceneObject& off, bool state);

    void buttonPressed(const Ref<DUIButton>& pressed);
    void TriggerButton_Next();

    std::map<Colors, Color32> colors{
        {Colors::brown, {166, 92, 41, 255}},   {Colors::pink, {255, 50, 170, 255}}, {Colors::red, {255, 0, 0, 255}},
        {Colors::yellow, {253, 246, 18, 255}}, {Colors::green, {0, 230, 0, 255}},   {Colors::blue, {0, 125, 255, 255}},
        {Colors::violet, {178, 0, 178, 255}},  {Colors::black, {0, 0, 0, 255}},
    };
    /// The two looks of each arrow, found in the first frame.
    Ref<SceneObject> nextBtnOn, nextBtnOff, prevBtnOn, prevBtnOff;

protected:
    virtual void homeButtonPressed() {}

private:
    void WhenCreated() override;
    void WhenStarted() override;

    void Step(void (*move)());
    void TakeSendersColor();
    Colors FreshColor() const;
    void UnselectOthers();

    static inline Ref<DUIController> registered;

    Ref<SceneObject> nextBtn, prevBtn, randomButton;
    Ref<ContourAnalyzisSettings> cas;
    Ref<AudioClip> soundNextDraw;
    Ref<DUIButton> sender;
    std::vector<Ref<SceneObject>> buttonsForUnselect;
    Colors prevColor{}, prevPrevColor{};
};
TAVO_ENUM(DUIController::BtnTypes, unknown, home, prev, next, color, random, eraser, cheat)
TAVO_ENUM(DUIController::Colors, brown, pink, red, yellow, green, blue, violet, black)

/// Marks an object; it does nothing.
class MyDUIController : public Component {};

/// A wobbling button that reports to the `DUIController`.
class DUIButton : public DUIWobbleReaction {
public:
    static void Describe(Type<DUIButton>& type);

    void DoTouch() override { DUIController::instance()->buttonPressed(this); }
    virtual void Unselect() {}
    bool isColor() const { return btnType == DUIController::BtnTypes::color; }

    DUIController::BtnTypes btnType{};
    DUIController::Colors color{};
};

/// A `DUIButton` that shows its selection by its object's clip.
class MyDUIButton : public DUIButton {
public:
    static void Describe(Type<MyDUIButton>& type);

    void DoTouch() override;
    void Unselect() override;

    bool selected = false;
};

/// The debug buttons' cheat: finishes the zones that are being drawn, and takes all waiting out of the drawing.
void CompleteLivingZones(ContourAnalyzisSettings& settings);

}  // namespace Tavo::Plimsy
