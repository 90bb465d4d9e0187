/*
 * Moves a set of points up and down together by adding one shared rise to their remembered start
 * positions.
 */
#include "fireworks/effects/fly_positions_job.h"

#include "fireworks/tools/animation_tools.h"

namespace Tavo::Plimsy {

void FlyPositionsJob::Activate() {
    elementsStartPositions = points.Read();
    active = true;
}

void FlyPositionsJob::Simulate() {
    if (!active) return;
    // This comes before the move, so the tick that clears active still writes the points one last
    // time.
    CheckCycleUpdate();
    FlyProcess();
}

void FlyPositionsJob::CheckCycleUpdate() {
    if (process < 2) return;
    if (countOfCycles <= 0) {
        active = false;
    } else {
        --countOfCycles;
        process = 0;
    }
}

void FlyPositionsJob::FlyProcess() {
    const float rise = deltaShift * AnimationTools::ThereAndBack(process);
    // Each tick starts from the stored positions, so rises do not add up.
    std::vector<Vector3> positions = elementsStartPositions;
    for (Vector3& position : positions) position = {position.x, position.y + rise, 0};
    points.Write(positions);
    process += speed;
}

}  // namespace Tavo::Plimsy
