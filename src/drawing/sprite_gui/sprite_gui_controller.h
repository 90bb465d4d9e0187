#pragma once

#include "drawing/sprite_gui/sprite_gui_widget.h"
#include "foundation/singletons/scene_singleton.h"

namespace Tavo {
class Camera;
}

namespace Tavo::ToolKit {

/// Runs an interface made of ordinary scene objects: it keeps a camera and a root whose unit is one screen pixel, lays
/// the widgets out when something has changed, and finds the one under the pointer at most once a frame.
class SpriteGUIController : public SceneSingleton<SpriteGUIController> {
public:
    static void Describe(Type<SpriteGUIController>& type);

    /// Finds or makes the camera and the root.
    void Setup();
    void UpdateScreen();
    void UpdateLayout();
    void SetDirty() { isDirty = true; }
    SpriteGUIWidget& RootWidget();

    Ref<SpriteGUIWidget> WidgetUnderMouse() { return DetectMouseCollision().current; }
    /// The one of the test before.
    Ref<SpriteGUIWidget> PrevWidgetUnderMouse() { return DetectMouseCollision().previous; }
    /// The last one before this test, however long ago.
    Ref<SpriteGUIWidget> LastWidgetUnderMouse() { return DetectMouseCollision().last; }
    /// Makes the widget count as under the pointer, in this frame and the next `nframes`.
    void EmulateMouseCollision(const Ref<SpriteGUIWidget>& widget, int nframes);

    /// The widget on which a button went down in the last frame.
    Ref<SpriteGUIWidget> ClickedWidget;

private:
    struct Hits {
        Ref<SpriteGUIWidget> current, previous, last;
    };

    void WhenStarted() override;
    void EachFrame() override;
    void EachFrameLate() override;

    void SetUpCamera();
    void Attach(SceneObject& object);
    const Hits& DetectMouseCollision();

    Ref<Camera> cam;
    Ref<Transform> root_container;
    Ref<SpriteGUIWidget> root_widget;
    Hits hits;
    /// The frame up to which `hits` holds.
    int lastCollisionFrame = -1;
    bool isDirty = false;
};

}  // namespace Tavo::ToolKit
