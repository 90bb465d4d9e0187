/*
 * Tests shader text from parsing to pixels: directives, passes, variants chosen by keywords, and
 * the values that materials, property blocks and globals feed in. Shaders made with FromText can
 * afterwards be found by the names in their text, and several tests rely on that. Immediate draws
 * need no host.Step(): they are made and read back directly. Two tests look at draws that follow
 * each other closely, where a value taken too late or a state wrongly reused would show.
 */
#include <functional>
#include <tuple>
#include <vector>

#include "render_fixture.h"

namespace Tavo::Testing {
namespace {

using namespace Colors;
using Shaders = RenderFixture;

// One text gives two shaders with the same passes, the second with TINTED defined. The second pass
// adds red to the colour beneath and leaves its alpha, so over the first pass's green the sum is
// yellow.
constexpr const char* TwoPasses = R"(
    @shader "Test/Plain"
    @shader "Test/Tinted" TINTED
    @queue 1234
    @property vec4 _Color 0 0 1 1 if TINTED
    @pass
    void main() {
    #if defined(TINTED)
        result = _Color;
    #elif defined(DARK)
        result = vec4(0, 0, 0, 1);
    #else
        result = vec4(0, 1, 0, 1);
    #endif
    }
    @pass
    @blend 1 1 0 1
    @cull back
    void main() { result = vec4(1, 0, 0, 0); })";

TEST_F(Shaders, EveryShippedPassCompiles) {
    // With no names the loop would pass without testing anything.
    ASSERT_FALSE(Shader::AllNames().empty());
    for (const std::string& name : Shader::AllNames()) {
        const Ref<Shader> shader = Shader::Find(name);
        for (int pass = 0; pass < shader->PassCount(); ++pass) {
            EXPECT_TRUE(shader->Compile(pass, {}, Shader::MainKind::Plain).program) << name;
        }
    }
}

TEST_F(Shaders, DrawTheirPassesWithVariantsAndKeywords) {
    const auto material = New<Material>(Shader::FromText(TwoPasses));
    // Clears first, so each result shows only the draw asked for, with nothing added from the one
    // before.
    const auto drawn = [&](int pass, const Rect& area = All) {
        Immediate::Clear(Black);
        Immediate::Rectangle({.material = material.Get(), .pass = pass}, area);
        return ScreenPixel(5, 5);
    };
    EXPECT_TRUE(LooksLike(drawn(DrawStyle::AllPasses), Yellow));
    EXPECT_TRUE(LooksLike(drawn(0), Green));
    // The negative width turns the rectangle's back to the viewer. Only the second pass culls
    // backs, so the first pass's green remains without the red.
    EXPECT_TRUE(LooksLike(drawn(DrawStyle::AllPasses, {64, 0, -64, 32}), Green)) << "the back is culled";
    EXPECT_THROW(drawn(2), std::out_of_range);

    material->EnableKeyword("DARK");
    // DARK makes the first pass black, and the second adds red to it.
    EXPECT_TRUE(LooksLike(drawn(DrawStyle::AllPasses), Red));
    EXPECT_FALSE(material->HasProperty("_Color"));
    material->SetShader(Shader::Find("Test/Tinted"));
    // The shader tests TINTED before DARK, so the blue default of _Color shows whether or not the
    // material keeps its keyword.
    EXPECT_TRUE(LooksLike(drawn(0), Blue));
}

TEST_F(Shaders, AChangeOfShaderKeepsTheValuesButNotTheQueue) {
    const Ref<Material> material = Material::Create("Sprites/Default");
    material->SetColor(Red);
    material->SetRenderQueue(5000);
    material->SetShader(Shader::FromText(TwoPasses));
    // The queue set by hand gives way to the new shader's own.
    EXPECT_EQ(material->RenderQueue(), 1234);
    material->SetShader(Shader::Find("Test/Tinted"));
    // The shader in between has no _Color, yet the red outlives it, and the copy too, instead of
    // falling back to Tinted's blue.
    EXPECT_EQ(Assets::Clone(material)->GetColor(), Red);
    EXPECT_FALSE(Shader::Find("No/Such"));
}

TEST_F(Shaders, ValuesAreTakenWhenTheDrawIsAskedFor) {
    Picture pair(2, 1, ToColor32(Red));
    pair.At(1, 0) = ToColor32(Green);
    const Ref<Material> material = Material::Create("Unlit/TintedTextureShader");
    material->SetMainTexture(New<Texture2D>(pair));
    material->MainTexture()->SetFilter(FilterMode::Point);
    // Half the texture fills each rectangle: offset 0 shows the red texel and offset 0.5 the green
    // one.
    material->SetMainTextureScale({0.5f, 1});
    Immediate::Rectangle({.material = material.Get()}, {0, 0, 32, 32});
    material->SetMainTextureOffset({0.5f, 0});
    Immediate::Rectangle({.material = material.Get()}, {32, 0, 32, 32});
    // The texture is taken away before any pixel is read, so both draws must hold on to what they
    // were given.
    material->SetMainTexture({});
    EXPECT_TRUE(Shows(30, 5, Red));
    EXPECT_TRUE(Shows(34, 5, Green));
}

TEST_F(Shaders, ADrawLikeTheOneBeforeSeesWhatChangedBetweenThem) {
    Shader::FromText(R"(
        @shader "Test/Sum"
        @shader "Test/SumInGreen" GREEN
        @property vec4 _Color 0 0 0 1
        uniform vec4 _Extra;
        @fragment
        void main() {
        #if defined(GREEN) || defined(BRIGHT)
            result = vec4(0, 1, 0, 1);
        #else
            result = _Color + _Extra;
        #endif
        })");
    using Change = std::function<void(Material&, PropertyBlock&)>;
    // Each change touches one source of state between two otherwise equal draws. The second draw
    // must show it, and the first must stay black.
    const std::vector<std::tuple<const char*, Change, Color>> changes{
        {"material value", [](Material& material, PropertyBlock&) { material.SetColor(Red); }, Red},
        {"block value", [](Material&, PropertyBlock& block) { block.SetColor("_Color", Red); }, Red},
        {"block replaced",
         [](Material&, PropertyBlock& block) {
             // The new values arrive in the same block object, so comparing its address alone
             // would miss the change.
             PropertyBlock red;
             red.SetColor("_Color", Red);
             block = std::move(red);
         },
         Red},
        {"global value", [](Material&, PropertyBlock&) { Shader::Globals().SetColor("_Extra", Red); }, Red},
        {"keyword", [](Material& material, PropertyBlock&) { material.EnableKeyword("BRIGHT"); }, Green},
        {"shader", [](Material& material, PropertyBlock&) { material.SetShader(Shader::Find("Test/SumInGreen")); },
         Green},
        {"values copied",
         [](Material& material, PropertyBlock&) {
             const Ref<Material> red = Material::Create("Test/Sum");
             red->SetColor(Red);
             material.CopyPropertiesFrom(*red);
         },
         Red},
    };
    for (const auto& [what, change, expected] : changes) {
        // Undoes the "global value" case, whose red would otherwise leak into the rounds after it.
        Shader::Globals().SetColor("_Extra", Clear);
        const Ref<Material> material = Material::Create("Test/Sum");
        PropertyBlock block;
        // Blue appears in no expected result, so a rectangle that was not drawn cannot pass for a
        // black one.
        Immediate::Clear(Blue);
        Immediate::Rectangle({.material = material.Get(), .properties = &block}, {0, 0, 32, 32});
        change(*material, block);
        Immediate::Rectangle({.material = material.Get(), .properties = &block}, {32, 0, 32, 32});
        EXPECT_TRUE(Shows(10, 10, Black)) << what;
        EXPECT_TRUE(Shows(50, 10, expected)) << what;
    }
    Shader::Globals().SetColor("_Extra", Clear);
}

TEST_F(Shaders, WrongCodeIsReportedOnceAndDrawsNothing) {
    AddBox(All, Red)->SetSharedMaterial(New<Material>(Shader::FromText("@shader \"Bad\"\n@fragment\nnonsense")));
    host.Step(3);
    // Three frames try to draw the box, but the failed compile may be reported only once. The
    // count comes before ExpectError, while the error is still unexpected.
    EXPECT_EQ(host.UnexpectedErrors().size(), 1u);
    host.ExpectError("Shader 'Bad'");
    EXPECT_TRUE(Shows(5, 5, Black));
}

TEST(ShaderFile, RefusesMistakesInDirectives) {
    // Wraps the line in an otherwise valid shader, so that a refusal can only be due to the line
    // itself.
    const auto parse = [](const std::string& line) { ParseShader("@shader \"A\"\n" + line + "\n@fragment\ncode"); };
    EXPECT_NO_THROW(parse("@property float _A 1 if B"));
    // Among the mistakes are a name without quotes, blend factors missing, a vec4 given one value
    // and a pass without code.
    for (const char* line : {"@shader A", "@blend", "@blend 1 1", "@blend 1 1 1 1 max", "@blend 1 1 1 1 add most",
                             "@cull both", "@queue high", "@property vec4 _A 1", "@property sampler2D _A pink",
                             "@property", "@include a", "@pass\n@pass", "@what"}) {
        EXPECT_THROW(parse(line), std::invalid_argument) << line;
    }
}

}  // namespace
}  // namespace Tavo::Testing
