#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/core/engine_log.h"

namespace Tavo {

/// Keeps the latest lines of the engine's log, from whatever thread, for as long as it lives.
class LogHistory {
public:
    static constexpr size_t Capacity = 1000;

    /// One line of a message.
    struct Line {
        LogType type;
        std::string text;
    };

    LogHistory();
    LogHistory(const LogHistory&) = delete;
    LogHistory& operator=(const LogHistory&) = delete;
    ~LogHistory();

    /// Oldest first. The visitor must not log.
    void Read(FunctionRef<void(const std::deque<Line>&)> visit) const;

private:
    struct Store;

    /// Shared with the listener, which another thread may still be running when the history goes.
    std::shared_ptr<Store> store;
    int listener;
};

}  // namespace Tavo
