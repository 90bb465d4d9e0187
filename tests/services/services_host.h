#pragma once

#include "engine/inject/contexts.h"
#include "engine/net/remote_config_service.h"
#include "services/app_state/app_state_inject.h"
#include "services/config/app_config_inject.h"
#include "services/remote_config/engine_remote_config.h"
#include "services/remote_config/remote_config.h"
#include "services/settings/app_settings_inject.h"
#include "support/loopback_server.h"
#include "support/test_host.h"

namespace Tavo::Testing {

/// The engine with the services bound as the app binds them, on the shipped settings.
class ServicesHost : public TestHost {
public:
    explicit ServicesHost(const TestOptions& options = {}) : TestHost(options) {
        Container& container = Contexts::Project();
        ToolKit::AppStateInjectExtension::DiAppState(container).BindAppState();
        ToolKit::AppConfigInjectExtension::DiAppConfig(container).BindAppConfig();
        ToolKit::AppSettingsInjectExtension::DiAppSettings(container)
            .BindAppScene()
            .BindAppSettings()
            .BindPrjSettings();
        container.Start();
    }

    /// Publishes the values on the server, starts remote configuration, and waits for all that this sets off.
    void ConfigureRemotely(LoopbackServer& server, const Json::Members& values) {
        server.Serve("/config", Json(values).Print());
        RemoteConfigService::SetAddress(server.Url("/config"));
        ToolKit::EngineRemoteConfigBootstrap::Configure();
        ToolKit::RemoteConfigBootstrap::Configure();
        FinishRequests(*this);
        Step();
        FinishRequests(*this);
    }
};

}  // namespace Tavo::Testing
