#pragma once

#include <string>
#include <vector>

#include "app_flow/common/toolkit.h"
#include "engine/physics/colliders_2d.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "foundation/collections/serializable_dictionary.h"

namespace Tavo::Plimsy {

/// The pictures of the pencils, by the name of their colour.
class SerializablePencilTextures : public SerializableDictionaryBase<std::string, Ref<Texture>> {};

/// For demonstrations: shows a marker, or the current pencil, under the finger. It stands on its own camera's object.
class TouchEffect : public Component {
public:
    static constexpr std::string_view MarkerLayer = "TransparentFX";
    static constexpr int MarkerLayerNumber = 1;

    static void Describe(Type<TouchEffect>& type);

    static void SetTouch();
    /// Only while `TouchAndPencil` is set.
    static void SetPencil(const std::string& colorName);
    /// Fades the marker out, and then destroys it.
    static Routine Destroy(Ref<SceneObject> marker, float waitTime);
    /// The same box, reaching through every depth.
    static Bounds Get2DBounds(Bounds bounds);

    static inline Ref<TouchEffect> Instance;
    static inline bool TouchAndPencil = false;

    bool showTouch = true;
    Ref<SceneObject> TouchSceneObject;
    /// The marker that is fading out.
    Ref<SceneObject> TouchSceneObjectToDestroy;

private:
    void WhenCreated() override;
    void EachFrameLate() override;

    bool IsInsideBorders(Vector3 point) const;
    void CreateTouchSceneObject(Vector3 position);
    void FadeMarkerOut();

    static inline Ref<Texture> customTexture;
    static inline bool usePencil = false;

    Ref<SceneObject> effectTouch;
    Ref<SceneObject> effectPen;
    bool dontDestroy = true;
    /// No pencil is shown inside these.
    std::vector<Ref<RectCollider>> borders;
    SerializablePencilTextures pencilTextures;
    Ref<Camera> touchCamera;
};

}  // namespace Tavo::Plimsy
