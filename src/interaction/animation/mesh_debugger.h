#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace Tavo::ToolKit {

/// A developer's tool for looking into its object's mesh. In development runs it marks vertices with red diamonds.
class Mesh_Debugger : public Component, public Drawable {
public:
    static void Describe(Type<Mesh_Debugger>& type);
    /// Logs four lines, one for each row.
    static void LogMatrix(const Matrix4& matrix);

    /// Fills the lists below from the mesh filter, or else the skinned mesh renderer.
    void ReadMesh();
    /// Both colour the mesh filter's vertices from red to blue: outwards from the centre, or from left to right.
    void ColorByDistance();
    void ColorAlongX();
    /// Replaces each material by a fresh one of the same shader that keeps only its gradient and colour.
    void FixMaterials();
    /// Mirrors the skinned mesh's bind poses in x.
    void MirrorBindPoses();

    std::optional<DrawOrder> Place(const Camera& camera) override;
    void Draw(const Camera& camera) override;

    std::vector<Vector2> uv;
    std::vector<Vector2> uv1;
    std::vector<Vector3> vert;
    std::vector<int> tria;
    std::vector<Color32> colors;
    std::vector<Matrix4> bp;
    std::vector<BoneWeight> bw;

    bool saveMesh = false;
    std::string path;
    bool debugM = false;
    /// The one vertex to mark, unless `debugAll` marks them all.
    int HighlightIndex = -1;
    bool debugAll = false;
    float debugSize = 3;

private:
    void WhenEnabled() override;
    void WhenDisabled() override { SetDrawn(false); }

    void ColorVertices(FunctionRef<float(Vector3 vertex, const Bounds& bounds)> blueness);
    /// In the world.
    std::vector<Vector3> MarkedPoints() const;
};

}  // namespace Tavo::ToolKit
