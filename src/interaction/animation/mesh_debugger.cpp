/*
 * Reads, recolours and marks the mesh of its own object. ReadMesh copies the mesh's data into
 * public lists, and the marks are drawn from the `vert` list, not from the live mesh. The
 * colouring, material and bind pose methods work on the renderer's or filter's shared data
 * directly and don't need ReadMesh first. While drawing is on, Place and Draw each work out the
 * marked points anew, so changed fields show at once.
 */
#include "interaction/animation/mesh_debugger.h"

#include "engine/core/application.h"
#include "engine/core/engine_log.h"
#include "engine/core/format.h"
#include "engine/core/type.h"
#include "engine/render/camera.h"
#include "engine/render/immediate.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace Tavo::ToolKit {
namespace {

// Properties that the old material lacks are skipped; all others but these two fall back to the
// shader's own values.
Ref<Material> FreshMaterial(const Material& old) {
    const PropertyId gradient("_GradientColor");
    const auto fresh = New<Material>(old.GetShader());
    if (old.HasProperty(gradient)) fresh->SetTexture(gradient, old.GetTexture(gradient));
    if (old.HasProperty(PropertyId::MainColor())) fresh->SetColor(old.GetColor());
    return fresh;
}

// Draws a ring of four quads in the plane of x and y. `radius` runs from the centre to the middle
// of the line at a corner, and `lineWidth` is added on both sides of it.
void DrawDiamond(Vector3 centre, float radius, float lineWidth) {
    const auto corner = [&](Vector2 towards, float distance) {
        return Vertex{centre + Vector3(towards * distance, 0), ToColor32(Colors::Red)};
    };
    const float inner = radius - lineWidth, outer = radius + lineWidth;
    for (const Vector2& from : {Vector2(0, 1), Vector2(1, 0), Vector2(0, -1), Vector2(-1, 0)}) {
        // A quarter turn leads to the neighbouring corner, so the four sides close the ring.
        const Vector2 to = -Perpendicular(from);
        Immediate::Quads({},
                         std::array{corner(from, inner), corner(from, outer), corner(to, outer), corner(to, inner)});
    }
}

}  // namespace

void Mesh_Debugger::Describe(Type<Mesh_Debugger>& type) {
    type.Field("vert", &Mesh_Debugger::vert)
        .Field("saveMesh", &Mesh_Debugger::saveMesh)
        .Field("path", &Mesh_Debugger::path)
        .Field("debugM", &Mesh_Debugger::debugM)
        .Field("HighlightIndex", &Mesh_Debugger::HighlightIndex)
        .Field("debugAll", &Mesh_Debugger::debugAll)
        .Field("debugSize", &Mesh_Debugger::debugSize)
        .Method("ReadMesh", &Mesh_Debugger::ReadMesh)
        .Method("ColorByDistance", &Mesh_Debugger::ColorByDistance)
        .Method("ColorAlongX", &Mesh_Debugger::ColorAlongX)
        .Method("FixMaterials", &Mesh_Debugger::FixMaterials)
        .Method("MirrorBindPoses", &Mesh_Debugger::MirrorBindPoses);
}

void Mesh_Debugger::LogMatrix(const Matrix4& matrix) {
    std::string text;
    for (int row = 0; row < 4; ++row) {
        // The first index is the column, so a fixed second index walks along one row.
        text += Format("{0} {1} {2} {3}\n", matrix[0][row], matrix[1][row], matrix[2][row], matrix[3][row]);
    }
    EngineLog::Info(text);
}

// Takes a snapshot: later changes to the mesh reach the lists, and the marks drawn from `vert`,
// only through another call. Without a mesh filter, the object must have a skinned mesh renderer.
void Mesh_Debugger::ReadMesh() {
    const auto filter = GetComponent<MeshFilter>();
    const Mesh& mesh = filter ? *filter->SharedMesh() : *GetComponent<SkinnedMeshRenderer>()->SharedMesh();
    uv = mesh.Uvs(0);
    uv1 = mesh.Uvs(1);
    vert = mesh.Vertices();
    tria = mesh.Triangles();
    colors = mesh.Colors32();
    bp = mesh.BindPoses();
    bw = mesh.BoneWeights();
}

