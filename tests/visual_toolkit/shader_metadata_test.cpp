/*
 * Covers the text parsing and metadata behind the material switches, then the shaders those
 * switches select. Tokens and value texts are tested alone, next ShaderInfo entries written as
 * JSON content, which give shader properties a type, a default and keywords. The UberShader tests
 * rely on shader names that encode a variant: flipping a switch looks up the sibling name and
 * moves the material there. The last test draws one quad while switches and a light change step by
 * step, so each expected colour builds on the state left before it.
 */
#include <gmock/gmock.h>

#include "engine/render/mesh_renderer.h"
#include "support/pixels.h"
#include "support/test_host.h"
#include "visual_toolkit/shaders/shader_info.h"
#include "visual_toolkit/shaders/tokenizer.h"
#include "visual_toolkit/shaders/uber_shader.h"
#include "visual_toolkit/shaders/value_texts.h"

namespace Tavo::ToolKit::Effects::UberShaders {
namespace {

using namespace Metadata;
using namespace Parsing;
using namespace Testing;
using testing::ElementsAre;

TEST(Tokenizer, SplitsIntoTypedSpans) {
    const std::vector blocks{BlockToken("\"", "", "\\\""), BlockToken("//"), BlockToken("/*", "*/")};
    const struct {
        const char* text;
        const char* tokens;
    } cases[] = {
        {"a_1 + 2.5e-3", "1:a_1|8:+|2:2.5e-3|"},
        {"1.5.3 2e 1e+ .x", "2:1.5|2:.3|2:2e|2:1e+|8:.|1:x|"},
        {"\n\r\n\n", "64:\n\r|64:\n|64:\n|"},
        {R"("a\"b"c)", R"(4:a\"b|1:c|)"},
        {"\"open\n//note\n", "4:open|64:\n|16:note|64:\n|"},
        {"/*a\nb*/größe/*c", "16:a\nb|1:größe|16:c|"},
        {"", ""},
    };
    for (const auto& [text, expected] : cases) {
        std::string tokens;
        for (const Token& token : BasicParser::EnumerateTokens(text, 0, blocks, TokenType::Whitespace)) {
            tokens += fmt::format("{}:{}|", static_cast<int>(token.Type), *token.Body());
        }
        EXPECT_EQ(tokens, expected);
    }

    // Reading starts at offset 1, past the x. Data keeps the delimiters that Body strips, and a
    // token requested after the end has no data.
    auto tokens = BasicParser::EnumerateTokens("x/*A*/", 1, blocks);
    EXPECT_EQ(BasicParser::NextToken(tokens).LowercaseData(), "/*a*/");
    EXPECT_EQ(BasicParser::NextToken(tokens).Data(), std::nullopt);
}

TEST(ValueTexts, FallBackPieceByPiece) {
    // Group commas, a trailing minus and a fraction of zeros are accepted. A real fraction, two
    // signs, a leading comma, an empty text or a value beyond 32 bits gives the fallback 9.
    const std::pair<const char*, int> integers[] = {
        {" -1,200.00 ", -1200}, {"5-", -5}, {"+3.", 3}, {"1.5", 9}, {"-5-", 9}, {",1", 9}, {"", 9}, {"3000000000", 9}};
    for (const auto& [text, value] : integers) EXPECT_EQ(BasicParser::ParseInt(text, 9), value) << text;
    // Each component falls back alone: the unreadable y takes 7 and the absent w takes 1. A fifth
    // number is dropped.
    EXPECT_EQ(BasicParser::ParseVector("1,x,3", {0, 7, 0, 1}), Vector4(1, 7, 3, 1));
    EXPECT_EQ(BasicParser::ParseVector("1,2,3,4,5"), Vector4(1, 2, 3, 4));
    EXPECT_EQ(BasicParser::PrintVector({1, 2.5f, 0, 1}), "1,2.5,0,1");
}

TEST(ShaderInfo, TypesPropertiesAndSwitchesKeywords) {
    TestHost host;
    host.WriteContent("ShaderInfos/Lost.json", R"({"type": "ShaderInfo", "shaderName": "No such shader"})");
    // The entries mix key spellings and give the context both as a number and by name, so the
    // reader has to accept all of these forms.
    host.WriteContent("ShaderInfos/Sprites.json",
                      R"({"type": "ShaderInfo", "shader_name": "Sprites/Default", "prop_infos": [
        {"name": "_Outline", "value": "0.001", "context": 2},
        {"Name": "_Mode", "Value": "1", "Meta": "Add,Multiply", "Context": "KeywordEnum"},
        {"Name": "_Pairs", "Meta": "Off,0,On,1.9,Extra", "Context": 3},
        {"Name": "_Fade", "Meta": "Tavo.ToolKit.VornAppFadingMode", "Context": 3},
        {"Name": "_Amount", "Meta": "0,1", "Context": 0},
        {"Name": "_Amount", "Meta": "0,1", "Context": 5},
        {"Name": "_Tint", "Value": "1,2", "Context": 8},
        {"Name": "_Odd", "Value": "white", "Context": 15}]})");
    using namespace ShaderInfoMaterialExtensions;
    Material& material = *Material::Default();
    // Metadata for a shader that cannot be found is not registered.
    EXPECT_FALSE(ShaderInfo::Find("No such shader"));
    ASSERT_EQ(std::ranges::distance(*ShaderInfo::Find(material.GetShader())), 8);

