/*
 * Tells the container how to make the settings records and the objects built on them. The project
 * record comes first, because the names of the app and scene records contain its store; the
 * factories of those two resolve it before loading. The binding calls return the same object, so
 * they can be chained in one statement.
 */
#include "services/settings/app_settings_inject.h"

#include "engine/inject/container.h"
#include "services/settings/app_settings.h"
#include "services/settings/config_asset_creator.h"
#include "services/settings/scene_settings.h"

namespace Tavo::ToolKit {
namespace {

/// Ahead of the other eager services, which may reach the records through `Instance`, whichever was bound first.
constexpr int SettingsOrder = -10;

}  // namespace

AppSettingsInject& AppSettingsInject::BindPrjSettings() {
    container.Bind<PrjSettings>().Eager().ExecutionOrder(SettingsOrder).FromFactory([](Container&) {
        using namespace ConfigAssetCreator;
        PrjSettings::Install(CreateFromResources<PrjSettings>(SettingsFolder, "PrjSettings"));
        return PrjSettings::Instance();
    });
    container.Bind<BrandHolder>().As<IBrandHolder>();
    return *this;
}

AppSettingsInject& AppSettingsInject::BindAppSettings() {
    container.Bind<AppSettings>().Eager().ExecutionOrder(SettingsOrder).FromFactory([](Container& from) {
        // Both eager records share one order, so it is this `Resolve` that puts the project record
        // first.
        return AppSettingsFactory(from.Resolve<PrjSettings>()).Create();
    });
    return *this;
}

AppSettingsInject& AppSettingsInject::BindAppScene() {
    container.Bind<SceneSettings>().FromFactory([](Container& from) {
        from.TryResolve<PrjSettings>();  // Its store is part of the record's name.
        return SceneSettings::GetSceneSettings();
    });
    container.Bind<AppSceneManager>().FromFactory([](Container& from) {
        auto manager = New<AppSceneManager>();
        // The manager reads its scene indices from the record, so it gets one before anyone can
        // call it.
        manager->Init(from.Resolve<SceneSettings>());
        return manager;
    });
    return *this;
}

}  // namespace Tavo::ToolKit
