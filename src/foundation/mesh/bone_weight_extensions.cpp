/*
 * Reads and changes a vertex's bone slots on copies, so a caller has to keep the returned record.
 * All access by slot goes through IsSlot, and the two partial setters read the other half of the
 * slot and hand both to Set.
 */
#include "foundation/mesh/bone_weight_extensions.h"

#include <numeric>

namespace Tavo::ToolKit::BoneWeightExtensions {
namespace {

bool IsSlot(int slot) { return slot >= 0 && slot < BoneWeight::SlotCount; }

}  // namespace

int GetIndex(const BoneWeight& record, int slot) { return IsSlot(slot) ? record.bones[slot] : -1; }

float GetWeight(const BoneWeight& record, int slot) { return IsSlot(slot) ? record.weights[slot] : 0; }

void Get(const BoneWeight& record, int slot, int& boneIndex, float& weight) {
    boneIndex = GetIndex(record, slot);
    weight = GetWeight(record, slot);
}

BoneWeight Set(BoneWeight record, int slot, int boneIndex, float weight) {
    if (IsSlot(slot)) {
        record.bones[slot] = boneIndex;
        record.weights[slot] = weight;
    }
    return record;
}

BoneWeight SetIndex(const BoneWeight& record, int slot, int boneIndex) {
    // For a bad slot GetWeight gives 0, but Set then ignores it and the record comes back
    // unchanged.
    return Set(record, slot, boneIndex, GetWeight(record, slot));
}

BoneWeight SetWeight(const BoneWeight& record, int slot, float weight) {
    return Set(record, slot, GetIndex(record, slot), weight);
}

float SumWeight(const BoneWeight& record) {
    return std::accumulate(record.weights.begin(), record.weights.end(), 0.0f);
}

BoneWeight Normalized(BoneWeight record) {
    // Skips the division when there is nothing to share out. Weights 2, 1, 1, 0 become 0.5, 0.25,
    // 0.25, 0.
    if (const float sum = SumWeight(record); sum != 0) {
        for (float& weight : record.weights) weight /= sum;
    }
    return record;
}

}  // namespace Tavo::ToolKit::BoneWeightExtensions
