/*
 * Hands the toolkit's enumerations to the reflection helpers in one call. The list is kept by
 * hand, so a new enumeration is registered here only once it is added.
 */
#include "foundation/enums/register.h"

#include "foundation/enums/country_code.h"
#include "foundation/enums/toolkit_enums.h"
#include "foundation/reflection/reflection_utils.h"

namespace Tavo::ToolKit {

void RegisterToolkitEnums() {
    ReflectionUtils::RegisterEnums<VornAppBrand, VornAppStore, VornAppPlatform, VornAppUILang, VornAppCountryCode,
                                   VornAppVideoAdsResult, VornAppFadingMode, VornAppAspectRatio, VornAppUIViewMode,
                                   VornAppUIViewEvent, VornAppReferalsSource>();
}

}  // namespace Tavo::ToolKit
