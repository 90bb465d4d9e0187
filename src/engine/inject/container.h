#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/core/resolver.h"
#include "engine/scene/instantiate.h"

namespace Tavo {

class Container;

/// Called once, before the first tick after the container was started. Bind with `As<IInitializable>()`.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

/// Called every frame, before the components' `EachFrame`. Bind with `As<ITickable>()`.
class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

/// Called when the container ends, in reverse order. Bind with `As<IDisposable>()`.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

/// A contract is not bound, cannot be made, or needs itself. The message names the types on the way.
class InjectionError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

namespace Detail {

/// How one shared instance is made, and the instance once it is.
struct Binding {
    const std::type_info* type;
    std::function<Ref<void>(Container&)> make;
    /// Runs when the instance can already be resolved, so injection methods may need each other.
    void (*finish)(const Ref<void>& instance, Container&) = nullptr;
    Ref<void> instance;
    int executionOrder = 0;
    bool eager = false;
    bool beingMade = false;
    /// Made anew for everyone who asks, and not kept.
    bool perUser = false;
};

/// For as long as it lives, names the type whose dependencies are being resolved.
class UserScope {
public:
    explicit UserScope(const std::type_info& user) : outer(std::exchange(current, &user)) {}
    UserScope(const UserScope&) = delete;
    ~UserScope() { current = outer; }

    static inline const std::type_info* current = &typeid(IResolver);

private:
    const std::type_info* outer;
};

constexpr size_t MaxDependencies = 24;

template <class T, size_t... Index>
Ref<T> ConstructWith([[maybe_unused]] IResolver& resolver, std::index_sequence<Index...>) {
    if constexpr (std::is_constructible_v<T, decltype(void(Index), Dependency{resolver})...>) {
        const UserScope user(typeid(T));
        return New<T>((void(Index), Dependency{resolver})...);
    } else if constexpr (sizeof...(Index) < MaxDependencies) {
        return ConstructWith<T>(resolver, std::make_index_sequence<sizeof...(Index) + 1>());
    } else {
        throw InjectionError(TypeOf<T>().Name() + " has no constructor that takes only references");
    }
}

template <class T, class Class, class... Services>
void CallWithServices(T& target, void (Class::*method)(Services...), [[maybe_unused]] IResolver& resolver) {
    (target.*method)(std::conditional_t<true, Dependency, Services>{resolver}...);
}

}  // namespace Detail

template <class T>
class Binder;

/// Holds services as single instances, made when first asked for. What it lacks it asks its parent for.
///
/// A service names what it needs as `Ref` parameters of its one constructor, or of a public method `Construct`. A
/// component names its injection method in its description (`Type::Inject`). `Ref<Container>` can be asked for too.
class Container final : public Tracked, public IResolver {
public:
    /// Objects that the container makes for its bindings last as long as `scope`.
    enum class Scope { Project, Scene };

    explicit Container(Ref<Container> parentContainer = nullptr, Scope objectScope = Scope::Scene);
    ~Container() override;

    /// Binds `T` as itself: `container.Bind<GuiManager>().As<IGuiManager>()`. A later binding of a contract wins.
    template <class T>
    Binder<T> Bind() {
        return Binder<T>(*this, AddBinding(typeid(T)));
    }

    template <class Contract>
    bool HasBinding() const {
        return HasContract(typeid(Contract));
    }
    template <class Contract>
    Ref<Contract> TryResolve() {
        return HasBinding<Contract>() ? Resolve<Contract>() : nullptr;
    }
    /// Everything bound as `Contract` in this container, by execution order and then order of binding.
    template <class Contract>
    std::vector<Ref<Contract>> ResolveAll() {
        std::vector<Ref<Contract>> all;
        for (const Ref<void>& each : ResolveEvery(typeid(Contract)))
            all.emplace_back(each, static_cast<Contract*>(each.Get()));
        return all;
    }

    /// A new, injected `T` that is not bound.
    template <class T>
    Ref<T> Create() {
        Ref<T> made = Detail::ConstructWith<T>(*this, std::index_sequence<>());
        Inject(*made);
        return made;
    }

    /// Calls the injection method of a component or plain object.
    template <class T>
    void Inject(T& target) {
        const Detail::UserScope user(typeid(target));
        if constexpr (std::is_base_of_v<Component, T>) {
            target.GetType().Inject(InstanceOf(target), *this);
        } else if constexpr (requires { &T::Construct; }) {
            Detail::CallWithServices(target, &T::Construct, *this);
        }
    }
    /// Injects every component on and below the object, also inactive ones.
    void InjectTree(SceneObject& root);

