#pragma once

#include "app_flow/characters/category_type.h"
#include "app_flow/common/toolkit.h"
#include "engine/core/event.h"

namespace Tavo::ToolKit {
class IGuiManager;
}

namespace Tavo::Plimsy {

class GalleryModuleController;
class PopUpSystemModel;
class PopUpWindow;

/// Opens pop-ups over the gallery, and hears of finished drawings.
class IPopUpSystemManager {
public:
    virtual ~IPopUpSystemManager() = default;

    virtual void SetGalleryModuleController(Ref<GalleryModuleController> controller) = 0;
    /// Opens the pop-up that is due. Without one, `onPopUpClose` is called at once; with one it is called by every
    /// step of the closing, so it must bear being called again.
    virtual void Show(Action onPopUpClose) = 0;
    virtual void IncreaseDrawCount(CategoryType category) = 0;
    virtual void Unload() = 0;
    /// Also turns the gallery to the pack that was promoted.
    virtual void UnloadAndGoToSelectedCategory() = 0;
};

/// Shows the intro pop-up once, and after that those of the new packs.
class PopUpSystemManager : public Tracked, public IPopUpSystemManager {
public:
    PopUpSystemManager(Ref<IGuiManager> guiManager, Ref<PopUpSystemModel> model)
        : guiManager(std::move(guiManager)), model(std::move(model)) {}

    void SetGalleryModuleController(Ref<GalleryModuleController> value) override { controller = std::move(value); }
    void Show(Action closed) override;
    void IncreaseDrawCount(CategoryType category) override;
    void Unload() override;
    void UnloadAndGoToSelectedCategory() override;

private:
    void OpenWindow();

    Ref<IGuiManager> guiManager;
    Ref<PopUpSystemModel> model;
    Ref<GalleryModuleController> controller;
    CategoryType selectedCategory = CategoryType::None;
    Action onPopUpClose;
    Ref<PopUpWindow> popUpView;
};

}  // namespace Tavo::Plimsy
