#pragma once

#include "interaction/screen_scroll/screen_holder.h"
#include "interaction/screen_scroll/scroll_behaviour.h"

namespace Tavo::ToolKit {

class IHolderService;

/// Shows one screen of a series at a time, and steps between them with its scenario's transitions. A move is ignored
/// before `Initialize`, after `Dispose`, from inside another move, and when it leads to the active screen.
class ScreenScrollBehaviour : public ScrollBehaviour {
public:
    static void Describe(Type<ScreenScrollBehaviour>& type);

    /// Shows the first screen without a transition or events.
    void Initialize(Ref<IScrollCollectionService> collectionService, int viewsCount, int startIndex) override;
    void Dispose() override;

    void ShowScrollViews(Action showingCompleted) override;
    void MoveToNext() override;
    void MoveToPrevious() override;
    /// Only a scenario keeps to the series' range: it bounces at the ends.
    void MoveTo(int index) override;

private:
    void Bounce(ScrollChangedEventArgs change);
    void Slide(ScrollChangedEventArgs change);
    void MakeActive(const Ref<ScreenHolder>& holder);

    bool usePooling = false;
    Ref<ScreenHolder> screen;
    Ref<Transform> contentContainer;
    Ref<BaseScreenAnimationScenario> animationScenario;

    Ref<IHolderService> holderService;
    Ref<ScreenHolder> activeScreen;
    int maxViewsCount = 0;
    bool changingLock = false;
    bool isOpen = false;
};

}  // namespace Tavo::ToolKit
