/*
 * Keeps the lists of running components and steps through them for the host. Until it has been
 * started, a component that is enabled waits in Starting; Start then moves it to the four step
 * lists. It stays there until it is disabled, or until a step method that was not overridden takes
 * it off its own list. Callbacks run inside Guarded, one component at a time.
 */
#include "engine/scene/component_steps.h"

#include "engine/scene/component.h"
#include "engine/scene/search.h"

namespace Tavo {
namespace {

std::array<ActiveList<Component>, 5> lists;

}  // namespace

void ComponentSteps::Join(Component& component) {
    if (!component.started) return lists[Starting].Add(component, component.slots[Starting]);
    for (const Kind kind : {Fixed, Early, Late, Gui}) lists[kind].Add(component, component.slots[kind]);
}

void ComponentSteps::Leave(Component& component) {
    // A component is in Starting or in step lists, not both, so Remove is also called here for
    // slots that are not listed.
    for (const Kind kind : {Starting, Fixed, Early, Late, Gui}) Leave(component, kind);
}

void ComponentSteps::Leave(Component& component, Kind kind) { lists[kind].Remove(component.slots[kind]); }

void ComponentSteps::Start() {
    // A WhenStarted may enable further components, which join Starting in turn. The passes repeat
    // until one finds nobody there.
    for (bool any = true; std::exchange(any, false);) {
        lists[Starting].ForEach([&](Component& component) {
            any = true;
            Leave(component, Starting);
            // Set before Join, which chooses the lists by it, and before the callback: a component
            // that disables and re-enables itself in WhenStarted returns to the step lists and is
            // not started twice.
            component.started = true;
            Join(component);
            Guarded([&] { component.WhenStarted(); });
        });
    }
}

void ComponentSteps::Run(Kind kind, void (Component::*step)()) {
    lists[kind].ForEach([step](Component& component) { Guarded([&] { (component.*step)(); }); });
}

void ComponentSteps::FixedStep() { Run(Fixed, &Component::EachFixedStep); }
void ComponentSteps::Frame() { Run(Early, &Component::EachFrame); }
void ComponentSteps::FrameLate() { Run(Late, &Component::EachFrameLate); }

void ComponentSteps::GuiPass(FunctionRef<void(Component&, FunctionRef<void()> pass)> around) {
    lists[Gui].ForEach(
        [&](Component& component) { around(component, [&] { Guarded([&] { component.EachGuiPass(); }); }); });
}

bool ComponentSteps::DeclinesGuiPasses(const Component& component) {
    return component.running && !component.slots[Gui].IsListed();
}

void ComponentSteps::TellAll(FunctionRef<void(Component&)> tell) {
    for (const Ref<Component>& component : FindComponents<Component>()) {
        // An earlier callback may have destroyed a component further along in the result, so each
        // reference is tested when its turn comes.
        if (component && component->created) Guarded([&] { tell(*component); });
    }
}

void ComponentSteps::TellPause(bool paused) {
    TellAll([paused](Component& component) { component.WhenPauseChanged(paused); });
}

void ComponentSteps::TellFocus(bool focused) {
    TellAll([focused](Component& component) { component.WhenFocusChanged(focused); });
}

void ComponentSteps::TellQuitting() {
    TellAll([](Component& component) { component.WhenQuitting(); });
}

}  // namespace Tavo
