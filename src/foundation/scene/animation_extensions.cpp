/*
 * Poses a player by playing a clip, moving its state to the wanted time and sampling once. The
 * first and last frames are the same step at time 0 and at the clip's length.
 */
#include "foundation/scene/animation_extensions.h"

#include "engine/animation/clip_player.h"
#include "engine/core/application.h"
#include "engine/core/engine_log.h"
#include "engine/core/format.h"

namespace Tavo::ToolKit::AnimationExtensions {

void SampleAnimation(ClipPlayer& animation, std::string_view clipName, float time) {
    try {
        animation.Play(clipName);
        const Ref<ClipState> state = animation.State(clipName);
        state->SetTime(time);
        // Enabled just around the sample, so that the state counts for the pose.
        state->SetEnabled(true);
        animation.Sample();
        state->SetEnabled(false);
    } catch (const std::exception& failure) {
        if (Application::IsDevelopment())
            EngineLog::Error(Format("SampleAnimation() failed! {0} At {1}", ExceptionText(failure), Time::Now()));
    }
}

void SetFirstFrameOfAnimation(ClipPlayer& animation, std::string_view clipName) {
    SampleAnimation(animation, clipName, 0);
}

void SetLastFrameOfAnimation(ClipPlayer& animation, std::string_view clipName) {
    // The length is read before SampleAnimation enters its try block, so an unknown clip throws to
    // the caller here instead of being logged.
    SampleAnimation(animation, clipName, animation.State(clipName)->Length());
}

}  // namespace Tavo::ToolKit::AnimationExtensions
