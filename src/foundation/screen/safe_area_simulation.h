#pragma once

#include "engine/assets/asset.h"
#include "engine/core/enum_info.h"

namespace Tavo::ToolKit {

/// The devices whose safe area can be named in the simulation settings.
enum class DeviceType { AndroidRelative = 0, IPhone11 = 1 };
TAVO_ENUM(DeviceType, AndroidRelative, IPhone11)

/// Settings that name a device whose safe area a designer wants to see.
class SafeAreaSimulationDataHolder : public DataAsset {
public:
    static void Describe(Type<SafeAreaSimulationDataHolder>& type) {
        type.Field("IsSimulate", &SafeAreaSimulationDataHolder::isSimulate)
            .Field("DeviceType", &SafeAreaSimulationDataHolder::deviceType);
    }

    SafeAreaSimulationDataHolder() { SetName("SafeAreaSimulationData"); }

    bool IsSimulate() const { return isSimulate; }
    ToolKit::DeviceType DeviceType() const { return deviceType; }

private:
    bool isSimulate = false;
    ToolKit::DeviceType deviceType = ToolKit::DeviceType::AndroidRelative;
};

}  // namespace Tavo::ToolKit
