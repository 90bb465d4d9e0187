/*
 * Offers the shared glyph atlas as one texture, made at the first request, which catches up with
 * the atlas whenever it is prepared for drawing.
 */
#include "engine/ui/glyph_texture.h"

#include "engine/render/gpu/texels.h"
#include "engine/text/glyph_atlas.h"

namespace Tavo {
namespace {

class AtlasTexture : public Texture {
public:
    AtlasTexture() : Texture(1, 1) { hideFlags = HideFlags::HideAndDontSave; }

    Gpu::Texels& Prepare() override {
        const GlyphAtlas& atlas = GlyphAtlas::Shared();
        const GreyImage& image = atlas.Image();
        // A changed atlas height calls for new texels, as does their loss.
        const bool fresh = !texels || !texels->IsValid() || Height() != image.height;
        if (fresh) {
            SetSize(image.width, image.height);
            texels = std::make_unique<Gpu::Texels>(image.width, image.height, 1);
        }
        // The exchange stands first so that it runs even when `fresh` is true; otherwise the old
        // version would remain and cause a second upload.
        if (std::exchange(version, atlas.Version()) != atlas.Version() || fresh) {
            std::vector<Color32> pixels(image.pixels.size());
            // The grey level becomes the alpha.
            std::ranges::transform(image.pixels, pixels.begin(),
                                   [](std::uint8_t level) { return Color32{.a = level}; });
            texels->Upload(0, pixels);
        }
        return *texels;
    }

private:
    std::unique_ptr<Gpu::Texels> texels;
    int version = 0;
};

}  // namespace

Ref<Texture> GlyphTexture() {
    static Ref<Texture> texture;
    if (!texture) texture = New<AtlasTexture>();
    return texture;
}

}  // namespace Tavo
