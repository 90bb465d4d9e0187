#pragma once

#include <set>

#include "engine/input/touch.h"
#include "interaction/input/base_game_input.h"

namespace Tavo::ToolKit {

/// Base of the game inputs that read the engine directly. A drag ends without any event, and there is no back key.
class RawGameInput : public BaseGameInput {
public:
    using BaseGameInput::BaseGameInput;

protected:
    void Press(Vector2 position);
    void Hold(Vector2 position);
    void Release(Vector2 position);

private:
    Ray cacheDragRay;
    Ray cacheStartRay;
    float pressTime = 0;
};

/// Game input from the left mouse button.
class EditorInput : public RawGameInput {
public:
    using RawGameInput::RawGameInput;

    void Tick() override;
};

/// Game input from one finger. Others are ignored, until their repeated taps show that the held one is just resting.
class MobileInput : public RawGameInput {
public:
    /// Seconds within which extra taps count as repeated, and how many of them take over.
    static constexpr float DuplicationTapDelta = 5;
    static constexpr int MaxDuplicatedTapsCount = 3;

    using RawGameInput::RawGameInput;

    void Tick() override;

private:
    static constexpr int NoFinger = -1;

    void ResetTouch() override;
    void RecountTouchId();
    void CountActiveTouch();
    void Follow(const Touch& touch);
    void StartTouch(const Touch& touch);
    void EndTouch(const Touch& touch);

    std::set<int> ignoredFingersId;
    int touchId = NoFinger;
    int duplicatedTapsCount = 0;
    float lastDuplicatedTapTime = 0;
    bool isHold = false;
};

}  // namespace Tavo::ToolKit
