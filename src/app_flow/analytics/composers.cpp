/*
 * Works out the texts and numbers that the composers keep about their events. The change texts
 * stay in the object, while the clear count is also written to the local preferences.
 */
#include "app_flow/analytics/composers.h"

#include "app_flow/common/toolkit.h"
#include "engine/core/engine_log.h"
#include "engine/core/format.h"
#include "services/keys/analytics_key.h"
#include "services/prefs/local_prefs.h"

namespace Tavo::Plimsy {

std::string ScreenEventKey(std::string_view action) { return AppAnalyticsKey("sc", action, true).ToString(); }

// Lowers only a leading ASCII capital: "ClickTopScroll" becomes "clickTopScroll", and an empty
// text stays empty.
std::string GalleryAnalytics::ToCamelCase(std::string text) {
    if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z') text[0] += 'a' - 'A';
    return text;
}

void InfoAnalytics::UpdateLanguageData(std::string_view oldLanguage, std::string_view newLanguage) {
    languageChange = Format("from_{0}_to_{1}", oldLanguage, newLanguage);
}

void InfoAnalytics::UpdateMusicData(bool oldState, bool newState) {
    musicChange = Format("{0}_{1}", oldState, newState);
}

void InfoAnalytics::UpdateClearData() {
    // Goes on from the stored count, not from the field, which is 0 again in each run: a stored 4
    // gives 5.
    clearNumber = LocalPrefs::GetInt(AppClearNumber, 0) + 1;
    LocalPrefs::SetInt(AppClearNumber, clearNumber);
}

bool PopUpAnalytics::PopUpNameIsValid(std::string_view name) {
    if (name.empty()) EngineLog::Error("PopUpAnalytics: got empty popup name!!!");
    return !name.empty();
}

}  // namespace Tavo::Plimsy
