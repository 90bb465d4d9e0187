/*
 * Declares the carousel tile for a character, a gallery tile that also listens for taps. Three
 * callbacks link it to its owner: two receive the tile itself, the third a category. The record,
 * badges, background and content arrive separately through SetData, so one tile can be given
 * different characters in turn.
 */
#pragma once

#include <functional>

#include "app_flow/gallery/tiles/gallery_scroll_object.h"
#include "interaction/input/game_input.h"

namespace Tavo::Plimsy {

class ScrollBackground;

/// A tile that can be tapped while it rests in the centre.
class IScrollClickProvider : public IClickListener {
public:
    virtual bool IsInFocus() const = 0;
};

/// A tile of the character carousel. In the centre its character greets the child again and again.
class CharacterScrollObject : public GalleryScrollObject, public IScrollClickProvider {
public:
    using TileAction = std::function<void(CharacterScrollObject&)>;

    /// Seconds.
    static constexpr float DelayBetweenAnimations = 4;

    static void Describe(Type<CharacterScrollObject>& type);

    void Initialize(TileAction updated, std::function<void(CategoryType)> focusTaken, TileAction clicked);
    void SetData(Ref<CharacterScrollObjectDto> record, BadgeViews badges, Ref<ScrollBackground> backgroundView,
                 Ref<IAnimateScrollObject> content);
    void UnloadData();
    const Ref<CharacterScrollObjectDto>& ObjectData() const { return objectData; }
    const Ref<ScrollBackground>& Background() const { return background; }

    void PlayAnimations();
    void StartLoopAnimation();
    // Ends the routine that repeats the greeting; nothing here resets a greeting that is already
    // playing.
    void StopLoopAnimation() { animationLoop.Stop(); }

    void OnUpdate() override;
    void InFocus(bool playAnimation) override;

    // The base class sets focus in InFocus and clears it in AfterMove beyond half a slot, so a
    // small drag does not end it.
    bool IsInFocus() const override { return Focused(); }
    // Press and release are ignored; of the pointer events, only OnClick does something here.
    void OnFingerDown() override {}
    void OnFingerUp() override {}
    void OnClick() override;

private:
    Routine LoopAnimation();

    Ref<Transform> backgroundContainer;
    Ref<Transform> contentContainer;
    Ref<Transform> badgesContainer;
    Ref<ScrollBackground> background;
    TileAction onUpdate;
    TileAction onClick;
    std::function<void(CategoryType)> onFocus;
    Ref<CharacterScrollObjectDto> objectData;
    RoutineHandle animationLoop;
};

}  // namespace Tavo::Plimsy
