#include "engine/render/drawable.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "engine/core/engine_log.h"
#include "engine/render/camera.h"
#include "engine/render/immediate.h"

namespace Tavo {
namespace {

/// An int whose unsigned order is that of the int.
std::uint64_t Ordered(int value) { return static_cast<std::uint32_t>(value) ^ 0x8000'0000U; }

/// A finite float whose unsigned order is that of the float; both zeros give the same.
std::uint64_t Ordered(float value) {
    const auto bits = std::bit_cast<std::uint32_t>(value + 0.0f);
    return bits & 0x8000'0000U ? ~bits : bits | 0x8000'0000U;
}

/// A drawable that a camera sees, with its place in the order packed into two numbers, which sort faster than the
/// fields one by one.
struct Entry {
    Entry(const DrawOrder& place, float nearness, Drawable* drawable)
        : major(Ordered(place.queue) << 32 | Ordered(place.sortingOrder)),
          minor(Ordered(nearness) << 32 | Ordered(place.sequence)),
          drawable(drawable) {}

    /// The queue, then the sorting order.
    std::uint64_t major;
    /// The nearness, higher for what is nearer, then the sequence.
    std::uint64_t minor;
    /// Null once it has left.
    Drawable* drawable;

    bool operator<(const Entry& other) const {
        return major < other.major || (major == other.major && minor < other.minor);
    }
};

struct Stage {
    ActiveList<Drawable> drawables;
    /// A stack: a camera that renders inside another's drawing puts its entries on top.
    std::vector<Entry> entries;
};

/// Never destroyed, since drawables held by statics leave it while the program ends.
Stage& TheStage() {
    static Stage* const stage = new Stage;
    return *stage;
}

/// False also for bounds that are not numbers, which would break the sort.
bool TouchesClipCube(const Bounds& bounds, const Matrix4& worldToClip) {
    constexpr float Edge = 1.0001f;
    const Vector3 center = MultiplyPoint(worldToClip, bounds.center);
    Vector3 reach(Edge);
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vector3(worldToClip[axis]) * bounds.extents[axis]);
    return std::abs(center.x) <= reach.x && std::abs(center.y) <= reach.y && std::abs(center.z) <= reach.z;
}

void CollectVisible(const Camera& camera, std::vector<Entry>& entries) {
    const Matrix4 worldToClip = Immediate::CurrentView().worldToClip;
    const Vector3 forward = camera.Forward();
    TheStage().drawables.ForEach([&](Drawable& drawable) {
        Guarded([&] {
            const std::optional<DrawOrder> place = drawable.Place(camera);
            if (!place || !TouchesClipCube(place->bounds, worldToClip)) return;
            const float nearness = -Dot(place->bounds.center, forward);
            entries.emplace_back(*place, nearness, &drawable);
        });
    });
}

}  // namespace

void Drawable::SetDrawn(bool drawn) {
    if (drawn) return TheStage().drawables.Add(*this, slot);
    TheStage().drawables.Remove(slot);
    for (Entry& entry : TheStage().entries) {
        if (entry.drawable == this) entry.drawable = nullptr;
    }
}

void DrawVisible(const Camera& camera) {
    std::vector<Entry>& entries = TheStage().entries;
    const auto first = std::ssize(entries);
    CollectVisible(camera, entries);
    std::sort(entries.begin() + first, entries.end());
    for (auto i = first; i < std::ssize(entries); ++i) {
        if (Drawable* drawable = entries[i].drawable) Guarded([&] { drawable->Draw(camera); });
    }
    entries.erase(entries.begin() + first, entries.end());
}

}  // namespace Tavo
