#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/type.h"

namespace Tavo {

/// A call that content wires to an event: `{"target": "@Panel", "method": "SetActive", "argument": true}`.
struct WiredCall {
    static void Describe(Type<WiredCall>& type);

    /// Does nothing when the target is gone.
    void Make(const Argument& eventValue) const;

    /// A component; or a scene object, which stands for itself and all its components.
    Ref<Object> target;
    std::string method;
    /// Without either of these the method gets the event's own value.
    Json argument;
    Ref<Object> objectArgument;
};

/// An event of no or one value whose first listeners are set in content. `Clear` ends only the subscriptions from code.
template <class... Args>
class EventList : public Event<Args...> {
public:
    EventList() = default;
    /// A copy gets the wired calls, but no subscriptions.
    EventList(const EventList& other) : Event<Args...>(), calls(other.calls) {}
    EventList& operator=(const EventList& other) {
        calls = other.calls;
        return *this;
    }

    void operator()(Args... args) const {
        for (const WiredCall& call : calls) call.Make(Argument(args...));
        Event<Args...>::operator()(args...);
    }

    std::vector<WiredCall> calls;
};

template <class... Args>
struct Codec<EventList<Args...>> {
    using Calls = Codec<std::vector<WiredCall>>;

    static void Read(const Json& json, EventList<Args...>& list, ReadContext& context) {
        Calls::Read(json, list.calls, context);
    }
    static Json Write(const EventList<Args...>& list) { return Calls::Write(list.calls); }
    static void Remap(EventList<Args...>& list, Remapper remapper) { Calls::Remap(list.calls, remapper); }
};

}  // namespace Tavo
