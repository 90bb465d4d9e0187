#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/singletons/lazy_singleton.h"
#include "legacy_app/common/legacy_app.h"

namespace Tavo::Plimsy {

/// The counters that say whether the new-pack pop-up is due.
class UIViewAppData : public LazySingleton<UIViewAppData> {
public:
    bool ShouldShowPopUpMenu() const;

    int GameLaunchCount() const;
    /// Launches since the counting for the pop-up began, this one included.
    int PopUpGameLaunch() const;
    int PopUpMenuShowedCount() const;
    void SetPopUpMenuShowedCount(int count);

    /// In this run.
    static inline bool IsPopUpMenuWasShown = false;

private:
    void WhenCreated() override;
};

/// Shows the views that are due at the start of the main scene, one after another, as help views.
class UIViewCall : public Component {
public:
    static constexpr const char* FireworksPopUpTemplateName = "FireworksPopUp";
    static constexpr const char* PrivacyBannerTemplateName = "PrivacyBanner";

    /// Without names it is the privacy banner's turn, if that is due, and then the questionnaire's. Answers whether
    /// anything was queued, which nothing is while a view is open.
    bool StartQueue(std::vector<std::string> names = {});
    Routine OpenUIView();
    void HandleUIViewClose(VornAppUIViewMode mode);

private:
    void WhenStarted() override;

    std::deque<std::string> currentQueue;
};

/// Shows the exit form when the back key is pressed in the gallery.
class ExitMenuInitializer : public Component {
public:
    static void Describe(Type<ExitMenuInitializer>& type);

    void ShowExitForm();
    void UnlockGalleryAfterClosingExitForm();

private:
    void WhenCreated() override;
    void EachFrame() override;

    /// Active while the gallery's buttons show.
    Ref<SceneObject> buttons;
    Ref<SceneObject> exitCamera;
    Ref<SceneObject> exitForm;
    bool isActiveExitForm = false;
};

}  // namespace Tavo::Plimsy
