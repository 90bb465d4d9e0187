#pragma once

#include <memory>
#include <string>

#include "engine/core/ref.h"

namespace Tavo {

class Object;
class TypeInfo;

/// Bits that keep an object out of searches and sweeps.
namespace HideFlags {
constexpr int None = 0;
constexpr int HideInHierarchy = 1;
constexpr int DontSave = 52;
constexpr int DontUnloadUnused = 32;
constexpr int HideAndDontSave = 61;
}  // namespace HideFlags

/// Says whether an object is of a wanted kind.
using ObjectFilter = bool (*)(const Object&);

template <class T>
bool IsA(const Object& object) {
    return dynamic_cast<const T*>(&object) != nullptr;
}

/// Base of what the engine manages and can destroy: scene objects, components and assets.
class Object : public Tracked {
public:
    /// A component answers with its scene object's name.
    virtual const std::string& Name() const { return name; }
    virtual void SetName(std::string value) { name = std::move(value); }

    int InstanceId() const { return instanceId; }
    const TypeInfo& GetType() const;

    /// True from the call of `Destroy` without a delay, and while the object's last callbacks run.
    bool IsBeingDestroyed() const { return doomed; }

    /// What this object offers to someone who wants a given kind: itself, or a part (a scene object's component).
    virtual Object* Select(ObjectFilter wanted) { return wanted(*this) ? this : nullptr; }

    int hideFlags = HideFlags::None;

protected:
    Object();

    /// Ends the object. An override finishes by expiring it and handing its memory to `Lifetime::Bury`.
    virtual void TearDown();
    void MarkDoomed() { doomed = true; }

private:
    friend void Destroy(const Ref<Object>& object, float delay);
    friend void DestroyImmediately(const Ref<Object>& object);

    std::string name;
    mutable const TypeInfo* type = nullptr;
    int instanceId;
    bool doomed = false;
};

/// Destroys the object later in this frame, or after `delay` scaled seconds. Harmless twice, and for an unset
/// reference.
void Destroy(const Ref<Object>& object, float delay = 0);
/// Destroys the object inside this call. Its memory stays until the frame ends, so running methods may finish.
void DestroyImmediately(const Ref<Object>& object);

/// The host's side of destruction.
namespace Lifetime {
/// Destroys what is due, including what that destroys in turn.
void DestroyPending();
/// Keeps an expired object's memory until `FreeBuried`.
void Bury(std::unique_ptr<Tracked> object);
/// Expires what `New` made, whoever still refers to it, and buries it.
void EndShared(Tracked& shared);
/// Only to be called with none of the app's code on the stack.
void FreeBuried();
/// Forgets all delayed destructions.
void Reset();
}  // namespace Lifetime

}  // namespace Tavo
