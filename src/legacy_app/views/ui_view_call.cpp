/*
 * Decides which views open by themselves at the start of the main scene, shows them one by one,
 * and handles the exit form. `UIViewAppData` weighs stored counters against remote settings;
 * `UIViewCall` then queues either the pop-up or the privacy banner with the questionnaire. The
 * close broadcast of one help view brings up the next, until the queue is empty.
 * `ExitMenuInitializer` works apart from this, by polling in each frame.
 */
#include "legacy_app/views/ui_view_call.h"

#include "app_flow/keys/pop_up_window_settings.h"
#include "app_flow/keys/prefs_names.h"
#include "app_flow/privacy/privacy_banner.h"
#include "engine/assets/resources.h"
#include "engine/input/input.h"
#include "engine/platform/engine_prefs.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/search.h"
#include "legacy_app/carousel/corvin_gallery_controller.h"
#include "legacy_app/gallery/item_data.h"
#include "legacy_app/views/ui_view.h"
#include "services/prefs/local_prefs.h"

namespace Tavo::Plimsy {
namespace {

constexpr const char* ShowedCountKey = "PopUpMenuShowedCount";

/// When the pop-up shows, for new users whose launches are counted.
std::optional<PopUpShowSettings> RuleForLaunches() {
    // Missing settings, no entry for new users, or a rule of another kind than launches all mean
    // that the pop-up does not show.
    const auto settings = RemoteDataExtensions::GetNewPackPopUpMenu();
    if (!settings || !settings->UserSettings.contains(UserType::New)) return std::nullopt;
    const PopUpUserSettings& user = settings->UserSettings.at(UserType::New);
    if (user.UsedType != UsedType::Start || !user.ShowSettings.contains(UsedType::Start)) return std::nullopt;
    return user.ShowSettings.at(UsedType::Start);
}

/// In either front end.
bool WasQuestionnaireAnswered() {
    // The two front ends keep their answer in different stores, so both are asked.
    return EnginePrefs::GetInt(PrefsNames::QuestionnaireFinish) != 0 ||
           LocalPrefs::GetInt(PrefsNames::QuestionnaireFinish, 0) != 0;
}

}  // namespace

void UIViewAppData::WhenCreated() {
    // Written once, so that later runs go on counting from the same launch.
    if (!LocalPrefs::HasKey(PrefsNames::PopUpFirstGameLaunchNumber)) {
        LocalPrefs::SetInt(PrefsNames::PopUpFirstGameLaunchNumber, GameLaunchCount());
    }
}

int UIViewAppData::GameLaunchCount() const { return LocalPrefs::GetInt(PrefsNames::GameLaunchNumber, 1); }

int UIViewAppData::PopUpGameLaunch() const {
    // The launch at which counting began is number 1: begun at launch 5, launch 7 gives 7 - 5 + 1
    // = 3.
    return GameLaunchCount() - LocalPrefs::GetInt(PrefsNames::PopUpFirstGameLaunchNumber, 0) + 1;
}

int UIViewAppData::PopUpMenuShowedCount() const { return LocalPrefs::GetInt(ShowedCountKey, 0); }

void UIViewAppData::SetPopUpMenuShowedCount(int count) {
    LocalPrefs::SetInt(ShowedCountKey, count);
    LocalPrefs::Save();
}

bool UIViewAppData::ShouldShowPopUpMenu() const {
    if (IsPopUpMenuWasShown || LocalPrefs::HasKey(PrefsNames::IsFireworksCharactersPopUpWasAccepted)) return false;
    const auto rule = RuleForLaunches();
    // With a `MaxShow` of 2 and a `FirstShow` of 3, the pop-up is due from the third counted
    // launch on, as long as it was shown fewer than two times.
    return rule && PopUpMenuShowedCount() < rule->MaxShow && PopUpGameLaunch() >= rule->FirstShow;
}

void UIViewCall::WhenStarted() {
    const Ref<UIViewAppData> counters = UIViewAppData::Instance();
    if (!counters->ShouldShowPopUpMenu()) {
        StartQueue();
    } else if (StartQueue({FireworksPopUpTemplateName})) {
        // Counted after the queue has accepted the name. If an open view prevents that, the pop-up
        // stays due.
        counters->SetPopUpMenuShowedCount(counters->PopUpMenuShowedCount() + 1);
        UIViewAppData::IsPopUpMenuWasShown = true;
    }
}

bool UIViewCall::StartQueue(std::vector<std::string> names) {
    if (IsAnyViewOpen()) return false;
    // Names given by the caller take precedence, so a start that queues the pop-up leaves the
    // banner for another time.
    if (names.empty() && PrivacyConsent::IsBannerDue()) {
        names = {PrivacyBannerTemplateName};
        // The banner is the one moment at which a parent is known to hold the device.
        if (!WasQuestionnaireAnswered()) names.emplace_back(PrefsNames::QuestionnaireMenuPath);
    }
    if (names.empty()) return false;

    currentQueue.assign(names.begin(), names.end());
    // Dropped first, so that a repeated call does not leave two subscriptions, with which one
    // close would open two views.
    EventBus::Unsubscribe(CloseUIViewMessage, this);
    EventBus::Subscribe<VornAppUIViewMode>(CloseUIViewMessage, this, &UIViewCall::HandleUIViewClose);
    StartRoutine(OpenUIView());
    return true;
}

Routine UIViewCall::OpenUIView() {
    // Puts the opening into the next frame, outside the close broadcast or the start that led
    // here. An empty queue goes straight on to the unsubscribing.
    if (!currentQueue.empty()) co_await NextFrame();
    while (!currentQueue.empty()) {
        const std::string viewName = std::move(currentQueue.front());
        currentQueue.pop_front();
        // One view at a time: the routine ends here, and the close of this view starts it anew. A
        // name without a template is passed over for the next.
        if (UIView::Open(viewName, VornAppUIViewMode::HelpView)) co_return;
    }
    // Reached when nothing is left to open. With the banner and the questionnaire queued, that is
    // after the second one closes.
    EventBus::Unsubscribe(CloseUIViewMessage, this);
}

void UIViewCall::HandleUIViewClose(VornAppUIViewMode mode) {
    // The queue opens its views as help views, so the close of an information view does not move
    // it on.
    if (mode == VornAppUIViewMode::HelpView) StartRoutine(OpenUIView());
}

void ExitMenuInitializer::Describe(Type<ExitMenuInitializer>& type) {
    type.Field("buttons", &ExitMenuInitializer::buttons);
}

void ExitMenuInitializer::WhenCreated() { exitCamera = FindSceneObject("ExitCamera"); }

void ExitMenuInitializer::EachFrame() {
    // A chosen character is on its way in, though the gallery still shows while the screen covers.
    const bool isLeaving = IGalleryOwner::Current && IGalleryOwner::Current->IsCharacterSelected;
    // Reacts to the release of the key, and stays silent while a view is open, a character is
    // chosen or the gallery's buttons are hidden.
    if (Input::KeyState(Key::Escape).wentUp && !IsAnyViewOpen() && !isLeaving && buttons->ActiveInHierarchy())
        ShowExitForm();
    // The form does not report its closing, so each frame checks whether it is gone.
    UnlockGalleryAfterClosingExitForm();
}

void ExitMenuInitializer::ShowExitForm() {
    // One form at a time; a further press leaves the open one as it is.
    if (exitForm) return;
    exitForm = Instantiate(Resources::Load<SceneObject>("UI/exitForm"), Ref<Transform>(exitCamera->transform()));
    isActiveExitForm = true;
    LockCarousel(true);
}

void ExitMenuInitializer::UnlockGalleryAfterClosingExitForm() {
    // `isActiveExitForm` remembers the lock set by `ShowExitForm`, so the carousel is unlocked
    // once per form and not in every frame.
    if (!isActiveExitForm || exitForm) return;
    isActiveExitForm = false;
    LockCarousel(false);
}

}  // namespace Tavo::Plimsy
