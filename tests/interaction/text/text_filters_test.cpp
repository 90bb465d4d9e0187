/*
 * Checks the components that adapt a text to its language, to its neighbours or to its panel, and
 * the small effects for meshes and particles. A filter test chooses a language, spawns a text with
 * its filter from JSON, steps the host so that localization and filters run, and then inspects the
 * text, style, material or laid-out glyphs. Several tests change the language or the text again,
 * because a filter also has to react to later changes and must not pile its effect on top of the
 * earlier one.
 */
#include <gtest/gtest.h>

#include "engine/core/numbers.h"
#include "engine/inject/contexts.h"
#include "engine/particles/particle_system.h"
#include "engine/platform/localization.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/rich_text.h"
#include "interaction/text/mesh_effects.h"
#include "interaction/text/text_warp.h"
#include "services/app_state/app_state.h"
#include "services/app_state/app_state_inject.h"
#include "services/settings/app_settings_inject.h"
#include "support/test_host.h"

namespace Tavo::ToolKit {
namespace {

class TextFilters : public testing::Test {
protected:
    TextFilters() {
        // Only "cat" is defined, and only in English, Russian and Arabic. The Australian case
        // still expects "CAT", so a regional language without its own text ends up with the plain
        // English one.
        Localization::SetSourceLoader([] {
            return LocalizationSource{{{"English", "en"},
                                       {"English (Australia)", "en-AU"},
                                       {"Russian", "ru"},
                                       {"Arabic", "ar"},
                                       {"Chinese", "zh-CN"},
                                       {"ChineseTraditional", "zh-TW"}},
                                      {{"cat", {{"en", "Cat"}, {"ru", "Кот"}, {"ar", "قط"}}}}};
        });
    }

    /// The text of the term "cat" behind one filter. `family` is "" or "Game.".
    RichText& Filtered(const std::string& family, const std::string& filter, const std::string& fields) {
        // For the family "Game." and the filter "SetLineSpacing" this yields the components
        // "Game.RichTextPostProcessing" and "Game.SetLineSpacing". The leading null in the filter
        // list stands for an unassigned entry, which the processing has to skip. The object
        // belongs to the host, so the returned reference is good only while the object exists.
        const auto object = host.Spawn(R"({"components": {"WorldText": {}, "LocalizedText": {"term": "cat"}, ")" +
                                       family + R"(RichTextPostProcessing": {"filters": [null, "@."]}, ")" + family +
                                       filter + "\": {" + fields + "}}}");
        host.Step();
        return *object->GetComponent<RichText>();
    }

