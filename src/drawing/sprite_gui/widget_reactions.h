#pragma once

#include <vector>

#include "drawing/sprite_gui/sprite_gui_widget.h"

namespace Tavo {
class Texture;
}

namespace Tavo::ToolKit {

/// Base of a widget's answers to a press, which die away over `Duration`.
class WidgetReaction : public Component {
public:
    static void Describe(Type<WidgetReaction>& type);

    bool IsReacting() const { return isReacting; }
    /// Only in the frame in which it ended.
    bool ReactionEnded() const { return reactionEnded; }

    float Duration = 0.5f;
    /// The exponent of the decay.
    float PowerDecay = 1;
    /// The share of `Duration` before a wobble may start again.
    float RefractoryTime = 1;

protected:
    void WhenStarted() override { widget = GetComponent<SpriteGUIWidget>(); }

    void Begin();
    /// The share of the duration that has passed; nothing when no reaction is running any more.
    std::optional<float> Advance();
    float Strength(float share) const;

    Ref<SpriteGUIWidget> widget;
    float startTime = 0;

private:
    bool isReacting = false;
    bool reactionEnded = false;
};

/// Spins its widget, or flicks through textures, ever more slowly.
class WidgetSwirlReaction : public WidgetReaction {
public:
    static void Describe(Type<WidgetSwirlReaction>& type);

    void TriggerReaction() { Begin(); }

    /// At the start, in degrees or in rounds of the textures a second.
    float Speed = 2000;
    bool rotateTextures = false;
    std::vector<Ref<Texture>> textures;

private:
    void EachFrame() override;

    float texturePhase = 0;
};

/// Squashes and stretches its widget like jelly, through the widget's wanted size.
class WidgetWobbleReaction : public WidgetReaction {
public:
    WidgetWobbleReaction() { RefractoryTime = 0.5f; }
    static void Describe(Type<WidgetWobbleReaction>& type);

    /// Does nothing while locked, or too soon after the last start.
    void TriggerReaction();
    /// Only in the frame in which it started.
    bool ReactionStarted() const { return reactionStarted; }
    bool IsReady() const { return !IsReacting() || reactionStarted; }

    int Cycles = 5;
    float Amplitude = 0.125f;
    /// Also applies between reactions.
    Vector2 ExtraScale{1};
    bool Locked = false;
    /// A held pointer that slides onto the widget does not count.
    bool ReactToClickOnly = false;

private:
    void WhenStarted() override;
    void EachFrame() override;

    bool IsPressed() const;

    Vector2 initialScale{1};
    bool reactionStarted = false;
};

}  // namespace Tavo::ToolKit
