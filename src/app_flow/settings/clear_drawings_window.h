#pragma once

#include "app_flow/gallery/data/tile_records.h"
#include "app_flow/navigation/state_changing_command.h"
#include "interaction/windows/base_view.h"

namespace Tavo::ToolKit {
class IStaticDataManager;
class UIButton;
}  // namespace Tavo::ToolKit

namespace Tavo::Plimsy {

/// Asks whether all paintings are to go, and if so deletes them and has the gallery built anew.
class ClearDrawingsWindow : public BaseView {
public:
    static void Describe(Type<ClearDrawingsWindow>& type);

    void Construct(Ref<IStaticDataManager> staticData, Ref<IReceiver<GalleryResultArgs>> gallery);

private:
    void InternalInitialize() override;
    void InternalDispose() override;
    void OnClear();

    Ref<UIButton> clearButton;
    Ref<UIButton> closeButton;
    Ref<IStaticDataManager> staticManager;
    Ref<IReceiver<GalleryResultArgs>> galleryState;
};

}  // namespace Tavo::Plimsy
