#pragma once

#include "app_flow/common/toolkit.h"
#include "engine/core/function_ref.h"
#include "engine/core/type.h"
#include "services/keys/analytics_key.h"

/// Reads records that the remote configuration holds as JSON text.
namespace Tavo::Plimsy::RemoteUtility {

/// Hands the key's JSON to `read`. False, with the reason logged, when there is none or reading it fails.
bool ReadJson(const AnalyticsKey& key, FunctionRef<void(const Json&)> read);

/// `value` changes only when the answer is true.
template <class T>
bool InitializeClass(const AnalyticsKey& key, T& value) {
    return ReadJson(key, [&](const Json& json) { value = FromJson<T>(json); });
}

}  // namespace Tavo::Plimsy::RemoteUtility
