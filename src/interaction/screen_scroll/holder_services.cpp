/*
 * Supplies the framed screens of a scroll control in two ways. One service builds a holder for
 * each index up front and then only switches it on and off, while the other draws holders from a
 * pool and gives them a new index at each showing. Both have the collection fill a screen when it
 * is shown and unload it when it is hidden.
 */
#include "interaction/screen_scroll/holder_services.h"

namespace Tavo::ToolKit {

HolderService::HolderService(Ref<ScreenHolder> preset, Ref<IScrollCollectionService> collection,
                             Ref<Transform> container, int count)
    : holderPreset(std::move(preset)), screenCollection(std::move(collection)), contentContainer(std::move(container)) {
    // Hiding passes each new screen to `Unload` before any `Initialize`, so the collection has to
    // accept that order. The qualified name makes the call non-virtual during construction.
    for (int index = 0; index < count; ++index) HolderService::HideHolder(CreateHolder(index));
}

Ref<ScreenHolder> HolderService::CreateHolder(int index) {
    const Ref<IPoolingSceneObject> screen = screenCollection->Create(index);
    const Ref<ScreenHolder> holder = Instantiate(holderPreset, contentContainer);
    holder->SetIndex(index);
    holder->Initialize(screen);
    holdersByIndex.Set(index, holder);
    return holder;
}

Ref<ScreenHolder> HolderService::ShowHolder(int index) {
    // An index outside the initial count gets its holder here, on first use.
    const Ref<ScreenHolder> holder = holdersByIndex.Contains(index) ? holdersByIndex.At(index) : CreateHolder(index);
    holder->sceneObject().SetActive(true);
    screenCollection->Initialize(index, holder->Screen());
    return holder;
}

void HolderService::HideHolder(const Ref<ScreenHolder>& holder) {
    holder->sceneObject().SetActive(false);
    screenCollection->Unload(holder->Screen());
}

void HolderService::Dispose() {
    for (const auto& [index, holder] : holdersByIndex) screenCollection->Dispose(holder->Screen());
}

PoolHolderService::PoolHolderService(Ref<ScreenHolder> preset, Ref<IScrollCollectionService> collection,
                                     const Ref<Transform>& poolParent, const Ref<Transform>& container)
    : holderPreset(std::move(preset)),
      screenCollection(std::move(collection)),
      holderPool(*this, poolParent, container) {}

Ref<ScreenHolder> PoolHolderService::ShowHolder(int index) {
    const Ref<ScreenHolder> holder = holderPool.Get();
    holder->transform().SetAsFirstSibling();
    holder->SetIndex(index);
    screenCollection->Initialize(index, holder->Screen());
    return holder;
}

Ref<ScreenHolder> PoolHolderService::OnCreate() {
    const Ref<ScreenHolder> holder = Instantiate(holderPreset);
    // Pooled screens are all created as index 0; the real index arrives in `ShowHolder`.
    holder->Initialize(screenCollection->Create(0));
    return holder;
}

}  // namespace Tavo::ToolKit
