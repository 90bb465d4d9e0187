#include "app_flow/register.h"

#include "fireworks/register.h"

namespace Tavo::Plimsy {

void RegisterAppFlow() { RegisterFireworks(); }

}  // namespace Tavo::Plimsy
