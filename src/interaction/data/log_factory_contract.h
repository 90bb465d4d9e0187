#pragma once

#include <typeinfo>

namespace Tavo::ToolKit {

class ILog;

/// The app's source of loggers, for services that are handed theirs. Loggers are never destroyed.
class ILogFactory {
public:
    virtual ~ILogFactory() = default;

    template <class T>
    ILog& CreateFor() {
        return Create(typeid(T));
    }

    virtual ILog& Create(const std::type_info& source) = 0;
};

}  // namespace Tavo::ToolKit
