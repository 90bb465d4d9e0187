#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tavo::ToolKit {

/// Several failures reported as one.
class AggregateException : public std::runtime_error {
public:
    AggregateException(const std::string& message, std::vector<std::exception_ptr> inner)
        : runtime_error(message), innerExceptions(std::move(inner)) {}

    std::vector<std::exception_ptr> innerExceptions;
};

/// Exceptions as text.
namespace ExceptionExtension {

/// The exception and then, depth first, those nested or aggregated in it. They live as long as it does.
std::vector<const std::exception*> GetAllExceptions(const std::exception& exception);

/// For each of them with a message: the message and, indented beneath it, its stack trace, of which a C++ exception
/// carries none.
std::string ToFormattedString(const std::exception& exception);
inline std::string ToLogString(const std::exception& exception) { return ToFormattedString(exception); }

}  // namespace ExceptionExtension
}  // namespace Tavo::ToolKit
