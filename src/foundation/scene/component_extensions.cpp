/*
 * Reads and sets the switch of a component whatever its kind. Particle systems are picked out
 * first and go by their emission; kinds without a switch ignore a change, and the rest use their
 * own enabled state.
 */
#include "foundation/scene/component_extensions.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/rect_transform.h"

namespace Tavo::ToolKit::ComponentExtensions {
namespace {

// Renderers and 3D colliders are left out on purpose of this test: IsBehaviour turns them down
// separately, yet they can still be switched.
bool HasNoSwitch(const Component& component) {
    return IsA<Transform>(component) || IsA<RectTransform>(component) || IsA<MeshFilter>(component);
}

}  // namespace

bool IsBehaviour(const Component& component) {
    return !HasNoSwitch(component) && !IsA<Renderer>(component) && !IsA<Collider3D>(component);
}

bool IsEnabled(const Ref<Component>& component, bool checkSceneObject) {
    if (!component || (checkSceneObject && !component->sceneObject().ActiveInHierarchy())) return false;
    if (const auto particles = component.As<ParticleSystem>()) return particles->Emission().enabled;
    return HasNoSwitch(*component) || component->Enabled();
}

void SetEnabled(const Ref<Component>& component, bool enabled) {
    if (const auto particles = component.As<ParticleSystem>()) {
        particles->Emission().enabled = enabled;
    } else if (component && !HasNoSwitch(*component)) {
        component->SetEnabled(enabled);
    }
}

}  // namespace Tavo::ToolKit::ComponentExtensions
