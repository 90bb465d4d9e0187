/*
 * Registers MarketingSettings, whose Describe names its fields, with the type system.
 */
#include "app_flow/keys/register.h"

#include "app_flow/keys/marketing_settings.h"
#include "engine/core/type.h"

namespace Tavo::Plimsy {

void RegisterKeys() { RegisterTypes<MarketingSettings>(); }

}  // namespace Tavo::Plimsy
