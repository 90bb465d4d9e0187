#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/enums/toolkit_enums.h"

/// The app's questions about the device. Answers that cannot change during a run are asked for once.
namespace Tavo::ToolKit::SystemUtilitiesProxy {

/// Neither of these fails: an app that cannot be found is not installed, and one that cannot be opened is logged.
bool AppIsInstalled(const std::string& urlApp);
void OpenApp(const std::string& urlApp, bool checkIsInstalled = true);

/// When the first read fails, later ones answer 0.
int ApiLevel();
/// 160 when the device does not know.
float Dpi();
/// The screen's diagonal in inches.
float ScreenSize();
bool IsTV();
/// Bytes left for the data folder.
std::int64_t FreeDiskSpace();

/// The supported language that suits the device's best; the default when none does or the device does not answer.
VornAppUILang GetPreferredAppLanguage(const std::vector<VornAppUILang>& supportedLanguages,
                                      VornAppUILang defaultLanguage);
/// The tag of the device's best locale for these tags, or the first of them.
std::string GetNativePreferredAppLanguage(const std::vector<std::string>& languageTags);
/// The supported tag that answers a device's tag best, or the first of them.
std::string ApplyLanguageFallbackLogic(const std::string& chosenLanguage,
                                       const std::vector<std::string>& supportedLanguages);

}  // namespace Tavo::ToolKit::SystemUtilitiesProxy
