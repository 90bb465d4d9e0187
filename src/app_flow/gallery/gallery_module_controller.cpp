/*
 * Sets up the camera for the gallery, couples the category and character carousels, and turns a
 * picked tile into a way out of the module. A change in one carousel makes the other navigate to
 * the same category. A picked record is matched to an exit type and handed to `command`, which
 * must therefore be set before a tile can be picked. `Unload` undoes the subscriptions made by
 * `Initialize`.
 */
#include "app_flow/gallery/gallery_module_controller.h"

#include "app_flow/gallery/categories_control.h"
#include "app_flow/gallery/gallery_characters_control.h"
#include "app_flow/gallery/model/gallery_model.h"
#include "engine/render/camera.h"
#include "interaction/helpers/ui_extensions.h"

namespace Tavo::Plimsy {
namespace {

void SetUpCamera(const CameraData& data) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    // Stopped first, so that an animation still running cannot move the camera away from the
    // values set below.
    CameraExtension::StopAnimations(*camera);
    camera->SetBackgroundColor(data.color);
    camera->SetOrthographicSize(static_cast<float>(data.size));
    camera->transform().SetPosition(data.position);
}

// The order of the checks decides. A record with both `IsComingSoon` and `IsDraw` set gives
// `ToComingSoon`, and `IsDraw` counts only for tiles that are neither coming soon nor promotions.
ModuleExitType ExitFor(const CharacterScrollObjectDto& record) {
    if (record.IsComingSoon) return ModuleExitType::ToComingSoon;
    if (record.ObjectType == ScrollObjectType::CrossPromo) return ModuleExitType::ToPromo;
    return record.IsDraw ? ModuleExitType::ToDraw : ModuleExitType::ToNew;
}

}  // namespace

void GalleryModuleController::Describe(Type<GalleryModuleController>& type) {
    type.Field("categoriesControl", &GalleryModuleController::categoriesControl)
        .Field("charactersControl", &GalleryModuleController::charactersControl);
}

void GalleryModuleController::Initialize(const Ref<IGalleryModel>& model, const Ref<IGalleryFactory>& factory,
                                         const Ref<IDrawUtilities>& drawUtilities) {
    SetUpCamera(model->CameraData());
    categoriesControl->Initialize(model, factory);
    charactersControl->Initialize(model, factory, drawUtilities);

    // Only now, so that each carousel starts where it was left.
    categoriesControl->OnCategoryChanged.Subscribe(this,
                                                   [this](CategoryType to) { charactersControl->NavigateTo(to); });
    charactersControl->OnCharacterChanged.Subscribe(this, &GalleryModuleController::NavigateToCategory);
    charactersControl->OnObjectSelected.Subscribe(this, &GalleryModuleController::OnObjectSelectedHandler);
    charactersControl->PromoBannerClosed.Subscribe(this, [this] { PromoBannerClosed(); });
}

void GalleryModuleController::Unload() {
    // The handlers go before the carousels are unloaded, so that nothing raised on the way down
    // navigates the other carousel or runs the command.
    categoriesControl->OnCategoryChanged.Unsubscribe(this);
    charactersControl->OnCharacterChanged.Unsubscribe(this);
    charactersControl->OnObjectSelected.Unsubscribe(this);
    charactersControl->PromoBannerClosed.Unsubscribe(this);
    categoriesControl->Unload();
    charactersControl->Unload();
    Destroy(sceneObject());
}

void GalleryModuleController::PauseGalleryAnimation() { charactersControl->PauseCharacterAnimation(); }

void GalleryModuleController::UnpauseGalleryAnimation() { charactersControl->UnpauseCharacterAnimation(); }

void GalleryModuleController::NavigateToCategory(CategoryType category) { categoriesControl->NavigateTo(category); }

void GalleryModuleController::OnObjectSelectedHandler(const Ref<CharacterScrollObjectDto>& record) {
    command->Execute({ExitFor(*record), record});
}

}  // namespace Tavo::Plimsy
