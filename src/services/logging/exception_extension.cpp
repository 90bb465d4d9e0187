/*
 * Gathers an exception with those nested in it and joins their messages into one text. Collect
 * goes depth first, so an outer exception stands before its inner ones, and these keep their
 * order.
 */
#include "services/logging/exception_extension.h"

#include <string_view>

#include "engine/core/strings.h"

namespace Tavo::ToolKit::ExceptionExtension {
namespace {

std::vector<std::exception_ptr> InnerExceptionsOf(const std::exception& exception) {
    if (const auto* aggregate = dynamic_cast<const AggregateException*>(&exception)) return aggregate->innerExceptions;
    // std::throw_with_nested throws a type derived from both the given exception and
    // std::nested_exception, which is why a cast across to the second finds the inner one.
    if (const auto* nesting = dynamic_cast<const std::nested_exception*>(&exception)) return {nesting->nested_ptr()};
    return {};
}

void Collect(const std::exception& exception, std::vector<const std::exception*>& all) {
    all.push_back(&exception);
    for (const std::exception_ptr& inner : InnerExceptionsOf(exception)) {
        try {
            // Rethrowing is the way to look inside an exception_ptr. A null one, left when nothing
            // was being handled, must not be rethrown.
            if (inner) std::rethrow_exception(inner);
        } catch (const std::exception& thrown) {
            Collect(thrown, all);
        } catch (...) {  // Not a standard exception, so it has nothing to tell.
        }
    }
}

}  // namespace

std::vector<const std::exception*> GetAllExceptions(const std::exception& exception) {
    std::vector<const std::exception*> all;
    Collect(exception, all);
    return all;
}

std::string ToFormattedString(const std::exception& exception) {
    std::string text;
    for (const std::exception* each : GetAllExceptions(exception)) {
        const std::string_view message = Strings::Trim(each->what());
        if (message.empty()) continue;
        // The messages "a" and "b" give "a\r\n\t\nb\r\n\t".
        if (!text.empty()) text += '\n';
        // The stack trace goes after the tab; a C++ exception carries none, so nothing follows it.
        text.append(message).append("\r\n\t");
    }
    return text;
}

}  // namespace Tavo::ToolKit::ExceptionExtension
