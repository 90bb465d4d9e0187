#pragma once

#include <vector>

namespace Tavo::Plimsy {

/// The twinkle: for each star a size factor that swells and falls back, each at its own pace.
class FlickerLayerJob {
public:
    FlickerLayerJob() = default;
    /// The speeds are loops a call.
    FlickerLayerJob(int length, float sizeMultiplierMax, float minSpeed, float maxSpeed);

    /// Advances the star's twinkle. An id out of range means the nearer end.
    float GetSizeAtElement(int id);

private:
    std::vector<float> elementsProcess;
    std::vector<float> sizeSpeedArray;
    float sizeMultiplierMax = 1;
};

}  // namespace Tavo::Plimsy
