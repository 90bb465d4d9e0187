#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/ui/ui_element.h"

namespace Tavo {
class RichText;
}

namespace Tavo::ToolKit {

/// Outlines the world text of its object when it starts, and again after every change of language.
class RichTextSetOutline : public Component {
public:
    static void Describe(Type<RichTextSetOutline>& type);

private:
    void WhenStarted() override;
    void EachFrameLate() override;
    void SetOutline();

    Color color = Colors::Magenta;
    float size = 0;
    bool languageChanged = false;
};

/// Takes the extra line spacing off the world text of its object when that is created in an Asian language.
class ChangeLineSpacingOnRichText : public Component {
private:
    void WhenCreated() override;
};

/// Keeps its rectangle as high as a text needs, and as wide as its anchors.
class SetPreferedSizeForText : public UiElement {
public:
    static void Describe(Type<SetPreferedSizeForText>& type);

private:
    void EachFrame() override;

    Ref<RichText> text;
    float offset = 0;
};

/// The terms that a tool may offer to choose from.
namespace TermsDropdownProvider {
inline constexpr std::string_view AllTermsKey = "@TermsDropdownProvider.GetAllTerms()";
std::vector<std::string> GetAllTerms();
}  // namespace TermsDropdownProvider

/// Gives the localised text of its object the platform's own term when it starts.
class PlatformTermSwitching : public Component {
public:
    static void Describe(Type<PlatformTermSwitching>& type);
    static std::vector<std::string> GetAllTerms() { return TermsDropdownProvider::GetAllTerms(); }

private:
    void WhenStarted() override;

    std::string termForAndroid;
    std::string termForiOs;
};

}  // namespace Tavo::ToolKit
