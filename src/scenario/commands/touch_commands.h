#pragma once

#include <set>
#include <string>

#include "engine/math/bounds.h"
#include "engine/math/ray.h"
#include "scenario/core/stage.h"

namespace Tavo {
class Camera;
}

namespace Tavo::ToolKit {

/// `touch [var=name] [alpha=a] [cam=variable] [all]` sets the global variable [name] to 1 when a press begins in this
/// frame on the line's object, and to 0 otherwise. Each line under it is one more test; a line without an object is hit
/// by any press. With `alpha`, only pixels that opaque count; with `all`, the object's descendants count too.
class StageTouch : public InstantStage {
public:
    static constexpr StageAttribute Attributes[] = {{"touch", true}};
    static inline const Bounds DummyBounds{};

    static bool DetectTouch(const Transform& transform, float alpha, const Ray& ray, float distance, bool recursive);
    /// With `getBounds` the object's mesh, renderer or collider gives the bounds; without, they are in its own space.
    static bool DetectSpriteCollision(const Transform& transform, float alpha, const Ray& ray, float distance,
                                      Bounds bounds, bool getBounds);
    /// At a point of the screen, or at the mouse; through the main camera unless one is given.
    static bool DetectSpriteCollision(const Transform& transform, float alpha, Vector3 screenPoint, Ref<Camera> camera);
    static bool DetectSpriteCollision(const Transform& transform, float alpha, Ref<Camera> camera);

private:
    void Run(const std::string& commandName, const Arguments& args) override;
    Ref<Camera> ChooseCamera(const std::string& variable) const;
    void Test(const ScenarioEntry& line, const Arguments& words, const std::string& variable);

    Ref<Camera> camera;
    std::set<std::string> cleared;
};

/// Adds `touch` and `setmousebtn`.
void RegisterTouchCommands();

}  // namespace Tavo::ToolKit
