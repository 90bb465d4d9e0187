/*
 * Makes the rendering components and assets known to the engine, and turns picture and shader
 * files into assets. Two loaders serve the same PNG path: one builds the texture, the other a
 * sprite that asks the library for that texture. Both read the same settings file, and each uses
 * its own part of it.
 */
#include "engine/render/register.h"

#include "engine/assets/asset_library.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite_renderer.h"

namespace Tavo {
namespace {

constexpr int SmallScreenHeight = 800;

/// What the ".picture" file beside a PNG file may say.
struct PictureSettings {
    static void Describe(Type<PictureSettings>& type) {
        type.Field("readable", &PictureSettings::readable)
            .Field("mipmaps", &PictureSettings::mipmaps)
            .Field("color", &PictureSettings::color)
            .Field("filter", &PictureSettings::filter)
            .Field("wrap", &PictureSettings::wrap)
            .Field("pivot", &PictureSettings::pivot)
            .Field("pixelsPerUnit", &PictureSettings::pixelsPerUnit)
            .Field("border", &PictureSettings::border);
    }

    // The first three go into the texture's constructor, filter and wrap are set on the finished
    // texture, and the last three matter only to sprites.
    bool readable = false;
    bool mipmaps = true;
    bool color = true;
    FilterMode filter = FilterMode::Bilinear;
    WrapMode wrap = WrapMode::Clamp;
    Vector2 pivot{0.5f};
    float pixelsPerUnit = 1;
    Vector4 border{0};
};

PictureSettings ReadSettings(const AssetSource& source) {
    // Without a settings file the defaults of the members stand.
    PictureSettings settings;
    if (const std::optional<Json> json = source.ReadSidecar(".picture")) {
        ContentReader reader(source.library);
        Codec<PictureSettings>::Read(*json, settings, reader);
    }
    return settings;
}

/// The version of a picture for small screens; empty when the screen is large or there is none.
Bytes ReadSmallVersion(const AssetSource& source) {
    // The suffix follows the full name, so "tree.png" is paired with "tree.png.small". A height of
    // exactly 800 still counts as small; at 801 the file is not even looked for.
    const std::string file = source.path + ".small";
    return Screen::Height() <= SmallScreenHeight && source.library.Contains(file) ? source.library.Read(file) : Bytes();
}

Ref<Asset> LoadTexture(const AssetSource& source) {
    const PictureSettings settings = ReadSettings(source);
    const auto texture =
        New<Texture2D>(source.ReadBytes(), TextureSettings{settings.readable, settings.mipmaps, settings.color},
                       ReadSmallVersion(source));
    texture->SetFilter(settings.filter);
    texture->SetWrap(settings.wrap);
    return texture;
}

Ref<Asset> LoadSprite(const AssetSource& source) {
    const PictureSettings settings = ReadSettings(source);
    // The type filter is needed because this path also stands for the sprite being loaded here. It
    // makes the library answer with the texture.
    const Ref<Texture> texture = source.library.Load(source.path, &IsA<Texture>).As<Texture>();
    return New<Sprite>(texture, Rect(), settings.pivot, settings.pixelsPerUnit, settings.border);
}

Ref<Asset> LoadShader(const AssetSource& source) {
    try {
        return Shader::FromText(AsText(source.ReadBytes()));
    } catch (const std::invalid_argument& error) {
        // Bad shader text is reported as a FormatError with the same message. Other exceptions
        // pass through unchanged.
        throw FormatError(error.what());
    }
}

}  // namespace

void RegisterRender() {
    RegisterTypes<Camera, Light, MeshFilter, MeshRenderer, SkinnedMeshRenderer, SpriteRenderer, LineRenderer>();
    RegisterTypes<Material, Mesh, Sprite>();
    RegisterAssetLoader(".png", LoadTexture);
    RegisterAssetLoader(".png", LoadSprite);
    RegisterAssetLoader(".glsl", LoadShader);
}

}  // namespace Tavo
