#pragma once

#include <functional>
#include <map>

#include "engine/input/key.h"
#include "engine/input/touch.h"
#include "engine/math/vector.h"

namespace Tavo::Testing {

/// How a stylus is held.
struct StylusPose {
    float pressure = 1;
    float altitude = Pi / 2;
    float azimuth = 0;
};

/// Plays the user by putting events into SDL's queue. Positions are screen pixels from the bottom left (the mouse
/// rounds them to whole window pixels). The single events step no frame; the gestures at the end do.
class InputDriver {
public:
    explicit InputDriver(std::function<void()> stepFrame);

    void MouseMove(Vector2 position);
    void MouseDown(Vector2 position, int button = 0);
    void MouseUp(int button = 0);
    void Wheel(float notches);

    void FingerDown(Vector2 position, int finger = 0);
    void FingerMove(Vector2 position, int finger = 0);
    void FingerUp(int finger = 0);
    void FingerCancel(int finger = 0);

    void StylusDown(Vector2 position, StylusPose pose = {});
    void StylusMove(Vector2 position, StylusPose pose = {});
    void StylusUp();

    void KeyDown(Key key);
    void KeyUp(Key key);
    void Type(const char* text);
    /// Tilts a game controller's stick: x right and y up, from -1 to 1.
    void Stick(Vector2 tilt);

    void SetFocused(bool focused);
    void SetMinimized(bool minimized);
    void CloseWindow();

    /// Each takes one frame down and one frame up.
    void Tap(Vector2 position);
    void Click(Vector2 position, int button = 0);
    void Press(Key key);
    /// A finger lands, moves in a straight line over that many frames, and lifts.
    void Swipe(Vector2 from, Vector2 to, int frames = 10);
    /// The same with the left mouse button.
    void Drag(Vector2 from, Vector2 to, int frames = 10);

private:
    void PostStylus(TouchPhase phase);

    std::function<void()> stepFrame;
    Vector2 mouse{0};
    std::map<int, Vector2> fingers;
    Touch stylus;
};

}  // namespace Tavo::Testing
