#pragma once

#include <string>

#include "engine/render/renderer.h"
#include "foundation/collections/serializable_dictionary.h"
#include "foundation/enums/toolkit_enums.h"
#include "services/app_state/app_state.h"

namespace Tavo::ToolKit::Legacy {

using VornAppUILangAndSceneObjectDictionary = SerializableDictionaryBase<VornAppUILang, Ref<SceneObject>>;

/// Base of what follows the interface's language, from its creation on.
class BaseLangSwitcher : public Component {
public:
    virtual void OnChangeLangUI(VornAppUILang /*newLang*/) {}
    /// Once, before the first language.
    virtual void DoInitAwake() {}

private:
    void WhenCreated() final;
};

/// Shows the texture "<rootLocation>/<object's name>_<language>", else that for "uni", else the default language's.
class TextureLangSwitcher : public BaseLangSwitcher {
public:
    static void Describe(Type<TextureLangSwitcher>& type);

    void DoInitAwake() override;
    void OnChangeLangUI(VornAppUILang newLang) override;

private:
    std::string rootLocation = "UI/Textures";
    /// Puts "<platform>/<store>/" in front.
    bool splitPlatform = false;
    std::string suffixTextureUri;
};

/// The same for a mesh, whose name ends in "_mesh", and the texture that goes with it.
class MeshLangSwitcher : public BaseLangSwitcher {
public:
    static void Describe(Type<MeshLangSwitcher>& type);

    void DoInitAwake() override;
    void OnChangeLangUI(VornAppUILang newLang) override;

private:
    std::string rootTextureLocation = "UI/Textures";
    std::string rootMeshLocation = "UI/Meshes";
    std::string suffixTextureUri;
    std::string suffixMeshUri;
};

/// Enables some renderers only in their language, and others in all but theirs.
class RendererLangSwitcher : public BaseLangSwitcher {
public:
    static void Describe(Type<RendererLangSwitcher>& type);

    void OnChangeLangUI(VornAppUILang newLang) override;

private:
    VornAppUILangAndSceneObjectDictionary activateRendererCurrLang;
    VornAppUILangAndSceneObjectDictionary deactivateRendererCurrLang;
};

/// Activates the one object of the language.
class ObjectLangSwitcher : public BaseLangSwitcher {
public:
    static void Describe(Type<ObjectLangSwitcher>& type);

    void OnChangeLangUI(VornAppUILang newLang) override;

private:
    VornAppUILangAndSceneObjectDictionary langObjects;
    /// A language without an entry takes that of none, instead of the default language's.
    bool uniMode = false;
    VornAppUILang curentLang = VornAppUILang::none;
};

/// Moves its object to the language's place. There must be one for none or for the default language.
class PositionLangSwitcher : public BaseLangSwitcher {
public:
    static void Describe(Type<PositionLangSwitcher>& type);

    void DoInitAwake() override;
    void OnChangeLangUI(VornAppUILang newLang) override;

private:
    SerializableDictionaryBase<VornAppUILang, Vector3> localPositions;
    Vector3 defaultPosition{0};
};

/// Colours the label of the chosen language yellow, and the others white.
class RichTextColorLangSwitcher : public BaseLangSwitcher {
public:
    static void Describe(Type<RichTextColorLangSwitcher>& type);

    void DoInitAwake() override;
    void OnChangeLangUI(VornAppUILang newLang) override;

private:
    VornAppUILangAndSceneObjectDictionary SwitchingTexts;
    Color activatedColor;
    Color deactivatedColor;
};

/// The language that a button stands for.
struct SelectLangButton {
    VornAppUILang lang = VornAppUILang::none;
    Ref<AppState> appState;
};

/// Holds a link for each platform.
class UriLabel : public Component {
public:
    /// The links, and the one for the platforms that have none.
    struct UriLabelSettings {
        static void Describe(Type<UriLabelSettings>& type);

        std::string defaultUri;
        SerializableDictionaryBase<VornAppPlatform, std::string> uri;
    };

    static void Describe(Type<UriLabel>& type);

    std::string GetUri() const;

    UriLabelSettings uriSettings;
};

}  // namespace Tavo::ToolKit::Legacy
