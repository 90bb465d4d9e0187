#pragma once

#include "interaction/helpers/object_pool.h"

namespace Tavo::ToolKit {

/// A change from one screen to another. After a bounce at either end, `To` is out of range.
struct ScrollChangedEventArgs {
    int From = 0;
    int To = 0;
};

/// Makes and fills the screens of a `ScrollBehaviour`.
class IScrollCollectionService {
public:
    virtual ~IScrollCollectionService() = default;

    virtual Ref<IPoolingSceneObject> Create(int index) = 0;
    /// The screen is about to be seen at that index.
    virtual void Initialize(int index, const Ref<IPoolingSceneObject>& screen) = 0;
    /// The screen is hidden.
    virtual void Unload(const Ref<IPoolingSceneObject>& screen) = 0;
    /// The screen is no longer needed.
    virtual void Dispose(const Ref<IPoolingSceneObject>& screen) = 0;
};

/// A screen with an entrance and an exit of its own, which its owner plays.
class IScreenScrollItem {
public:
    virtual ~IScreenScrollItem() = default;

    virtual void ShowOnScreen(Action completed) = 0;
    virtual void HideOnScreen(bool isBorderView, Action completed) = 0;
};

/// Base of the controls that step through a numbered series of screens.
class ScrollBehaviour : public Component {
public:
    virtual void Initialize(Ref<IScrollCollectionService> collectionService, int maxViewsCount, int startIndex) = 0;
    virtual void Dispose() = 0;

    virtual void ShowScrollViews(Action showingCompleted) {
        if (showingCompleted) showingCompleted();
    }
    virtual void MoveToNext() {}
    virtual void MoveToPrevious() {}
    virtual void MoveTo(int /*index*/) {}

    /// Raised before an animated change, when the next screen is already filled.
    Event<const ScrollChangedEventArgs&> StartChanging;
    Event<const ScrollChangedEventArgs&> Changed;
};

}  // namespace Tavo::ToolKit