// Writes one colour for each vertex, in vertex order, into the shared mesh itself, so other users
// of that mesh show them too. A `blueness` of 0 gives red and 1 gives blue.
void Mesh_Debugger::ColorVertices(FunctionRef<float(Vector3, const Bounds&)> blueness) {
    Mesh& mesh = *GetComponent<MeshFilter>()->SharedMesh();
    std::vector<Color32> shades;
    for (const Vector3& vertex : mesh.Vertices()) {
        shades.push_back(ToColor32(Lerp(Colors::Red, Colors::Blue, blueness(vertex, mesh.GetBounds()))));
    }
    mesh.SetColors32(std::move(shades));
}

void Mesh_Debugger::ColorByDistance() {
    ColorVertices([](Vector3 vertex, const Bounds& bounds) {
        // Depth is left out, and the corners of the bounds count as 1. With extents of 3 by 4 the
        // full distance is 5, so a vertex 2.5 from the centre gets 0.5.
        return InverseLerp(0, Length(Vector2(bounds.extents)), Length(Vector2(vertex - bounds.center)));
    });
}

void Mesh_Debugger::ColorAlongX() {
    ColorVertices(
        [](Vector3 vertex, const Bounds& bounds) { return InverseLerp(bounds.Min().x, bounds.Max().x, vertex.x); });
}

void Mesh_Debugger::FixMaterials() {
    const auto renderer = GetComponent<Renderer>();
    std::vector<Ref<Material>> materials = renderer->SharedMaterials();
    for (Ref<Material>& material : materials) {
        // Empty slots stay empty, so that the other materials keep their places. The list is a
        // copy, and the renderer changes only when it is set below.
        if (material) material = FreshMaterial(*material);
    }
    renderer->SetSharedMaterials(std::move(materials));
}

void Mesh_Debugger::MirrorBindPoses() {
    Mesh& mesh = *GetComponent<SkinnedMeshRenderer>()->SharedMesh();
    std::vector<Matrix4> poses = mesh.BindPoses();
    // Multiplied on the right, the mirror acts on the vertex before the pose does. A second call
    // undoes the first, as two mirrorings cancel out.
    for (Matrix4& pose : poses) pose *= ScaleMatrix({-1, 1, 1});
    mesh.SetBindPoses(std::move(poses));
}

void Mesh_Debugger::WhenEnabled() { SetDrawn(Application::IsDevelopment()); }

// Applies the object's position and scale to x and y, and takes z from the object alone: vertex
// (2, 3, 5) at scale 2 and origin (10, 0, 1) gives (14, 6, 1). A `HighlightIndex` of -1 matches no
// vertex.
std::vector<Vector3> Mesh_Debugger::MarkedPoints() const {
    const Vector3 origin = transform().Position();
    const Vector2 scale = transform().WorldScale();
    std::vector<Vector3> points;
    for (int i = 0; i < std::ssize(vert); ++i) {
        if (debugAll || i == HighlightIndex) points.push_back(origin + Vector3(Vector2(vert[i]) * scale, 0));
    }
    return points;
}

std::optional<DrawOrder> Mesh_Debugger::Place(const Camera& camera) {
    const std::vector<Vector3> points = MarkedPoints();
    if (points.empty() || !camera.SeesLayer(sceneObject().Layer())) return std::nullopt;
    Bounds bounds = BoundsOf(points);
    // The diamonds reach `debugSize` beyond their points, so the bounds of the points alone would
    // be too small.
    bounds.Expand(2 * debugSize);
    return DrawOrder{.bounds = bounds, .queue = RenderQueues::Overlay};
}

void Mesh_Debugger::Draw(const Camera& camera) {
    // The root makes the line one pixel thick: the ring is 2 * 0.707 = 1.41 pixels wide along the
    // axes, and its sides run at 45 degrees, which leaves 1.41 * 0.707 = 1 across.
    for (const Vector3& point : MarkedPoints()) DrawDiamond(point, debugSize, camera.UnitsPerPixel() * std::sqrt(0.5f));
}

}  // namespace Tavo::ToolKit
