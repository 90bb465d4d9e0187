/*
 * Tests whether a press that begins in this frame lands on an object, and lets a scenario work the
 * virtual mouse. Run chooses one camera, then passes the command's line and each line under it to
 * Test, which turns the pointer into a ray for DetectTouch. That takes the object, and its
 * descendants on request, through DetectSpriteCollision: bounds first, then a mesh collider, then
 * opacity. The tests share the camera and the set of variables cleared so far, so the camera must
 * be set before the first Test.
 */
#include "scenario/commands/touch_commands.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/physics/colliders_3d.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "foundation/scene/opacity.h"
#include "foundation/scene/scene_object_extensions.h"
#include "interaction/input/input_mt.h"
#include "interaction/input/mouse_emulator.h"
#include "scenario/core/scenario_player.h"
#include "scenario/core/scenario_stages.h"
#include "scenario/text/words.h"

namespace Tavo::ToolKit {
namespace {

/// Where in the object's bounds the ray starts, from 0 to 1 when it is inside.
Vector2 FractionInBounds(const Transform& transform, const Ray& ray, Bounds bounds, bool getBounds) {
    bool isLocal = !getBounds;
    if (getBounds) {
        if (const Ref<Mesh> mesh = SceneObjectExtensions::GetRendererMesh(transform.sceneObject())) {
            bounds = mesh->GetBounds();
            isLocal = true;
        } else if (const auto renderer = transform.GetComponent<Renderer>()) {
            bounds = renderer->WorldBounds();
        } else if (const auto collider = transform.GetComponent<Collider3D>()) {
            bounds = collider->WorldBounds();
        }
    }
    // Mesh bounds lie in the object's own space, so the origin must be brought there, while
    // renderer and collider bounds are in world space. Only the x and y of the ray's origin count,
    // not its direction: in bounds from -0.5 to 0.5, an x of 0.25 gives 0.75.
    const Vector3 origin = isLocal ? transform.InverseTransformPoint(ray.origin) : ray.origin;
    return Vector2(origin - bounds.Min()) / Vector2(bounds.Size());
}

/// `setmousebtn [button] [pressed]` works a button of the virtual mouse.
class StageSetMouseBtn : public InstantStage {
public:
    static constexpr StageAttribute Attributes[] = {{"setmousebtn"}};

private:
    void Run(const std::string&, const Arguments& args) override {
        // Without arguments this releases button 0; `setmousebtn 0 1` presses it.
        if (const auto mouse = MouseEmulator::Instance())
            mouse->SetButton(IntArgAt(args, 0, 0), IntArgAt(args, 1, 0) != 0);
    }
};

}  // namespace

void StageTouch::Run(const std::string&, const Arguments& args) {
    camera = ChooseCamera(FindArg(args, "cam"));
    const std::string variable = FindArg(args, "var", "touch");
    Test(*Source, args, variable);
    for (const ScenarioEntry& line : Source->Subentries) {
        const Arguments words = Words::Split(line.ValueData);
        // A line under the command may name its own variable and otherwise shares the command's,
        // so a hit on one of several lines is enough to set it.
        Test(line, words, FindArg(words, "var", variable));
    }
}

Ref<Camera> StageTouch::ChooseCamera(const std::string& variable) const {
    if (variable.empty()) return Camera::Main();
    // The stage's own variable wins over the player's. An object without a camera, like no object
    // at all, leads to the main camera.
    const auto object = GetObjVar(variable, ScenarioPlayer::GetObjVar(variable, nullptr, true), true).As<SceneObject>();
    const Ref<Camera> named = object ? object->GetComponent<Camera>() : nullptr;
    return named ? named : Camera::Main();
}

void StageTouch::Test(const ScenarioEntry& line, const Arguments& words, const std::string& variable) {
    // The first test of a variable clears it, before the press is looked at, so it reads 0 in a
    // frame without a press. Later tests leave it alone, so a line that misses can't undo an
    // earlier hit.
    if (cleared.insert(variable).second) ScenarioPlayer::SetBoolVar(variable, false, true);
    if (!InputMT::GetMouseButtonDown(0)) return;

    const Ref<SceneObject> object = SubstituteObj(line).As<SceneObject>();
    const auto isHit = [&](const Ref<Transform>& target) {
        return DetectTouch(*target, FindFloatArg(words, "alpha", -1),
                           camera->ScreenPointToRay(InputMT::mousePosition()), camera->FarClip() - camera->NearClip(),
                           ArgsContain(words, "all"));
    };
    // An object that has been destroyed is not the same as none: nothing can hit it.
    const bool hasNoObject = !object && !SubstituteObj(line).IsExpired();
    if (hasNoObject || std::ranges::any_of(IterateGroup<Transform>(object, true), isHit)) {
        ScenarioPlayer::SetBoolVar(variable, true, true);
    }
}

bool StageTouch::DetectTouch(const Transform& transform, float alpha, const Ray& ray, float distance, bool recursive) {
    if (DetectSpriteCollision(transform, alpha, ray, distance, DummyBounds, true)) return true;
    return recursive && std::ranges::any_of(transform.Children(), [&](const Ref<Transform>& child) {
               return DetectTouch(*child, alpha, ray, distance, true);
           });
}

bool StageTouch::DetectSpriteCollision(const Transform& transform, float alpha, const Ray& ray, float distance,
                                       Bounds bounds, bool getBounds) {
    if (!transform.sceneObject().ActiveInHierarchy()) return false;
    Vector2 uv = FractionInBounds(transform, ray, bounds, getBounds);
    const bool isInside = uv.x >= 0 && uv.x <= 1 && uv.y >= 0 && uv.y <= 1;
    if (!isInside) return false;

    // For a mesh collider the bounds are only a first sieve: the ray must also strike the mesh
    // within `distance`, and opacity is then read at the texture coordinate that it struck.
    if (const auto collider = transform.GetComponent<Collider3D>().As<MeshCollider>()) {
        const RayHit3D hit = collider->Cast(ray, distance);
        if (!hit) return false;
        uv = hit.textureCoordinate;
    }
    const OpacityRule rule{.leastAlpha = alpha,
                           .heedsFilter = true,
                           .complaint = "Collision detection warning: {0} has unreadable texture {1}"};
    // A negative alpha, the command's default, accepts the hit without looking at the texture.
    return alpha < 0 || IsOpaqueAt(transform.GetComponent<Renderer>(), uv, rule);
}

bool StageTouch::DetectSpriteCollision(const Transform& transform, float alpha, Vector3 screenPoint,
                                       Ref<Camera> camera) {
    if (!camera) camera = Camera::Main();
    return DetectSpriteCollision(transform, alpha, camera->ScreenPointToRay(screenPoint),
                                 camera->FarClip() - camera->NearClip(), DummyBounds, true);
}

bool StageTouch::DetectSpriteCollision(const Transform& transform, float alpha, Ref<Camera> camera) {
    return DetectSpriteCollision(transform, alpha, Vector3(Vector2(Input::MousePosition()), 0), std::move(camera));
}

void RegisterTouchCommands() { ScenarioStages::GatherStages<StageTouch, StageSetMouseBtn>(); }

}  // namespace Tavo::ToolKit
