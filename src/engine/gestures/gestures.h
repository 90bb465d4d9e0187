#pragma once

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/math/rect.h"

namespace Tavo {

/// How far a recogniser has got with the pointer's current press.
enum class GestureState { Idle, Possible, Recognized, Failed };

/// Base of what makes one kind of gesture out of a press of the mouse, or of the first finger. Make it with `New` and
/// hand it to `Gestures::Add`. Recognisers do not compete: each sees every press that begins in its frame.
class GestureRecognizer : public Tracked {
public:
    GestureState State() const { return state; }
    /// In screen pixels.
    Vector2 Location() const { return location; }
    /// Gives up on the current press.
    void Fail() { state = GestureState::Failed; }

    /// In screen pixels; without one, the whole screen.
    std::optional<Rect> boundaryFrame;
    Event<> Recognized;

    // For `Gestures`.
    void Begin(Vector2 position);
    void Move(Vector2 position);
    /// A cancelled press completes what was recognised, but makes no new gesture.
    void End(bool cancelled);

protected:
    /// In every frame of a press, until the recogniser fails.
    virtual void WhileHeld() = 0;
    virtual void WhenLifted(GestureState /*reached*/, bool /*cancelled*/) {}

    void Recognize();
    Vector2 StartLocation() const { return startLocation; }
    /// From where the press began.
    Vector2 OffsetInCm() const;
    float SecondsHeld() const;

private:
    bool IsFollowing() const { return state == GestureState::Possible || state == GestureState::Recognized; }

    GestureState state = GestureState::Idle;
    Vector2 startLocation{0};
    Vector2 location{0};
    double startTime = 0;
};

/// A short press that stays in place, recognised as it ends.
class TapGesture : public GestureRecognizer {
public:
    float maxSeconds = 0.5f;
    float maxMovementCm = 1;

private:
    void WhileHeld() override;
    void WhenLifted(GestureState reached, bool cancelled) override;
};

/// A quick horizontal stroke, recognised once, as soon as it is long enough.
class SwipeGesture : public GestureRecognizer {
public:
    bool IsLeftward() const { return isLeftward; }
    /// Centimetres a second, never negative.
    float Velocity() const { return velocity; }

    float minDistanceCm = 2;
    /// How far it may stray up or down.
    float allowedVarianceCm = 1.5f;
    float maxSeconds = 0.5f;

private:
    void WhileHeld() override;

    bool isLeftward = false;
    float velocity = 0;
};

/// A drag, recognised anew in every frame in which it moves.
class PanGesture : public GestureRecognizer {
public:
    /// The pixels moved since the report before; at completion, those of the last move.
    Vector2 DeltaTranslation() const { return deltaTranslation; }
    float TranslationCm() const { return Length(OffsetInCm()); }

    float minDistanceCm = 0.5f;
    Event<> Completed;

private:
    void WhileHeld() override;
    void WhenLifted(GestureState reached, bool cancelled) override;

    Vector2 reportedLocation{0};
    Vector2 deltaTranslation{0};
};

/// A press that is held in place. It completes when it ends or wanders off.
class LongPressGesture : public GestureRecognizer {
public:
    float minSeconds = 0.5f;
    float maxMovementCm = 1;
    Event<> Completed;

private:
    void WhileHeld() override;
    void WhenLifted(GestureState reached, bool cancelled) override;
};

/// Feeds the pointer to the recognisers, in the order of their adding, at the start of every frame.
namespace Gestures {

void Add(Ref<GestureRecognizer> recognizer);
void Remove(const Ref<GestureRecognizer>& recognizer);

float PixelsPerCm();
/// Through the main camera; 1 without one.
float WorldUnitsPerPixel();

// For the host.
void Update();
void Reset();

}  // namespace Gestures

}  // namespace Tavo
