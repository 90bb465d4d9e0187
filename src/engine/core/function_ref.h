#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace Tavo {

template <class Signature>
class FunctionRef;

/// A callback parameter that neither owns nor allocates: it is valid only during the call that takes it.
template <class Result, class... Args>
class FunctionRef<Result(Args...)> {
public:
    template <class Callable>
        requires(std::is_invocable_r_v<Result, Callable&, Args...> &&
                 !std::is_same_v<std::remove_cvref_t<Callable>, FunctionRef>)
    FunctionRef(Callable&& target)
        : callable(std::addressof(target)), call([](const void* erased, Args... args) -> Result {
              auto& typed = *static_cast<std::remove_reference_t<Callable>*>(const_cast<void*>(erased));
              return static_cast<Result>(typed(std::forward<Args>(args)...));
          }) {}

    Result operator()(Args... args) const { return call(callable, std::forward<Args>(args)...); }

private:
    const void* callable;
    Result (*call)(const void*, Args...);
};

}  // namespace Tavo
