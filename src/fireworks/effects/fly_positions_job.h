#pragma once

#include <vector>

#include "fireworks/effects/movable_points.h"

namespace Tavo::Plimsy {

/// Floats objects up by `deltaShift` and down again, once and then `countOfCycles` more times.
class FlyPositionsJob {
public:
    /// `speed` is the share of one way that a tick covers.
    FlyPositionsJob(std::vector<Ref<Transform>> elements, float deltaShift, float speed, int countOfCycles)
        : FlyPositionsJob(MovablePoints(std::move(elements)), deltaShift, speed, countOfCycles) {}

    /// Starts from where they are.
    void Activate();
    /// One tick.
    void Simulate();
    void CheckCycleUpdate();
    void FlyProcess();

protected:
    FlyPositionsJob(MovablePoints points, float deltaShift, float speed, int countOfCycles)
        : points(std::move(points)), deltaShift(deltaShift), speed(speed), countOfCycles(countOfCycles) {}

private:
    MovablePoints points;
    std::vector<Vector3> elementsStartPositions;
    float deltaShift;
    float speed;
    int countOfCycles;
    /// From 0 to 2 in each cycle.
    float process = 0;
    bool active = false;
};

/// The same float for the points of lines.
class FlyPositionsLineJob : public FlyPositionsJob {
public:
    FlyPositionsLineJob(std::vector<Ref<LineRenderer>> lineRendererArray, float deltaShift, float speed,
                        int countOfCycles)
        : FlyPositionsJob(MovablePoints(std::move(lineRendererArray)), deltaShift, speed, countOfCycles) {}
};

}  // namespace Tavo::Plimsy
