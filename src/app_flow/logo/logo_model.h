#pragma once

#include <string>

#include "app_flow/common/toolkit.h"
#include "engine/assets/asset.h"
#include "interaction/data/data_contracts.h"

namespace Tavo::Plimsy {

class GameInputSystem;
class IAnalyticsManager;
class LogoAnalytics;
class LogoModuleController;

/// The logo's scene and templates.
class LogoModuleDataHolder : public DataAsset, public IStaticData {
public:
    static void Describe(Type<LogoModuleDataHolder>& type);

    bool loadFromLogoInEditor = false;
    std::string logoSceneName;
    /// Seconds before a tap may skip the logo.
    float delayForSkipLogo = 0;
    Ref<LogoModuleController> logoModule;
    Ref<GameInputSystem> gameInputSystem;
};

/// The same at run time. Nothing in it can be set remotely.
class LogoModuleEntity : public IEntity {
public:
    explicit LogoModuleEntity(const Ref<LogoModuleDataHolder>& holder);

    void UpdateRemote() override {}

    const bool LoadFromLogoInEditor;
    const std::string LogoSceneName;
    const float DelayForSkipLogo;
    const Ref<LogoModuleController> LogoModule;
    const Ref<Plimsy::GameInputSystem> GameInputSystem;
};

/// What the logo's controller needs of its model.
class ILogoModel {
public:
    virtual ~ILogoModel() = default;

    virtual float DelayForSkipLogo() const = 0;
    virtual void OnOpenLogo() = 0;
    virtual void OnCloseLogo() = 0;
};

/// The logo's data and its composer.
class LogoModel : public ILogoModel {
public:
    LogoModel(Ref<IStaticDataManager> staticDataManager, Ref<IAnalyticsManager> analyticsManager);

    const LogoModuleDataHolder& ModuleData() const { return *moduleData; }
    float DelayForSkipLogo() const override { return moduleData->delayForSkipLogo; }
    void OnOpenLogo() override;
    void OnCloseLogo() override;

private:
    Ref<LogoModuleDataHolder> moduleData;
    Ref<LogoAnalytics> logoAnalytics;
};

}  // namespace Tavo::Plimsy
