/*
 * Handles the buttons of the drawing screen: steps between sequences, sets the marker's colour or
 * eraser, and completes zones. buttonPressed keeps the pressed button as sender and branches on
 * its type. Colour and eraser presses write to cas and then go through the tagged buttons
 * collected in WhenStarted, unselecting all but the sender. Each MyDUIButton holds its own
 * selected flag and plays one clip forwards when selected and backwards when unselected.
 */
#include "legacy_app/buttons/dui_controller.h"

#include <iterator>

#include "drawing/commands/stage_draw.h"
#include "drawing/contour/contour_drawable.h"
#include "engine/math/random.h"
#include "engine/scene/search.h"
#include "foundation/scene/scene_object_extensions.h"
#include "interaction/audio/audio.h"
#include "services/logging/log.h"

namespace Tavo::Plimsy {
namespace {

const ILog& Logger() { return LogFactory::CreateFor<DUIController>(); }

// An arrow that is not set gives an unset look instead of being searched.
Ref<SceneObject> LookOf(const Ref<SceneObject>& arrow, std::string_view name) {
    return arrow ? SceneObjectExtensions::FindChild(*arrow, name) : nullptr;
}

}  // namespace

void DUIController::Describe(Type<DUIController>& type) {
    type.Field("nextBtn", &DUIController::nextBtn)
        .Field("prevBtn", &DUIController::prevBtn)
        .Field("cas", &DUIController::cas)
        .Field("soundNextDraw", &DUIController::soundNextDraw)
        .Field("randomButton", &DUIController::randomButton)
        .Method("TriggerButton_Next", &DUIController::TriggerButton_Next);
}

void DUIController::WhenCreated() {
    if (registered) Logger().Error("More than one instance of DUIController");
    // The newest controller takes over even when the error above was logged.
    registered = this;
}

void DUIController::WhenStarted() {
    buttonsForUnselect = FindAllWithTag("DrawingButton");
    prevBtnOff = LookOf(prevBtn, "Pas");
    nextBtnOff = LookOf(nextBtn, "Pas");
    prevBtnOn = LookOf(prevBtn, "Act");
    nextBtnOn = LookOf(nextBtn, "Act");
}

void DUIController::buttonPressed(const Ref<DUIButton>& pressed) {
    sender = pressed;
    switch (sender->btnType) {
        case BtnTypes::unknown: return Logger().Error("Unkonown button pressed from object " + sender->Name());
        case BtnTypes::home: return homeButtonPressed();
        case BtnTypes::prev: return Step(&StageDraw::PrevSequence);
        case BtnTypes::next: return Step(&StageDraw::NextSequence);
        case BtnTypes::color: return TakeSendersColor();
        // The drawn colour is stored in the button itself, so the rest runs just as for a button
        // with a fixed colour.
        case BtnTypes::random: sender->color = FreshColor(); return TakeSendersColor();
        case BtnTypes::eraser: cas->MarkerIsEraser = true; return UnselectOthers();
        case BtnTypes::cheat: return CompleteLivingZones(*cas);
    }
}

void DUIController::Step(void (*move)()) {
    // Set before the move, so that the change of sequence already finds the arrows' own fade time.
    cas->ZoneFadeDuration = cas->ZoneFadeDurationArrow;
    move();
    Audio::PlaySound(soundNextDraw);
}

void DUIController::TakeSendersColor() {
    // Shifts the history that FreshColor avoids, so the older value must be saved first. After red
    // and then blue, prevColor is blue and prevPrevColor is red.
    prevPrevColor = prevColor;
    prevColor = sender->color;
    cas->MarkerColor = colors.at(sender->color);
    cas->MarkerIsEraser = false;
    UnselectOthers();
}

DUIController::Colors DUIController::FreshColor() const {
    // Starts from a colour that fails the test, so the loop draws at least once. It repeats until
    // the colour differs from the last two, and therefore ends only if the table holds a further
    // one.
    Colors color = prevColor;
    while (color == prevColor || color == prevPrevColor) {
        color = std::next(colors.begin(), Random::Range(0, static_cast<int>(colors.size())))->first;
    }
    return color;
}

void DUIController::UnselectOthers() {
    for (const Ref<SceneObject>& object : buttonsForUnselect) {
        // Passes over objects destroyed since WhenStarted and tagged ones that have no DUIButton.
        const Ref<DUIButton> button = object ? object->GetComponent<DUIButton>() : nullptr;
        if (button && button != sender) button->Unselect();
    }
}

void DUIController::SetArrowState(SceneObject& arrow, SceneObject& off, bool state) {
    arrow.SetActive(state);
    off.SetActive(!state);
}

void DUIController::TriggerButton_Next() {
    randomButton->GetComponent<DUIWobbleReaction>()->EmulateTouch();
    Audio::PlaySound(soundNextDraw);
}

void DUIButton::Describe(Type<DUIButton>& type) {
    type.Base<DUIWobbleReaction>().Field("btnType", &DUIButton::btnType).Field("color", &DUIButton::color);
}

void MyDUIButton::Describe(Type<MyDUIButton>& type) {
    type.Base<DUIButton>().Field("selected", &MyDUIButton::selected);
}

void MyDUIButton::DoTouch() {
    DUIButton::DoTouch();
    // The base reaction runs on every touch, but the clip is not restarted on a button that is
    // already selected.
    if (selected) return;
    selected = true;
    PlaySelectionClip(GetComponent<ClipPlayer>(), 1);
}

void MyDUIButton::Unselect() {
    // UnselectOthers calls this on each of the other buttons, so without the test those never
    // selected would play the clip backwards too.
    if (!selected) return;
    selected = false;
    const auto player = GetComponent<ClipPlayer>();
    // Speed -1 has to start from the clip's end, so the clip must exist for its length to be read.
    // The flag is already cleared by then, which keeps the state right for a button without a
    // player or clip.
    if (player && player->Clip()) PlaySelectionClip(player, -1, player->Clip()->Length());
}

void CompleteLivingZones(ContourAnalyzisSettings& settings) {
    for (const Ref<ContourDrawable>& zone : FindComponents<ContourDrawable>(true)) {
        // Zones that are disabled or not living are left as they are.
        if (zone->Enabled() && zone->IsLiving()) zone->AutoWin();
    }
    // Both settings outlast this call; a later arrow press gives ZoneFadeDuration a new value in
    // Step.
    settings.ZoneFadeDuration = 0;
    settings.DelayBeforeAccept = 0;
}

}  // namespace Tavo::Plimsy
