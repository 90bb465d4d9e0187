#pragma once

#include "interaction/data/log_factory_contract.h"
#include "services/logging/log.h"

namespace Tavo::Plimsy::Infrastructure::ToolkitWrappers::Logger {

/// Hands the toolkit's loggers, without a tag, to the services of the container.
class LogFactory : public ToolKit::ILogFactory {
public:
    ToolKit::ILog& Create(const std::type_info& source) override { return ToolKit::LogFactory::Create(source); }
};

}  // namespace Tavo::Plimsy::Infrastructure::ToolkitWrappers::Logger
