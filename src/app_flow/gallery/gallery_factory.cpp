/*
 * Builds the gallery and supplies its carousels with content. Each picture is made once, kept
 * below an inactive container, and lent to whichever tile currently stands for its index, while
 * badges and backgrounds come from pools and are set up afresh for each use. `CreateModule` has to
 * run first because it makes the containers and pools, and the pictures must be created before a
 * tile is filled. `Dispose` then takes everything down.
 */
#include "app_flow/gallery/gallery_factory.h"

#include <stdexcept>

#include "app_flow/gallery/gallery_input_system.h"
#include "app_flow/gallery/gallery_module_controller.h"
#include "app_flow/gallery/model/gallery_model.h"
#include "app_flow/gallery/tiles/category_scroll_object.h"
#include "app_flow/gallery/tiles/character_scroll_object.h"
#include "app_flow/gallery/tiles/tile_content.h"
#include "engine/scene/instantiate.h"
#include "interaction/helpers/platform_checker.h"

namespace Tavo::Plimsy {
namespace {

constexpr Vector3 ParkingPlace{5000, 5000, 0};

/// An inactive object, below which nothing is seen.
Ref<Transform> CreateContainer(std::string name) {
    const Ref<SceneObject> container = SceneObject::Create(std::move(name));
    container->SetActive(false);
    // A child that joins with its local pose is shifted by this offset: one at (10, 0, 0) ends up
    // at (5010, 5000, 0).
    container->transform().SetPosition(ParkingPlace);
    return container->transform();
}

/// The component that a new instance of the template must have on its root.
template <class T>
Ref<T> InstanceWith(const Ref<SceneObject>& preset, const Ref<Transform>& parent = nullptr) {
    // The template is checked before it is copied, so a failure leaves no stray instance in the
    // scene.
    if (!preset->GetComponent<T>()) throw MissingObject(preset->Name() + " has no " + TypeOf<T>().Name());
    return Instantiate(preset, parent)->GetComponent<T>();
}

// Unsuitable badges are skipped before the pool is asked, so nothing has to be handed back. With
// `Common`, `NewPack` and `NewApp` in the set, a record that is not new gets only `Common` outside
// Android, and `Common` and `NewApp` on it.
GalleryScrollObject::BadgeViews TakeBadges(BadgesPool& pool, const BadgeSet& badges, bool isNew) {
    GalleryScrollObject::BadgeViews views;
    for (const auto& [type, badge] : badges) {
        if (type == BadgeType::NewPack && !isNew) continue;
        if (type == BadgeType::NewApp && !PlatformChecker::IsAndroidPlatform()) continue;
        views.push_back(pool.Get(type));
        // The badge has to know its type, because `ReleaseBadges` asks it for the type under which
        // it goes back.
        views.back()->Initialize(type, badge.Icon);
    }
    return views;
}

// The pool must be the one the badges were taken from, since category and character tiles have
// separate pools with their own templates.
void ReleaseBadges(BadgesPool& pool, const GalleryScrollObject::BadgeViews& badges) {
    for (const Ref<ScrollBadge>& badge : badges) pool.Release(badge->GetBadgeType(), badge);
}

template <class Contents>
void DisposeAll(Contents& contents) {
    // The map is emptied before the first `Dispose` call, so a second pass finds nothing left to
    // dispose of.
    for (const auto& [key, content] : std::exchange(contents, {})) {
        if (content) content->Dispose();
    }
}

}  // namespace

Ref<GalleryModuleController> GalleryFactory::CreateModule() {
    badgesContainer = CreateContainer("BadgesContainer");
    characterContainer = CreateContainer("CharacterContainer");
    categoriesContainer = CreateContainer("CategoriesContainer");
    crossPromoContainer = CreateContainer("CrossPromoContainer");

    // The pools are built on `badgesContainer`, so the containers have to exist by now.
    categoryBadgesPool = New<BadgesPool>(badgesContainer, model->CategoryBadgesPresets());
    charactersBadgesPool = New<BadgesPool>(badgesContainer, model->CharactersBadgesPresets());
    backgroundsPool = New<BackgroundsPool>(badgesContainer, model->ScrollBackgroundsByType());

    controller = InstanceWith<GalleryModuleController>(model->ModuleData()->GalleryModule);
    controller->sceneObject().SetActive(true);
    // The controller receives this factory and may ask it for tiles straight away, so the
    // containers and pools are made before this call.
    controller->Initialize(model, this, drawUtilities);

    inputSystem = InstanceWith<GalleryInputSystem>(model->ModuleData()->GalleryInputSystem);
    inputSystem->sceneObject().SetActive(true);
    inputSystem->Initialize(gameInput);
    return controller;
}

void GalleryFactory::Dispose() {
    // Pictures are disposed of one by one because those on show hang below tiles, where destroying
    // the containers need not reach them.
    DisposeAll(characterAnimateObjects);
    DisposeAll(categoryAnimateObjects);
    DisposeAll(crossPromoAnimateObjects);
    if (const auto pool = std::exchange(categoryBadgesPool, nullptr)) pool->Dispose();
    if (const auto pool = std::exchange(charactersBadgesPool, nullptr)) pool->Dispose();
    if (const auto pool = std::exchange(backgroundsPool, nullptr)) pool->Dispose();
    // The null checks here and below let `Dispose` clean up after a `CreateModule` that threw
    // halfway.
    if (controller) controller->Unload();
    if (inputSystem) inputSystem->Unload();
    // The containers go last, since the pools and the parked pictures still use them until then.
    for (const Ref<Transform>& container :
         {badgesContainer, characterContainer, categoriesContainer, crossPromoContainer}) {
        if (container) Destroy(container->sceneObject());
    }
}

int GalleryFactory::CreateCategories() {
    for (const auto& [index, record] : model->CategoriesByIndex()) {
        categoryAnimateObjects.Add(record->CategoryType,
                                   InstanceWith<AnimateCategoryObject>(record->Preset, categoriesContainer));
    }
    return static_cast<int>(categoryAnimateObjects.size());
}

Ref<CategoryScrollObject> GalleryFactory::CreateCategoryScrollObject(int /*index*/) {
    return InstanceWith<CategoryScrollObject>(model->CategoryObjectScrollPreset(), categoriesContainer);
}

void GalleryFactory::UpdateScrollCategory(CategoryScrollObject& tile) {
    // A tile being filled for the first time has no picture, and so nothing to give back.
    if (tile.ControlObject()) {
        tile.UnloadData();
        ReleaseBadges(*categoryBadgesPool, tile.ScrollBadges());
        Park(*tile.ControlObject(), tile);
    }
    const CategoryScrollObjectDto& record = *model->CategoriesByIndex().At(tile.Index());
    tile.SetData(record, TakeBadges(*categoryBadgesPool, record.Badges, record.IsNew),
                 categoryAnimateObjects.At(record.CategoryType));
}

int GalleryFactory::CreateCharacterScrollObjects() {
    for (const auto& [index, record] : model->CharactersByIndex()) {
        // The category is part of the key, so a character listed in two categories gets two
        // pictures. A single one could not hang below two tiles at once.
        const CharacterKey key{record->Id, record->CategoryType};
        // Without this check the second picture would replace the first in the map, leaving the
        // first undisposed and the count one short.
        if (characterAnimateObjects.contains(key)) {
            throw std::invalid_argument(record->Id + " is listed twice in " + EnumName(record->CategoryType));
        }
        characterAnimateObjects[key] = InstanceWith<AnimateCharacterObject>(record->Preset, characterContainer);
    }
    for (const auto& [index, record] : model->CrossPromosByIndex()) {
        // A record only names a place and its colours. Until someone gives it a picture, it has no tile.
        if (!record->Preset) continue;
        // The preset itself is used here, not a copy as for characters: it gains the component and
        // moves below the container. The key is the carousel index, by which
        // `UpdateScrollCharacter` looks it up.
        crossPromoAnimateObjects.Add(index, record->Preset->AddComponent<AnimateCrossPromo>());
        record->Preset->transform().SetParent(crossPromoContainer, Keep::LocalPose);
    }
    // Cross-promotions without a picture are not counted: 12 characters and 3 cross-promotions,
    // one of them without a picture, give 14.
    return static_cast<int>(characterAnimateObjects.size() + crossPromoAnimateObjects.size());
}

Ref<CharacterScrollObject> GalleryFactory::CreateCharacterScrollObject(int /*index*/) {
    return InstanceWith<CharacterScrollObject>(model->CharacterScrollObjectPreset(), characterContainer);
}

void GalleryFactory::UpdateScrollCharacter(CharacterScrollObject& tile) {
    // The reference is held in a local so that the picture can still be parked after the tile has
    // been unloaded.
    if (const Ref<SceneObject> content = tile.ControlObject()) {
        // Unloading makes the tile forget its views, so they are taken first and given back after.
        const GalleryScrollObject::BadgeViews badges = tile.ScrollBadges();
        const Ref<ScrollBackground> background = tile.Background();
        tile.UnloadData();
        ReleaseBadges(*charactersBadgesPool, badges);
        backgroundsPool->Release(background->GetBackgroundType(), background);
        Park(*content, tile);
    }
    // Characters are looked up first, so a cross-promotion with the same index as a character
    // would not be shown. An index found in neither map leaves the tile empty.
    if (const auto* character = model->CharactersByIndex().Find(tile.Index())) {
        const CharacterKey key{(*character)->Id, (*character)->CategoryType};
        // `at` throws `std::out_of_range` if `CreateCharacterScrollObjects` has not made this
        // character's picture.
        FillCharacterTile(tile, *character, characterAnimateObjects.at(key));
    } else if (const Content* picture = crossPromoAnimateObjects.Find(tile.Index())) {
        FillCharacterTile(tile, model->GetCrossPromoDtoByIndex(tile.Index()), *picture);
    }
}

void GalleryFactory::FillCharacterTile(CharacterScrollObject& tile, const Ref<CharacterScrollObjectDto>& record,
                                       Content content) {
    const Ref<ScrollBackground> background = backgroundsPool->Get(record->BackgroundType);
    // A pooled background may still carry its last tile's colours, so it is set up again before
    // the tile receives it.
    background->Initialize(record->BackgroundType, record->BackgroundColor, record->FrameColor);
    tile.SetData(record, TakeBadges(*charactersBadgesPool, record->Badges, record->IsNew), background,
                 std::move(content));
}

// Suppose tiles A and B wrap together, and A's new index calls for the picture that B was showing.
// A is filled first and takes it, so when B gives up its old content the picture already hangs
// below A, and parking it would leave A blank.
void GalleryFactory::Park(SceneObject& content, const GalleryScrollObject& lastTile) {
    // When two tiles wrap in one step, the first may have taken over what the second showed.
    if (!content.transform().IsChildOf(lastTile.transform())) return;
    // The picture's own flag is cleared although the container is inactive, as it would otherwise
    // show as soon as it moved below an active tile.
    content.SetActive(false);
    content.transform().SetParent(categoriesContainer, Keep::LocalPose);
}

}  // namespace Tavo::Plimsy
