/*
 * Makes the text spacing component known to the type registry.
 */
#include "services/text/register.h"

#include "services/text/asian_languages_text.h"

namespace Tavo::ToolKit {

void RegisterTextSpacing() { RegisterTypes<AsianLanguagesText>(); }

}  // namespace Tavo::ToolKit
