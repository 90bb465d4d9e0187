#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/function_ref.h"

namespace Tavo {

enum class LogType { Error, Assert, Warning, Log, Exception };

/// Where the engine's log goes. It is called on the thread that logs.
class ILogHandler {
public:
    virtual ~ILogHandler() = default;
    virtual void Write(LogType type, std::string_view message) = 0;
    virtual void WriteException(const std::exception& exception) = 0;
};

/// The engine's log. Any thread may use it.
namespace EngineLog {

void Write(LogType type, std::string_view message);
inline void Info(std::string_view message) { Write(LogType::Log, message); }
inline void Warning(std::string_view message) { Write(LogType::Warning, message); }
inline void Error(std::string_view message) { Write(LogType::Error, message); }
void Exception(const std::exception& exception);

/// The first handler prints to the standard error stream and tells the listeners.
std::shared_ptr<ILogHandler> Handler();
void SetHandler(std::shared_ptr<ILogHandler> handler);

/// Hears every message that reaches the first handler, on the thread that logged it.
using Listener = std::function<void(LogType type, std::string_view message)>;
int AddListener(Listener listener);
void RemoveListener(int id);

/// The calling thread's stack, a line for each frame.
std::string StackTrace();

}  // namespace EngineLog

/// The exception's type and message.
std::string ExceptionText(const std::exception& exception);

/// Runs a callback of the app. What it throws is logged and goes no further; the answer says whether it ran through.
bool Guarded(FunctionRef<void()> callback);

}  // namespace Tavo
