/*
 * Picks the configuration version that suits the running app from a remote text, remembers that
 * text between runs, and builds the storage paths that depend on the choice. `Init` applies the
 * saved text first and the remote one after it, and again once the remote configuration reports
 * that it is initialized. A changed choice is stored before `ConfigManager::Update` is called,
 * because that reads it back through `CompatibleVersion`.
 */
#include "legacy_app/content_shell/remote_settings_manager.h"

#include "engine/core/application.h"
#include "engine/core/format.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "legacy_app/content_shell/config_manager.h"
#include "legacy_app/debug/debug.h"
#include "services/prefs/local_prefs.h"
#include "services/remote_config/remote_config.h"
#include "services/settings/app_settings.h"

namespace Tavo::ToolKit::Legacy {

namespace RemoteSettingsManager {
namespace {

ConfigVersion compatibleVersion;
std::string laseConfigVersionsString;

std::optional<ConfigVersion> ParseChoice(std::string_view piece) {
    auto words = Strings::Split(piece, ' ');
    // Dropping empty words lets extra spaces pass: " 1.0.0  3 " still gives two words.
    std::erase(words, "");
    if (words.size() != 2) return std::nullopt;
    const auto appVersion = Version::Parse(words[0]);
    const auto configVersion = ParseInt(words[1]);
    if (appVersion && configVersion) return ConfigVersion{appVersion, *configVersion};
    Debug::Log("Shell: RemoteSettingsManager: ParseVersions: skipped ", piece);
    return std::nullopt;
}

}  // namespace

std::string ConfigVersion::AppVersionString() const {
    // A negative `Build` is written as 0. The text serves as a folder name in `appPath` and as the
    // mark of the saved configuration, so changing its form would break both.
    return appVersion ? Format("{0}.{1}.{2}", appVersion->Major, appVersion->Minor, std::max(appVersion->Build, 0))
                      : "";
}

std::string ConfigVersion::ToLogStr() const { return Format("{0} {1}", appVersion, configVersion); }

std::optional<ConfigVersion> ChooseVersion(std::string_view text, const Version& running) {
    std::optional<ConfigVersion> chosen;
    for (const std::string_view piece : Strings::Split(text, ';')) {
        const auto choice = ParseChoice(piece);
        if (!choice) continue;
        // The choices must be listed in ascending order, since the first newer one ends the
        // search. For "1.0.0 3;1.2.0 5;2.0.0 7", version 1.5.0 gets 1.2.0 with 5. Version 0.9.0
        // gets an empty choice, which withdraws an earlier one, whereas a text without valid
        // choices returns nothing and leaves the earlier one in force.
        if (*choice->appVersion > running) return chosen.value_or(ConfigVersion());
        chosen = choice;
    }
    return chosen;
}

void Init() {
    // The saved text comes first, so a choice is there even before the remote configuration
    // answers.
    if (const auto saved = LocalPrefs::GetBy(SETTINGS_KEY)) ParseVersions(*saved);
    RemoteConfig::Initialized.Subscribe(UpdateInfo);
    UpdateInfo();
}

void UpdateInfo() {
    const std::string text = RemoteConfig::GetString(LegacyAnalyticsKey(SETTINGS_KEY));
    if (!text.empty() && text != laseConfigVersionsString) ParseVersions(text);
}

void ParseVersions(const std::string& text) {
    const auto chosen = ChooseVersion(text, Version::Parse(Application::Info().version).value());
    // A new text that leads to the same choice is neither saved nor followed by an update.
    if (!chosen || *chosen == compatibleVersion) return;
    compatibleVersion = *chosen;
    laseConfigVersionsString = text;
    LocalPrefs::SetBy(SETTINGS_KEY, text);
    LocalPrefs::Save(true);
    ConfigManager::Update();
}

const ConfigVersion& CompatibleVersion() { return compatibleVersion; }

}  // namespace RemoteSettingsManager

namespace PathUtil {

std::string basePath() {
    return Format("shell/{0}/{1}/", PrjSettings::Instance()->ActivePlatformSettings().AppStore,
                  AppSettings::Instance()->appInfo.appTag);
}

// Without a compatible version the middle part is empty, which would give "//release/";
// `LoadConfigFile` therefore tests `appVersion` before it asks for a path.
std::string appPath() {
    return Format("{0}{1}/{2}/", basePath(), RemoteSettingsManager::GetCompatibleAppVersionString(), BuildMode);
}

std::string GetConfigPath() { return appPath() + filename; }

// For the subpath "ui" and the name "menu", with app version 1.2.0, the result ends in
// "1.2.0/release/ui/menu".
std::optional<std::string> GetBundlePath(const BundleInfo& info) {
    if (info.name.empty()) return std::nullopt;
    return appPath() + info.subpath + "/" + info.name;
}

}  // namespace PathUtil

}  // namespace Tavo::ToolKit::Legacy
