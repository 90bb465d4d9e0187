#include "bake/characters/legacy_stock.h"

#include <algorithm>
#include <initializer_list>

#include "bake/common/json_values.h"

namespace Tavo::Bake {
namespace {

const std::string FireworksCategory = "Fireworks";
/// The one pack with dark paper.
constexpr std::size_t FireworksPack = 1;

constexpr float CardScale = 0.4f;
constexpr float ArtScale = 0.15f;
/// Undoes the growth of the slot in the centre.
constexpr float ChosenScale = 1 / 1.2f;

/// What only the newer front end has the services for.
constexpr const char* NewerComponents[] = {
    "CharacterDrawScale",     "DrawnScenarioPlayer", "AnimateCharacterObject",
    "PlayableScenarioPlayer", "PlayableTimeLine",    "PlayableFireworks",
};

/// Each category is a pack, in the order of the list but for the fireworks.
std::vector<std::string> PacksOf(const std::vector<Character>& characters) {
    std::vector<std::string> packs;
    for (const Character& character : characters) {
        if (std::ranges::find(packs, character.category) == packs.end()) packs.push_back(character.category);
    }
    if (std::erase(packs, FireworksCategory) > 0) {
        packs.insert(packs.begin() + std::min(FireworksPack, packs.size()), FireworksCategory);
    }
    return packs;
}

/// Null where the path leads nowhere.
Json ValueAt(const Json& json, std::initializer_list<std::string_view> path) {
    const Json* value = &json;
    for (const std::string_view name : path) {
        if (!value->IsObject() || !(value = value->Find(name))) return {};
    }
    return *value;
}

/// A reference of the character's root, as its wrapper writes it.
Json InWrapper(const Json& reference) {
    if (!reference.IsText()) return {};
    const std::string path = reference.AsText().substr(1);
    return path.empty() || path.starts_with(':') ? "@Character" + path : "@Character/" + path;
}

/// The character's greeting, under the name that its clip player and its sound go by. A character opens only with a
/// click clip, so one without a greeting gets an empty clip.
Json ClickClip(const Sources& sources, const Json& components) {
    const Json key = ValueAt(components, {"AnimateCharacterObject", "selectAnimationKey"});
    const Json clips = ValueAt(components, {"ClipPlayer", "clips"});
    for (const Json& entry : clips.IsArray() && key.IsText() ? clips.AsArray() : Json::Array()) {
        if (ValueAt(entry, {"name"}) != key) continue;
        Json clip = sources.ReadJson(ValueAt(entry, {"clip"}).AsText() + ".json");
        clip["name"] = key;
        return clip;
    }
    return Json::Members{{"type", "AnimationClip"}, {"name", "click"}};
}

Json ItemData(const Sources& sources, const Character& character, const Json& components) {
    const auto reference = [&](std::string_view component, std::string_view field) {
        return InWrapper(ValueAt(components, {component, field}));
    };
    return Json::Members{
        {"clickAnimation", ClickClip(sources, components)},
        {"clickGo", reference("AnimateCharacterObject", "selectAnimationObject")},
        {"drawScenario", "@Character/DrawScenario"},
        {"playScenario", reference("PlayableScenarioPlayer", "playScenario")},
        {"playScenarioiPad", reference("PlayableScenarioPlayer", "playScenarioIPad")},
        {"timeLine", reference("PlayableTimeLine", "director")},
        {"PlayZoneForTimeLine", reference("PlayableTimeLine", "focusZone")},
        {"IsFireworkCharacter", character.category == FireworksCategory},
        {"scaleAfterChoised", JsonOf(Vector3(ChosenScale, ChosenScale, 1))},
    };
}

/// How many packs the gallery has a background for: the first so many.
std::size_t PackBackgroundCount(const Json& scene) {
    const Json children = ValueAt(scene, {"children"});
    if (!children.IsArray()) return 0;
    for (const Json& child : children.AsArray()) {
        const Json backs = ValueAt(child, {"components", "GalleryRenderController", "BaseBackList"});
        if (backs.IsArray()) return backs.AsArray().size();
    }
    return 0;
}

Json Wrapper(const Sources& sources, const Character& character, int pack, bool packHasBackground) {
    const Json components =
        ValueAt(sources.ReadJson(character.Folder() + Layout::CharacterDescription), {"components"});

    // The gallery covers it with its pack's background before the screen is first uncovered, so it is never drawn, and
    // its picture is never decoded. Without a pack background it stays, and is shown.
    Json art = Json::Members{
        {"name", "ART"},
        {"position", JsonOf(Vector3(0, 0, 10))},
        {"scale", ArtScale},
        {"components", ObjectOf("SpriteRenderer", ObjectOf("sprite", character.Folder() + "backdrop"))},
    };
    if (packHasBackground) art["active"] = false;
    Json figure = Json::Members{{"name", "Character"},
                                {"template", character.TemplatePath()},
                                {"scale", JsonOf(Vector3(CardScale, CardScale, 1))}};
    for (const char* name : NewerComponents) figure["components"][name] = Json();

    Json wrapper =
        Json::Members{{"name", fmt::format("{} {}", pack, character.id)}, {"children", Json::Array{art, figure}}};
    wrapper["components"]["LidorItemController"] = Json::Members{{"packIndex", pack}, {"scaleZToGallery", 1}};
    wrapper["components"]["MainScenCharacterItemData"] = ItemData(sources, character, components);
    return wrapper;
}

Products BakeStock(const Sources& sources, const std::vector<Character>& characters) {
    Products products;
    Json wrappers = Json::Array();
    Json stock = Json::Array();
    const Json main = sources.ReadJson(Layout::LegacyMainTemplate);
    Json hidden = ValueAt(main, {"components", "MainSceneManager", "SceneObjectsForDisable"});
    const std::size_t backgrounds = PackBackgroundCount(main);

    const std::vector<std::string> packs = PacksOf(characters);
    for (int pack = 0; pack < std::ssize(packs); ++pack) {
        for (const Character& character : characters) {
            if (character.category != packs[pack]) continue;
            const std::string path = "Legacy/Stock/" + character.id;
            Json wrapper = Wrapper(sources, character, pack, static_cast<std::size_t>(pack) < backgrounds);
            products[path + ".template.json"] = BytesOf(wrapper);
            wrappers.Append(ObjectOf("template", path));
            stock.Append("@Stock/" + wrapper["name"].AsText());
            hidden.Append(stock.AsArray().back());
        }
    }

    Json scene = ObjectOf("template", "Legacy/Main");
    scene["components"]["MainSceneManager"]["SceneObjectsForDisable"] = hidden;
    scene["overrides"]["Stock"]["children"] = wrappers;
    scene["overrides"]["Stage/Carousel"]["components"]["LidorGalleryController"]["stockList"] = stock;
    products["Legacy/StockedMain.template.json"] = BytesOf(scene);
    return products;
}

}  // namespace

Job LegacyStockJob(const Sources& sources, const std::vector<Character>& characters) {
    std::vector<std::string> inputs{Layout::LegacyMainTemplate};
    std::ranges::copy_if(sources.Names(), std::back_inserter(inputs), [](const std::string& file) {
        return file.starts_with(Layout::CharactersFolder) && file.ends_with(".json");
    });
    return {Layout::LegacyMainTemplate, inputs, [&sources, characters] { return BakeStock(sources, characters); }};
}

}  // namespace Tavo::Bake
