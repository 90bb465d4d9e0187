/*
 * Turns drawing calls into vertices in the device's queue, seen through one current view.
 * Triangles, Quads and DrawMesh go through ForEachPass, which applies the passes of a DrawState
 * and queues the geometry again for each; Rectangle builds on Quads, Cover on Rectangle, and Blit
 * on Cover. Positions are moved into the world here, on the processor, so draws with different
 * matrices can share a draw call. SetView only stores the view, which later calls read when they
 * run.
 */
#include "engine/render/immediate.h"

#include <algorithm>

#include "engine/platform/screen.h"
#include "engine/render/draw_state.h"
#include "engine/render/gpu/surface.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_texture.h"

namespace Tavo {
namespace {

View& TheView() {
    static View view = View::Of({});
    return view;
}

PixelBox BoxOf(const Ref<RenderTexture>& target) {
    return target ? PixelBox{0, 0, target->Width(), target->Height()}
                  : PixelBox{0, 0, Screen::Width(), Screen::Height()};
}

/// Calls `queue` once for each pass, with the context set up for it.
template <class Queue>
void ForEachPass(const DrawStyle& style, Queue queue) {
    if (!Gpu::IsAvailable()) return;
    const DrawState state(style, TheView());
    for (int pass = state.FirstPass(); pass < state.EndPass(); ++pass) {
        if (state.Apply(pass)) queue();
    }
}

void CopyTransformed(std::span<const Vertex> from, std::span<Vertex> to, const Matrix4& matrix) {
    // Runs to the end of the target span, so surplus source vertices are left out: Quads given 10
    // vertices queues 8.
    for (std::size_t i = 0; i < to.size(); ++i) {
        to[i] = from[i];
        to[i].position = MultiplyPoint(matrix, from[i].position);
    }
}

const Material& CopyMaterial() {
    static Ref<Material> kept;
    // Made on the first call, and again once it or its shader is gone.
    if (!kept || !kept->GetShader()) {
        kept = Material::Create("Engine/Copy");
        kept->hideFlags = HideFlags::HideAndDontSave;
    }
    return *kept;
}

}  // namespace

View View::Of(const Ref<RenderTexture>& target) {
    const PixelBox box = BoxOf(target);
    return Of(target, Rect::FromPositionSize({0, 0}, {box.width, box.height}));
}

View View::Of(const Ref<RenderTexture>& target, const Rect& shown) {
    View view{target.Get(), BoxOf(target), Ortho(shown.XMin(), shown.XMax(), shown.YMin(), shown.YMax(), -1, 1)};
    // Near -1 and far 1 leave no z offset, so without the scale each point lands at clip z 0,
    // inside the visible range.
    view.worldToClip[2][2] = 0;
    return view;
}

Vector2 View::ToPixel(Vector3 point) const {
    // Clip space runs from -1 to 1, so 0 becomes 0.5; in a viewport at x 100 and 800 wide that is
    // pixel 500.
    const Vector2 fraction = Vector2(MultiplyPoint(worldToClip, point)) * 0.5f + 0.5f;
    return Vector2(viewport.x, viewport.y) + fraction * Vector2(viewport.width, viewport.height);
}

std::array<Vertex, 4> QuadVertices(const Rect& area, const Rect& uv, Color32 color) {
    // The order must fit QuadIndices, which cuts the quad from bottom left to top right and so
    // winds both triangles clockwise, as front faces do.
    return {Vertex{{area.XMin(), area.YMin(), 0}, color, {uv.XMin(), uv.YMin()}},
            Vertex{{area.XMin(), area.YMax(), 0}, color, {uv.XMin(), uv.YMax()}},
            Vertex{{area.XMax(), area.YMax(), 0}, color, {uv.XMax(), uv.YMax()}},
            Vertex{{area.XMax(), area.YMin(), 0}, color, {uv.XMax(), uv.YMin()}}};
}

namespace Immediate {

const View& CurrentView() { return TheView(); }
void SetView(View view) { TheView() = std::move(view); }

void Triangles(const DrawStyle& style, std::span<const Vertex> vertices, std::span<const int> indices,
               const Matrix4& toWorld) {
    if (indices.size() < 3) return;
    // Drops an unfinished last triangle: of 8 indices, 6 are used.
    const std::span<const int> whole = indices.first(indices.size() / 3 * 3);
    ForEachPass(style, [&] { CopyTransformed(vertices, Gpu::Queue(vertices.size(), whole), toWorld); });
}

void Quads(const DrawStyle& style, std::span<const Vertex> vertices, const Matrix4& toWorld) {
    if (vertices.size() < 4) return;
    ForEachPass(style, [&] { CopyTransformed(vertices, Gpu::QueueQuads(vertices.size() / 4), toWorld); });
}

void Rectangle(const DrawStyle& style, const Rect& area, Color color, const Rect& uv) {
    Quads(style, QuadVertices(area, uv, ToColor32(color)));
}

void DrawMesh(const DrawStyle& style, const Mesh& mesh, const Matrix4& toWorld, int subMesh) {
    const std::vector<int>& indices = mesh.Triangles(subMesh);
    if (indices.empty()) return;
    ForEachPass(style, [&] {
        const std::span<Vertex> queued = Gpu::Queue(mesh.Vertices().size(), indices);
        mesh.FillAttributes(queued);
        // Written after FillAttributes, so the world position is what stays in the queue.
        for (std::size_t i = 0; i < queued.size(); ++i) queued[i].position = MultiplyPoint(toWorld, mesh.Vertices()[i]);
    });
}

void Clear(Color color) {
    const View& view = TheView();
    if (!Gpu::IsAvailable() || view.viewport.IsEmpty() || view.target.IsExpired()) return;
    SurfaceOf(view.target).Bind();
    // glClear heeds the scissor box but not the viewport, so a viewport that differs from the
    // whole target has to become the clip.
    Gpu::SetClip(view.viewport == BoxOf(view.target) ? std::nullopt : std::optional(view.viewport));
    Gpu::Clear(color);
}

void Blit(const Ref<Texture>& source, const Ref<RenderTexture>& destination, const Ref<Material>& material, int pass) {
    if (destination.IsExpired()) return;
    const ScopedView view(View::Of(destination));
    Cover(source, material, pass);
}

void Cover(const Ref<Texture>& source, const Ref<Material>& material, int pass) {
    if (!Gpu::IsAvailable()) return;
    constexpr Rect Whole{0, 0, 1, 1};
    // Maps 0..1 onto the whole viewport. The replacement shader is left unset, so one in the
    // current view does not stand in for the material here.
    const ScopedView view({TheView().target, TheView().viewport, View::Of({}, Whole).worldToClip});
    Rectangle({.material = material ? material.Get() : &CopyMaterial(), .texture = source.Get(), .pass = pass}, Whole);
}

void Grab(RenderTexture& destination) {
    if (Gpu::IsAvailable()) SurfaceOf(TheView().target).CopyTo(TheView().viewport, destination.PrepareSurface());
}

Picture ReadPixels(const PixelBox& box) {
    Picture result(box.width, box.height);
    const Ref<RenderTexture>& target = TheView().target;
    const PixelBox all = BoxOf(target);
    if (!Gpu::IsAvailable() || target.IsExpired() || box.x >= all.width || box.y >= all.height) return result;

    // A box at x -2 and 10 wide, on a target 100 wide, reads x 0 up to 8 and pastes those 8
    // columns at 2.
    const int x = std::max(box.x, 0);
    const int y = std::max(box.y, 0);
    const int right = std::min(box.x + box.width, all.width);
    const int top = std::min(box.y + box.height, all.height);
    if (right <= x || top <= y) return result;

    Picture inside(right - x, top - y);
    SurfaceOf(target).Read({x, y, inside.width, inside.height}, inside.pixels);
    result.Paste(inside, x - box.x, y - box.y);
    return result;
}

}  // namespace Immediate
}  // namespace Tavo
