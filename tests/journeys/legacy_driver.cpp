/*
 * Lets the journeys written for AppDriver run on the older front end, by working out the current
 * screen from its scene objects and by steering its carousel. Taps and swipes go to places given
 * as shares of the screen, so they suit windows of different sizes. The waits rest on the state of
 * the app's objects, not on fixed times.
 */
#include "journeys/legacy_driver.h"

#include <stdexcept>

#include "app_flow/privacy/privacy_banner.h"
#include "engine/platform/screen.h"
#include "engine/scene/search.h"
#include "legacy_app/main_scene/main_scene_manager.h"
#include "legacy_app/overlay/fading.h"
#include "legacy_app/views/ui_view.h"

namespace Tavo::Plimsy {

// The order of the questions matters: each one is asked only when those before it have ruled out
// their screens. Play differs from Draw in that drawing or dancing has begun and the arrows are
// gone.
AppScreen LegacyDriver::CurrentScreen() const {
    const Ref<MainSceneManager> manager = MainSceneManager::Instance;
    if (!manager) return AppScreen::Logo;
    if (FindSceneObject("Main/Dressing")) return AppScreen::Gallery;
    if (!manager->DrawingScene->ActiveSelf()) return AppScreen::Choose;
    const bool hasBegun = manager->isCanEnableNextPrevBtns || manager->IsStartDancing;
    return hasBegun && !FindSceneObject("Bar/Arrows") ? AppScreen::Play : AppScreen::Draw;
}

bool LegacyDriver::IsFading() const { return Fading::IsFading(); }

std::string LegacyDriver::WaitForCentre() {
    WaitUntil("the carousel to rest", [] { return !CorvinGalleryController::Instance->IsMoving(); });
    return CorvinGalleryController::Instance->ZeroItem()->Item()->Name();
}

// A positive share moves to the right: 0.5 goes from a quarter of the width to three quarters. A
// negative one swaps the ends.
void LegacyDriver::SwipeGallery(float share, int frames) {
    const Vector2 from = Screen::Size() * Vector2(0.5f - share / 2, 0.5f);
    const Vector2 to = Screen::Size() * Vector2(0.5f + share / 2, 0.5f);
    mouse ? host.user.Drag(from, to, frames) : host.user.Swipe(from, to, frames);
}

void LegacyDriver::TapTile(std::string_view characterId) {
    // Looks at as many centred items as the stock holds, so an unknown character ends in an
    // exception and not in an endless round.
    for (int passed = 0; passed < CorvinGalleryController::Instance->StockCount(); ++passed) {
        if (WaitForCentre().ends_with(characterId)) return TapAt(Screen::Size() / 2.0f);
        TapAt(Screen::Size() * Vector2(0.8f, 0.5f));
    }
    throw std::runtime_error("The gallery has no " + std::string(characterId));
}

void LegacyDriver::WaitForEndOfShow() {
    WaitUntil(
        "the show to end",
        [] {
            // The button must exist, accept touches and have finished its own animation, or a tap
            // on it could come too early.
            const Ref<SceneObject> reload = FindSceneObject("Bar/Reload");
            return reload && reload->GetComponent<Collider2D>()->Enabled() &&
                   !reload->GetComponent<ClipPlayer>()->IsPlaying();
        },
        90);
}

void LegacyDriver::CloseView(std::string_view button) {
    WaitUntil("a view", [] { return bool(FindComponent<UIView>()); });
    const Ref<UIView> view = FindComponent<UIView>();
    Tap(button);
    // The reference turns false when the view is destroyed, so this waits for the end of this very
    // view, not of any view.
    WaitUntil("the view to close", [&] { return !view; });
    host.Step(2);
}

void LegacyDriver::EnterGallery() {
    // Consent has to be given before the wait, so that the privacy text does not stand in the way
    // of the gallery.
    PrivacyConsent::Give();
    WaitFor(AppScreen::Gallery);
    if (FindComponent<UIView>()) CloseView("Card/Dressing/Play");
}

}  // namespace Tavo::Plimsy
