#pragma once

#include <string>
#include <string_view>

#include "app_flow/analytics/analytics_manager.h"
#include "app_flow/characters/category_type.h"

// The app sends nothing about a child anywhere: the composers know their events' keys, and every `Send` ends here.
namespace Tavo::Plimsy {

/// The text of the key of a screen's event.
std::string ScreenEventKey(std::string_view action);

/// How the category carousel reached a category.
enum class PaginationSwitchType { ClickTopScroll, ScrollTopScroll, ScrollBottomScroll };
TAVO_ENUM(PaginationSwitchType, ClickTopScroll, ScrollTopScroll, ScrollBottomScroll)

/// The gallery's events.
class GalleryAnalytics : public IGameAnalytics {
public:
    void SendPaginationEvent(PaginationSwitchType, CategoryType) const {}
    static std::string ToCamelCase(std::string text);

    const std::string paginationKey = ScreenEventKey("pagination");
};

/// The settings window's events, and what was changed in it.
class InfoAnalytics : public IGameAnalytics {
public:
    /// The local preference that counts how often the gallery was cleared, over all runs.
    static constexpr const char* AppClearNumber = "AppClearNumber";

    void SendOpenInfoEvent() const {}
    void SendCloseInfoEvent() const {}
    std::string GetUserType() const { return {}; }

    void UpdateLanguageData(std::string_view oldLanguage, std::string_view newLanguage);
    void UpdateMusicData(bool oldState, bool newState);
    void UpdateClearData();

    const std::string& LanguageChange() const { return languageChange; }
    const std::string& MusicChange() const { return musicChange; }
    int ClearNumber() const { return clearNumber; }

    const std::string keyOpen = ScreenEventKey("openInfo");
    const std::string keyClose = ScreenEventKey("closeInfo");

private:
    std::string languageChange;
    std::string musicChange;
    int clearNumber = 0;
};

/// The logo's events.
class LogoAnalytics : public IGameAnalytics {
public:
    void SendOpenEvent() const {}
    void SendCloseEvent() const {}

    const std::string keyOpen = ScreenEventKey("openLogo");
    const std::string keyClose = ScreenEventKey("closeLogo");
};

/// The pop-up window's events.
class PopUpAnalytics : public IGameAnalytics {
public:
    static constexpr const char* IntroPopUp = "IntroPopup";

    void SendOpenEvent(std::string_view /*name*/) const {}
    void SendClickEvent(std::string_view /*name*/) const {}
    void SendCloseEvent(std::string_view /*name*/) const {}
    /// An empty name is logged as an error.
    static bool PopUpNameIsValid(std::string_view name);

    const std::string keyOpenPopup = ScreenEventKey("openPopup");
    const std::string keyClickPopup = ScreenEventKey("clickPopup");
    const std::string keyClosePopup = ScreenEventKey("closePopup");
};

/// The events of a new pack's pop-up.
class NewPackAnalytics : public IGameAnalytics {
public:
    void SendPopUpOpenEvent(std::string_view /*pack*/) const {}
    void SendPopUpClickEvent(std::string_view /*pack*/) const {}
    void SendPopUpCloseEvent(std::string_view /*pack*/) const {}

    const std::string keyOpen = ScreenEventKey("openNewPack");
    const std::string keyClick = ScreenEventKey("clickNewPack");
    const std::string keyClose = ScreenEventKey("closeNewPack");
};

}  // namespace Tavo::Plimsy
