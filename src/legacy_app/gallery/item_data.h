#pragma once

#include "app_flow/common/toolkit.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/timeline_player.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace Tavo::Plimsy {

/// How an object of the stock sits in its slot, and which pack it belongs to.
class LidorItemController : public Component {
public:
    static void Describe(Type<LidorItemController>& type);

    float scaleToGallery = 1;
    float scaleZToGallery = 0.1f;
    Vector3 position{0};
    int packIndex = 0;
    /// An advertisement, not a character.
    bool isPromo = false;
};

/// What the main scene needs to know of a character in its stock.
class MainScenCharacterItemData : public Component {
public:
    static void Describe(Type<MainScenCharacterItemData>& type);

    /// 0 without a clip.
    float ClickLength() const { return clickAnimation ? clickAnimation->Length() : 0; }

    /// The idle clip and the answer to focus and tap, each with the object that plays it.
    Ref<AnimationClip> randomAnimation;
    Ref<SceneObject> randomGo;
    Ref<AnimationClip> clickAnimation;
    Ref<SceneObject> clickGo;

    /// Inactive objects with scenario players; the last is for tablets.
    Ref<SceneObject> drawScenario, playScenario, playScenarioiPad;
    Ref<TimelinePlayer> timeLine;
    Ref<SceneObject> PlayZoneForTimeLine;

    Color ColorForMaterials, ColorRForMaterials, ColorGForDrawingZone;
    bool IsFireworkCharacter = false;
    Vector3 scaleAfterChoised{0};
};

/// The pack of a pagination button, and where in the stock that pack begins.
class ButtonItemData : public Component {
public:
    static void Describe(Type<ButtonItemData>& type);

    int PuckIndex = 0;
    int indexOfObjectInListForPagination = 0;
};

/// What the gallery needs of the scene round it.
class IGalleryOwner {
public:
    virtual ~IGalleryOwner() = default;

    virtual void StartAnimOnClickedCharacter(const Ref<SceneObject>& character) = 0;
    virtual void BlockTouches() = 0;

    /// The running scene's.
    static inline Ref<IGalleryOwner> Current;

    bool IsCharacterSelected = false;
};

/// The packs that the gallery has room for.
inline constexpr int PackCount = 11;
inline constexpr int FireworksPack = 1;

}  // namespace Tavo::Plimsy
