#pragma once

#include "engine/core/event.h"

namespace Tavo {
class Component;
}  // namespace Tavo

namespace Tavo::Plimsy {

/// A job that its owner ticks once a frame.
class IUpdate {
public:
    virtual ~IUpdate() = default;
    virtual void Update() = 0;
};

/// An event of the show; its handlers are told the sender.
using ShowEvent = Event<const Component&>;

}  // namespace Tavo::Plimsy