    // The default 0.001 still reads as off.
    EXPECT_FALSE(GetProperty<BoolProperty>(material, "_Outline")->Value);
    SetBool(material, "_Outline", true);
    SetEnum(material, "_Mode", 0);
    // Reset returns to the default value 1, which must also switch off the keyword of item 0, so
    // the list below holds one _MODE_ keyword.
    GetProperty<EnumProperty>(material, "_Mode")->Reset(material);
    EXPECT_THAT(material.EnabledKeywords(), ElementsAre("_MODE_MULTIPLY", "_OUTLINE_ON"));
    EXPECT_EQ(GetEnumName(material, "_Mode"), "Multiply");
    // Names and values alternate; 1.9 is cut to 1, and Extra is left out for want of a value.
    EXPECT_THAT(GetProperty<EnumProperty>(material, "_Pairs")->Items,
                ElementsAre(EnumItem{"Off", {}, 0}, EnumItem{"On", {}, 1}));
    SetEnumName(material, "_Fade", "Out");
    EXPECT_EQ(GetEnum(material, "_Fade"), 2);

    PropertyBlock block;
    GetProperty<FloatProperty>(material, "_Amount")->Set(block, 2.5f);
    // The meta text 0,1 is the range, so 2.5 is clamped to 1.
    EXPECT_EQ(block.GetFloat("_Amount"), 1);
    EXPECT_EQ(GetProperty<ColorProperty>(material, "_Tint")->Value, Color(1, 2, 0, 1));
    EXPECT_TRUE(GetProperty<TextureProperty>(material, "_Odd"));
    // Asking for an enum gives -1 when the property has another type, and likewise when the shader
    // has no metadata.
    EXPECT_EQ(GetEnum(material, "_Outline"), -1);
    EXPECT_EQ(GetEnum(*Material::Create("Sprites/Additive"), "_Mode"), -1);
}

TEST(UberShader, ShippedMetadataAgreesWithTheShaders) {
    TestHost host;
    int variants = 0;
    for (const std::string& name : Shader::AllNames()) {
        const UberShaderInfo variant = UberShaderInfo::Parse(name);
        // Shaders outside the naming scheme are passed over, so the count after the loop is needed
        // to notice a shipped variant whose name no longer parses.
        if (!variant) continue;
        ++variants;
        EXPECT_EQ(variant.FullName(), name);
        const Ref<Shader> shader = variant.FindShader();
        ShaderInfo& info = *ShaderInfo::Find(name);
        EXPECT_EQ(shader->HasProperty("_Color"), variant.UseConstantColor) << name;
        EXPECT_EQ(shader->HasProperty("_MainTex_Alpha"), variant.UseSeparateAlpha) << name;
        // Metadata and shader must list equally many properties; together with the lookup of each
        // ID this catches an entry missing on either side.
        EXPECT_EQ(std::ranges::distance(info), std::ssize(shader->Defaults().All())) << name;
        for (const auto& property : info) EXPECT_TRUE(shader->HasProperty(property->ID)) << name;
    }
    EXPECT_EQ(variants, 8);
    EXPECT_THAT(UberShader::Names(), ElementsAre("Blend: Alpha"));
    for (const char* name : {"TavoUber/RGBA/TCV/X", "TavoUber/RGBA/", "TavoUber/RGBA/T/", "TavoUber/RGB/T/X", ""}) {
        EXPECT_FALSE(UberShaderInfo::Parse(name)) << name;
    }
}

