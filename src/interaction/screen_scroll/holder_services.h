#pragma once

#include "engine/core/ordered_map.h"
#include "engine/inject/container.h"
#include "interaction/screen_scroll/screen_holder.h"
#include "interaction/screen_scroll/scroll_behaviour.h"

namespace Tavo::ToolKit {

/// Provides a filled holder for each screen that is to be seen.
class IHolderService : public IDisposable {
public:
    virtual Ref<ScreenHolder> ShowHolder(int index) = 0;
    virtual void HideHolder(const Ref<ScreenHolder>& holder) = 0;
};

/// Keeps one holder for each index, and makes them all at the start.
class HolderService : public IHolderService {
public:
    HolderService(Ref<ScreenHolder> preset, Ref<IScrollCollectionService> collection, Ref<Transform> container,
                  int count);

    Ref<ScreenHolder> ShowHolder(int index) override;
    void HideHolder(const Ref<ScreenHolder>& holder) override;
    void Dispose() override;

private:
    Ref<ScreenHolder> CreateHolder(int index);

    Ref<ScreenHolder> holderPreset;
    Ref<IScrollCollectionService> screenCollection;
    Ref<Transform> contentContainer;
    OrderedMap<int, Ref<ScreenHolder>> holdersByIndex;
};

/// Reuses holders along with their screens, so it suits a series whose screens are all of one kind.
class PoolHolderService : public IHolderService, private IPoolListener<ScreenHolder> {
public:
    PoolHolderService(Ref<ScreenHolder> preset, Ref<IScrollCollectionService> collection,
                      const Ref<Transform>& poolParent, const Ref<Transform>& container);

    Ref<ScreenHolder> ShowHolder(int index) override;
    void HideHolder(const Ref<ScreenHolder>& holder) override { holderPool.Release(holder); }
    /// Leaves out the holder that is being shown.
    void Dispose() override { holderPool.Dispose(); }

private:
    Ref<ScreenHolder> OnCreate() override;
    void OnGet(const Ref<ScreenHolder>&) override {}
    void OnRelease(const Ref<ScreenHolder>& holder) override { screenCollection->Unload(holder->Screen()); }
    void OnDispose(const Ref<ScreenHolder>& holder) override { screenCollection->Dispose(holder->Screen()); }

    Ref<ScreenHolder> holderPreset;
    Ref<IScrollCollectionService> screenCollection;
    SceneObjectPool<ScreenHolder> holderPool;
};

}  // namespace Tavo::ToolKit
