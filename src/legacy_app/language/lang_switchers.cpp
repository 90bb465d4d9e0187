/*
 * Adapts scene objects to the language of the interface: textures, meshes, visibility, positions
 * and text colours. BaseLangSwitcher lets a switcher prepare itself, applies the current language
 * once and then subscribes, so later changes run through the same OnChangeLangUI. The texture and
 * mesh switchers build a path prefix first and search the assets through a chain of fallback
 * languages, while the others look the language up in dictionaries of their own. UriLabel takes no
 * part in this and chooses an address by platform.
 */
#include "legacy_app/language/lang_switchers.h"

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/core/event_bus.h"
#include "engine/core/format.h"
#include "engine/core/type.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/rich_text.h"
#include "services/config/app_config.h"
#include "services/settings/app_settings.h"

namespace Tavo::ToolKit::Legacy {
namespace {

/// An asset, if one was found, and the language name at which the search ended.
template <class T>
struct Localized {
    Ref<T> asset;
    std::string language;
};

std::string NameOf(VornAppUILang language) {
    // The value none stands for the universal variant, which has a configured name instead of that
    // of its enumerator.
    return language == VornAppUILang::none ? AppConfig::UniLanguage : EnumName(language);
}

template <class T>
Localized<T> LoadLocalized(std::string_view prefix, const std::string& language, std::string_view suffix = {}) {
    Localized<T> found;
    // The language asked for comes first, then the universal one, then the default. If none of
    // them has the asset, the result is unset and carries the default's name, the last one tried.
    for (const std::string& name :
         {language, NameOf(VornAppUILang::none), AppSettings::Instance()->ui.DefaultLangStr()}) {
        found = {Resources::Load<T>(Format("{0}{1}{2}", prefix, name, suffix)), name};
        if (found.asset) break;
    }
    return found;
}

void ShowTexture(Renderer& renderer, const std::string& prefix, const Localized<Texture>& texture) {
    Material& material = *renderer.OwnMaterial();
    material.SetMainTexture(texture.asset);
    // Only the first of these properties that the material has is filled. Its texture is loaded
    // under the language where the main one was found, so colour and alpha belong together.
    for (const char* property : AppConfig::AlphaTextureShaderProperties) {
        if (!material.HasProperty(property)) continue;
        return material.SetTexture(property,
                                   Resources::Load<Texture>(prefix + texture.language + AppConfig::AlphaTextureSuffix));
    }
}

// The object's name is part of the asset path: a root of "UI/Signs" and an object "Logo" give
// "UI/Signs/Logo_". Renaming the object makes it look for other assets.
std::string PrefixOf(const std::string& root, const Component& switcher) { return root + "/" + switcher.Name() + "_"; }

/// Calls `visit(component, language)` for each entry whose object has a `T`.
template <class T, class Visit>
void ForEach(const VornAppUILangAndSceneObjectDictionary& objects, Visit visit) {
    for (const auto& [language, object] : objects) {
        if (const Ref<T> component = object ? object->template GetComponent<T>() : nullptr) visit(*component, language);
    }
}

}  // namespace

void BaseLangSwitcher::WhenCreated() {
    // Has to precede the first language change, which already uses the prefixes, positions and
    // colours prepared here.
    DoInitAwake();
    OnChangeLangUI(AppState::Instance()->CurrentLang());
    EventBus::Subscribe<VornAppUILang>(AppState::LanguageMessage, this, &BaseLangSwitcher::OnChangeLangUI);
}

void TextureLangSwitcher::Describe(Type<TextureLangSwitcher>& type) {
    type.Field("rootLocation", &TextureLangSwitcher::rootLocation)
        .Field("splitPlatform", &TextureLangSwitcher::splitPlatform);
}

void TextureLangSwitcher::DoInitAwake() {
    suffixTextureUri = PrefixOf(rootLocation, *this);
    if (!splitPlatform) return;
    const VornAppStore store = PrjSettings::Instance()->ActivePlatformSettings().AppStore;
    // Platform and store are put in front of the finished prefix, so the path reads platform,
    // store, root, object name.
    suffixTextureUri = Format("{0}/{1}/{2}", AppState::Platform(), store, suffixTextureUri);
}

void TextureLangSwitcher::OnChangeLangUI(VornAppUILang newLang) {
    const Ref<Renderer> renderer = GetComponent<Renderer>();
    if (rootLocation.empty() || !renderer) return;
    const auto texture = LoadLocalized<Texture>(suffixTextureUri, NameOf(newLang));
    // When no language has a texture, the renderer keeps the one it shows.
    if (texture.asset) ShowTexture(*renderer, suffixTextureUri, texture);
}

void MeshLangSwitcher::Describe(Type<MeshLangSwitcher>& type) {
    type.Field("rootTextureLocation", &MeshLangSwitcher::rootTextureLocation)
        .Field("rootMeshLocation", &MeshLangSwitcher::rootMeshLocation);
}

void MeshLangSwitcher::DoInitAwake() {
    suffixTextureUri = PrefixOf(rootTextureLocation, *this);
    suffixMeshUri = PrefixOf(rootMeshLocation, *this);
}

void MeshLangSwitcher::OnChangeLangUI(VornAppUILang newLang) {
    std::string language = NameOf(newLang);
    if (!rootMeshLocation.empty()) {
        const auto mesh = LoadLocalized<Mesh>(suffixMeshUri, language, AppConfig::MeshAssetSuffix);
        if (mesh.asset) sceneObject().GetOrAddComponent<MeshFilter>()->SetSharedMesh(mesh.asset);
        // The texture search starts from the language that the mesh was found in, so a mesh from a
        // fallback gets a texture made for it. Without a mesh root, it starts from the language
        // asked for.
        language = mesh.language;
    }
    const Ref<Renderer> renderer = GetComponent<Renderer>();
    if (rootTextureLocation.empty() || !renderer) return;
    ShowTexture(*renderer, suffixTextureUri, LoadLocalized<Texture>(suffixTextureUri, language));
}

void RendererLangSwitcher::Describe(Type<RendererLangSwitcher>& type) {
    type.Field("activateRendererCurrLang", &RendererLangSwitcher::activateRendererCurrLang)
        .Field("deactivateRendererCurrLang", &RendererLangSwitcher::deactivateRendererCurrLang);
}

void RendererLangSwitcher::OnChangeLangUI(VornAppUILang newLang) {
    ForEach<Renderer>(activateRendererCurrLang,
                      [&](Renderer& renderer, VornAppUILang own) { renderer.SetEnabled(own == newLang); });
    // The reverse of the list above: an entry is hidden in its own language and shown in the
    // others. A renderer in both lists ends up as this second pass leaves it.
    ForEach<Renderer>(deactivateRendererCurrLang,
                      [&](Renderer& renderer, VornAppUILang own) { renderer.SetEnabled(own != newLang); });
}

void ObjectLangSwitcher::Describe(Type<ObjectLangSwitcher>& type) {
    type.Field("langObjects", &ObjectLangSwitcher::langObjects).Field("uniMode", &ObjectLangSwitcher::uniMode);
}

void ObjectLangSwitcher::OnChangeLangUI(VornAppUILang newLang) {
    // A repeated language needs no work, but none is applied each time. The comparison is with the
    // language settled on below, so asking again for one that has no entry runs through the
    // fallback once more.
    if (newLang != VornAppUILang::none && newLang == curentLang) return;
    if (!langObjects.ContainsKey(newLang))
        newLang = uniMode ? VornAppUILang::none : AppSettings::Instance()->ui.DefaultLang();
    curentLang = newLang;
    // All objects go off before one goes on, so an object listed under several languages still
    // ends up active when one of them is chosen.
    for (const auto& object : langObjects.Values()) {
        if (object) object->SetActive(false);
    }
    // The last resort is the universal entry, for a default language that has no object either. If
    // that is absent too, everything stays off.
    const auto* entry = langObjects.Find(langObjects.ContainsKey(newLang) ? newLang : VornAppUILang::none);
    if (entry && *entry) (*entry)->SetActive(true);
}

void PositionLangSwitcher::Describe(Type<PositionLangSwitcher>& type) {
    type.Field("localPositions", &PositionLangSwitcher::localPositions);
}

void PositionLangSwitcher::DoInitAwake() {
    const Vector3* universal = localPositions.Find(VornAppUILang::none);
    // The dictionary needs an entry for none or for the default language; the universal one wins
    // if both exist.
    defaultPosition = universal ? *universal : localPositions.At(AppState::Instance()->DefaultLang());
}

void PositionLangSwitcher::OnChangeLangUI(VornAppUILang newLang) {
    const Vector3* position = localPositions.Find(newLang);
    // Setting the default for a language without an entry also takes back the position of the
    // language before it.
    transform().SetLocalPosition(position ? *position : defaultPosition);
}

void RichTextColorLangSwitcher::Describe(Type<RichTextColorLangSwitcher>& type) {
    type.Field("SwitchingTexts", &RichTextColorLangSwitcher::SwitchingTexts);
}

void RichTextColorLangSwitcher::DoInitAwake() {
    activatedColor = Colors::Yellow;
    deactivatedColor = Colors::White;
}

void RichTextColorLangSwitcher::OnChangeLangUI(VornAppUILang newLang) {
    ForEach<RichText>(SwitchingTexts, [&](RichText& label, VornAppUILang own) {
        // Every label is coloured at each change, so the one highlighted before needs no separate
        // reset.
        label.SetColor(own == newLang ? activatedColor : deactivatedColor);
    });
}

void UriLabel::UriLabelSettings::Describe(Type<UriLabelSettings>& type) {
    type.Field("defaultUri", &UriLabelSettings::defaultUri).Field("uri", &UriLabelSettings::uri);
}

void UriLabel::Describe(Type<UriLabel>& type) { type.Field("uriSettings", &UriLabel::uriSettings); }

std::string UriLabel::GetUri() const {
    const std::string* own = uriSettings.uri.Find(AppState::Platform());
    // An entry for the platform wins even when its text is empty; only a missing entry leads to
    // the default.
    return own ? *own : uriSettings.defaultUri;
}

}  // namespace Tavo::ToolKit::Legacy
