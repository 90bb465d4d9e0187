/*
 * Switching the app language must update which children are active, whether a renderer is enabled,
 * where an object stands, and which texture and mesh it uses. Both tests spawn objects from JSON,
 * set the language through AppState and read the scene straight afterwards, without a step in
 * between. Most of the cases are about what happens when a language has no entry of its own.
 */
#include "legacy_app/language/lang_switchers.h"

#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/search.h"
#include "services/services_host.h"

namespace Tavo::ToolKit::Legacy {
namespace {

using enum VornAppUILang;

TEST(LangSwitchers, ObjectsRenderersAndPositionsFollowTheLanguage) {
    Testing::ServicesHost host;
    // Values such as "@en" point to the children by name. For a language without a key, the first
    // switcher falls back to "en", while the one with uniMode takes the "none" entry.
    const auto root = host.Spawn(R"({"components": {
        "ObjectLangSwitcher": [{"langObjects": {"keys": ["en", "de", "none"], "values": ["@en", "@de", "@uni"]}},
                               {"uniMode": true, "langObjects": {"keys": ["en", "none"], "values": ["@en2", "@uni2"]}}],
        "RendererLangSwitcher": {"deactivateRendererCurrLang": {"keys": ["de"], "values": ["@"]}}, "MeshRenderer": {},
        "PositionLangSwitcher": {"localPositions": {"keys": ["en", "de"], "values": [[1, 0], [2, 0]]}}},
        "children": [{"name": "en"}, {"name": "de"}, {"name": "uni"}, {"name": "en2"}, {"name": "uni2"}]})");
    // Spanish has no entry anywhere, so it shows the fallbacks: "en" from the first switcher,
    // "uni2" from the second, and x back at 1. It follows German on purpose, since the renderer
    // must be enabled again.
    const struct {
        VornAppUILang language;
        const char* active;
        bool isRendered;
        float x;
    } cases[] = {{en, "en en2 ", true, 1}, {de, "de uni2 ", false, 2}, {es, "en uni2 ", true, 1}};
    for (const auto& [language, active, isRendered, x] : cases) {
        AppState::Instance()->SetCurrentLang(language);
        std::string names;
        // Names are joined in the order of the children, each with a space after it, and the
        // expected strings depend on both.
        for (const auto& child : root->transform().Children())
            names += child->sceneObject().ActiveSelf() ? child->Name() + " " : "";
        EXPECT_EQ(names, active);
        EXPECT_EQ(root->GetComponent<Renderer>()->Enabled(), isRendered);
        EXPECT_EQ(root->transform().LocalPosition().x, x);
    }
}

TEST(LangSwitchers, AssetsFallBackAndATextureFollowsItsMesh) {
    Testing::ServicesHost host;
    const Bytes png = EncodePng(Picture(1, 1));
    // Title has no universal texture, and Sign has one in German but no German mesh.
    for (const std::string name : {"Title_de", "Title_en", "Sign_de", "Sign_uni"})
        host.WriteContent("UI/Textures/" + name + ".png", std::string(png.begin(), png.end()));
    host.WriteContent("UI/Meshes/Sign_uni_mesh.json", R"({"type": "Mesh"})");
    const auto title =
        host.Spawn(R"({"name": "Title", "components": {"MeshRenderer": {}, "TextureLangSwitcher": {}}})");
    const auto sign = host.Spawn(R"({"name": "Sign", "components": {"MeshRenderer": {}, "MeshLangSwitcher": {}}})");
    const auto textureOf = [](const Ref<SceneObject>& object) {
        return object->GetComponent<Renderer>()->SharedMaterial()->MainTexture()->Name();
    };

    AppState::Instance()->SetCurrentLang(de);
    EXPECT_EQ(textureOf(title), "Title_de");
    // The only mesh is the universal one, and the texture goes with the mesh, so Sign_uni is used
    // although Sign_de exists.
    EXPECT_EQ(textureOf(sign), "Sign_uni");
    EXPECT_TRUE(sign->GetComponent<MeshFilter>()->SharedMesh());
    AppState::Instance()->SetCurrentLang(es);
    EXPECT_EQ(textureOf(title), "Title_en");
}

}  // namespace
}  // namespace Tavo::ToolKit::Legacy
