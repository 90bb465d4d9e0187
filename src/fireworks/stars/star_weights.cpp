/*
 * Moves points by weighted bones and mixes the weight records of several points into one.
 * `InterpolateBW` feeds each record with its factor into a `Blend`, which adds up the shares per
 * bone and cuts the list down to what a `StarBW` can hold. The factors for a triangle come from
 * `InterpolateTriangle`, and `PointInTriangle2` tells beforehand whether the point lies inside.
 */
#include "fireworks/stars/star_weights.h"

#include <algorithm>
#include <cmath>

namespace Tavo::Plimsy {
namespace {

/// Sums up the shares of the bones of up to three records.
class Blend {
public:
    Blend& Add(const StarBW& record, float factor) {
        for (int slot = 0; slot < BoneWeight::SlotCount; ++slot) {
            // Slot 0 goes in even at weight 0, so that `Result` has at least one bone to fall back
            // on.
            if (slot == 0 || record.weights[slot] != 0) ShareOf(record.bones[slot]) += record.weights[slot] * factor;
        }
        return *this;
    }

    // Dropping bones loses weight, so the rest is scaled up: of 0.4, 0.3, 0.1, 0.1 and 0.1 the
    // last goes, and the others are divided by 0.9. Unused slots stay at bone 0 with weight 0.
    StarBW Result() {
        const std::span used(shares.data(), count);
        SortStrongestFirst(used);
        const std::span strongest = used.first(std::min<std::size_t>(count, BoneWeight::SlotCount));
        float sum = 0;
        for (const Share& share : strongest) sum += share.weight;
        // Without a usable sum the first bone in the list takes the full weight, which avoids
        // dividing by 0 or passing NaN on.
        if (sum == 0 || std::isnan(sum)) return {shares[0].bone, 0, 0, 0, 1, 0, 0, 0};

        StarBW result;
        for (std::size_t slot = 0; slot < strongest.size(); ++slot) {
            result.bones[slot] = strongest[slot].bone;
            result.weights[slot] = strongest[slot].weight / sum;
        }
        return result;
    }

private:
    struct Share {
        int bone = 0;
        float weight = 0;
    };

    float& ShareOf(int bone) {
        const auto found = std::ranges::find(shares.begin(), shares.begin() + count, bone, &Share::bone);
        // `found` already points at the next free entry, so once that has its bone the return
        // below hands out its weight, still 0.
        if (found == shares.begin() + count) shares.at(count++).bone = bone;
        return found->weight;
    }

    /// Stable, and without the allocation of the library's stable sort.
    static void SortStrongestFirst(std::span<Share> list) {
        for (std::size_t next = 1; next < list.size(); ++next) {
            // Strict comparison leaves equal weights in the order they were added, which decides
            // who is kept at the cut.
            for (std::size_t i = next; i > 0 && list[i - 1].weight < list[i].weight; --i)
                std::swap(list[i - 1], list[i]);
        }
    }

    // Room for three records with no bone in common; a bone beyond that makes `at` throw.
    std::array<Share, 3 * BoneWeight::SlotCount> shares;
    std::size_t count = 0;
};

float Area(Vector2 a, Vector2 b, Vector2 c) { return std::abs(Cross(b - a, c - a)) / 2; }

// A cross product without division. Seen from (0, 0) to (0, 1), the point (1, 0) is on the right;
// points on the line are not.
bool IsRightOf(Vector2 p, Vector2 from, Vector2 to) {
    return (p.y - from.y) * (to.x - from.x) < (p.x - from.x) * (to.y - from.y);
}

}  // namespace

// The weights are used as given, so they should sum to 1.
Vector3 BWMath::CalculatePos(const StarBW& weights, const std::vector<Matrix4>& frameMatrix, Vector3 point) {
    Vector3 result(0);
    for (int slot = 0; slot < BoneWeight::SlotCount; ++slot) {
        const float weight = weights.weights[slot];
        if (slot == 0 || weight != 0) result += weight * MultiplyPoint(frameMatrix.at(weights.bones[slot]), point);
    }
    return result;
}

StarBW BWInterpolator::InterpolateBW(const BoneWeight& first, const BoneWeight& second, const BoneWeight& third,
                                     Vector3 factors) {
    return Blend().Add(StarBW(first), factors.x).Add(StarBW(second), factors.y).Add(StarBW(third), factors.z).Result();
}

StarBW BWInterpolator::InterpolateBW(const StarBW& first, const StarBW& second, float a) {
    return Blend().Add(first, a).Add(second, 1 - a).Result();
}

// A corner's share is the area opposite to it. For (0, 0), (4, 0), (0, 4) and the point (1, 1) the
// areas 4, 2 and 2 of 8 give 0.5, 0.25 and 0.25. The triangle must have an area.
Vector3 BWInterpolator::InterpolateTriangle(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 o) {
    return Vector3(Area(p2, p3, o), Area(p1, p3, o), Area(p1, p2, o)) / Area(p1, p2, p3);
}

bool BWInterpolator::PointInTriangle2(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return IsRightOf(p, a, b) && IsRightOf(p, b, c) && IsRightOf(p, c, a);
}

}  // namespace Tavo::Plimsy
