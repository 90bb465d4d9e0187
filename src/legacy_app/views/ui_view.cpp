/*
 * Runs the life of a full-screen view, from loading its template to announcing its close. While it
 * is open, its mode is set as a flag in the app state, which other code reads to keep a second
 * view from opening. Closing clears the flag, destroys the object and broadcasts twice: at once,
 * and again after a delay of 1.
 */
#include "legacy_app/views/ui_view.h"

#include "app_flow/keys/prefs_names.h"
#include "engine/assets/resources.h"
#include "engine/core/application.h"
#include "engine/physics/casts.h"
#include "engine/scene/instantiate.h"
#include "foundation/threading/routine_helper.h"
#include "interaction/input/input_mt.h"
#include "legacy_app/overlay/fading.h"
#include "services/prefs/local_prefs.h"

namespace Tavo::Plimsy {

void UIView::Describe(Type<UIView>& type) {
    type.Method("Close", &UIView::Close)
        .Method("AcceptNewPack", &UIView::AcceptNewPack)
        .Method("ChooseLanguage", &UIView::ChooseLanguage)
        .Method("QuitApp", &UIView::QuitApp);
}

Ref<UIView> UIView::Open(std::string_view viewName, VornAppUIViewMode mode) {
    const auto source = Resources::Load<UIView>(std::string(TemplateFolder).append(viewName));
    if (!source) return nullptr;
    // The mode is set during preparation, because `WhenCreated` already marks it in the app state.
    return Instantiate(source, {.prepare = [mode](SceneObject& copy) { copy.GetComponent<UIView>()->mode = mode; }});
}

void UIView::WhenCreated() { MarkOpen(true); }

void UIView::WhenDestroyed() {
    // Covers a view that is destroyed without `Close`; after `Close` the flag is already down.
    if (isOpen && !Application::IsQuitting()) MarkOpen(false);
}

void UIView::MarkOpen(bool open) {
    isOpen = open;
    const Ref<AppState> appState = AppState::Instance();
    // Modes combine as bits, so closing a help view leaves the flag of an open information view in
    // place.
    appState->SetUIViewMode(open ? appState->UIViewMode() | mode : appState->UIViewMode() & ~mode);
}

void UIView::Close() {
    // A second press on a closing view must not broadcast again.
    if (!isOpen) return;
    // Comes before the broadcasts, so their listeners find this mode already cleared.
    MarkOpen(false);
    Destroy(sceneObject());
    // The mode is copied into the callback, since the view is gone by the time it runs.
    RoutineHelper::StartRoutine(
        RoutineHelper::WaitThenCallback(1, [closed = mode] { EventBus::Broadcast(AfterCloseUIViewMessage, closed); }));
    EventBus::Broadcast(CloseUIViewMessage, mode);
}

void UIView::AcceptNewPack() {
    // `ShouldShowPopUpMenu` looks for this key alone, so its presence ends the pop-up for good.
    LocalPrefs::SetInt(PrefsNames::IsFireworksCharactersPopUpWasAccepted, 1);
    LocalPrefs::Save();
    Close();
}

void UIView::ChooseLanguage(const std::string& language) {
    // Set before the close, so that listeners to the closing read the new language.
    AppState::Instance()->SetCurrentLangStr(language);
    Close();
}

void UIView::QuitApp() { Application::Quit(); }

void InfoViewOpener::EachFrame() {
    // Behind a covered screen the button cannot be seen, and a view opened there would displace the start-up pop-ups.
    if (!InputMT::GetMouseButtonDown(0) || IsAnyViewOpen() || Fading::IsFading()) return;
    const RayHit2D hit = Casts::AtPoint2D(Camera::Main()->ScreenToWorld(InputMT::mousePosition()));
    if (hit && hit.transform->IsChildOf(transform())) UIView::Open("Info", VornAppUIViewMode::InfoView);
}

}  // namespace Tavo::Plimsy
