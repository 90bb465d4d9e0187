#pragma once

#include "interaction/data/log_factory_contract.h"
#include "services/logging/log.h"

namespace Tavo::ToolKit {

/// Hands out the toolkit's loggers.
class PlainLogFactory : public ILogFactory {
public:
    ILog& Create(const std::type_info& source) override { return LogFactory::Create(source); }
};

}  // namespace Tavo::ToolKit
