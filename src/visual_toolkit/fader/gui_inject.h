#pragma once

namespace Tavo {
class Container;
}

namespace Tavo::ToolKit {

/// Binds the settings of the interface's effects.
class GuiInject {
public:
    explicit GuiInject(Container& container) : container(container) {}

    /// `EffectSettings`, loaded on first use and then also handed to the screen fader.
    GuiInject& BindGui();

private:
    Container& container;
};

namespace GuiInjectExtension {

inline GuiInject DiGui(Container& container) { return GuiInject(container); }

}  // namespace GuiInjectExtension
}  // namespace Tavo::ToolKit
