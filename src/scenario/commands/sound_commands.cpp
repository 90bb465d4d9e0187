#include "scenario/commands/sound_commands.h"

#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "interaction/audio/audio_bundle_manager.h"
#include "interaction/audio/audio_controller.h"
#include "scenario/commands/scenario_sounds.h"
#include "scenario/core/scenario_stages.h"
#include "services/app_state/app_state.h"

namespace Tavo::ToolKit {
namespace {

/// Base of the commands that play a sound: `name [V=volume] [S=speed | T=plays a second] [From=seconds] [loop]`.
/// With `sync=x` they wait until x clip lengths have played, and publish the seconds played as "[SoundSyncTime]".
class PlayingStage : public Stage {
public:
    void Update() override {
        IsFinished = !IsLive(sound) || sound->Length() <= 0;
        if (IsFinished) return;

        const float progress = sound->Time() / sound->Length();
        if (progress < std::exchange(prevTime, progress)) ++loopCounter;
        const float loopTime = progress + static_cast<float>(loopCounter);
        Thread()->RootStage->SetFloatVar("[SoundSyncTime]", loopTime * sound->Length());
        IsFinished = !sound->IsPlaying() || (!sound->Loop() && IsAtEnd(progress)) || loopTime > syncTime;
    }

protected:
    /// `clip` is a clip, or its path below the sounds.
    template <class Clip>
    void Play(const Clip& clip, const Arguments& args, std::string_view group) {
        const std::string time = FindArg(args, "T");
        const float speed =
            time.empty() ? FindFloatArg(args, "S", 1) * ScenarioUtils::AnimSpeed() : 1 / ParseFloatDefault(time, 1);
        sound = ScenarioUtils::PlaySound(clip, FindFloatArg(args, "V", 1), speed, !time.empty(),
                                         ArgsContain(args, "loop", 1), ScenarioUtils::StartTime(FindArg(args, "From")),
                                         group);
        syncTime = FindFloatArg(args, "sync", -1);
    }

    static void FadeVoices() {
        constexpr float ToSilenceAndAway = -1;
        const float seconds = ScenarioUtils::VoiceFadeTime();
        if (seconds >= 0) AudioController::GetGroup(Audio::GroupNameVoice).FadeAll(seconds, ToSilenceAndAway);
    }

    static std::string VoicePath(const Arguments& args) {
        return AppState::Instance()->CurrentLangStr() + "/" + ArgAt(args, 0);
    }

    virtual bool IsAtEnd(float progress) const = 0;

    Ref<Sound> sound;
    float syncTime = -1;

private:
    float prevTime = 0;
    int loopCounter = 0;
};

/// `sound name [group=]` plays the line's clip or the named one; `voice name` speaks in the current language.
class StageSound : public PlayingStage {
public:
    static constexpr StageAttribute Attributes[] = {{"sound"}, {"voice"}};

    void Init(const std::string& commandName, const Arguments& args) override {
        if (!ScenarioUtils::IsReplay(*this)) Start(commandName == "voice", args);
        IsFinished = syncTime < 0 || !sound;
    }

private:
    void Start(bool isVoice, const Arguments& args) {
        if (isVoice) {
            FadeVoices();
            Play(VoicePath(args), args, Audio::GroupNameVoice);
        } else if (const Ref<AudioClip> clip = MainObject<AudioClip>()) {
            Play(clip, args, FindArg(args, "group"));
        } else {
            Play(ArgAt(args, 0), args, FindArg(args, "group"));
        }
    }

    bool IsAtEnd(float progress) const override { return std::abs(progress - 1) < 0.01f; }
};

/// `voiceB name` speaks from the voice bundles, or like `voice` when the app has none.
class Stage_voiceB : public PlayingStage {
public:
    static constexpr StageAttribute Attributes[] = {{"voiceB"}};

    void Init(const std::string&, const Arguments& args) override {
        FadeVoices();
        if (const AudioBundleManager* bundles = AudioBundleManager::Instance()) {
            Play(bundles->GetAudioClip(ArgAt(args, 0)), args, Audio::GroupNameVoice);
        } else {
            Play(VoicePath(args), args, Audio::GroupNameVoice);
        }
    }

private:
    bool IsAtEnd(float progress) const override { return progress == 1; }
};

/// `soundfade name [seconds] [volume]`; without a volume, negative seconds fade out and positive ones in.
class StageSoundFade : public InstantStage {
public:
    static constexpr StageAttribute Attributes[] = {{"soundfade"}};

private:
    void Run(const std::string&, const Arguments& args) override {
        const Ref<Sound> sound = Audio::FindSound(ArgAt(args, 0));
        if (!sound) return;
        const float duration = FloatArgAt(args, 1, 0);
        args.size() > 2 ? sound->Fade(duration, FloatArgAt(args, 2, 0))
                        : sound->Fade(std::abs(duration), duration > 0 ? 1 : 0);
    }
};

/// `soundstop name`
class StageSoundStop : public InstantStage {
public:
    static constexpr StageAttribute Attributes[] = {{"soundstop"}};

private:
    void Run(const std::string&, const Arguments& args) override { Audio::AbortSound(ArgAt(args, 0)); }
};

/// `soundvolume value` and its kin set a volume that outlasts the scenario.
class StageSoundvolume : public InstantStage {
public:
    static constexpr StageAttribute Attributes[] = {
        {"soundvolume"}, {"voicevolume"}, {"musicvolume"}, {"mastervolume"}};

private:
    void Run(const std::string& commandName, const Arguments& args) override {
        const float volume = FloatArgAt(args, 0, 0);
        if (commandName == "soundvolume") Audio::SetSoundVolume(volume);
        if (commandName == "voicevolume") Audio::SetVoiceVolume(volume);
        if (commandName == "musicvolume") Audio::SetMusicVolume(volume);
        if (commandName == "mastervolume") AudioListener::SetMasterVolume(volume);
    }
};

}  // namespace

void RegisterSoundCommands() {
    ScenarioStages::GatherStages<StageSound, Stage_voiceB, StageSoundFade, StageSoundStop, StageSoundvolume>();
}

}  // namespace Tavo::ToolKit
