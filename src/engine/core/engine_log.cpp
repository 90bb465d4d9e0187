/*
 * Passes log messages and exceptions to one replaceable handler; the initial one prints to the
 * terminal and then calls the listeners. The handler, the listener table and the id counter share
 * one mutex. It is released before a handler or listener runs, so either may log or change
 * listeners without deadlock.
 */
#include "engine/core/engine_log.h"

#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <map>
#include <mutex>

#include "engine/core/terminal.h"
#include "engine/core/type_name.h"

namespace Tavo {
namespace {

class ConsoleHandler : public ILogHandler {
public:
    void Write(LogType type, std::string_view message) override;
    // Goes through Write, so listeners hear an exception as text of type Exception.
    void WriteException(const std::exception& exception) override {
        Write(LogType::Exception, ExceptionText(exception));
    }
};

struct LogState {
    std::mutex mutex;
    std::shared_ptr<ILogHandler> handler = std::make_shared<ConsoleHandler>();
    std::map<int, EngineLog::Listener> listeners;
    int lastListenerId = 0;
};

/// Never destroyed, so that logging works to the very end.
LogState& State() {
    static auto* state = new LogState;
    return *state;
}

void ConsoleHandler::Write(LogType type, std::string_view message) {
    Terminal::Print(type, message);
    std::unique_lock lock(State().mutex);
    // The copy lets listeners run unlocked; one removed meanwhile may still get this message.
    const auto listeners = State().listeners;
    lock.unlock();
    for (const auto& [id, listener] : listeners) listener(type, message);
}

}  // namespace

void EngineLog::Write(LogType type, std::string_view message) { Handler()->Write(type, message); }

void EngineLog::Exception(const std::exception& exception) { Handler()->WriteException(exception); }

// Returns a shared copy, which keeps a handler alive through its call even if SetHandler replaces
// it meanwhile.
std::shared_ptr<ILogHandler> EngineLog::Handler() {
    const std::lock_guard lock(State().mutex);
    return State().handler;
}

void EngineLog::SetHandler(std::shared_ptr<ILogHandler> handler) {
    const std::lock_guard lock(State().mutex);
    // After the swap the parameter holds the old handler, which it releases only once the lock is
    // gone, so its destructor may log.
    State().handler.swap(handler);
}

int EngineLog::AddListener(Listener listener) {
    const std::lock_guard lock(State().mutex);
    // Ids start at 1 and are not reused after removal.
    State().listeners[++State().lastListenerId] = std::move(listener);
    return State().lastListenerId;
}

void EngineLog::RemoveListener(int id) {
    const std::lock_guard lock(State().mutex);
    State().listeners.erase(id);
}

std::string EngineLog::StackTrace() {
    std::array<void*, 48> frames;
    const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
    // The lines share one allocation, so freeing the array frees them all.
    const std::unique_ptr<char*, decltype(&std::free)> lines(backtrace_symbols(frames.data(), count), &std::free);
    std::string trace;
    // Frame 0 is this function and is skipped. If no symbols could be allocated, the trace stays
    // empty.
    for (int i = 1; lines && i < count; ++i) trace.append(lines.get()[i]).push_back('\n');
    return trace;
}

std::string ExceptionText(const std::exception& exception) {
    return FullTypeName(typeid(exception)) + ": " + exception.what();
}

bool Guarded(FunctionRef<void()> callback) {
    try {
        callback();
        return true;
    } catch (const std::exception& exception) {
        EngineLog::Exception(exception);
        return false;
    }
}

}  // namespace Tavo
