#include "engine/register.h"

namespace Tavo {

void RegisterEngine() {}

}  // namespace Tavo
