/*
 * Deletes the saved paintings once the parent confirms. Clearing resets the characters' marks in
 * the preferences, removes the final and then the temporary folder, and sends the gallery state a
 * command to go to the gallery. It then closes the way the close button does; without a folder of
 * final paintings, closing is all that happens.
 */
#include "app_flow/settings/clear_drawings_window.h"

#include "app_flow/characters/characters_holder.h"
#include "app_flow/keys/prefs_names.h"
#include "drawing/contour/contour_drawable.h"
#include "engine/core/application.h"
#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "engine/platform/engine_prefs.h"
#include "interaction/controls/ui_button.h"

namespace Tavo::Plimsy {
namespace {

void ResetClearMarks(const CharactersHolder& holder) {
    for (const Ref<CharacterId>& character : holder.Characters()) {
        // The key starts with the last word of the name: "Big Red Fox" gives "Fox" plus the
        // suffix. Characters with the same last word share a key.
        const std::string lastWord(Strings::Split(character->Name(), ' ').back());
        const std::string key = lastWord + PrefsNames::AfterClearGallerySuffix;
        // A missing key stays missing.
        if (EnginePrefs::HasKey(key)) EnginePrefs::SetInt(key, 0);
    }
}

}  // namespace

void ClearDrawingsWindow::Describe(Type<ClearDrawingsWindow>& type) {
    type.Field("clearButton", &ClearDrawingsWindow::clearButton)
        .Field("closeButton", &ClearDrawingsWindow::closeButton)
        .Inject(&ClearDrawingsWindow::Construct);
}

void ClearDrawingsWindow::Construct(Ref<IStaticDataManager> staticData, Ref<IReceiver<GalleryResultArgs>> gallery) {
    staticManager = std::move(staticData);
    galleryState = std::move(gallery);
}

void ClearDrawingsWindow::InternalInitialize() {
    closeButton->OnClick.Subscribe(this, &ClearDrawingsWindow::Close);
    clearButton->OnClick.Subscribe(this, &ClearDrawingsWindow::OnClear);
}

void ClearDrawingsWindow::InternalDispose() {
    closeButton->OnClick.Unsubscribe(this);
    clearButton->OnClick.Unsubscribe(this);
}

void ClearDrawingsWindow::OnClear() {
    const Path saved = Application::DataFolder() / ContourDrawable::SavePath_Final;
    if (Files::FolderExists(saved)) {
        ResetClearMarks(*staticManager->Get<CharactersHolder>());
        // A failure is logged. Some paintings may have gone all the same, so the gallery is rebuilt in any case.
        Guarded([&] { Files::Remove(saved); });
        // Guarded apart from the first removal, so a failure there does not keep the temporary
        // files.
        Guarded([] { Files::Remove(Application::DataFolder() / ContourDrawable::SavePath_Temporary); });
        galleryState->CommandAction({.ModuleExitType = ModuleExitType::ToGallery});
    }
    // Raises the button's own event, so what is subscribed to it runs, Close included.
    closeButton->OnClick();
}

}  // namespace Tavo::Plimsy
