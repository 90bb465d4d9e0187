#pragma once

#include <vector>

#include "engine/text/text_style.h"
#include "engine/ui/insets.h"
#include "engine/ui/ui_element.h"

namespace Tavo {

/// Tells the layout group above its object what size to give it. Without one, a child keeps the size it has.
class LayoutElement : public Component {
public:
    static void Describe(Type<LayoutElement>& type);

    /// A negative side is no wish.
    Vector2 preferredSize{-1};
    /// Its share of the spare room along the group; across the group, any share fills it.
    Vector2 flexibleSize{0};
    bool ignoreLayout = false;
};

/// Base of the components that place their active children. A child is moved only when its place changes, so that it
/// may be animated in between.
class LayoutGroup : public UiElement {
public:
    static void Describe(Type<LayoutGroup>& type);

    void Arrange();
    /// Arranges all groups until nested ones agree, as happens before every picture.
    static void ArrangeAll();

    Insets padding;
    Alignment alignment = Alignment::Center;
    /// Whether the group takes the size of what it holds.
    bool fitWidth = false;
    bool fitHeight = false;

protected:
    /// A child's wishes going in; coming out, its place, measured from the block's top left with y down.
    struct Item {
        Ref<RectTransform> child;
        Vector2 size{0};
        Vector2 flexible{0};
        Vector2 corner{0};

        bool operator==(const Item&) const = default;
    };

    void WhenEnabled() override;
    void WhenDisabled() override;

    /// Places the items in a block and answers its size. A side of `room` is 0 when the group fits itself to the block.
    virtual Vector2 Pack(std::vector<Item>& items, Vector2 room) const = 0;

    /// How far into spare room the alignment puts something.
    Vector2 Share() const { return {ShareFromLeft(alignment), ShareFromTop(alignment)}; }

private:
    void CollectItems();
    /// Whether anything moved.
    bool TryArrange();

    std::vector<Item> items;
    std::vector<Item> placed;
    Rect placedIn;
    ListSlot slot;
};

/// Base of the groups that put their children in one line.
class LineLayout : public LayoutGroup {
public:
    static void Describe(Type<LineLayout>& type);

    float spacing = 0;
    /// Gives every child the group's full breadth.
    bool fillAcross = false;

protected:
    explicit LineLayout(int axis) : along(axis) {}

private:
    Vector2 Pack(std::vector<Item>& items, Vector2 room) const override;

    int along;
};

/// Places its children from left to right.
class RowLayout : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}
};

/// Places its children from top to bottom.
class ColumnLayout : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) {}
};

/// Places its children in rows of equal cells.
class GridLayout : public LayoutGroup {
public:
    static void Describe(Type<GridLayout>& type);

    Vector2 cellSize{100};
    Vector2 spacing{0};
    /// 0 for as many as fit.
    int columns = 0;

private:
    Vector2 Pack(std::vector<Item>& items, Vector2 room) const override;
};

}  // namespace Tavo
