/*
 * Turns a requested contract into an instance. `offers` maps each contract to the bindings that
 * serve it, the last one winning, and `Provide` has `Make` create the shared instance on first
 * use; a contract unknown here goes to the parent. Components are published in their binding,
 * injected and then moved into a scene. A container is first bound, then started, ticked and
 * disposed, with initialisation in the first tick.
 */
#include "engine/inject/container.h"

#include <algorithm>
#include <ranges>

#include "engine/core/type_name.h"
#include "engine/scene/scene.h"

namespace Tavo {

Container::Container(Ref<Container> parentContainer, Scope objectScope)
    : parent(std::move(parentContainer)), scope(objectScope) {}

Container::~Container() = default;

Detail::Binding& Container::AddBinding(const std::type_info& type) {
    // Bindings are allocated singly, so the pointers that offers and binders keep stay good while
    // the vector grows.
    return *bindings.emplace_back(new Detail::Binding{.type = &type});
}

void Container::AddContract(const std::type_info& contract, Offer offer) {
    std::vector<Offer>& known = offers[contract];
    // `Binder` has already offered `T` as itself, so `Bind<T>().As<T>()` must not list the binding
    // twice. Only the latest offer is compared.
    if (known.empty() || known.back().binding != offer.binding) known.push_back(offer);
}

bool Container::HasContract(const std::type_info& contract) const {
    return contract == typeid(Container) || offers.contains(contract) || (parent && parent->HasContract(contract));
}

Ref<void> Container::ResolveContract(const std::type_info& contract) {
    if (contract == typeid(Container)) return Ref<Container>(this);
    // The offer is copied, since a factory is handed this container and could bind more, which may
    // move the vector's contents.
    if (const auto found = offers.find(contract); found != offers.end()) return Provide(Offer(found->second.back()));
    if (!parent) throw InjectionError(ShortTypeName(contract) + " is not bound");
    return parent->ResolveContract(contract);
}

std::vector<Ref<void>> Container::ResolveEvery(const std::type_info& contract) {
    const auto found = offers.find(contract);
    std::vector<Offer> ordered = found != offers.end() ? found->second : std::vector<Offer>();
    // Stable, so execution orders 0, -5, 0 give the second binding, then the first and the third.
    std::ranges::stable_sort(ordered, {}, [](const Offer& offer) { return offer.binding->executionOrder; });

    std::vector<Ref<void>> instances;
    for (const Offer& offer : ordered) Guarded([&] { instances.push_back(Provide(offer)); });
    return instances;
}

Ref<void> Container::Provide(const Offer& offer) {
    Detail::Binding& binding = *offer.binding;
    if (binding.perUser) {
        const Ref<void> fresh = binding.make(*this);
        // A base class can lie at another address within the object, so the handle keeps the
        // object but points at the contract's part.
        return {fresh, offer.toContract(fresh.Get())};
    }
    if (!binding.instance.Identity()) Make(binding);
    return {binding.instance, offer.toContract(binding.instance.Get())};
}

void Container::Make(Detail::Binding& binding) {
    const std::string name = ShortTypeName(*binding.type);
    // If the constructors of A and B need each other, the second request for A stops here, and
    // each level adds its name on the way out: "A: B: A needs itself".
    if (binding.beingMade) throw InjectionError(name + " needs itself");
    binding.beingMade = true;
    try {
        binding.instance = binding.make ? binding.make(*this) : nullptr;
        if (!binding.instance.Identity()) throw InjectionError("no instance could be made");
        made.push_back(&binding);
        if (binding.finish) binding.finish(binding.instance, *this);
    } catch (const std::exception& error) {
        binding.beingMade = false;
        // Cleared even when it was already published, so that a later request tries afresh instead
        // of getting a half-made instance.
        binding.instance = nullptr;
        throw InjectionError(name + ": " + error.what());
    }
    binding.beingMade = false;
}

void Container::InjectTree(SceneObject& root) {
    for (const Ref<Component>& component : root.GetComponentsInChildren<Component>(true)) {
        if (component) Inject(*component);
    }
}

Placement Container::Injecting(Placement placement) {
    placement.prepare = [this, next = std::move(placement.prepare)](SceneObject& copy) {
        InjectTree(copy);
        if (next) next(copy);
    };
    return placement;
}

Ref<Object> Container::MakeFromTemplate(const Ref<Object>& original, ObjectFilter wanted,
                                        FunctionRef<void(Object&)> publish) {
    Ref<Object> instance;
    const auto prepare = [&](SceneObject& copy) {
        copy.VisitComponents(SceneObject::Reach::AllChildren, [&](Object& component) {
            if (wanted(component)) instance = component;
            return static_cast<bool>(instance);
        });
        if (!instance) throw InjectionError("the template \"" + original->Name() + "\" lacks the component");
        // Published before injection, so a component in the copy that asks for this contract gets
        // this instance instead of the "needs itself" error.
        publish(*instance);
        Settle(copy);
    };
    Tavo::Instantiate(original, {.prepare = prepare});
    return instance;
}

Ref<Object> Container::MakeOnNewObject(const TypeInfo& type, const std::string& name,
                                       FunctionRef<void(Object&)> publish) {
    const Ref<SceneObject> object = Scene::Staging().CreateRoot(name);
    Ref<Component> component = object->AddComponent(type);
    publish(*component);
    try {
        Settle(*object);
    } catch (...) {
        // `Make` forgets the instance on failure, but the object itself would stay behind in the
        // staging scene.
        DestroyImmediately(object);
        throw;
    }
    return component;
}

void Container::Settle(SceneObject& object) {
    InjectTree(object);
    (scope == Scope::Project ? Scene::Persistent() : Scene::Running()).Adopt(object);
}

void Container::Start() {
    std::vector<Detail::Binding*> eager;
    for (const auto& binding : bindings) {
        if (binding->eager) eager.push_back(binding.get());
    }
    std::ranges::stable_sort(eager, {}, &Detail::Binding::executionOrder);
    for (Detail::Binding* binding : eager) {
        // An earlier eager instance may have needed this one and had it made already.
        if (!binding->instance.Identity()) Guarded([&] { Make(*binding); });
    }
}

void Container::Initialize() {
    initialized = true;
    for (const Ref<IInitializable>& service : ResolveAll<IInitializable>()) Guarded([&] { service->Initialize(); });
    // Resolved once, which also makes services that nobody has asked for yet. A tickable bound
    // later is not ticked.
    tickables = ResolveAll<ITickable>();
    disposables = ResolveAll<IDisposable>();
}

void Container::Tick() {
    if (!initialized) Initialize();
    for (const Ref<ITickable>& service : tickables) {
        if (service) Guarded([&] { service->Tick(); });
    }
}

void Container::Dispose() {
    if (!initialized) {
        // Ended before the first tick: what was made is disposed, and nothing is made for the purpose.
        std::erase_if(offers[typeid(IDisposable)], [](const Offer& offer) { return !offer.binding->instance; });
        disposables = ResolveAll<IDisposable>();
    }
    for (const Ref<IDisposable>& service : std::views::reverse(disposables)) {
        if (service) Guarded([&] { service->Dispose(); });
    }
    disposables.clear();
    tickables.clear();
    offers.clear();

    // Services may hold each other in a circle, so those that the container constructed are ended outright.
    for (Detail::Binding* binding : std::views::reverse(made)) {
        // `finish` is set only for what `ConstructWith` makes. Instances from factories, resources
        // or scene objects may have other owners and are just let go.
        if (binding->finish && binding->instance) Lifetime::EndShared(*binding->instance.Target());
    }
    made.clear();
    bindings.clear();
    parent = nullptr;
}

}  // namespace Tavo
