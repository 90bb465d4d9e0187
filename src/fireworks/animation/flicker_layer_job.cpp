/*
 * Keeps a phase and a random speed for each star and turns the phase into a size factor.
 */
#include "fireworks/animation/flicker_layer_job.h"

#include <algorithm>

#include "engine/math/random.h"
#include "engine/math/scalar.h"
#include "fireworks/animation/star_motion.h"

namespace Tavo::Plimsy {

FlickerLayerJob::FlickerLayerJob(int length, float sizeMultiplierMax, float minSpeed, float maxSpeed)
    : elementsProcess(std::max(length, 0)),
      sizeSpeedArray(elementsProcess.size()),
      sizeMultiplierMax(sizeMultiplierMax) {
    for (float& speed : sizeSpeedArray) speed = Random::Range(minSpeed, maxSpeed);
}

float FlickerLayerJob::GetSizeAtElement(int id) {
    if (elementsProcess.empty()) return 1;
    id = Clamp(id, 0, static_cast<int>(elementsProcess.size()) - 1);
    float& phase = elementsProcess[id];
    // Wraps before the step, so the phase may overshoot 1 once: at speed 0.02, a phase of 1.01
    // becomes 0.02 on the next call.
    if (phase > 1) phase = 0;
    phase += sizeSpeedArray[id];
    return SizeOnTheWay(1, sizeMultiplierMax, 1, 0.5f, phase);
}

}  // namespace Tavo::Plimsy
