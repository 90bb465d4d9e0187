#pragma once

#include "engine/render/camera.h"
#include "engine/scene/component.h"

namespace Tavo::ToolKit {

class CanvasPainter_GPU;
class TextureTile;

/// The camera of one tile of a GPU canvas. Once enabled it renders once: it redraws the tile's texture, has the painter
/// draw its dabs on top and read the result back, and switches itself off.
class TexturePainter : public Component, public ICameraListener {
public:
    /// The tile may be unset, and given to `Init` later.
    static Ref<TexturePainter> Create(const Ref<TextureTile>& tile);

    void Init(const Ref<TextureTile>& newTile);
    void InitCam();
    void CamSetup();
    /// Switches the camera and the scene object along with the component.
    void SetEnabled(bool state);
    /// Destroys the scene object.
    void Dispose();

    /// A point of the camera's viewport, in the tile's own space.
    Vector3 ViewPoint(float x, float y) const;

    /// Whose dabs the next render draws.
    Ref<CanvasPainter_GPU> painter_gpu;

private:
    void BeforeCull() override;
    void AfterRender() override;

    void RedrawTile() const;

    Ref<Camera> cam;
    Ref<TextureTile> tile;
    /// The tile's texture holds a rendered picture.
    bool textureInitialized = false;
};

}  // namespace Tavo::ToolKit
