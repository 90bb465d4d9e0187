#pragma once

#include <map>
#include <string>

#include "app_flow/common/toolkit.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "interaction/audio/sound.h"

namespace Tavo::Plimsy {

/// The older front end's music: a loop for the gallery and one for the drawing, faded into each other.
class AudioManager : public Component {
public:
    // The parts of the main scene, for `ChangeScene`.
    static constexpr int GalleryPart = 2;
    static constexpr int DrawingPart = 3;
    static constexpr float MainSoundVolume = 0.41f;
    static constexpr float DrawSoundVolume = 0.3f;

    /// On the bus when a push notification was opened, with its text and its `NotificationData`.
    static constexpr const char* NotificationMessage = "vn_pnsNotification";
    using NotificationData = std::map<std::string, std::string>;

    static void Describe(Type<AudioManager>& type);

    /// Does nothing while sounds are switched off.
    void ChangeScene(int part);
    void ChangeMode(bool musicOn);
    void PlayMainAudio();
    void PlayDrawAudio();

    static inline Ref<AudioManager> instance;

private:
    /// One piece of music, in a sound group of its own.
    struct Track {
        const char* group;
        Ref<Sound> sound{};
        RoutineHandle delayedStep{};
    };

    void WhenCreated() override;
    void WhenStarted() override;

    void PlayCurrentPart();
    void StartMainTrack();
    void FadeOut(Track& track);
    void ForgetTracks();

    Ref<AudioClip> mainAudio;
    Ref<AudioClip> drawAudio;
    bool musicMode = true;
    bool isFirstStart = true;
    int currentScene = 0;
    Track mainTrack{"MainAudio"};
    Track drawTrack{"DrawAudio"};
};

}  // namespace Tavo::Plimsy
