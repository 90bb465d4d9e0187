/*
 * Splits each log message into lines and keeps them in a store whose mutex lets threads add while
 * another reads.
 */
#include "engine/debug/log_history.h"

#include <mutex>

#include "engine/core/strings.h"

namespace Tavo {

struct LogHistory::Store {
    void Add(LogType type, std::string_view message) {
        const std::scoped_lock lock(mutex);
        for (const std::string_view line : Strings::Split(Strings::Trim(message), '\n')) {
            // At `Capacity` the oldest line makes room for the new one.
            if (lines.size() == Capacity) lines.pop_front();
            lines.push_back({type, std::string(line)});
        }
    }

    std::mutex mutex;
    std::deque<Line> lines;
};

LogHistory::LogHistory()
    : store(std::make_shared<Store>()), listener(EngineLog::AddListener(std::bind_front(&Store::Add, store))) {}

LogHistory::~LogHistory() { EngineLog::RemoveListener(listener); }

void LogHistory::Read(FunctionRef<void(const std::deque<Line>&)> visit) const {
    // Held for the whole visit, so a visitor that logs would reach `Add` and lock the same mutex
    // twice.
    const std::scoped_lock lock(store->mutex);
    visit(store->lines);
}

}  // namespace Tavo
