#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace Tavo {
class Material;
class Mesh;
class MeshRenderer;
class Texture;
}  // namespace Tavo

namespace Tavo::ToolKit {

/// Paints every vertex of its object's mesh in one colour, for all objects that share the mesh.
class SetVertexColor : public Component {
public:
    static void Describe(Type<SetVertexColor>& type);

    Color color = Colors::White;
    /// For animations to drive; it reaches the mesh one frame later.
    float alpha = 0;

private:
    void WhenCreated() override;
    void EachFrame() override;
    void Paint();

    /// The alpha at creation.
    float cashAlpha = 0;
    bool alphaIsDriven = false;
    Color lastColor;
    Ref<Mesh> mesh;
};

/// Shows its object's mesh at an alpha, and with a texture, of its own, leaving the shared material as it is.
class MaterialAlphaChanger : public Component {
public:
    static void Describe(Type<MaterialAlphaChanger>& type);

    float alpha = 1;
    Ref<Texture> texture;

private:
    void WhenStarted() override;
    void EachFrame() override;

    Ref<MeshRenderer> renderer;
    Ref<Material> material;
};

/// Makes the particle system of its object emit from the mesh of the logo that is shown.
class ChangeShapeMesh : public Component {
public:
    static void Describe(Type<ChangeShapeMesh>& type);

private:
    void WhenStarted() override;
    void UseShownLogo();

    /// Its children are the alternative logos.
    Ref<SceneObject> logos;
};

}  // namespace Tavo::ToolKit
