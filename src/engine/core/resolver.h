#pragma once

#include <typeinfo>

#include "engine/core/ref.h"

namespace Tavo {

/// Hands out services by contract; what a described type knows of the container.
class IResolver {
public:
    /// Throws when the contract is not bound.
    template <class Contract>
    Ref<Contract> Resolve() {
        const Ref<void> instance = ResolveContract(typeid(Contract));
        return Ref<Contract>(instance, static_cast<Contract*>(instance.Get()));
    }

protected:
    ~IResolver() = default;
    virtual Ref<void> ResolveContract(const std::type_info& contract) = 0;
};

/// Stands for an argument of a constructor or injection method, and turns into whichever `Ref` that asks for.
struct Dependency {
    IResolver& resolver;

    template <class Contract>
    operator Ref<Contract>() const {
        return resolver.Resolve<Contract>();
    }
};

}  // namespace Tavo
