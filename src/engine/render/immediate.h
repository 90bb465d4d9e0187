#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>

#include "engine/core/ref.h"
#include "engine/math/matrix.h"
#include "engine/math/rect.h"
#include "engine/render/gpu/state.h"
#include "engine/render/gpu/vertex.h"
#include "engine/render/picture.h"

namespace Tavo {

class Material;
class Mesh;
class PropertyBlock;
class RenderTexture;
class Shader;
class Texture;

/// Where drawing goes, and how space maps onto it.
struct View {
    /// Unset for the screen.
    Ref<RenderTexture> target;
    PixelBox viewport;
    Matrix4 worldToClip{1};
    /// Draws everything in place of the materials' own shaders.
    Ref<Shader> replacement;
    /// When not empty, only materials whose shader agrees with the replacement on this tag are drawn.
    std::string replacementTag;

    /// All of a target, one unit to a pixel from its bottom left. Whatever z a point has, it shows.
    static View Of(const Ref<RenderTexture>& target);
    /// All of a target, showing a rectangle of the x-y plane.
    static View Of(const Ref<RenderTexture>& target, const Rect& shown);

    /// The target's pixel, from its bottom left, that a point falls on.
    Vector2 ToPixel(Vector3 point) const;
};

/// How geometry is drawn. The pointers are only used during the call that takes them.
struct DrawStyle {
    static constexpr int AllPasses = -1;

    /// Null for the default sprite material.
    const Material* material = nullptr;
    /// Takes the place of the material's main texture.
    Texture* texture = nullptr;
    /// Values that hold over the material's.
    const PropertyBlock* properties = nullptr;
    int pass = AllPasses;
    /// Nothing is drawn outside this rectangle of the target's pixels, counted from its bottom left.
    std::optional<Rect> clip{};
};

/// Drawing into the current view: a camera's while it renders, and otherwise the screen in pixels, over whatever the
/// cameras drew. Consecutive draws that look alike share one draw call. Without a context nothing is drawn.
namespace Immediate {

const View& CurrentView();
void SetView(View view);

/// Throws std::out_of_range for an index that names no vertex.
void Triangles(const DrawStyle& style, std::span<const Vertex> vertices, std::span<const int> indices,
               const Matrix4& toWorld = Matrix4(1));

/// Four vertices to a quad, in order round it.
void Quads(const DrawStyle& style, std::span<const Vertex> vertices, const Matrix4& toWorld = Matrix4(1));

void Rectangle(const DrawStyle& style, const Rect& area, Color color = Colors::White, const Rect& uv = {0, 0, 1, 1});

void DrawMesh(const DrawStyle& style, const Mesh& mesh, const Matrix4& toWorld, int subMesh = 0);

/// Fills the viewport.
void Clear(Color color);

/// Covers `destination` (unset: the screen) with `source` as main texture; without a material it is an exact copy,
/// scaled to fit. The current view stays as it is.
void Blit(const Ref<Texture>& source, const Ref<RenderTexture>& destination, const Ref<Material>& material = {},
          int pass = DrawStyle::AllPasses);

/// The same onto the current viewport.
void Cover(const Ref<Texture>& source, const Ref<Material>& material = {}, int pass = DrawStyle::AllPasses);

/// Copies the current viewport into a texture that has one sample and is not the current target.
void Grab(RenderTexture& destination);

/// A box of the current target. What lies outside it, or everything without a context, is transparent black.
Picture ReadPixels(const PixelBox& box);

}  // namespace Immediate

/// Draws into another view for as long as it lives.
class ScopedView {
public:
    explicit ScopedView(View view) : previous(Immediate::CurrentView()) { Immediate::SetView(std::move(view)); }
    ScopedView(const ScopedView&) = delete;
    ScopedView& operator=(const ScopedView&) = delete;
    ~ScopedView() { Immediate::SetView(std::move(previous)); }

private:
    View previous;
};

/// The corners of a rectangle at z = 0: bottom left, top left, top right, bottom right.
std::array<Vertex, 4> QuadVertices(const Rect& area, const Rect& uv, Color32 color);

}  // namespace Tavo
