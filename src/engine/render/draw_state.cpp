#include "engine/render/draw_state.h"

#include <memory>

#include "engine/platform/screen.h"
#include "engine/render/gpu/program.h"
#include "engine/render/gpu/surface.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"

namespace Tavo {
namespace {

/// The screen's picture. The window only ever shows a copy, so it can be read at any time and scaled to fit.
struct ScreenPicture {
    std::unique_ptr<Gpu::Surface> surface;
    int samples = 1;
};

ScreenPicture& TheScreen() {
    static ScreenPicture screen;
    return screen;
}

Shader* ChooseShader(const Material& material, const View& view) {
    Shader* own = material.GetShader().Get();
    Shader* replacement = view.replacement.Get();
    if (!own || !replacement) return own;
    if (view.replacementTag.empty()) return replacement;
    const std::string_view tag = own->Tag(view.replacementTag);
    return !tag.empty() && tag == replacement->Tag(view.replacementTag) ? replacement : nullptr;
}

PixelBox ToClipBox(const Rect& clip) {
    const auto snap = [](float edge) { return RoundToInt(edge > 0 ? std::min<float>(edge, LargestPictureSide) : 0); };
    const int x = snap(clip.XMin());
    const int y = snap(clip.YMin());
    return {x, y, std::max(snap(clip.XMax()) - x, 0), std::max(snap(clip.YMax()) - y, 0)};
}

Shader::MainKind KindOf(const Texture& texture) {
    if (texture.IsPremultiplied()) return Shader::MainKind::Premultiplied;
    return &texture == Texture2D::White().Get() ? Shader::MainKind::White : Shader::MainKind::Plain;
}

/// Everything that the numbers of a pass's program come from, and which program that is. Versions change with every
/// change and are never handed out twice, so that equal keys mean equal numbers even when an object has gone and
/// another has taken its place.
struct NumbersKey {
    int generation = 0;
    const Material* material = nullptr;
    std::uint64_t materialVersion = 0;
    std::uint64_t valuesVersion = 0;
    const PropertyBlock* properties = nullptr;
    std::uint64_t propertiesVersion = 0;
    std::uint64_t globalsVersion = 0;
    std::uint64_t shader = 0;
    int pass = -1;
    Shader::MainKind mainKind = Shader::MainKind::Plain;

    bool operator==(const NumbersKey&) const = default;
};

/// The pass that was set up last, and its program. Only a draw state sets a program's numbers, so while the next one
/// has the same key they are still in place. A key that is never made (generation 0) stands for none.
struct LastNumbers {
    NumbersKey key;
    const Shader::Compiled* compiled = nullptr;
};

LastNumbers& TheLastNumbers() {
    static LastNumbers last;
    return last;
}

}  // namespace

DrawState::DrawState(const DrawStyle& style, const View& view)
    : style(style), view(view), material(style.material ? *style.material : *Material::Default()) {
    shader = ChooseShader(material, view);
    if (shader) {
        // Every renderer has a block, mostly empty; one that holds no value tells no draw from another.
        const PropertyBlock* properties = style.properties && !style.properties->IsEmpty() ? style.properties : nullptr;
        sources = {properties, &material.Values(), &material.GetShader()->Defaults(), &Shader::Globals(),
                   &shader->Defaults()};
    }
    if (!shader || view.viewport.IsEmpty() || view.target.IsExpired()) return;
    const bool all = style.pass == DrawStyle::AllPasses || view.replacement;
    firstPass = all ? 0 : style.pass;
    endPass = all ? shader->PassCount() : style.pass + 1;
}

bool DrawState::Apply(int pass) const {
    Texture& mainTexture = TextureOf(PropertyId::MainTexture());
    const PropertyBlock* properties = sources[0];
    const NumbersKey key{.generation = Gpu::Generation(),
                         .material = &material,
                         .materialVersion = material.Version(),
                         .valuesVersion = material.Values().Version(),
                         .properties = properties,
                         .propertiesVersion = properties ? properties->Version() : 0,
                         .globalsVersion = Shader::Globals().Version(),
                         .shader = shader->Serial(),
                         .pass = pass,
                         .mainKind = KindOf(mainTexture)};
    LastNumbers& last = TheLastNumbers();
    const bool numbersSet = last.key == key;
    if (!numbersSet) last = {};
    const Shader::Compiled& compiled =
        numbersSet ? *last.compiled : shader->Compile(pass, material.EnabledKeywords(), key.mainKind);
    if (!compiled.program) return false;

    SurfaceOf(view.target).Bind();
    Gpu::SetViewport(view.viewport);
    Gpu::SetClip(style.clip ? std::optional(ToClipBox(*style.clip)) : std::nullopt);
    Gpu::SetBlending(shader->GetPass(pass).blending);
    Gpu::SetCulling(shader->GetPass(pass).culling);

    Gpu::Program& program = *compiled.program;
    program.Use();
    program.SetWorldToClip(view.worldToClip);
    for (std::size_t i = 0; i < compiled.ids.size(); ++i) {
        const PropertyId id = compiled.ids[i];
        const Gpu::Program::Uniform& uniform = program.Uniforms()[i];
        if (uniform.components > 0) {
            if (!numbersSet) program.Set(i, NumbersOf(id));
        } else {
            Texture& texture = id == PropertyId::MainTexture() ? mainTexture : TextureOf(id);
            texture.Prepare().Bind(uniform.unit, texture.Filter(), texture.Wrap());
        }
    }
    if (!numbersSet) last = {key, &compiled};
    return true;
}

Vector4 DrawState::NumbersOf(PropertyId id) const {
    for (const PropertyBlock* source : sources) {
        if (const PropertyBlock::Value* value = source ? source->Find(id) : nullptr) return value->numbers;
    }
    return id == PropertyId::MainTiling() ? PlainTiling : Vector4(0);
}

Texture& DrawState::TextureOf(PropertyId id) const {
    if (style.texture && id == PropertyId::MainTexture()) return *style.texture;
    for (const PropertyBlock* source : sources) {
        const PropertyBlock::Value* value = source ? source->Find(id) : nullptr;
        if (value && value->texture) return *value->texture;
    }
    return *Texture2D::White();
}

Gpu::Surface& SurfaceOf(const Ref<RenderTexture>& target) {
    if (target) return target->PrepareSurface();
    ScreenPicture& screen = TheScreen();
    if (!screen.surface)
        screen.surface = std::make_unique<Gpu::Surface>(Screen::Width(), Screen::Height(), screen.samples);
    return *screen.surface;
}

void ResetScreenSurface(int samples) { TheScreen() = {nullptr, samples}; }

}  // namespace Tavo
