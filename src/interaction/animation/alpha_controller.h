#pragma once

#include "engine/render/renderer.h"

namespace Tavo::ToolKit {

/// Lets clips fade its object's renderer without touching the shared material.
class AlphaController : public Component {
public:
    static void Describe(Type<AlphaController>& type);

    float alpha = 1;

private:
    void EachFrameLate() override;

    float lastAlpha = -1;
    Ref<Renderer> renderer;
    PropertyBlock block;
};

}  // namespace Tavo::ToolKit
