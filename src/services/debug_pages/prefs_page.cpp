/*
 * Gives the preference pages their common parts: a sorted snapshot of keys and values, a time
 * stamp for section titles, and a button that shares the entries as plain text. Secrets are masked
 * while fetching, so a page that returns its fetched entries from `SharedEntries` shares the
 * placeholders too.
 */
#include "services/debug_pages/prefs_page.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/wall_clock.h"
#include "engine/debug/debug_console.h"
#include "engine/platform/device.h"
#include "services/remote_config/remote_keys.h"

namespace Tavo::ToolKit {

PrefsPage::PrefsPage(std::string pageTitle) : DebugPage(std::move(pageTitle)) {
    actions.AddButton("Share", [this] { Share(); }, DebugIcon::Share);
}

std::vector<PrefsPage::KeyValue> PrefsPage::Fetch(const std::vector<std::string>& keys,
                                                  FunctionRef<std::string(const std::string&)> read) {
    std::vector<KeyValue> entries;
    for (const std::string& key : keys) {
        entries.push_back({key, RemoteSecrets::IsSecret(key) ? RemoteSecrets::Placeholder : read(key)});
    }
    // Stable, so entries with the same key stay in the order of `keys`.
    std::ranges::stable_sort(entries, {}, &KeyValue::Key);
    return entries;
}

std::string PrefsPage::TimeStamp() {
    namespace chrono = std::chrono;
    const DateTime now = WallClock::LocalNow();
    const chrono::hh_mm_ss time(chrono::floor<chrono::milliseconds>(now - chrono::floor<chrono::days>(now)));
    // Hour 0 gives 11 % 12 + 1 = 12, and hour 13 gives 24 % 12 + 1 = 1. The last part is
    // hundredths: 987 ms prints as 98.
    return fmt::format("[{:02}:{:02}:{:02}.{:02}]", (time.hours().count() + 11) % 12 + 1, time.minutes().count(),
                       time.seconds().count(), time.subseconds().count() / 10);
}

void PrefsPage::Share() const {
    std::string text = DebugConsole::AppAndDeviceSummary() + "\n------------\n\n";
    for (const auto& [key, value] : SharedEntries()) text += fmt::format("{0}: {1}\n", key, value);
    Device::Current().Share({.text = std::move(text), .type = "text/plain", .chooserTitle = "Select Sharing App"});
}

}  // namespace Tavo::ToolKit