TEST(UberShader, MovesMaterialsBetweenVariants) {
    TestHost host;
    // Registers exactly one variant of Other, so switching its constant colour off later has no
    // sibling to move to and must keep the shader.
    Shader::FromText("@shader \"TavoUber/RGB+A/TC/Other\"\n@fragment\nvoid main() {}");
    const Ref<Material> material = Material::Create("Sprites/Default");
    const auto name = [&] { return material->GetShader()->Name(); };

    // A shader outside the scheme has no variants, so the switch does nothing.
    UberShader::UseVertexColor(material, true);
    EXPECT_EQ(name(), "Sprites/Default");
    UberShader::Set(material, "Blend: Alpha");
    EXPECT_EQ(name(), "TavoUber/RGBA/TC/Blend: Alpha");
    UberShader::UseSeparateAlpha(material, true);
    UberShader::Set(material, "Other", false, false, true);
    EXPECT_EQ(name(), "TavoUber/RGB+A/TC/Other");
    UberShader::UseConstantColor(material, false);
    EXPECT_EQ(name(), "TavoUber/RGB+A/TC/Other") << "that sibling does not exist";

    for (int i = 0; i < 5; ++i) {
        const auto mode = static_cast<GrayscaleMode>(i);
        EXPECT_EQ(UberShader::Vector4ToGrayscaleMode(UberShader::GrayscaleModeToVector4(mode)), mode);
    }
}

TEST(UberShader, DrawsWhatItsSwitchesAndTheLightSay) {
    TestHost host({.graphics = true, .width = 64, .height = 64});
    AddPixelCamera();
    const Ref<Material> material = Material::Create("TavoUber/RGBA/T/Blend: Alpha");
    // This colour is stored but has no effect until the constant colour switch selects a variant
    // that reads it. The same holds for the half-grey alpha texture set next.
    material->SetColor({1, 0.25f, 1});
    material->SetTexture("_MainTex_Alpha", New<Texture2D>(Picture(1, 1, {128, 128, 128, 255})));
    const Ref<SceneObject> quad = CreatePrimitive(Primitive::Quad);
    quad->transform().SetLocalScale(Vector3(200));
    quad->GetComponent<MeshFilter>()->OwnMesh()->SetColors32(std::vector(4, Color32{255, 255, 0, 255}));
    quad->GetComponent<Renderer>()->SetSharedMaterial(material);
    const auto shows = [&](Color color) {
        host.Step();
        return LooksLike(ScreenPixel(8, 8), color);
    };

    EXPECT_TRUE(shows(Colors::White));
    UberShader::UseConstantColor(material, true);
    EXPECT_TRUE(shows({1, 0.25f, 1}));
    UberShader::UseVertexColor(material, true);
    // The vertex colour (1, 1, 0) multiplies the constant one and so removes the blue.
    EXPECT_TRUE(shows({1, 0.25f, 0}));
    const auto light = host.Spawn(R"({"position": [8, 8], "components": {
        "Light": {"kind": "Spot", "range": 30, "intensity": 2}, "TavoUberLight": {}}})");
    // The spot light changes nothing; the effect waits until its kind becomes Point.
    EXPECT_TRUE(shows({1, 0.25f, 0}));
    light->GetComponent<Light>()->kind = LightKind::Point;
    // At the light's own position the intensity 2 adds twice the colour: green goes from 0.25 to
    // 0.75, red is capped at 1 and blue stays 0. The pixel at x = 50 is 42 away, beyond the range
    // of 30.
    EXPECT_TRUE(shows({1, 0.75f, 0}));
    EXPECT_TRUE(LooksLike(ScreenPixel(50, 8), {1, 0.25f, 0}));
    UberShader::UseSeparateAlpha(material, true);
    // The alpha of about a half is applied over black after the light has been capped, so red is
    // 0.5 and green 0.375.
    EXPECT_TRUE(shows({0.5f, 0.375f, 0}));
}

}  // namespace
}  // namespace Tavo::ToolKit::Effects::UberShaders
