#pragma once

#include <string_view>

namespace Tavo {
class ClipPlayer;
}

/// Poses objects as a clip has them at one moment, and leaves the clip standing still.
namespace Tavo::ToolKit::AnimationExtensions {

// A failure of these two is logged in development builds, and otherwise dropped.
void SampleAnimation(ClipPlayer& animation, std::string_view clipName, float time);
void SetFirstFrameOfAnimation(ClipPlayer& animation, std::string_view clipName);

/// Throws MissingObject for a clip that the player does not have.
void SetLastFrameOfAnimation(ClipPlayer& animation, std::string_view clipName);

}  // namespace Tavo::ToolKit::AnimationExtensions
