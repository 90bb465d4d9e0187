#pragma once

#include <vector>

#include "engine/core/enum_info.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace Tavo {

/// How many bones may move one vertex. Auto takes the quality settings' number.
enum class SkinQuality { Auto = 0, OneBone = 1, TwoBones = 2, FourBones = 4 };
TAVO_ENUM(SkinQuality, Auto, OneBone, TwoBones, FourBones)

/// The number of bones per vertex for renderers that leave it open.
enum class BonesPerVertex { One = 1, Two = 2, Four = 4, Unlimited = 255 };

/// Settings that trade looks for speed.
namespace Quality {
BonesPerVertex SkinBones();
void SetSkinBones(BonesPerVertex value);
}  // namespace Quality

/// Draws a mesh bent by bones. A missing bone, and a vertex without weights, follow the renderer's own transform.
class SkinnedMeshRenderer : public Renderer {
public:
    static void Describe(Type<SkinnedMeshRenderer>& type);

    const Ref<Mesh>& SharedMesh() const { return mesh; }
    void SetSharedMesh(Ref<Mesh> value) { mesh = std::move(value); }

    /// One for each of the mesh's bind poses.
    const std::vector<Ref<Transform>>& Bones() const { return bones; }
    void SetBones(std::vector<Ref<Transform>> value) { bones = std::move(value); }

    /// The top of the skeleton, for those who look for it; skinning does not need it.
    const Ref<Transform>& RootBone() const { return rootBone; }
    void SetRootBone(Ref<Transform> value) { rootBone = std::move(value); }

    SkinQuality GetQuality() const { return quality; }
    void SetQuality(SkinQuality value) { quality = value; }

    /// Kept for whoever asks: the bounds follow the pose on and off the screen either way.
    bool UpdatesOffscreen() const { return updateOffscreen; }
    void SetUpdatesOffscreen(bool value) { updateOffscreen = value; }

    /// The box round the posed vertices, in the renderer's own space.
    Bounds LocalBounds() const;
    Bounds WorldBounds() const override;
    void Draw(const Camera& camera) override;

private:
    /// Fills `posed` with the vertices' places in the world.
    void Pose() const;

    Ref<Mesh> mesh;
    std::vector<Ref<Transform>> bones;
    Ref<Transform> rootBone;
    SkinQuality quality = SkinQuality::Auto;
    bool updateOffscreen = false;

    // Scratch space, kept so that a frame allocates nothing.
    mutable std::vector<Matrix4> boneMatrices;
    mutable std::vector<Vector3> posed;
    std::vector<Vertex> vertices;
};

}  // namespace Tavo
