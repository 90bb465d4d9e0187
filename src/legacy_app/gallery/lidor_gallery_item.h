#pragma once

#include <optional>
#include <vector>

#include "legacy_app/carousel/corvin_gallery_item.h"
#include "legacy_app/gallery/item_data.h"

namespace Tavo::Plimsy {

/// A slot of the gallery. It travels on a wide arc and grows in the centre, where its character waves for attention.
class LidorGalleryItem : public CorvinGalleryItem {
public:
    static void Describe(Type<LidorGalleryItem>& type);

    void SetItem(const Ref<SceneObject>& content) override;
    void Move(float distance) override;
    void DoTouch() override;
    void DoInFocus() override;
    /// On the arc, without the push that its size gives it.
    float getX() const override { return transform().LocalPosition().x - offsetX; }

    /// Ends the waving.
    void StopCurrentRoutine() { currentRoutine.Stop(); }
    /// Enters the slot among those whose waving the next focus ends.
    void Register();

private:
    static Routine ClickLoop(Ref<MainScenCharacterItemData> data);
    void Bend();

    /// The slots that have had the focus.
    static inline std::vector<Ref<LidorGalleryItem>> itemsData;

    float circualRadius = 10000;
    /// How much larger the slot is in the centre.
    float extraScale = 0.2f;
    Ref<LidorItemController> itemController;
    /// Along the straight row; unknown before the first move.
    std::optional<float> lastX;
    /// The push outwards and down that the slot is given after bending.
    float offsetX = 0, offsetY = 0;
    RoutineHandle currentRoutine;
};

}  // namespace Tavo::Plimsy
