#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace Tavo {

class Tracked;

/// Thrown when a reference that is unset, or whose target is gone, is followed.
class MissingObject : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

namespace Detail {

/// What references to one target share. It outlives the target for as long as any of them does.
struct Anchor {
    Tracked* target = nullptr;
    std::uint32_t holders = 0;
    std::uint32_t watchers = 0;
    bool alive = true;
    bool ownedByHolders = false;

    void LastHolderLeft();
    void FreeIfUnused();
};

}  // namespace Detail

/// Base of everything that a `Ref` can point to, and that can own subscriptions and routines.
class Tracked {
public:
    Tracked() : anchor(new Detail::Anchor{.target = this}) {}
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    bool IsAlive() const { return anchor->alive; }
    /// How many references point here.
    std::uint32_t HolderCount() const { return anchor->holders; }
    /// Makes all references test false. Answers whether they were the owners, a duty that passes to the caller. This is
    /// the engine's own means; the app calls `Destroy`.
    bool Expire();

private:
    friend class RefBase;
    friend class Watch;
    Detail::Anchor* anchor;
};

/// Knows whether a target has gone, without keeping it alive.
class Watch {
public:
    Watch(const Tracked* target = nullptr) : Watch(target ? target->anchor : nullptr) {}
    Watch(const Watch& other) : Watch(other.anchor) {}
    Watch& operator=(Watch other) noexcept {
        std::swap(anchor, other.anchor);
        return *this;
    }
    ~Watch() {
        if (anchor && --anchor->watchers == 0) anchor->FreeIfUnused();
    }

    /// False when nothing is watched.
    bool IsExpired() const { return anchor && !anchor->alive; }

private:
    explicit Watch(Detail::Anchor* watched) : anchor(watched) {
        if (anchor) ++anchor->watchers;
    }

    Detail::Anchor* anchor;
};

/// The part of `Ref` that does not depend on the target's type.
class RefBase {
public:
    explicit operator bool() const { return anchor && anchor->alive; }
    /// True when the reference was set and its target has gone since.
    bool IsExpired() const { return anchor && !anchor->alive; }
    /// The tracked object that the target is, or lives in; null when there is none.
    Tracked* Target() const { return *this ? anchor->target : nullptr; }
    /// Tells targets apart, and stays the same when the target goes.
    const void* Identity() const { return anchor; }

protected:
    RefBase() = default;
    explicit RefBase(const Tracked* target) : anchor(target ? target->anchor : nullptr) { Hold(); }
    RefBase(const RefBase& other) : anchor(other.anchor) { Hold(); }
    RefBase(RefBase&& other) noexcept : anchor(std::exchange(other.anchor, nullptr)) {}
    RefBase& operator=(RefBase other) noexcept {
        std::swap(anchor, other.anchor);
        return *this;
    }
    ~RefBase() {
        if (anchor && --anchor->holders == 0) anchor->LastHolderLeft();
    }

    void Swap(RefBase& other) noexcept { std::swap(anchor, other.anchor); }
    void TakeOwnership() { anchor->ownedByHolders = true; }
    [[noreturn]] void ThrowMissing() const;

private:
    void Hold() {
        if (anchor) ++anchor->holders;
    }

    Detail::Anchor* anchor = nullptr;
};

/// A checked reference: it tests false once its target is gone, and throws when followed then.
///
/// What `New` made (assets, services) belongs to its references and goes with the last one. Scene objects and
/// components belong to their scene, and references only watch them. `T` may be incomplete, or an interface that the
/// target implements. References are for the main thread only.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U* target) : RefBase(TrackedPart(target)), pointer(target) {}

    template <class U>
        requires(!std::is_base_of_v<RefBase, U> && std::is_convertible_v<U*, T*>)
    Ref(U& target) : Ref(&target) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : RefBase(other), pointer(other.Get()) {}

    /// Points at `part`, which lives exactly as long as the target of `whole`.
    Ref(const RefBase& whole, T* part) : RefBase(whole), pointer(part) {}

    Ref(const Ref&) = default;
    Ref(Ref&&) noexcept = default;
    Ref& operator=(Ref other) noexcept {
        Swap(other);
        pointer = other.pointer;
        return *this;
    }

    T* operator->() const {
        if (!*this) ThrowMissing();
        return pointer;
    }
    std::add_lvalue_reference_t<T> operator*() const { return *operator->(); }
    /// The target, or null. Never keep the pointer across frames.
    T* Get() const { return *this ? pointer : nullptr; }

    /// The same target as a `U`; unset when it is none.
    template <class U>
    Ref<U> As() const {
        U* cast = dynamic_cast<U*>(Get());
        return cast ? Ref<U>(*this, cast) : Ref<U>();
    }

    bool operator==(std::nullptr_t) const { return !*this; }
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Identity() == other.Identity();
    }
    template <class U>
    bool operator==(const U* other) const {
        return Target() == TrackedPart(other);
    }

    /// Makes the references the owners of `target`. `New` is the usual way.
    static Ref Adopt(T* target) {
        Ref owner(target);
        owner.TakeOwnership();
        return owner;
    }

private:
    template <class U>
    static const Tracked* TrackedPart(const U* target) {
        if constexpr (std::is_base_of_v<Tracked, U>) {
            return target;
        } else {
            static_assert(std::is_polymorphic_v<U>, "Derive the class from Tracked, or make it with New");
            const auto* tracked = dynamic_cast<const Tracked*>(target);
            if (target && !tracked) throw std::logic_error("A reference needs a target that derives from Tracked");
            return tracked;
        }
    }

    T* pointer = nullptr;
};

namespace Detail {

/// Gives a plain class an anchor.
template <class T>
struct Boxed final : Tracked {
    template <class... Args>
    explicit Boxed(Args&&... args) : value(std::forward<Args>(args)...) {}
    T value;
};

}  // namespace Detail

/// Makes a `T` of any class that lives until its last reference goes (or, for an engine object, until it is destroyed).
template <class T, class... Args>
Ref<T> New(Args&&... args) {
    if constexpr (std::is_base_of_v<Tracked, T>) {
        return Ref<T>::Adopt(new T(std::forward<Args>(args)...));
    } else {
        const auto box = New<Detail::Boxed<T>>(std::forward<Args>(args)...);
        return Ref<T>(box, &box->value);
    }
}

}  // namespace Tavo

template <class T>
struct std::hash<Tavo::Ref<T>> {
    std::size_t operator()(const Tavo::Ref<T>& ref) const noexcept { return std::hash<const void*>()(ref.Identity()); }
};
