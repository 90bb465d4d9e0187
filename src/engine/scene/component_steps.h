#pragma once

#include "engine/core/function_ref.h"

namespace Tavo {

class Component;

/// The host's side of components: who is stepped when. Components run in the order in which they were enabled.
class ComponentSteps {
public:
    /// `WhenStarted` of those enabled since the last call, also of those that this enables.
    static void Start();
    static void FixedStep();
    static void Frame();
    static void FrameLate();
    /// `around` prepares the GUI for each component, and runs its pass if it is to have one.
    static void GuiPass(FunctionRef<void(Component&, FunctionRef<void()> pass)> around);
    /// Whether a running component has turned out to have no GUI.
    static bool DeclinesGuiPasses(const Component& component);

    static void TellPause(bool paused);
    static void TellFocus(bool focused);
    static void TellQuitting();

private:
    friend class Component;
    enum Kind { Starting, Fixed, Early, Late, Gui };

    static void Join(Component& component);
    static void Leave(Component& component);
    static void Leave(Component& component, Kind kind);
    static void Run(Kind kind, void (Component::*step)());
    static void TellAll(FunctionRef<void(Component&)> tell);
};

}  // namespace Tavo
