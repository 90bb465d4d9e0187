#pragma once

#include <concepts>
#include <vector>

#include "engine/core/type_name.h"
#include "engine/ui/rect_transform.h"

namespace Tavo::ToolKit {

/// Marks what a pool can hold.
class IPoolingObject {
public:
    virtual ~IPoolingObject() = default;
};

/// A poolable object with a place in the scene.
class IPoolingSceneObject : public IPoolingObject {
public:
    virtual Transform& GetTransform() = 0;
};

/// Makes, prepares and ends the objects of a pool.
template <class T>
class IPoolListener {
public:
    virtual ~IPoolListener() = default;

    virtual Ref<T> OnCreate() = 0;
    /// Only for an object that is handed out again.
    virtual void OnGet(const Ref<T>& object) = 0;
    virtual void OnRelease(const Ref<T>& object) = 0;
    virtual void OnDispose(const Ref<T>& object) = 0;
};

/// Keeps released objects for reuse.
template <std::derived_from<IPoolingObject> T>
class IObjectPool {
public:
    virtual ~IObjectPool() = default;

    virtual Ref<T> Get() = 0;
    virtual void Release(const Ref<T>& object) = 0;
    /// Drops the idle objects; those that are handed out stay as they are.
    virtual void Dispose() = 0;
};

/// Hands out the object released last, or a new one. The listener, usually its owner, must outlive it.
template <std::derived_from<IPoolingObject> T>
class ObjectPool : public IObjectPool<T> {
public:
    explicit ObjectPool(IPoolListener<T>& poolListener) : listener(poolListener) {}

    Ref<T> Get() override {
        if (stack.empty()) return listener.OnCreate();
        Ref<T> object = Pop();
        listener.OnGet(object);
        return object;
    }

    void Release(const Ref<T>& object) override {
        stack.push_back(object);
        listener.OnRelease(object);
    }

    void Dispose() override {
        while (!stack.empty()) listener.OnDispose(Pop());
    }

private:
    Ref<T> Pop() {
        Ref<T> top = std::move(stack.back());
        stack.pop_back();
        return top;
    }

    IPoolListener<T>& listener;
    std::vector<Ref<T>> stack;
};

/// A pool that parks its idle objects, inactive, under a container of its own. The container stays when the pool goes.
template <std::derived_from<IPoolingSceneObject> T>
class SceneObjectPool : public ObjectPool<T> {
public:
    static constexpr const char* PoolContainerName = "PoolContainer";

    explicit SceneObjectPool(IPoolListener<T>& poolListener, const Ref<Transform>& poolParent = nullptr,
                             Ref<Transform> activeParent = nullptr)
        : ObjectPool<T>(poolListener), activeContainer(std::move(activeParent)) {
        const auto container = SceneObject::Create(ShortTypeName(typeid(T)) + ":" + PoolContainerName, poolParent);
        container->template AddComponent<RectTransform>();
        container->SetActive(false);
        poolContainer = container->transform();
    }

    Ref<T> Get() override {
        Ref<T> object = ObjectPool<T>::Get();
        object->GetTransform().SetParent(activeContainer, Keep::LocalPose);
        object->GetTransform().sceneObject().SetActive(true);
        return object;
    }

    void Release(const Ref<T>& object) override {
        object->GetTransform().sceneObject().SetActive(false);
        object->GetTransform().SetParent(poolContainer, Keep::LocalPose);
        ObjectPool<T>::Release(object);
    }

private:
    Ref<Transform> poolContainer;
    Ref<Transform> activeContainer;
};

}  // namespace Tavo::ToolKit
