/*
 * Turns a component's own switch and its object's state into paired callbacks. Synchronise
 * compares both with what has already run, then calls WhenCreated, WhenEnabled or, through Stop,
 * WhenDisabled. Membership of the step lists goes with the running flag. Destruction passes
 * through TearDown and Finish, after which Synchronise does nothing more.
 */
#include "engine/scene/component.h"

#include "engine/scene/component_steps.h"

namespace Tavo {

void Component::Describe(Type<Component>& type) {
    type.Property("enabled", &Component::Enabled, &Component::SetEnabled).Method("SetEnabled", &Component::SetEnabled);
}

void Component::SetEnabled(bool value) {
    // Before there is an owner, only the flag is stored.
    if (std::exchange(enabled, value) != value && owner) Synchronise();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (finished) return {};
    if (!owner->ActiveInHierarchy()) {
        EngineLog::Error("A routine cannot start on the inactive object \"" + Name() + "\"");
        return {};
    }
    std::erase_if(routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    return Routines::Start(*this, std::move(routine),
                           [this](const RoutineHandle& handle) { routines.push_back(handle); });
}

void Component::StopAllRoutines() {
    for (const RoutineHandle& handle : std::exchange(routines, {})) handle.Stop();
}

void Component::EachFixedStep() { ComponentSteps::Leave(*this, ComponentSteps::Fixed); }
void Component::EachFrame() { ComponentSteps::Leave(*this, ComponentSteps::Early); }
void Component::EachFrameLate() { ComponentSteps::Leave(*this, ComponentSteps::Late); }
void Component::EachGuiPass() { ComponentSteps::Leave(*this, ComponentSteps::Gui); }

// Any callback may change the state again, so it is read afresh after each.
void Component::Synchronise() {
    if (finished || creating) return;
    if (!created && owner->ActiveInHierarchy()) {
        // While creating is set, nested calls return at once; the tests below then pick up
        // whatever WhenCreated changed.
        created = creating = true;
        Guarded([this] { WhenCreated(); });
        creating = false;
    }
    if (finished || !enabled || !owner->ActiveInHierarchy()) {
        Stop();
    } else if (!running) {
        // Set before the callback, so that a WhenEnabled which disables its own component gets
        // WhenDisabled from the nested call.
        running = true;
        ComponentSteps::Join(*this);
        Guarded([this] { WhenEnabled(); });
    }
}

void Component::Stop() {
    if (!std::exchange(running, false)) return;
    ComponentSteps::Leave(*this);
    Guarded([this] { WhenDisabled(); });
}

void Component::Finish() {
    // Set first, so that callbacks which flip the switch find Synchronise closed and a second call
    // ends here.
    if (std::exchange(finished, true)) return;
    MarkDoomed();
    Stop();
    StopAllRoutines();
    if (created) Guarded([this] { WhenDestroyed(); });
}

void Component::TearDown() {
    if (finished) return;
    Finish();
    if (!IsAlive()) return;
    Expire();
    owner->Release(*this);
}

}  // namespace Tavo
