#pragma once

#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace Tavo::ToolKit::SvgComponentsAndCompressor {

/// Gives its object a packed mesh, unpacked once for all who show it in the same way.
class BytesLinkContainer : public Component {
public:
    static void Describe(Type<BytesLinkContainer>& type);

    Ref<TextAsset> link;
    /// In x. A mirrored mesh has no skinning.
    bool mirror = false;
    /// Shows the mesh baked into a texture, on one quad.
    bool render = false;
    /// The rotation, in degrees, at which it is baked: best the one with the smallest rectangle round it.
    float optimalAngle = 0;

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
};

/// Gives its object's mesh filter a mirrored copy of a mesh; by itself only when the filter has none.
class InstanceMeshMirror : public Component {
public:
    static void Describe(Type<InstanceMeshMirror>& type);

    void MirrorMesh();
    /// Mirrors both the mesh and the transform, so that the object looks as before.
    void MirrorMeshTransform();

    Ref<Mesh> origMesh;

private:
    void WhenCreated() override;
};

}  // namespace Tavo::ToolKit::SvgComponentsAndCompressor
