#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/type.h"

namespace Tavo {

class Component;
class Scene;
class Transform;

/// Layers are numbered 0 to 31; a mask has one bit for each.
namespace Layers {
constexpr int Default = 0;
constexpr int IgnoredByCasts = 2;
constexpr int UI = 5;
constexpr int All = ~0;
constexpr int MaskOf(int layer) { return static_cast<int>(1u << (layer & 31)); }
constexpr bool InMask(int layer, int mask) { return (mask & MaskOf(layer)) != 0; }
}  // namespace Layers

/// A named node of a scene or template that carries a transform and further components.
///
/// Searches take any class or interface, also find its subclasses, and go depth first in order. They always look at
/// the object that they start from.
class SceneObject final : public Object {
public:
    static constexpr std::string_view Untagged = "Untagged";

    static void Describe(Type<SceneObject>& type);
    /// An active, empty object under `parent`, or at the root of the running scene.
    static Ref<SceneObject> Create(std::string name = "Object", const Ref<Transform>& parent = nullptr);
    ~SceneObject() override;

    Transform& transform() const { return *ownTransform; }
    Scene& GetScene() const;
    bool IsTemplate() const;

    bool ActiveSelf() const { return activeSelf; }
    /// Active with all its ancestors, in a running scene.
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    /// The components' callbacks run inside this call.
    void SetActive(bool active);

    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    int Layer() const { return layer; }
    void SetLayer(int value);

    /// Moves the object, which must be a root, to the scene that is never unloaded.
    void SurviveSceneLoads();

    /// On an active object, `WhenCreated` and `WhenEnabled` run inside this call.
    template <class T>
    Ref<T> AddComponent() {
        TypeOf<T>();
        auto component = std::make_unique<T>();
        Ref<T> added(component.get());
        Attach(std::move(component));
        return added;
    }
    Ref<Component> AddComponent(const TypeInfo& type);

    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> existing = GetComponent<T>();
        return existing ? existing : AddComponent<T>();
    }

    /// In the order of adding, the transform first. Not to be walked while callbacks run.
    std::span<const std::unique_ptr<Component>> Components() const { return components; }

    /// Where a search looks besides the object itself.
    enum class Reach { Self, ActiveChildren, AllChildren, ActiveParents, AllParents };
    /// Visits components until `visit` answers true, and tells whether it did. The visitor must change nothing.
    bool VisitComponents(Reach reach, FunctionRef<bool(Object&)> visit) const;

    template <class T>
    Ref<T> GetComponent() const {
        return First<T>(Reach::Self);
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return All<T>(Reach::Self);
    }
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        return First<T>(includeInactive ? Reach::AllChildren : Reach::ActiveChildren);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        return All<T>(includeInactive ? Reach::AllChildren : Reach::ActiveChildren);
    }
    template <class T>
    Ref<T> GetComponentInParent(bool includeInactive = false) const {
        return First<T>(includeInactive ? Reach::AllParents : Reach::ActiveParents);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInParent(bool includeInactive = false) const {
        return All<T>(includeInactive ? Reach::AllParents : Reach::ActiveParents);
    }
    Ref<Component> GetComponent(const TypeInfo& type) const;

    /// Calls the described method of that name on every component of an active object, also on disabled ones. Having no
    /// receiver is no error; the answer says whether there was one.
    bool SendMessage(std::string_view method, const Argument& argument = {});
    /// The same for the object and all its active descendants.
    bool BroadcastMessage(std::string_view method, const Argument& argument = {});

    Object* Select(ObjectFilter wanted) override;

private:
    friend class Component;
    friend class Scene;
    friend class Transform;
    using Owned = std::vector<std::unique_ptr<SceneObject>>;

    explicit SceneObject(std::string name);

    template <class T>
    Ref<T> First(Reach reach) const {
        Ref<T> found;
        VisitComponents(reach, [&](Object& component) {
            if (T* match = dynamic_cast<T*>(&component)) found = Ref<T>(Ref<Object>(component), match);
            return static_cast<bool>(found);
        });
        return found;
    }

    template <class T>
    std::vector<Ref<T>> All(Reach reach) const {
        std::vector<Ref<T>> found;
        VisitComponents(reach, [&](Object& component) {
            if (T* match = dynamic_cast<T*>(&component)) found.emplace_back(Ref<Object>(component), match);
            return false;
        });
        return found;
    }

    void Attach(std::unique_ptr<Component> component);
    void Release(Component& component);
    bool Send(Reach reach, std::string_view method, const Argument& argument);
    /// Calls `callback` on the created components within reach.
    void Notify(Reach reach, void (Component::*callback)());

    /// The list that owns this object: its parent's children or its scene's roots.
    Owned& Siblings() const;
    std::unique_ptr<SceneObject> Detach();
    /// Makes the object the last child of `newParent` or, without one, the last root of `newScene`.
    void MoveTo(SceneObject* newParent, Scene& newScene);
    void RefreshActivity();
    void PropagateActivity(std::vector<Component*>& affected);
    static void Synchronise(std::span<Component* const> affected);

    void TearDown() override;
    /// Destroys the trees together: all stay alive until the last callback has run.
    static void TearDownTrees(std::span<SceneObject* const> roots);
    void Condemn(std::vector<Component*>& unfinished);
    void ExpireTree();

    std::vector<std::unique_ptr<Component>> components;
    Transform* ownTransform = nullptr;
    Owned children;
    SceneObject* parent = nullptr;
    /// Kept up for roots only.
    Scene* scene = nullptr;
    std::string tag{Untagged};
    int layer = Layers::Default;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool condemned = false;
};

}  // namespace Tavo