    /// `Instantiate`, with the copy injected before its first callback.
    template <class T>
    Ref<T> Instantiate(const Ref<T>& original, Placement placement = {}) {
        return Tavo::Instantiate(original, Injecting(std::move(placement)));
    }
    template <class T>
    Ref<T> Instantiate(const Ref<T>& original, const Ref<Transform>& parentTransform) {
        return Instantiate(original, Placement{.parent = parentTransform});
    }

    /// Ends the installing: makes the eager instances, by execution order.
    void Start();
    /// The first tick also initialises.
    void Tick();
    /// Disposes, and lets go of all instances, the latest first.
    void Dispose();

private:
    template <class T>
    friend class Binder;

    struct Offer {
        Detail::Binding* binding;
        void* (*toContract)(void*);
    };

    Detail::Binding& AddBinding(const std::type_info& type);
    void AddContract(const std::type_info& contract, Offer offer);
    bool HasContract(const std::type_info& contract) const;
    Ref<void> ResolveContract(const std::type_info& contract) override;
    std::vector<Ref<void>> ResolveEvery(const std::type_info& contract);
    Ref<void> Provide(const Offer& offer);
    void Make(Detail::Binding& binding);
    void Initialize();

    Placement Injecting(Placement placement);
    /// The component that `wanted` selects on a new instance of the template, published before its first callback.
    Ref<Object> MakeFromTemplate(const Ref<Object>& original, ObjectFilter wanted, FunctionRef<void(Object&)> publish);
    Ref<Object> MakeOnNewObject(const TypeInfo& type, const std::string& name, FunctionRef<void(Object&)> publish);
    void Settle(SceneObject& object);

    Ref<Container> parent;
    Scope scope;
    std::vector<std::unique_ptr<Detail::Binding>> bindings;
    std::unordered_map<std::type_index, std::vector<Offer>> offers;
    std::vector<Detail::Binding*> made;
    std::vector<Ref<ITickable>> tickables;
    std::vector<Ref<IDisposable>> disposables;
    bool initialized = false;
};

/// Says under which contracts, how and when a bound instance is made. Left alone, it is constructed on first use.
template <class T>
class Binder {
public:
    Binder(Container& owner, Detail::Binding& target) : container(owner), binding(target) {
        As<T>();
        if constexpr (std::is_base_of_v<Component, T>) {
            if constexpr (std::is_default_constructible_v<T>) OnNewObject(TypeOf<T>().Name());
        } else if constexpr (!std::is_abstract_v<T>) {
            binding.make = [](Container& from) { return Detail::ConstructWith<T>(from, std::index_sequence<>()); };
            binding.finish = [](const Ref<void>& instance, Container& from) {
                from.Inject(*static_cast<T*>(instance.Get()));
            };
        }
    }

    template <class... Contracts>
    Binder& As() {
        (container.AddContract(typeid(Contracts), {&binding, &Upcast<Contracts>}), ...);
        return *this;
    }

    /// Made as soon as the container has finished installing.
    Binder& Eager() {
        binding.eager = true;
        return *this;
    }

    /// Lower orders are made, initialised and ticked first; the default is 0.
    Binder& ExecutionOrder(int order) {
        binding.executionOrder = order;
        return *this;
    }

    Binder& FromFactory(std::function<Ref<T>(Container&)> factory) {
        binding.make = std::move(factory);
        binding.finish = nullptr;
        return *this;
    }

    /// Not a single instance: everyone who asks gets a new one, made for the asker's type.
    Binder& ForEachUser(std::function<Ref<T>(const std::type_info& user)> factory) {
        binding.perUser = true;
        return FromFactory([factory](Container&) { return factory(*Detail::UserScope::current); });
    }

    Binder& FromInstance(Ref<T> instance) {
        return FromFactory([instance](Container&) { return instance; });
    }

    Binder& FromResource(std::string path) {
        return FromFactory([path](Container&) { return Resources::Load<T>(path); });
    }

    /// The component of a new instance of the template that `original` is, or is a component of.
    Binder& FromTemplate(Ref<Object> original) {
        return FromFactory([original, &binding = binding](Container& from) {
            return from.MakeFromTemplate(original, &IsA<T>, Publisher{binding}).template As<T>();
        });
    }

    /// The component of a new object; what happens to a component that is left alone.
    Binder& OnNewObject(std::string name) {
        return FromFactory([name, &binding = binding](Container& from) {
            return from.MakeOnNewObject(TypeOf<T>(), name, Publisher{binding}).template As<T>();
        });
    }

private:
    struct Publisher {
        Detail::Binding& binding;
        void operator()(Object& component) const { binding.instance = Ref<Object>(component).As<T>(); }
    };

    template <class Contract>
    static void* Upcast(void* instance) {
        return static_cast<Contract*>(static_cast<T*>(instance));
    }

    Container& container;
    Detail::Binding& binding;
};

}  // namespace Tavo
