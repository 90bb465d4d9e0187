#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/active_list.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/core/type.h"
#include "engine/scene/scene_object.h"

namespace Tavo {

/// Base of everything that gives a scene object its looks and behaviour.
///
/// The callbacks are private here: override them, but call only those of your own base classes. What one throws is
/// logged, and the frame goes on. A constructor runs before the component has an object; leave the work to
/// `WhenCreated`.
class Component : public Object {
public:
    using ImpliedBase = Component;
    static void Describe(Type<Component>& type);

    SceneObject& sceneObject() const { return *owner; }
    Transform& transform() const { return owner->transform(); }
    const std::string& Name() const override { return owner->Name(); }
    void SetName(std::string value) override { owner->SetName(std::move(value)); }

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled on an active object: true from just before `WhenEnabled` until just before `WhenDisabled`.
    bool IsActiveAndEnabled() const { return running; }

    /// Runs the first step inside this call. Routines go on while the component is disabled, and end when its object
    /// is deactivated or it is destroyed. On an inactive object nothing starts, and an error is logged.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    template <class T>
    Ref<T> GetComponent() const {
        return owner->GetComponent<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return owner->GetComponents<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        return owner->GetComponentInChildren<T>(includeInactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        return owner->GetComponentsInChildren<T>(includeInactive);
    }
    template <class T>
    Ref<T> GetComponentInParent(bool includeInactive = false) const {
        return owner->GetComponentInParent<T>(includeInactive);
    }

protected:
    Component() = default;
    void TearDown() override;

private:
    friend class SceneObject;
    friend class Transform;
    friend class ComponentSteps;

    /// Once, when the object is first active, also for a disabled component. Fields are loaded and injected by then.
    virtual void WhenCreated() {}
    virtual void WhenEnabled() {}
    /// Once, before the component's first step.
    virtual void WhenStarted() {}
    /// Also on destruction.
    virtual void WhenDisabled() {}
    /// Only for a component that was created. The objects destroyed along with it still work.
    virtual void WhenDestroyed() {}

    // Each of these takes the component off its list when it is not overridden.
    virtual void EachFixedStep();
    virtual void EachFrame();
    virtual void EachFrameLate();
    /// Each pass of the immediate-mode GUI.
    virtual void EachGuiPass();

    // These reach the created components of active objects, also disabled ones.
    virtual void WhenPauseChanged(bool /*paused*/) {}
    virtual void WhenFocusChanged(bool /*focused*/) {}
    virtual void WhenQuitting() {}
    /// The object, or one above it, got another parent.
    virtual void WhenParentChanged() {}
    /// A child was added, removed or moved among its siblings.
    virtual void WhenChildrenChanged() {}

    /// Runs whichever callbacks bring the component in line with its own switch and its object's state.
    void Synchronise();
    void Stop();
    /// The last callbacks; the component stays alive.
    void Finish();

    static constexpr size_t StepKinds = 5;

    SceneObject* owner = nullptr;
    std::vector<RoutineHandle> routines;
    std::array<ListSlot, StepKinds> slots;
    bool enabled = true;
    bool created = false;
    bool creating = false;
    bool started = false;
    bool running = false;
    bool finished = false;
};

}  // namespace Tavo

// Nearly every component uses its transform, which is itself a component and so comes last.
#include "engine/scene/transform.h"
