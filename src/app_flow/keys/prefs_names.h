#pragma once

#include <string>

#include "app_flow/common/toolkit.h"
#include "services/keys/analytics_key.h"

namespace Tavo::Plimsy {

/// The keys and names that both front ends share.
namespace PrefsNames {

// Remote configuration.
/// JSON of a `PopUpWindowSettings`.
inline const AppAnalyticsKey NewPackPopUpSettings{"sc", "newPack"};
/// Tile positions with commas between them.
inline const AppAnalyticsKey RS_CROSS_ICONS_POSITION{"cp", "promoPositions"};
inline constexpr const char* DefaultCrossIconsPosition = "2,6,12,18,24,30,35";
inline const AppAnalyticsKey RS_ENABLE_FLAGS_IN_INFOVIEW{"gm", "flagsInInfoView"};
inline const AppAnalyticsKey EnablePrivacyBanner{"pu", "enablePrivacyBanner"};

// The engine's preferences.
/// 0 when muted; absent reads as 1.
inline constexpr const char* GAME_SOUNDS_CONTROLLER = "GameSoundsController";
inline constexpr const char* GALLERY_LAST_POSITION = "GalleryLastPosition";
/// Present once the privacy text was accepted.
inline constexpr const char* PrivacyBannerPass = "PrivacyBannerPass";
/// Absent reads as 1.
inline constexpr const char* MusicOn = "MusicOn";
/// Follows a character's id: how often its drawing screen was entered.
inline constexpr const char* DrawingCountSuffix = "_drawingCount";
/// Follows the last word of a character's name.
inline constexpr const char* AfterClearGallerySuffix = "_afterClearGallery";
inline constexpr const char* PopUpIntroSeen = "PopUpIntroSeen";
/// A category's name follows each of these two.
inline constexpr const char* PopUpPromoShowCountPrefix = "PopUpPromoShowCount_";
inline constexpr const char* PopUpPromoCharacterSeenPrefix = "PopUpPromoCharacterSeen_";
/// Also a key of the local preferences, where the questionnaire window keeps it.
inline constexpr const char* QuestionnaireFinish = "QuestionnaireFinish";
inline constexpr const char* QuestionnaireAge = "QuestionnaireAge";
inline constexpr const char* QuestionnaireGender = "QuestionnaireGender";
inline constexpr const char* QuestionnaireHand = "QuestionnaireHand";
inline constexpr const char* QuestionnaireThemes = "QuestionnaireThemes";

// The local preferences.
/// Absent reads as 1.
inline constexpr const char* GameLaunchNumber = "GameLaunchNumber";
inline constexpr const char* PopUpFirstGameLaunchNumber = "PopUpFirstGameLaunchNumber";
/// Present once the older front end's new-pack pop-up was accepted.
inline const std::string IsFireworksCharactersPopUpWasAccepted =
    AppAnalyticsKey("sc", "PopUpNewPackShowCount").ToString();

// Sound groups and clips.
inline constexpr const char* VoiceGroupName = "Voice";
inline constexpr const char* VoiceDrawingGroup = "VoiceDrawing";
inline constexpr const char* MainInTimeGroup = "MainScene";
inline constexpr const char* DrawingGroup = "DrawAudio";
inline constexpr const char* VoiceMain = "voice_main";
inline constexpr const char* MainInTime = "MAIN_IN_TIME";
inline constexpr const char* Main01 = "MAIN_01";

/// The older front end's questionnaire view.
inline constexpr const char* QuestionnaireMenuPath = "Questionnaire";

}  // namespace PrefsNames

/// The gallery's remote keys.
namespace AnalyticsKeys {

inline const AppAnalyticsKey& CrossPromoPositions = PrefsNames::RS_CROSS_ICONS_POSITION;

}  // namespace AnalyticsKeys

/// The texts that the state-driven screens use, under their names there.
namespace StringKeyHolder {

inline constexpr const char* GalleryBackground = "GalleryBackground";
inline constexpr const char* DrawBackground = "DrawBackground";
inline constexpr const char* SfxGroup = "sfx";
inline constexpr const char* VoiceMainGroup = PrefsNames::VoiceMain;

}  // namespace StringKeyHolder

}  // namespace Tavo::Plimsy
