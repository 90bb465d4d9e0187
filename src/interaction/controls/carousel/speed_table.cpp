#include "interaction/controls/carousel/speed_table.h"

#include <algorithm>

#include "engine/math/scalar.h"

namespace Tavo::ToolKit {

SpeedTable::SpeedTable(const Curve& speed) {
    const float start = speed.Empty() ? 0 : speed.Keys().front().time;
    const float end = speed.EndTime();
    // Two entries to spare: the time drifts as it is summed up, and may take a step more than it should.
    covered.resize(std::max(CeilToInt((end - start) / DiscretizationStep), 0) + 2);

    auto entry = covered.begin();
    for (float time = start; time < end && entry + 1 != covered.end(); time += DiscretizationStep) {
        total += speed.Evaluate(time) * DiscretizationStep;
        *entry++ = total;
    }
    std::fill(entry, covered.end(), total);
}

float SpeedTable::ShareAt(int index) const {
    return total == 0 ? 1 : covered[Clamp(index, 0, static_cast<int>(covered.size()) - 1)] / total;
}

}  // namespace Tavo::ToolKit
