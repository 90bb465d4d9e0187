#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/core/type.h"
#include "engine/physics/colliders_2d.h"
#include "engine/render/camera.h"
#include "interaction/input/input_mt.h"
#include "support/test_host.h"

namespace Tavo::ToolKit {

/// Writes the pointer messages that its object gets into one shared log, leaving out those of every frame.
class MessageProbe : public Component {
public:
    static void Describe(Type<MessageProbe>& type) {
        for (const char* name : {"Enter", "Exit", "Down", "UpAsButton", "Up", "NavigateLeft", "NavigateRight"}) {
            type.Method("OnMouse" + std::string(name) + "MT",
                        [name](MessageProbe& self) { log += self.Name() + "." + name + " "; });
        }
        type.Method("OnMouseDragMT", [](MessageProbe& self) { ++self.drags; });
    }

    static inline std::string log;
    int drags = 0;
};

/// What the pointer tells a component late in each frame, as the app's components read it. A read between frames
/// would count for the next frame and use up its refresh.
class PointerProbe : public Component {
public:
    static inline Vector2 position{0};
    static inline bool held = false, down = false, up = false;
    static inline Vector3 pose{0};

private:
    void EachFrameLate() override {
        position = InputMT::mousePosition();
        held = InputMT::GetMouseButton(0);
        down = InputMT::GetMouseButtonDown(0);
        up = InputMT::GetMouseButtonUp(0);
        pose = {InputMT::touchPressure(), InputMT::touchAltitude(), InputMT::touchAzimuth()};
    }
};

/// A scene whose world units are the screen's pixels.
class PointerScene : public testing::Test {
protected:
    explicit PointerScene(bool tv = false) : host({.width = 1024, .height = 512, .tv = tv}) {
        host.Spawn(R"({"tag": "MainCamera", "position": [512, 256, -100], "components": {"Camera": {"size": 256}}})");
        SceneObject::Create("probe")->AddComponent<PointerProbe>();
        InputMT::Instance();
        host.Step(10);
    }

    /// A probed square, 100 pixels wide.
    static Ref<SceneObject> Square(std::string name, Vector2 center, const Ref<Transform>& parent = nullptr) {
        const auto object = SceneObject::Create(std::move(name), parent);
        object->transform().SetPosition({center, 0});
        object->AddComponent<RectCollider>()->size = {100, 100};
        object->AddComponent<MessageProbe>();
        return object;
    }

    /// Covers the whole screen with UI.
    Ref<SceneObject> CoverWithUi() {
        return host.Spawn(R"({"components": {"Canvas": {}, "UiRaycaster": {}}, "children": [
            {"components": {"RectTransform": {"sizeDelta": [5000, 5000]}, "Image": {}}}]})");
    }

    /// What has been logged since the last call.
    static std::string Messages() { return std::exchange(MessageProbe::log, {}); }

    std::string MessagesAfterStep() {
        host.Step();
        return Messages();
    }

    Testing::TestHost host;
    Testing::InputDriver& user = host.user;
};

}  // namespace Tavo::ToolKit
