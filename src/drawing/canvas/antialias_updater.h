#pragma once

#include "engine/render/renderer.h"
#include "engine/scene/component.h"

namespace Tavo::ToolKit {

/// A marker that a drawing zone attaches to itself; it has no behaviour of its own.
class AntialiasUpdater : public Component {
public:
    static void Describe(Type<AntialiasUpdater>& type) {
        type.Field("drawable", &AntialiasUpdater::drawable)
            .Field("drawable_renderer", &AntialiasUpdater::drawable_renderer);
    }

    /// The zone's `ContourDrawable`.
    Ref<Component> drawable;
    Ref<Renderer> drawable_renderer;
};

}  // namespace Tavo::ToolKit
