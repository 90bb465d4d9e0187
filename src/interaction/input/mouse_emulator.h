#pragma once

#include <array>

#include "engine/math/vector.h"
#include "foundation/singletons/scene_singleton.h"

namespace Tavo {
class Camera;
}

namespace Tavo::ToolKit {

/// A virtual mouse in world space, which follows the user unless a script takes it over. Its place is its transform's.
///
/// Buttons are 0, 1 and 2; any other is ignored and never pressed. Reading first brings the mouse up to date.
class MouseEmulator : public SceneSingleton<MouseEmulator> {
public:
    static constexpr SceneSingletonAttribute SingletonOptions{.AutoCreate = true};

    static void Describe(Type<MouseEmulator>& type);

    bool GetButton(int index) { return Read(index).held; }
    bool GetButtonDown(int index) { return Read(index).delta > 0; }
    bool GetButtonUp(int index) { return Read(index).delta < 0; }

    /// Leaves the button's change as it is.
    void SetButton(int index, bool value);
    void ButtonOn(int id) { SetButton(id, true); }
    void ButtonOff(int id) { SetButton(id, false); }
    /// Positive for just pressed, negative for just released.
    void SetButtonDelta(int index, int value);

    Vector3 GetPos();
    void SetPos(Vector3 position);

    /// The main camera, unless another has been set.
    Ref<Camera> CameraForTouch();
    void SetCameraForTouch(Ref<Camera> camera);
    /// Where the real pointer is in the world.
    Vector3 ActualMousePos3D();

    /// While off, buttons and position change only by script.
    bool UserInput = true;

private:
    struct Button {
        bool held = false;
        int delta = 0;
    };

    void EachFrame() override { Update(); }
    void Update();
    Button Read(int index);
    Button* Find(int index);

    std::array<Button, 3> buttons;
    int frameCount = -1;
    Ref<Camera> cameraForTouch;
};

}  // namespace Tavo::ToolKit
