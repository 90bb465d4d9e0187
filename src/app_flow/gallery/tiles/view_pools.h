#pragma once

#include <map>
#include <vector>

#include "app_flow/gallery/data/gallery_data.h"
#include "app_flow/gallery/data/tile_records.h"
#include "app_flow/gallery/tiles/tile_views.h"

namespace Tavo::Plimsy {

/// Lends out badge views, and parks those that come back in a container.
class BadgesPool {
public:
    BadgesPool(Ref<Transform> container, BadgePresets presets)
        : container(std::move(container)), presets(std::move(presets)) {}

    /// Throws for a type without a template.
    Ref<ScrollBadge> Get(BadgeType type);
    void Release(BadgeType type, const Ref<ScrollBadge>& badge);
    /// Destroys the parked views.
    void Dispose();

private:
    Ref<Transform> container;
    BadgePresets presets;
    std::map<BadgeType, std::vector<Ref<ScrollBadge>>> badgesByType;
};

/// Lends out background views, and parks those that come back in a container.
class BackgroundsPool {
public:
    BackgroundsPool(Ref<Transform> container, ByBackground<BackgroundData> data)
        : container(std::move(container)), data(std::move(data)) {}

    /// Throws for a type without a template.
    Ref<ScrollBackground> Get(BackgroundType type);
    void Release(BackgroundType type, const Ref<ScrollBackground>& background);
    /// The parked views go with their container.
    void Dispose() {}

private:
    Ref<Transform> container;
    ByBackground<BackgroundData> data;
    std::map<BackgroundType, std::vector<Ref<ScrollBackground>>> backgroundsByType;
};

}  // namespace Tavo::Plimsy
