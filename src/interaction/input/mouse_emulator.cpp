/*
 * Copies the real pointer's buttons and position into a world-space mouse at most once per frame.
 * Whichever comes first, the frame callback or a read, does the copying through Update, and later
 * calls in that frame find the frame number already stored. With UserInput off nothing is copied,
 * so what scripts set stays.
 */
#include "interaction/input/mouse_emulator.h"

#include <utility>

#include "engine/core/time.h"
#include "engine/core/type.h"
#include "engine/render/camera.h"
#include "interaction/input/input_mt.h"

namespace Tavo::ToolKit {

void MouseEmulator::Describe(Type<MouseEmulator>& type) {
    type.Field("UserInput", &MouseEmulator::UserInput)
        .Field("cameraForTouch", &MouseEmulator::cameraForTouch)
        .Method("ButtonOn", &MouseEmulator::ButtonOn)
        .Method("ButtonOff", &MouseEmulator::ButtonOff);
}

void MouseEmulator::SetButton(int index, bool value) {
    if (Button* button = Find(index)) button->held = value;
}

void MouseEmulator::SetButtonDelta(int index, int value) {
    if (Button* button = Find(index)) button->delta = Clamp(value, -1, 1);
}

Vector3 MouseEmulator::GetPos() {
    Update();
    return transform().Position();
}

void MouseEmulator::SetPos(Vector3 position) { transform().SetPosition(position); }

Ref<Camera> MouseEmulator::CameraForTouch() {
    // The camera found is kept, so a later change of the main camera goes unnoticed while this one
    // lives.
    if (!cameraForTouch) cameraForTouch = Camera::Main();
    return cameraForTouch;
}

void MouseEmulator::SetCameraForTouch(Ref<Camera> camera) { cameraForTouch = std::move(camera); }

Vector3 MouseEmulator::ActualMousePos3D() { return CameraForTouch()->ScreenToWorld(InputMT::mousePosition()); }

void MouseEmulator::Update() {
    if (!UserInput || std::exchange(frameCount, Time::FrameCount()) == Time::FrameCount()) return;
    for (int index = 0; Button & button : buttons) {
        const bool held = InputMT::GetMouseButton(index++);
        // The old held is read before the assignment: false then true gives 1, true then false -1,
        // no change 0.
        button = {held, int{held} - int{button.held}};
    }
    if ((buttons[0].held || buttons[1].held) && CameraForTouch()) SetPos(ActualMousePos3D());
}

MouseEmulator::Button MouseEmulator::Read(int index) {
    Update();
    const Button* button = Find(index);
    return button ? *button : Button();
}

MouseEmulator::Button* MouseEmulator::Find(int index) {
    return index >= 0 && index < std::ssize(buttons) ? &buttons[index] : nullptr;
}

}  // namespace Tavo::ToolKit
