/*
 * Registers the language switchers with their shared base, and the platform link holder, as engine
 * types in a single call.
 */
#include "legacy_app/language/register.h"

#include "engine/core/type.h"
#include "legacy_app/language/lang_switchers.h"

namespace Tavo::ToolKit::Legacy {

void RegisterLegacyLanguage() {
    RegisterTypes<BaseLangSwitcher, TextureLangSwitcher, MeshLangSwitcher, RendererLangSwitcher, ObjectLangSwitcher,
                  PositionLangSwitcher, RichTextColorLangSwitcher, UriLabel>();
}

}  // namespace Tavo::ToolKit::Legacy
