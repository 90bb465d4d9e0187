#pragma once

#include "engine/ui/rich_text.h"

namespace Tavo::ToolKit {

/// Gives a text more room in Chinese, Japanese and Korean, whenever content calls for it.
class AsianLanguagesText : public Component {
public:
    static void Describe(Type<AsianLanguagesText>& type);

    static constexpr float AsianSpacing = 4;
    static constexpr float DefaultLineSpacing = -8;
    static constexpr float DefaultCharacterSpacing = 0;

    void TryApplyAsianSpacing();
    static bool ShouldApplyAsianSpacing();
    void ApplySpacing(float lineSpacing, float characterSpacing);

private:
    Ref<RichText> text;
};

}  // namespace Tavo::ToolKit
