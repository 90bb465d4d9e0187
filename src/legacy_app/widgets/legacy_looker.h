#pragma once

#include "scenario/animator_tools/looker.h"

namespace Tavo::ToolKit::Legacy {

/// The older toolkit's looker. It moves as the scenario's does, but tells what it looks at, also in its debug log.
class Looker : public ToolKit::Looker {
public:
    bool considerMouse() const { return lookMode != LookModes::Object; }
    bool considerObject() const { return lookMode != LookModes::Mouse; }

    /// In the parent's space; the starting position when there is nothing to look at.
    Vector3 CurrentTargetPos() { return CalculateTargetPosition().value_or(StartingPosition()); }

    /// As of the last look.
    bool ShouldReturnToStartingPos = false;

private:
    std::optional<Vector3> CalculateTargetPosition() override;
    std::optional<Vector3> GetMousePosition() const override;
};

}  // namespace Tavo::ToolKit::Legacy
