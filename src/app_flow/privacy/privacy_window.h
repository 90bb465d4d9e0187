#pragma once

#include "app_flow/keys/prefs_names.h"
#include "app_flow/privacy/privacy_analytics.h"
#include "interaction/windows/base_view.h"

namespace Tavo::ToolKit {
class UIButton;
}

namespace Tavo::Plimsy {

/// Shows the privacy text until it has been accepted once; after that it closes as soon as it is opened.
class PrivacyWindow : public BaseView {
public:
    static constexpr const char* PrivacyBannerPassKey = PrefsNames::PrivacyBannerPass;

    static void Describe(Type<PrivacyWindow>& type);

    /// Closing is accepting.
    void Close() override;

private:
    void InternalInitialize() override;
    void InternalDispose() override;

    Ref<UIButton> closeButton;
    PrivacyAnalytics analytics;
};

}  // namespace Tavo::Plimsy
