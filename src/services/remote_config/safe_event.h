#pragma once

#include "engine/core/event.h"
#include "services/logging/log.h"

namespace Tavo::ToolKit {

/// An event whose failing handlers are reported to its owner's logger and do not stop the others.
template <class... Args>
class SafeEvent : public Event<Args...> {
public:
    void SafeInvoke(const ILog& log, Args... args) const {
        this->ForEach([&](const void* handler) {
            try {
                (*static_cast<const typename Event<Args...>::Handler*>(handler))(args...);
            } catch (const std::exception& exception) {
                log.Error(exception);
            }
        });
    }
};

}  // namespace Tavo::ToolKit
