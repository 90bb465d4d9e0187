#pragma once

#include <optional>

#include "engine/core/ref.h"
#include "engine/math/bounds.h"
#include "engine/math/rect.h"

namespace Tavo {
class Mesh;
class SceneObject;
}  // namespace Tavo

/// Single quads. One that is `horizontal` lies in the x-z plane, with the rectangle's y along z.
namespace Tavo::ToolKit::MeshSpriteHelper {

/// Makes the mesh a quad. A rectangle's corners run clockwise from its minimum one, which goes to the vertex of its
/// index, taken round four. `matrix` turns and scales but does not move. A UV set without a rectangle is left alone.
void SetSpriteMesh(Mesh& mesh, const std::optional<Matrix4>& matrix, const Rect& position, int positionIndex = 0,
                   std::optional<Rect> uv0 = {}, int iuv0Index = 0, std::optional<Rect> uv1 = {}, int iuv1Index = 0,
                   std::optional<Rect> uv2 = {}, int iuv2Index = 0);

/// The box's front face, or its top one.
Rect SpriteRect(const Bounds& bounds, bool horizontal = false);

/// A new quad that shows a whole texture.
Ref<Mesh> SpriteMesh(const Rect& rect, bool horizontal = false);
Ref<Mesh> SpriteMesh(const Bounds& bounds, bool horizontal = false);

/// A new object that has such a quad, and no material yet.
Ref<SceneObject> Sprite(const Rect& rect, bool horizontal = false);
Ref<SceneObject> Sprite(const Bounds& bounds, bool horizontal = false);

/// The part of `bounds` that `region` covers, when `bounds` stands for a picture of `size` pixels.
Rect SpriteSubregion(const Rect& bounds, const Rect& region, Vector2 size);
Rect SpriteSubregion(const Bounds& bounds, const Rect& region, Vector2 size, bool horizontal = false);

}  // namespace Tavo::ToolKit::MeshSpriteHelper
