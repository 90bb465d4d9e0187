/*
 * Fixes at compile time the per-frame steps and sprite paths of the fireworks scene.
 */
#pragma once

#include <string_view>

namespace Tavo::Plimsy {

/// Speeds are progress a frame.
namespace FireworksStaticParameters {

// Steps count frames, not seconds: at 0.005 a progress going from 0 to 1 takes 200 frames.
constexpr float CameraSpeedAway = 0.005f;
constexpr float CameraSpeedToPlay = 0.007f;
constexpr float SkySpeedShow = 0.012f;
constexpr float GiftToBottomSpeed = 0.035f;
constexpr float GiftAnimationSpeed = 0.008f;
constexpr float StartCharacterSpeed = 0.008f;
constexpr std::string_view PathToSpriteFade = "FireworksModule/Fader";
constexpr std::string_view PathToFireworksCharacter = "FireworksModule/FireworksCharacter";

}  // namespace FireworksStaticParameters

}  // namespace Tavo::Plimsy
