/*
 * Makes the text filters, their post-processors and the related components known to the engine's
 * type registry, in one call that lists them family by family. A new component of this module
 * needs an entry here as well as its own Describe, if it has fields to expose.
 */
#include "interaction/text/register.h"

#include "interaction/text/core_filters.h"
#include "interaction/text/game_filters.h"
#include "interaction/text/language_text.h"
#include "interaction/text/mesh_effects.h"
#include "interaction/text/text_warp.h"

namespace Tavo::ToolKit {

void RegisterTextFilters() {
    // Where the two families share a name, the short one means the first.
    RegisterTypes<RichTextPostProcessing, RichTextArabicNumbersFilter, RichTextFontSizeFilter, RichTextFontStyleFilter,
                  RichTextLangTextOverrideFilter, RichTextSpacingFilter, SetLineSapcingForLanguages,
                  RichTextFontCurveFilter>();
    // Keep this after the core family: RichTextPostProcessing and SetLineSapcingForLanguages occur
    // in both.
    RegisterTypes<Game::RichTextPostProcessing, Game::MinimumFontSizeFilter, Game::RemoveTagsFilter,
                  Game::TextOutlineFilter, Game::SetSceneObjectActiveWhenNotEmptyTextFilter,
                  Game::SetWrappingForLanguages, Game::SetBoldStyleForLanguages, Game::SetLineSpacing,
                  Game::OutlineSizeFilter, Game::TextColorFilter, Game::RTLAlignmentFilter,
                  Game::TextUpperCaseExceptEnglish, Game::SetEnglishForArabicFilter, Game::FontSizeFollowFilter,
                  Game::SetStyleForTextForLanguages, Game::SetLineSapcingForLanguages>();
    // Despite its prefix, RichTextSetOutline is a plain component, so it cannot be listed in a
    // post-processor.
    RegisterTypes<RichTextSetOutline, ChangeLineSpacingOnRichText, SetPreferedSizeForText, PlatformTermSwitching>();
    RegisterTypes<WarpText, SetVertexColor, MaterialAlphaChanger, ChangeShapeMesh>();
}

}  // namespace Tavo::ToolKit
