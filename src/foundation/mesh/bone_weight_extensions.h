#pragma once

#include "engine/render/mesh.h"

/// A vertex's bone weights by slot. A slot outside 0..3 reads as bone -1 of weight 0, and cannot be written.
namespace Tavo::ToolKit::BoneWeightExtensions {

int GetIndex(const BoneWeight& record, int slot);
float GetWeight(const BoneWeight& record, int slot);
void Get(const BoneWeight& record, int slot, int& boneIndex, float& weight);

[[nodiscard]] BoneWeight Set(BoneWeight record, int slot, int boneIndex, float weight);
[[nodiscard]] BoneWeight SetIndex(const BoneWeight& record, int slot, int boneIndex);
[[nodiscard]] BoneWeight SetWeight(const BoneWeight& record, int slot, float weight);

float SumWeight(const BoneWeight& record);

/// With weights that add up to 1, unless they add up to 0.
[[nodiscard]] BoneWeight Normalized(BoneWeight record);

}  // namespace Tavo::ToolKit::BoneWeightExtensions
