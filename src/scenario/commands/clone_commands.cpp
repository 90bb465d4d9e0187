/*
 * Implements two scenario commands that copy the line's object onto a set of targets. Run collects
 * the targets from the subentries, then makes, prepares, places and assigns one copy for each.
 * cloneB reuses that whole path and overrides only the preparation step, where it attaches a
 * component that polls the original's renderer every frame. Flags are stored at the start of Run,
 * and the placing helpers read them from there.
 */
#include "scenario/commands/clone_commands.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/instantiate.h"
#include "scenario/core/scenario_stages.h"

namespace Tavo::ToolKit {
namespace {

/// Shows and hides a copy together with the object that it was made from.
class CloneBDerivativeController : public Component {
public:
    static void Describe(Type<CloneBDerivativeController>& type) {
        type.Field("sourceRenderer", &CloneBDerivativeController::sourceRenderer)
            .Field("distanceRenderer", &CloneBDerivativeController::distanceRenderer)
            .Field("inited", &CloneBDerivativeController::inited);
    }

    // Must be called before the first Mirror, which destroys the component while inited is false.
    // If either object lacks a renderer, only this component goes; the copy stays.
    void Init(const Ref<SceneObject>& original) {
        distanceRenderer = original ? original->GetComponent<Renderer>() : nullptr;
        sourceRenderer = GetComponent<Renderer>();
        if (!distanceRenderer || !sourceRenderer) return Destroy(this);

        // An invisible first material keeps the place that the original's will take.
        std::vector<Ref<Material>> materials = sourceRenderer->SharedMaterials();
        materials.push_back(Material::Create("TavoUber/RGB+A/TC/Blend: Alpha"));
        materials.back()->SetColor(Colors::White.WithAlpha(0));
        // Materials A, B become invisible, B, A: the added one moves to the front and the copy's
        // own end up in reverse order.
        std::ranges::reverse(materials);
        sourceRenderer->SetSharedMaterials(std::move(materials));
        // Starting from true means that a visible original changes nothing yet, so the invisible
        // material stays in front until the original's renderer is first switched off.
        inited = lastState = true;
        Mirror();
    }

private:
    void WhenStarted() override { Mirror(); }
    void EachFrame() override { Mirror(); }

    // Acts only when the original's enabled state differs from lastState, so a material change on
    // the original reaches the copy no sooner than the next switch.
    void Mirror() {
        if (!inited || !distanceRenderer || !sourceRenderer) return Destroy(this);
        if (distanceRenderer->Enabled() == lastState) return;
        lastState = !lastState;
        sourceRenderer->SetEnabled(lastState);
        sourceRenderer->SetSharedMaterial(distanceRenderer->SharedMaterial());
    }

    /// The copy's.
    Ref<Renderer> sourceRenderer;
    /// The original's.
    Ref<Renderer> distanceRenderer;
    bool inited = false;
    bool lastState = false;
};

// A ClipPlayer that the copy already has keeps its own settings and just gains the target's clips,
// while an Animator that it already has is left untouched.
void CopyAnimation(const SceneObject& from, SceneObject& to) {
    if (const auto source = from.GetComponent<ClipPlayer>()) {
        Ref<ClipPlayer> player = to.GetComponent<ClipPlayer>();
        if (!player) {
            player = to.AddComponent<ClipPlayer>();
            player->SetPlaysAutomatically(source->PlaysAutomatically());
            player->SetWrap(source->Wrap());
        }
        for (const Ref<ClipState>& state : source->States()) player->AddClip(state->Clip(), state->Name());
    }
    if (const auto source = from.GetComponent<Animator>(); source && !to.GetComponent<Animator>()) {
        const Ref<Animator> animator = to.AddComponent<Animator>();
        animator->SetFiresEvents(source->FiresEvents());
        animator->SetSpeed(source->Speed());
    }
}

/// `clone flags [children]` puts a copy of the line's object in the place of each object under it, or into it. The
/// flags say what the copy takes from its target: Position, Rotation, Scale, Tag, Layer, Animation. A target line
/// `{name} :=` keeps the copy in that variable.
class StageClone : public InstantStage {
public:
    static constexpr StageAttribute Attributes[] = {{"clone", true}};

private:
    struct Target {
        Ref<SceneObject> object;
        std::string assignment;
    };

