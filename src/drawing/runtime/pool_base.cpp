/*
 * Runs the parts of a pool that do not depend on what it holds: start-up, the link to the pool
 * manager, and gradual trimming. The manager calls DecaySurplus each frame for pools whose decay
 * is positive and finite.
 */
#include "drawing/runtime/pool_base.h"

#include <algorithm>
#include <cmath>

#include "drawing/runtime/pool_manager.h"
#include "engine/math/scalar.h"

namespace Tavo::ToolKit {

PoolBase::~PoolBase() { PoolManager::Unregister(*this); }

void PoolBase::Configure(const PoolOptions& options) {
    if (!options.name.empty()) name = options.name;
    SetDecay(options.decay);
    // Capacity reads the decay set just before it, and registration comes last so that a scene's
    // hints override these options.
    SetCapacity(options.capacity);
    autoClear = options.clear;
    decayThreshold = options.decayThreshold;
    PoolManager::Register(*this);
}

void PoolBase::EnsureManager() { PoolManager::Instance(); }

void PoolBase::SetDecay(float value) {
    decay = value;
    PoolManager::RegisterDecay(*this);
}

void PoolBase::DecaySurplus(float seconds) {
    const auto surplus = static_cast<float>(Count() - Capacity());
    if (surplus <= 0) return;
    const float shareInUse = static_cast<float>(CountActive() - Capacity()) / surplus;
    if (decayingMaximum <= shareInUse) {
        decayingMaximum = shareInUse;
    } else if (decayingMaximum <= decayThreshold) {
        // With a surplus of 10 and the peak down to 0.75, ceil(0.25 * 10) destroys 3 idle objects;
        // the peak then starts again from 1.
        Clear(CeilToInt((1 - decayingMaximum) * surplus), 0);
        decayingMaximum = 1;
    } else {
        decayingMaximum *= std::exp2(-seconds / decay);
    }
}

void PoolBase::RequiredCapacity_Update() { requiredCapacity = std::max(requiredCapacity, CountActive()); }

}  // namespace Tavo::ToolKit
