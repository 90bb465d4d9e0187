/*
 * Builds the two events of the privacy text, its opening and its acceptance; both share one key
 * and differ only in the value of their action parameter.
 */
#pragma once

#include "app_flow/analytics/analytics_manager.h"
#include "app_flow/analytics/composed_event.h"
#include "app_flow/common/toolkit.h"
#include "services/keys/analytics_key.h"

namespace Tavo::Plimsy {

/// The events of the privacy text.
class PrivacyAnalytics : public IGameAnalytics {
public:
    ComposedEvent OpenEvent() const { return {keyPrivacyBanner.ToString(), {{"action", "open"}}}; }
    ComposedEvent AgreeEvent() const { return {keyPrivacyBanner.ToString(), {{"action", "agree"}}}; }

    const VrkAnalyticsKey keyPrivacyBanner{"pu", "terms"};
};

}  // namespace Tavo::Plimsy
