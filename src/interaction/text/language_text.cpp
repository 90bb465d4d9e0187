/*
 * Fits texts to the language and the platform: the outline, the line spacing, the height of a
 * rectangle and the term shown. The outline is set again after language changes and the height is
 * measured every frame, while the line spacing and the term are set once, at creation or at the
 * start.
 */
#include "interaction/text/language_text.h"

#include "engine/platform/localization.h"
#include "engine/render/material.h"
#include "engine/ui/rich_text.h"
#include "interaction/text/text_filter.h"
#include "services/app_state/app_state.h"
#include "services/logging/log.h"

namespace Tavo::ToolKit {

void RichTextSetOutline::Describe(Type<RichTextSetOutline>& type) {
    type.Field("color", &RichTextSetOutline::color).Field("size", &RichTextSetOutline::size);
}

void RichTextSetOutline::WhenStarted() {
    SetOutline();
    AppState::Instance()->AppLanguageChanged.Subscribe(this, [this](auto&&...) { languageChanged = true; });
}

void RichTextSetOutline::EachFrameLate() {
    // Reading the flag also clears it, so several language changes before this step lead to one
    // new outline.
    if (std::exchange(languageChanged, false)) SetOutline();
}

void RichTextSetOutline::SetOutline() {
    const ILog& log = LogFactory::CreateFor<RichTextSetOutline>();
    // With no text or no font material, a message is logged and nothing is changed.
    const Ref<WorldText> text = GetComponent<WorldText>();
    if (!text) return log.Info("richtext is null (V)(;:;)(V)");
    const Ref<Material> material = text->FontMaterial();
    if (!material) return log.Info("fontMaterial is null (V)(;:;)(V)");
    material->SetColor("_OutlineColor", color);
    material->SetFloat("_OutlineWidth", size);
    text->Refresh();
}

void ChangeLineSpacingOnRichText::WhenCreated() {
    // The language is read only here, so a later switch leaves the spacing as it is.
    if (IsAsian(AppState::Instance()->CurrentLang())) GetComponent<WorldText>()->Style().lineSpacing = 0;
}

void SetPreferedSizeForText::Describe(Type<SetPreferedSizeForText>& type) {
    type.Field("text", &SetPreferedSizeForText::text).Field("offset", &SetPreferedSizeForText::offset);
}

void SetPreferedSizeForText::EachFrame() {
    // A preferred height of 40 with an offset of 10 gives a height of 50.
    if (text) rectTransform().SetSizeDelta({0, text->PreferredHeight() + offset});
}

std::vector<std::string> TermsDropdownProvider::GetAllTerms() { return Localization::Terms(); }

void PlatformTermSwitching::Describe(Type<PlatformTermSwitching>& type) {
    type.Field("termForAndroid", &PlatformTermSwitching::termForAndroid)
        .Field("termForiOs", &PlatformTermSwitching::termForiOs);
}

void PlatformTermSwitching::WhenStarted() {
    // An empty term leaves the localised text with the one it has.
    if (!termForAndroid.empty()) GetComponent<LocalizedText>()->SetTerm(termForAndroid);
}

}  // namespace Tavo::ToolKit
