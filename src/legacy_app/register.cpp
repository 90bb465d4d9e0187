#include "legacy_app/register.h"

#include "app_flow/register.h"

namespace Tavo::Plimsy {

void RegisterLegacyApp() { RegisterAppFlow(); }

}  // namespace Tavo::Plimsy
