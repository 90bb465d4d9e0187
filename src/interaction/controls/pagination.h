#pragma once

#include <functional>
#include <vector>

#include "engine/inject/container.h"
#include "engine/ui/controls/selectable.h"

namespace Tavo::ToolKit {

/// A change of the selected dot.
struct PaginationChangedEventArgs {
    int From = 0;
    int To = 0;
};

/// One dot of a row of page dots.
class IPaginationItem : public IDisposable {
public:
    virtual Transform& GetTransform() = 0;
    virtual bool IsOn() const = 0;
    virtual void SetIsOn(bool value) = 0;

    /// The user asks for this dot.
    Event<IPaginationItem&> Selected;
};

/// A row of page dots, of which one is on.
class IPaginationBehaviour {
public:
    using ItemFactory = std::function<Ref<IPaginationItem>(int index)>;

    virtual ~IPaginationBehaviour() = default;

    virtual int ActiveIndex() const = 0;
    /// Makes the dots, and switches the first on.
    virtual void Initialize(ItemFactory createItem, int count) = 0;
    /// Both ignore an index out of range, and the active one.
    virtual void ActivateItem(int index) = 0;
    virtual void ActivateItemWithoutNotify(int index) = 0;

    /// Raised while `ActiveIndex` is still the old one.
    Event<const PaginationChangedEventArgs&> PaginationChanged;
};

/// Keeps page dots under a container, and lets a tap select one.
class PaginationBehaviour : public Component, public IPaginationBehaviour {
public:
    static void Describe(Type<PaginationBehaviour>& type);

    int ActiveIndex() const override { return selectedItemIndex; }
    void Initialize(ItemFactory createItem, int count) override;
    void ActivateItem(int index) override { OnItemClicked(index, true); }
    void ActivateItemWithoutNotify(int index) override { OnItemClicked(index, false); }
    /// Selects a dot, telling `PaginationChanged` only with `notify`; ignores the index as `ActivateItem` does.
    void OnItemClicked(int index, bool notify);

private:
    void WhenDestroyed() override;

    Ref<Transform> itemsContainer;
    ItemFactory createItem;

    std::vector<Ref<IPaginationItem>> items;
    int selectedItemIndex = 0;
    /// The dot that is on, which is ahead of the selection while `PaginationChanged` is told.
    int litItemIndex = 0;
    int changeCount = 0;
};

/// A page dot: a toggle that a tap does not switch, but that asks to be selected.
class PaginationToggle : public Toggle, public IPaginationItem {
public:
    Transform& GetTransform() override { return transform(); }
    bool IsOn() const override { return Toggle::IsOn(); }
    void SetIsOn(bool value) override { Toggle::SetIsOn(value); }
    void Dispose() override { Destroy(sceneObject()); }

    void WhenClicked(const PointerEvent& event) override;
};

}  // namespace Tavo::ToolKit