    Testing::TestHost host;
};

TEST_F(TextFilters, EachAdjustsTheTextForItsLanguages) {
    using Check = bool (*)(RichText&);
    // Each row gives a language, the component to build and a check without captures, as a plain
    // function pointer cannot hold any. Similar filters group languages differently: for
    // ChineseTraditional, SetLineSapcingForLanguages uses its Asian spacing of 4, while
    // SetLineSpacing uses the regular 2. With automatic sizing off, the size filter takes the
    // minimum, 7 in the Russian row.
    const struct {
        const char *language, *family, *filter, *fields;
        Check holds;
    } cases[] = {
        {"ChineseTraditional", "", "RichTextFontSizeFilter", R"("minAsian": 5, "maxAsian": 9)",
         [](RichText& t) { return t.FontSize() == 9; }},
        {"Russian", "", "RichTextFontSizeFilter", R"("minNormal": 7, "maxNormal": 9, "autoSizeEnabled": false)",
         [](RichText& t) { return t.FontSize() == 7; }},
        {"Russian", "", "RichTextFontStyleFilter", R"("normal": ["Bold", "Italic"])",
         [](RichText& t) { return t.Style().fontStyle == (FontStyle::Bold | FontStyle::Italic); }},
        {"Arabic", "", "RichTextLangTextOverrideFilter", R"("overrideString": "x")",
         [](RichText& t) { return t.Text() == "x" && !t.Style().rightToLeft; }},
        {"Russian", "", "RichTextSpacingFilter", R"("Spacing": {"Word": 3})",
         [](RichText& t) { return t.Style().lineSpacing == -55 && t.Style().wordSpacing == 3; }},
        {"ChineseTraditional", "Game.", "SetLineSapcingForLanguages", R"("AsianSpacing": 4)",
         [](RichText& t) { return t.Style().lineSpacing == 4; }},
        {"ChineseTraditional", "Game.", "SetLineSpacing", R"("RegularSpacing": 2, "AsianSpacing": 4)",
         [](RichText& t) { return t.Style().lineSpacing == 2; }},
        {"Chinese", "Game.", "SetWrappingForLanguages", R"("LanguagesToDisableWrapping": "zhTW")",
         [](RichText& t) { return !t.Style().wrap; }},
        {"Chinese", "Game.", "TextOutlineFilter", "",
         [](RichText& t) { return t.FontMaterial()->GetFloat("_OutlineWidth") == 0.16f; }},
        {"Russian", "Game.", "TextColorFilter", R"("ColorLanguages": "de ru")",
         [](RichText& t) { return t.FontMaterial()->GetColor("_FaceColor") == Colors::Magenta; }},
        {"Russian", "Game.", "SetStyleForTextForLanguages", R"("style": "Bold", "languages": ["ru"])",
         [](RichText& t) { return t.Style().fontStyle == FontStyle::Bold; }},
        {"Russian", "Game.", "TextUpperCaseExceptEnglish", "", [](RichText& t) { return t.Text() == "КОТ"; }},
        {"English", "Game.", "TextUpperCaseExceptEnglish", "", [](RichText& t) { return t.Text() == "Cat"; }},
        {"English (Australia)", "Game.", "TextUpperCaseExceptEnglish", "",
         [](RichText& t) { return t.Text() == "CAT"; }},
        {"Arabic", "Game.", "RTLAlignmentFilter", "",
         [](RichText& t) { return t.Style().alignment == Alignment::Right; }},
        {"Arabic", "Game.", "SetEnglishForArabicFilter", "",
         [](RichText& t) { return t.Text() == "Cat" && !t.Style().rightToLeft; }},
    };
    for (const auto& [language, family, filter, fields, holds] : cases) {
        // The language is set before the text is spawned, so the filter meets it on its first run.
        // Texts of earlier rows stay in the scene, but only the new one is checked.
        Localization::SetCurrentLanguage(language);
        EXPECT_TRUE(holds(Filtered(family, filter, fields))) << filter << " in " << language;
    }
}

TEST_F(TextFilters, ANumberIsTurnedRoundOncePerVisitToArabic) {
    RichText& text = Filtered("", "RichTextArabicNumbersFilter", "");
    const auto shown = [&](const char* language, const char* words) {
        Localization::SetCurrentLanguage(language);
        text.SetText(words);
        host.Step(2);
        return text.Text();
    };
    // Only the number is reversed, 12.5 to 5.21, and the currency sign stays in front. The next
    // text of the same visit is left as it is.
    EXPECT_EQ(shown("Arabic", "$ 12.5"), "$ 5.21");
    EXPECT_EQ(shown("Arabic", "$ 34"), "$ 34");
    EXPECT_EQ(shown("English", "$ 56"), "$ 56");
    // The stay in English ended the first visit, so this is a new one, but a text with two numbers
    // is not turned.
    EXPECT_EQ(shown("Arabic", "12 + 34"), "12 + 34");
}

TEST_F(TextFilters, AGroupTakesItsSmallestSize) {
    // Each label's processing refers to the filter on its parent, so both labels share one
    // MinimumFontSizeFilter.
    const auto label = [](const std::string& name, const std::string& words) {
        return R"({"name": ")" + name +
               R"(", "components": {"Game.RichTextPostProcessing": {"filters": ["@..:MinimumFontSizeFilter"]},
            "WorldText": {"autoSize": true, "minFontSize": 5, "maxFontSize": 60, "text": ")" +
               words + "\"}}}";
    };
    const auto group =
        host.Spawn(R"({"components": {"RemoveTagsFilter": {}, "MinimumFontSizeFilter": {"removeTagsFilter": "@.",
        "texts": ["@A", "@B"]}}, "children": [)" +
                   label("A", "<b>Catty</b>") + "," + label("B", "Hippopotamus") + "]}");
    const auto texts = group->GetComponentsInChildren<RichText>();
    // Read before the steps, this is the size that the longer word gets from its own automatic
    // sizing; the shorter word could be larger.
    const float smallest = texts[1]->FontSize();
    host.Step(3);
    // The bold tag is removed first, then the shared size is put in front as a tag. With equal
    // sizes both lines are equally high.
    EXPECT_EQ(texts[0]->Text(), "<size=" + ToText(smallest) + ">Catty");
    EXPECT_NEAR(texts[0]->Layout().bounds.height, texts[1]->Layout().bounds.height, 0.01);
}

