#pragma once

#include <array>

/// The toolkit's constants, the same for every brand. They are usually read as members of `AppConfig`.
namespace Tavo::ToolKit::AppCommonConfig {

inline constexpr const char* ToolKitEnginePrefsPrefix = "vrk_";

// Names of objects.
inline constexpr const char* UIContainerName = "UIContainer";
inline constexpr const char* AutoObjectPrefix = "_auto_";
inline constexpr const char* AutoFvtObjectPrefix = "_fvtAuto_";

// Names of assets.
inline constexpr const char* UniLanguage = "uni";
inline constexpr const char* UniLanguageAssetSuffix = "_uni";
inline constexpr const char* AlphaTextureSuffix = "_Alpha";
inline constexpr std::array<const char*, 2> AlphaTextureShaderProperties = {"_MainTex_Alpha", "_AlphaMap"};
inline constexpr const char* MeshAssetSuffix = "_mesh";
inline constexpr const char* PortraitOrientationAssetSuffix = "_P";

// Object storage.
inline constexpr const char* AppConfigContainer = "app-config";
inline constexpr const char* AppCommunicationContainer = "app-communication";
inline constexpr const char* AppFilesContainer = "app-files";
inline constexpr const char* BuildModeContainer = "release";
/// Of the form "https://host/v1/". While it is empty and remote configuration names none, nothing is requested.
inline constexpr const char* OVHStorageUrl = "";
inline constexpr const char* OVHContainer = "E3D/";
inline constexpr const char* OvhStorageToken = "";

/// Seconds from the logo's end to the main scene, and before a view closes.
inline constexpr float TimeWaitRunServices = 1;
inline constexpr float TimeWaitFinishing = 0.2f;

inline constexpr const char* BundleVersionPattern = R"(^([\d\.]+)$)";
inline constexpr const char* DefaultProductName = "dummy";
inline constexpr const char* CustomUrlAppPrefix = "id";
inline constexpr const char* UtcDateTimeFormat = "yyyy.MM.dd HH:mm:ss.fff";

}  // namespace Tavo::ToolKit::AppCommonConfig