    void Run(const std::string&, const Arguments& args) override {
        flags = ArgAt(args, 0);
        const Ref<SceneObject> original = MainObject<SceneObject>();
        // All targets are looked up before the first copy is made, because Replace destroys them
        // as the loop goes on.
        for (const auto& [target, assignment] : FindTargets()) {
            if (!target) continue;
            const Ref<SceneObject> copy = Instantiate(original, {.keep = Keep::WorldPose});
            // Preparation, tag, layer and animation come before placing, since they read the
            // target and Replace destroys it.
            Prepare(*copy, original, *target);
            if (Has('T')) copy->SetTag(target->Tag());
            if (Has('L')) copy->SetLayer(target->Layer());
            if (Has('A')) CopyAnimation(*target, *copy);
            ArgsContain(args, "children") ? PutInto(copy->transform(), *target) : Replace(copy->transform(), *target);
            AssignVariable(assignment, copy);
        }
    }

    // The step in which derived commands differ; it runs while the copy is not yet placed and the
    // target still exists.
    virtual void Prepare(SceneObject& copy, const Ref<SceneObject>& original, const SceneObject&) {
        copy.SetName(original->Name());
    }

    // Case matters, but the order of the letters does not: "SP" and "PS" mean the same.
    bool Has(char flag) const { return flags.find(flag) != std::string::npos; }

    std::vector<Target> FindTargets() const {
        std::vector<Target> targets;
        for (const ScenarioEntry& line : Source->Subentries) {
            // An assigning line is looked up by its ObjectData without SubstituteObj, and its
            // whole ValueData goes to AssignVariable. If it yields several objects, each copy is
            // assigned with that same text.
            const bool assigns = line.ValueData.find(":=") != std::string::npos;
            for (const Ref<SceneObject>& object :
                 IterateGroup<SceneObject>(assigns ? line.ObjectData : SubstituteObj(line), true)) {
                targets.push_back({object, assigns ? line.ValueData : ""});
            }
        }
        return targets;
    }

    // The target survives as the copy's parent. With the flags "PR" the copy sits at its origin,
    // unrotated, and its scale is not reset.
    void PutInto(Transform& copy, SceneObject& target) const {
        copy.SetParent(target.transform());
        Pose(copy, Vector3(0), NoRotation, Vector3(1));
    }

    void Replace(Transform& copy, SceneObject& target) const {
        const Transform& place = target.transform();
        // The parent is set before the pose, because the target's local values only fit under the
        // same parent.
        copy.SetParent(place.Parent());
        Pose(copy, place.LocalPosition(), place.LocalRotation(), place.LocalScale());
        Destroy(target);
    }

    void Pose(Transform& copy, Vector3 position, Quaternion rotation, Vector3 scale) const {
        if (Has('P')) copy.SetLocalPosition(position);
        if (Has('R')) copy.SetLocalRotation(rotation);
        if (Has('S')) copy.SetLocalScale(scale);
    }

    std::string flags;
};

/// `cloneB` is `clone` with copies that take their targets' names and follow the original's visibility.
class StageCloneB : public StageClone {
public:
    static constexpr StageAttribute Attributes[] = {{"cloneB", true}};

private:
    void Prepare(SceneObject& copy, const Ref<SceneObject>& original, const SceneObject& target) override {
        copy.AddComponent<CloneBDerivativeController>()->Init(original);
        copy.SetName(target.Name());
    }
};

}  // namespace

void RegisterCloneCommands() {
    RegisterTypes<CloneBDerivativeController>();
    ScenarioStages::GatherStages<StageClone, StageCloneB>();
}

}  // namespace Tavo::ToolKit