TEST_F(TextFilters, TheCurveLiftsTheMiddleAndTurnsTheSides) {
    RichText& text = Filtered("", "RichTextFontCurveFilter", "");
    // Keeps the five letters on one line, so that glyph 2 is the middle of the curve.
    text.Style().wrap = false;
    text.SetText("ooooo");
    // This is a copy taken before the filter has bent the new text, and it serves as the baseline
    // for the lift.
    const TextQuad flat = text.Layout().glyphs[2];
    host.Step(4);

    const auto rise = [&](size_t i) {
        // Measures how far a letter is turned: the two corners are level in a flat letter, so the
        // result is positive if it climbs and negative if it falls.
        return text.Layout().glyphs[i].corners[3].y - text.Layout().glyphs[i].corners[0].y;
    };
    // Each glyph has four vertices, so vertex 8 is corner 0 of glyph 2.
    EXPECT_NEAR(text.GetMesh().vertices[8].position.y, flat.corners[0].y + 50, 1);
    EXPECT_GT(rise(1), 5);
    EXPECT_LT(rise(3), -5);

    // A lone space produces no vertices, and the curve has to cope with an empty mesh.
    text.SetText(" ");
    host.Step(3);
    EXPECT_TRUE(text.GetMesh().vertices.empty());
}

TEST_F(TextFilters, ATitleIsScaledBentAndOutlinedAnewForEachLanguage) {
    // The settings and the app state are bound before AppState is resolved, since resolving needs
    // the bindings in place.
    AppSettingsInject(Contexts::Project()).BindPrjSettings().BindAppSettings().BindAppScene();
    AppStateInject(Contexts::Project()).BindAppState();
    const auto appState = Contexts::Project().Resolve<AppState>();
    const auto title = host.Spawn(R"({"components": {"WorldText": {}, "LocalizedText": {"term": "cat"}, "WarpText": {},
        "RichTextSetOutline": {"size": 0.5}}})")
                           ->GetComponent<RichText>();
    for (const VornAppUILang language : {VornAppUILang::ru, VornAppUILang::zhTW}) {
        // Clears the previous outline, so that 0.5 can only come from the reaction to this
        // language change.
        title->FontMaterial()->SetFloat("_OutlineWidth", 0);
        appState->SetCurrentLang(language);
        host.Step(3);
        // The same 0.9 in both rounds shows that the scale is not applied again to an already
        // scaled title, which would give 0.81.
        EXPECT_EQ(title->transform().LocalScale(), Vector3(0.9f));
        EXPECT_EQ(title->FontMaterial()->GetFloat("_OutlineWidth"), 0.5f);
        EXPECT_GT(title->Layout().glyphs.at(1).corners[0].y, 20);
    }
}

