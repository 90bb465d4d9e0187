#pragma once

#include "engine/ui/rich_text.h"
#include "foundation/singletons/global_singleton.h"

namespace Tavo::ToolKit::Legacy {

/// Where the older toolkit's diagnostics go, which is nowhere.
class Debug : public GlobalSingletonBehaviour<Debug> {
public:
    static void Describe(Type<Debug>& type);

    static void Log(const auto&... /*values*/) {}
    static void LogError(const auto&... /*values*/) {}

    Ref<RichText> TextUI;
    /// The instance's, from its first frame on.
    static inline Ref<RichText> SharedTextUI;

private:
    void WhenStarted() override;
};

/// The settings of a frame-rate display.
class VnFps : public Component {
public:
    static void Describe(Type<VnFps>& type);

    bool isShowFps = true;
    float updateInterval = 0.25f;
    int fontSize = 32;
    Color fontColor = Colors::Red;
};

}  // namespace Tavo::ToolKit::Legacy
