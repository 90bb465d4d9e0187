#pragma once

#include <string>

#include "engine/core/type.h"
#include "foundation/collections/serializable_dictionary.h"
#include "foundation/enums/toolkit_enums.h"

namespace Tavo::ToolKit {

using VornAppUILangAndBoolDictionary = SerializableDictionaryBase<VornAppUILang, bool>;

/// The languages, click sound and sleep timeout of the app's interface.
class UISettings {
public:
    static void Describe(Type<UISettings>& type);

    /// A table of languages with at least this many entries counts as complete.
    static constexpr int langCount = 19;
    static constexpr const char* DefaultClickName = "SingleClick";

    static std::string UriTexts() { return "UI/Texts/"; }
    static std::string UriTextures() { return "UI/Textures/"; }
    static std::string UriSounds() { return "UI/Sounds/"; }
    std::string UriClick() const { return UriSounds() + clickName; }

    bool IsMultiLang() const { return isMultiLang; }
    /// Switching it on makes English the default.
    void SetIsMultiLang(bool value);

    VornAppUILang DefaultLang() const { return defaultLang; }
    /// Refuses none and, with several languages, one that is not supported.
    void SetDefaultLang(VornAppUILang value);
    const std::string& DefaultLangStr();

    /// An incomplete table first gets the missing languages as unsupported, and English as supported.
    const VornAppUILangAndBoolDictionary& SupportedLang();
    /// Ignores a table that has not exactly `langCount` entries.
    void SetSupportedLang(VornAppUILangAndBoolDictionary value);

    const std::string& ClickName() const { return clickName; }
    void SetClickName(std::string value) { clickName = value.empty() ? DefaultClickName : std::move(value); }

    /// Seconds; -1 never sleeps, -2 leaves it to the system.
    int sleepTimeout = -2;

private:
    bool isMultiLang = true;
    VornAppUILang defaultLang = VornAppUILang::en;
    std::string defaultLangStr;
    VornAppUILangAndBoolDictionary supportedLang;
    std::string clickName = DefaultClickName;
};

}  // namespace Tavo::ToolKit
