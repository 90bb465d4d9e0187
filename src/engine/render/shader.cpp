/*
 * Builds GPU programs from a parsed shader file, one for each combination of pass, keywords and
 * kind of main texture that is asked for. The constructor picks a variant and fills in the default
 * values of its properties. Compile then joins generated declarations, the fixed interface and the
 * file's own code, and keeps the result for later calls.
 */
#include "engine/render/shader.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/engine_log.h"
#include "engine/render/gpu/program.h"
#include "engine/render/texture.h"

namespace Tavo {
namespace {

// PassOn applies the tiling before the fragment stage sees the coordinates: with a tiling of (2,
// 2, 0.5, 0), a u of 0.25 becomes 0.25 * 2 + 0.5 = 1. The second set of coordinates is passed on
// untouched.
constexpr std::string_view VertexInterface = R"(
uniform mat4 worldToClip;
uniform vec4 _MainTiling;
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec4 inColor;
layout(location = 2) in vec2 inUv;
layout(location = 3) in vec2 inUv1;
out vec3 position;
out vec4 color;
out vec2 uv;
out vec2 uv1;

void PassOn() {
    gl_Position = worldToClip * vec4(inPosition, 1.0);
    position = inPosition;
    color = inColor;
    uv = inUv * _MainTiling.xy + _MainTiling.zw;
    uv1 = inUv1;
}
)";

constexpr std::string_view StandardVertexStage = "void main() { PassOn(); }\n";

constexpr std::string_view FragmentInterface = R"(
in vec3 position;
in vec4 color;
in vec2 uv;
in vec2 uv1;
out vec4 result;
)";

// The bias keeps the larger mip level a little longer, so that art shown at about half its size stays crisp.
constexpr std::string_view MainSampler = R"(
vec4 SampleMain(vec2 at) {
#if defined(MAIN_WHITE)
    return vec4(1.0);
#elif defined(MAIN_PREMULTIPLIED)
    vec4 texel = texture(_MainTex, at);
    return vec4(texel.rgb / max(texel.a, 1.0 / 255.0), texel.a);
#else
    return texture(_MainTex, at, -0.45);
#endif
}
)";

std::string_view GlslType(PropertyKind kind) {
    if (kind == PropertyKind::Texture) return "sampler2D";
    return kind == PropertyKind::Float ? "float" : "vec4";
}

// Any name but "white" and "black", the empty one included, gives the clear texture.
Ref<Texture> StandIn(std::string_view name) {
    if (name == "white") return Texture2D::White();
    return name == "black" ? Texture2D::Black() : Texture2D::Clear();
}

}  // namespace

// The variant is read through the source member, so that one must be initialised first. An index
// out of range throws std::out_of_range.
Shader::Shader(std::shared_ptr<const ShaderSource> file, std::size_t variantIndex)
    : source(std::move(file)), variant(source->variants.at(variantIndex)) {
    SetName(variant.name);
    for (const ShaderSource::Property& property : source->properties) {
        if (!Includes(property)) continue;
        if (property.kind == PropertyKind::Texture) {
            defaults.SetTexture(property.name, StandIn(property.texture));
        } else {
            const auto [x, y, z, w] = property.numbers;
            defaults.SetVector(property.name, {x, y, z, w});
        }
    }
}

Shader::~Shader() = default;

PropertyBlock& Shader::Globals() {
    static PropertyBlock globals;
    return globals;
}

// The first match wins, and an unknown tag gives an empty view. The view points into the shared
// source, so it must not outlive it.
std::string_view Shader::Tag(std::string_view name) const {
    for (const auto& [tag, value] : source->tags) {
        if (tag == name) return value;
    }
    return {};
}

bool Shader::Includes(const ShaderSource::Property& property) const {
    // A property without a condition belongs to every variant; otherwise the variant has to define
    // that very macro.
    return property.condition.empty() || std::ranges::count(variant.defines, property.condition) > 0;
}

std::string Shader::Preamble(const Compiled& wanted) const {
    // GLSL ES wants the version line before everything else, so this text must stay at the front
    // of both stages.
    std::string code = "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2D;\n";
    for (const std::string& macro : variant.defines) code += fmt::format("#define {}\n", macro);
    for (const std::string& macro : wanted.keywords) code += fmt::format("#define {}\n", macro);
    if (wanted.mainKind == MainKind::White) code += "#define MAIN_WHITE\n";
    // SampleMain then divides the alpha out again: a texel of red 0.25 and alpha 0.5 gives red
    // 0.5. Its lower bound of 1/255 avoids a division by zero.
    if (wanted.mainKind == MainKind::Premultiplied) code += "#define MAIN_PREMULTIPLIED\n";
    for (const ShaderSource::Property& property : source->properties) {
        if (Includes(property)) code += fmt::format("uniform {} {};\n", GlslType(property.kind), property.name);
    }
    return code;
}

const Shader::Compiled& Shader::Compile(int pass, const Keywords& keywords, MainKind mainKind) {
    // The exchange stores the current generation and yields the previous one. When they differ,
    // the kept programs are dropped before the search, so none from an earlier generation is
    // returned.
    if (std::exchange(generation, Gpu::Generation()) != Gpu::Generation()) compiled.clear();
    for (const Compiled& known : compiled) {
        if (known.pass == pass && known.mainKind == mainKind && known.keywords == keywords) return known;
    }

    const ShaderSource::Pass& stages = GetPass(pass);
    // Added before compiling, so a failed attempt is kept too, without a program. The error is
    // then logged once rather than at every draw.
    Compiled& result = compiled.emplace_back(Compiled{pass, keywords, mainKind});
    const std::string preamble = Preamble(result);
    // SampleMain names _MainTex, which is declared only if the shader has that property, so it is
    // left out otherwise.
    const std::string_view sampler = HasProperty(PropertyId::MainTexture()) ? MainSampler : "";
    try {
        result.program = std::make_unique<Gpu::Program>(
            fmt::format("{}{}{}", preamble, VertexInterface,
                        stages.vertex.empty() ? StandardVertexStage : stages.vertex),
            fmt::format("{}{}{}{}{}", preamble, FragmentInterface, sampler, source->common, stages.fragment));
        // The ids keep the order of Uniforms(), so the same index fits both, and names are looked
        // up only once per program.
        for (const Gpu::Program::Uniform& uniform : result.program->Uniforms()) result.ids.emplace_back(uniform.name);
    } catch (const std::runtime_error& error) {
        EngineLog::Error(fmt::format("Shader '{}', pass {}: {}", Name(), pass, error.what()));
    }
    return result;
}

}  // namespace Tavo
