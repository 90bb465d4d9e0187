#pragma once

#include "app_flow/common/toolkit.h"
#include "engine/scene/component.h"

namespace Tavo::Plimsy {

class CorvinGalleryController;

/// A slot of the carousel. Leaving one end of the row, it comes back at the other with the next object of the stock.
class CorvinGalleryItem : public Component {
public:
    static void Describe(Type<CorvinGalleryItem>& type);

    /// The place in the stock of what the slot shows. Setting it wraps round, and takes that object.
    virtual int ItemIndex() const { return itemIndex; }
    virtual void SetItemIndex(int index);
    virtual Ref<SceneObject> Item() const { return item; }
    virtual void SetItem(const Ref<SceneObject>& content);

    virtual void Move(float distance);
    /// The slot was tapped while it rested in the centre.
    virtual void DoTouch() {}
    /// The slot has come to rest in the centre.
    virtual void DoInFocus() {}
    /// Its place along the row.
    virtual float getX() const { return transform().LocalPosition().x; }

    /// Half the size of the area that takes taps.
    Vector2 Extends() const { return extends * Vector2(transform().LocalScale()); }
    /// In slots from the centre.
    float RelativePos() const { return relativePos; }

protected:
    void WhenCreated() override;

    /// Before the slot's scale.
    Vector2 extends{1, 1};
    Ref<CorvinGalleryController> myController;

private:
    float relativePos = 0;
    int itemIndex = 0;
    Ref<SceneObject> item;
};

}  // namespace Tavo::Plimsy