TEST_F(TextFilters, APanelAndAFollowerKeepUpWithTheTextOfThePlatformsTerm) {
    const auto panel = host.Spawn(R"({"components": {"SetPreferedSizeForText": {"text": "@Label", "offset": 7}},
        "children": [
            {"name": "Label", "components": {"WorldText": {"fontSize": 20}, "LocalizedText": {},
                                             "PlatformTermSwitching": {"termForAndroid": "cat"}}},
            {"components": {"WorldText": {}, "FontSizeFollowFilter": {"textToFollow": "@../Label"}}}]})");
    const auto texts = panel->GetComponentsInChildren<RichText>();
    // The second size proves that panel and follower react to a later change and do not just copy
    // the initial value. The panel's height has to be the text's height plus the offset of 7.
    for (const float size : {20.0f, 30.0f}) {
        texts[0]->Style().fontSize = size;
        host.Step(2);
        EXPECT_EQ(texts[0]->Text(), "Cat");
        EXPECT_NEAR(panel->GetComponent<RectTransform>()->SizeDelta().y, texts[0]->Layout().bounds.height + 7, 0.01);
        EXPECT_EQ(texts[1]->FontSize(), size);
    }
}

TEST(MeshEffects, VertexAlphaFollowsAFrameLaterAndBackAgain) {
    Testing::TestHost host;
    const auto quad = CreatePrimitive(Primitive::Quad);
    const auto painter = quad->AddComponent<SetVertexColor>();
    const auto alphaAfterAFrame = [&] {
        host.Step();
        return quad->GetComponent<MeshFilter>()->SharedMesh()->Colors32().at(3).a;
    };
    painter->alpha = 0;
    // The mesh shows the value set one step earlier: after the first step it is still opaque, and
    // the 0 appears only in the step after alpha has gone back to 1.
    EXPECT_EQ(alphaAfterAFrame(), 255);
    painter->alpha = 1;
    EXPECT_EQ(alphaAfterAFrame(), 0);
    EXPECT_EQ(alphaAfterAFrame(), 255);
}

TEST(MeshEffects, TheAlphaChangerSparesTheMaterialAndLeavesWithoutOne) {
    Testing::TestHost host;
    const auto quad = CreatePrimitive(Primitive::Quad);
    quad->AddComponent<MaterialAlphaChanger>()->alpha = 0.25f;
    const auto stray = SceneObject::Create("Stray")->AddComponent<MaterialAlphaChanger>();
    // The error is announced before the step because that is when the component looks for its
    // material, reports that there is none and removes itself.
    host.ExpectError("material to change alpha not found at Stray");
    host.Step();
    // The alpha is set in the renderer's own properties, so the shared default material stays
    // white for other users.
    EXPECT_EQ(quad->GetComponent<MeshRenderer>()->Properties().GetColor("_Color"), Color(1, 1, 1, 0.25f));
    EXPECT_EQ(Material::Default()->GetColor(), Colors::White);
    EXPECT_FALSE(stray);
}

TEST(MeshEffects, ParticlesTakeTheMeshOfTheLastShownLogo) {
    Testing::TestHost host;
    // The last child is inactive and the first has no mesh, so the second one counts. Its
    // MeshFilter sits one level deeper, which means that the search has to go below the logo
    // itself.
    const auto logos =
        host.Spawn(R"({"components": {"ParticleSystem": {}, "ChangeShapeMesh": {"logos": "@."}}, "children": [
        {}, {"children": [{"components": {"MeshFilter": {"mesh": {"type": "Mesh"}}}}]}, {"active": false}]})");
    host.Step();
    const Ref<Mesh> mesh = logos->GetComponentInChildren<MeshFilter>()->SharedMesh();
    // Without this check two missing meshes would compare as equal and the test would pass.
    ASSERT_TRUE(mesh);
    EXPECT_EQ(logos->GetComponent<ParticleSystem>()->Shape().mesh, mesh);
}

}  // namespace
}  // namespace Tavo::ToolKit
