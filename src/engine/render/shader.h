#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/render/property_block.h"
#include "engine/render/shader_source.h"

namespace Tavo {

namespace Gpu {
class Program;
}

/// Names of macros that switch parts of a shader on, in sorted order.
using Keywords = std::vector<std::string>;

/// One named variant of a file under Shaders/. Its passes are compiled when they are first drawn.
class Shader : public Asset {
public:
    /// What the main texture is like, so that `SampleMain` can do the least work.
    enum class MainKind { Plain, Premultiplied, White };

    /// A pass as compiled for one set of keywords.
    struct Compiled {
        int pass;
        Keywords keywords;
        MainKind mainKind;
        /// Null when the code is wrong.
        std::unique_ptr<Gpu::Program> program;
        /// The property behind each of the program's uniforms.
        std::vector<PropertyId> ids;
    };

    Shader(std::shared_ptr<const ShaderSource> source, std::size_t variant);
    ~Shader() override;

    /// Unset when no file has that name.
    static Ref<Shader> Find(std::string_view name);
    static std::vector<std::string> AllNames();
    /// Makes the variants of a shader text findable, as if it were a file, and answers the first.
    static Ref<Shader> FromText(std::string_view text);

    /// Values for the uniforms that neither a renderer nor its material has.
    static PropertyBlock& Globals();

    int PassCount() const { return static_cast<int>(source->passes.size()); }
    const ShaderSource::Pass& GetPass(int pass) const { return source->passes.at(pass); }
    int RenderQueue() const { return source->queue; }
    /// Empty when the shader has no such tag.
    std::string_view Tag(std::string_view name) const;

    bool HasProperty(PropertyId id) const { return defaults.Has(id); }
    /// Every property with its default value; a texture's is its stand-in.
    const PropertyBlock& Defaults() const { return defaults; }

    /// For the drawing code; needs a context. A compiler's complaint is logged once. What it answers stays where it is
    /// for as long as the shader and the context do.
    const Compiled& Compile(int pass, const Keywords& keywords, MainKind mainKind);

    /// Differs from that of every other shader, also of one made where this one was.
    std::uint64_t Serial() const { return serial; }

private:
    bool Includes(const ShaderSource::Property& property) const;
    std::string Preamble(const Compiled& wanted) const;

    std::shared_ptr<const ShaderSource> source;
    const ShaderSource::Variant& variant;
    PropertyBlock defaults;
    std::deque<Compiled> compiled;
    int generation = 0;
    std::uint64_t serial = NewVersion();
};

}  // namespace Tavo
