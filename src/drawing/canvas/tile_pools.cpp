/*
 * Pools the parts that canvas tiles are built from, so that a tile taken down leaves them for the
 * next one. Each pool owns a gate that makes, readies, hides and destroys its kind of item.
 * Squares are matched by edge length, while quads and painters are parked as hidden, inactive
 * scene objects without a parent. Quads also check their mesh and material whenever they are
 * shown, because a sweep may have taken them.
 */
#include "drawing/canvas/tile_pools.h"

#include <fmt/format.h>

#include "drawing/runtime/runtime_assets.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/scene/engine_extensions.h"

namespace Tavo::ToolKit {
namespace {

using RuntimeAssets::MarkGC;

/// Square textures or pixel maps; one of another size does not fit.
template <class T>
class SquareGate final : public Pool<T>::Gate {
public:
    // The argument must hold exactly an int, and it serves as both width and height.
    Ref<T> Create(const std::any& args) override {
        const int size = std::any_cast<int>(args);
        const Ref<T> square = New<T>(size, size);
        if constexpr (IsAsset) MarkGC(square);
        return square;
    }

    Ref<T> Show(const Ref<T>& square, const std::any& args, bool force) override {
        // Comparing the width is enough, since Create makes only squares. If a 256 square is
        // offered for 512, the answer is null, or with force a new 512 square in place of the
        // destroyed one.
        if (square->Width() == std::any_cast<int>(args)) return square;
        if (!force) return nullptr;
        Destroy(square);
        return Create(args);
    }

    void Destroy([[maybe_unused]] const Ref<T>& square) override {
        if constexpr (IsAsset) EngineExtensions::Dispose(square);
    }

private:
    static constexpr bool IsAsset = std::derived_from<T, Asset>;
};

void Park(SceneObject& object) {
    object.SetActive(false);
    // Without a parent, the parked object no longer depends on what happens to the tile it hung
    // under.
    object.transform().SetParent(nullptr, Keep::LocalPose);
    object.hideFlags = HideFlags::HideInHierarchy;
}

class QuadGate final : public Pool<Transform>::Gate {
public:
    Ref<Transform> Create(const std::any& /*args*/) override {
        const Ref<SceneObject> quad = SceneObject::Create();
        quad->AddComponent<MeshFilter>();
        quad->AddComponent<MeshRenderer>();
        ProvideAssets(*quad);
        return quad->transform();
    }

    Ref<Transform> Show(const Ref<Transform>& quad, const std::any& /*args*/, bool /*force*/) override {
        // The assets come first, so that the quad does not become active without a mesh or
        // material.
        ProvideAssets(quad->sceneObject());
        quad->sceneObject().SetActive(true);
        quad->sceneObject().hideFlags = HideFlags::None;
        return quad;
    }

    void Destroy(const Ref<Transform>& quad) override {
        // Mesh and material belong to this quad alone and are reached through its components, so
        // they go before the object does.
        if (const auto filter = quad->GetComponent<MeshFilter>()) Tavo::Destroy(filter->SharedMesh());
        if (const auto renderer = quad->GetComponent<MeshRenderer>()) Tavo::Destroy(renderer->SharedMaterial());
        Tavo::Destroy(quad->sceneObject());
    }

    void Hide(const Ref<Transform>& quad) override {
        Park(quad->sceneObject());
        // Create adds no line renderer, so one found here was added while the quad was in use and
        // must not reach its next user.
        DestroyImmediately(quad->GetComponent<LineRenderer>());
    }

private:
    /// A sweep takes the mesh and the material of a parked quad, but leaves the quad.
    static void ProvideAssets(SceneObject& quad) {
        MeshFilter& filter = *quad.GetComponent<MeshFilter>();
        MeshRenderer& renderer = *quad.GetComponent<MeshRenderer>();
        // This also gives a new quad its first mesh. Mesh and material are tested separately, so
        // one that is still usable is kept.
        if (!IsReusable(filter.SharedMesh())) filter.SetOwnMesh(MarkGC(New<Mesh>()));
        if (!IsReusable(renderer.SharedMaterial())) {
            renderer.SetOwnMaterial(MarkGC(Material::Create("Unlit/TintedTextureShader")));
        }
    }
};

class TexturePainterGate final : public Pool<TexturePainter>::Gate {
public:
    Ref<TexturePainter> Create(const std::any& /*args*/) override { return TexturePainter::Create(nullptr); }

    Ref<TexturePainter> Show(const Ref<TexturePainter>& painter, const std::any& /*args*/, bool /*force*/) override {
        painter->sceneObject().hideFlags = HideFlags::None;
        return painter;
    }

    void Destroy(const Ref<TexturePainter>& painter) override { painter->Dispose(); }
    void Hide(const Ref<TexturePainter>& painter) override { Park(painter->sceneObject()); }
};

PoolOptions OptionsFor(std::string_view part) {
    return {.name = fmt::format("CanvasPainter.TextureTile[{}]", part), .decay = Infinity, .clear = true};
}

}  // namespace

TilePools& TilePools::Get() {
    // Built once, on the first call. The initialisers must keep the order in which TilePools
    // declares its fields.
    static TilePools pools{
        .renderTextures{std::make_unique<SquareGate<RenderTexture>>(), OptionsFor("RenderTexture")},
        .textures{std::make_unique<SquareGate<Texture2D>>(), OptionsFor("Texture2D")},
        .pixmaps{std::make_unique<SquareGate<Pixmap<Color32>>>(), OptionsFor("Pixmap")},
        .quads{std::make_unique<QuadGate>(), OptionsFor("Transform")},
        .texturePainters{std::make_unique<TexturePainterGate>(), OptionsFor("TexturePainter")},
    };
    return pools;
}

}  // namespace Tavo::ToolKit
