/*
 * Steps through a series of screens by swapping the active holder for another. `MoveTo` turns away
 * the moves that cannot apply, then either swaps at once or hands a bounce or a slide to the
 * scenario, whose callback finishes the change. `Initialize` has to run first, since it picks the
 * holder service and sets the active screen from which the moves count.
 */
#include "interaction/screen_scroll/screen_scroll_behaviour.h"

#include "engine/core/scoped_flag.h"
#include "interaction/screen_scroll/holder_services.h"

namespace Tavo::ToolKit {

void ScreenScrollBehaviour::Describe(Type<ScreenScrollBehaviour>& type) {
    type.Field("usePooling", &ScreenScrollBehaviour::usePooling)
        .Field("screen", &ScreenScrollBehaviour::screen)
        .Field("contentContainer", &ScreenScrollBehaviour::contentContainer)
        .Field("animationScenario", &ScreenScrollBehaviour::animationScenario);
}

void ScreenScrollBehaviour::Initialize(Ref<IScrollCollectionService> collectionService, int viewsCount,
                                       int startIndex) {
    maxViewsCount = viewsCount;
    if (usePooling) {
        holderService = New<PoolHolderService>(screen, collectionService, transform(), contentContainer);
    } else {
        holderService = New<HolderService>(screen, collectionService, contentContainer, maxViewsCount);
    }
    MakeActive(holderService->ShowHolder(startIndex));
    isOpen = true;
}

void ScreenScrollBehaviour::Dispose() {
    // The flag is cleared before the service is disposed of, so a second call does nothing and
    // later moves are refused.
    if (std::exchange(isOpen, false)) holderService->Dispose();
}

void ScreenScrollBehaviour::ShowScrollViews(Action showingCompleted) {
    if (!animationScenario) return ScrollBehaviour::ShowScrollViews(std::move(showingCompleted));
    animationScenario->PlayOpenScenario(*activeScreen, std::move(showingCompleted));
}

void ScreenScrollBehaviour::MoveToNext() {
    if (isOpen) MoveTo(activeScreen->Index() + 1);
}

void ScreenScrollBehaviour::MoveToPrevious() {
    if (isOpen) MoveTo(activeScreen->Index() - 1);
}

void ScreenScrollBehaviour::MoveTo(int index) {
    if (!isOpen || changingLock || index == activeScreen->Index()) return;
    // The lock lasts only until this call returns. It stops moves made by handlers within it, but
    // a transition that ends later can still overlap with the next move.
    const ScopedFlag lock(changingLock);
    const ScrollChangedEventArgs change{.From = activeScreen->Index(), .To = index};
    if (!animationScenario) {
        MakeActive(holderService->ShowHolder(index));
        Changed(change);
    } else if (index < 0 || index >= maxViewsCount) {
        // With five views, a move from 4 to 5 or from 0 to -1 comes here, and the active screen
        // stays.
        Bounce(change);
    } else {
        Slide(change);
    }
}

void ScreenScrollBehaviour::Bounce(ScrollChangedEventArgs change) {
    animationScenario->PlayShortScenario(change.To > change.From, *activeScreen,
                                         [self = Ref<ScrollBehaviour>(this), change] {
                                             if (self) self->Changed(change);
                                         });
}

void ScreenScrollBehaviour::Slide(ScrollChangedEventArgs change) {
    // The next holder must be filled before `StartChanging` goes out, as listeners are promised.
    // The old one stays active until the scenario reports its end.
    const Ref<ScreenHolder> next = holderService->ShowHolder(change.To);
    StartChanging(change);
    const Action arrive = [self = Ref<ScreenScrollBehaviour>(this), next, change] {
        // The transition may outlive this component, in which case there is nothing left to swap.
        if (!self) return;
        self->MakeActive(next);
        self->Changed(change);
    };
    animationScenario->PlayScenario(change.To > change.From, *activeScreen, *next, arrive);
}

void ScreenScrollBehaviour::MakeActive(const Ref<ScreenHolder>& holder) {
    // Two transitions that overlap may both lead to one holder.
    if (activeScreen && activeScreen != holder) holderService->HideHolder(activeScreen);
    activeScreen = holder;
}

}  // namespace Tavo::ToolKit
