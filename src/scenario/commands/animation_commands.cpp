#include "scenario/commands/animation_commands.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/screen.h"
#include "foundation/scene/scene_object_extensions.h"
#include "interaction/animation/anim_basic.h"
#include "scenario/commands/scenario_sounds.h"
#include "scenario/core/scenario_stages.h"

namespace Tavo::ToolKit {
namespace {

/// `anim clip` plays the clip, and the sound of the same name, on its objects and waits for the end.
///
/// - `L=` passes, `P=` the pause after each, `From=` the start within the clip;
/// - `S=` a speed, or `T=` the seconds of a pass, or `T0=` and `T1=` (each with `_scale=`) the moment on the sync clock
///   at which all passes end;
/// - `V=`, `group=` and `align_sound=0` for the sound;
/// - `async`, `silent`, `stop`, and one of `loop`, `pingpong`, `once` (or `clamp`), `clampforever`, `default`.
///
/// The words `anim0` and `anim0` plus letters of "prs" hand the pose that was reached on to each object's parent.
class StageAnim : public Stage {
public:
    static constexpr StageAttribute Attributes[] = {{"anim"},   {"anim0"},   {"anim0p"},  {"anim0r"},
                                                    {"anim0s"}, {"anim0pr"}, {"anim0ps"}, {"anim0rs"}};

    void Init(const std::string& commandName, const Arguments& args) override {
        ReadResets(commandName);
        ReadSettings(args);

        const std::optional<ClipWrap> wrap = ReadWrap(args);
        const bool stops = ArgsContain(args, "stop", 1);
        for (const Ref<SceneObject>& object : GatherObjects<SceneObject>()) {
            const Ref<AnimBasic> anim = AnimBasic::Create(object, animName);
            if (!anim) continue;
            ArgsContain(args, "silent", 1) ? anim->SetEnabled(true)
                                           : SceneObjectExtensions::EnableAllComponents(*object, true);
            if (stops && !wrap) {
                anim->Stop();
            } else {
                anim->SetWrapMode(wrap.value_or(ClipWrap::Default));
                Animations.push_back(anim);
            }
        }
        ResetController();

        if (!stops) PlayWithSpeed();
        const bool neverEnds = wrap == ClipWrap::Loop || wrap == ClipWrap::PingPong || wrap == ClipWrap::ClampForever;
        IsFinished = stops || neverEnds || ArgsContain(args, "async", 1);
    }

    void Update() override {
        if (!allAnimsFinished) {
            const auto isRunning = [](const Ref<AnimBasic>& anim) { return anim->IsActive() && anim->IsPlaying(); };
            if (std::ranges::any_of(Animations, isRunning)) return;
            allAnimsFinished = true;
            interloopTime = Time::Now() + ParseFloatDefault(pauseArg, 0);
        }
        if (Time::Now() < interloopTime) return;

        ResetController();
        loops = std::max(loops - 1, 0);
        IsFinished = loops == 0;
        if (!IsFinished) PlayWithSpeed();
    }

private:
    static constexpr float MaxSpeed = 1000;

    void ReadResets(std::string_view commandName) {
        constexpr std::string_view Prefix = "anim0";
        if (!commandName.starts_with(Prefix)) return;
        const std::string_view parts = commandName == Prefix ? "prs" : commandName.substr(Prefix.size());
        resetPosition = parts.find('p') != std::string_view::npos;
        resetRotation = parts.find('r') != std::string_view::npos;
        resetScale = parts.find('s') != std::string_view::npos;
    }

    // Some stay texts, so that a random range is drawn anew for each pass.
    void ReadSettings(const Arguments& args) {
        isReplay = ScenarioUtils::IsReplay(*this);
        animName = ArgAt(args, 0);
        loops = std::max(FindIntArg(args, "L", 1), 0);
        speedArg = FindArg(args, "S");
        timeArg = FindArg(args, "T");
        pauseArg = FindArg(args, "P");
        timeStartArg = FindArg(args, "From");
        soundVolumeArg = FindArg(args, "V");
        soundGroup = FindArg(args, "group");
        alignSound = FindIntArg(args, "align_sound", 1) != 0;
        if (!FindArg(args, "T1").empty()) endtime = ReadEndTime(args);
    }

    /// Without `T0` the moment counts from now.
    static float ReadEndTime(const Arguments& args) {
        const float now = ScenarioPlayer::SyncTime();
        const std::optional<float> t0 = ParseFloat(FindArg(args, "T0"));
        const std::optional<float> t1 = ParseFloat(FindArg(args, "T1"));
        if (!t1) return now;
        return (t0 ? *t0 * FindFloatArg(args, "T0_scale", 1) : now) + *t1 * FindFloatArg(args, "T1_scale", 1);
    }

    static std::optional<ClipWrap> ReadWrap(const Arguments& args) {
        constexpr std::pair<std::string_view, ClipWrap> WrapWords[] = {
            {"loop", ClipWrap::Loop}, {"pingpong", ClipWrap::PingPong},         {"clamp", ClipWrap::Once},
            {"once", ClipWrap::Once}, {"clampforever", ClipWrap::ClampForever}, {"default", ClipWrap::Default},
        };
        for (const auto& [word, wrap] : WrapWords) {
            if (ArgsContain(args, word, 1)) return wrap;
        }
        return std::nullopt;
    }

    void ResetController() {
        std::erase_if(Animations, [](const Ref<AnimBasic>& anim) { return !anim->GetSceneObject(); });
        for (const Ref<AnimBasic>& anim : Animations) {
            Transform& child = *anim->GetTransform();
            const Ref<Transform> parent = child.Parent();
            if (!parent) continue;
            if (resetPosition) {
                parent->SetPosition(child.Position());
                child.SetLocalPosition(Vector3(0));
            }
            if (resetRotation) {
                parent->SetRotation(child.Rotation());
                child.SetLocalRotation(NoRotation);
            }
            if (resetScale) {
                parent->SetLocalScale(child.LocalScale());
                child.SetLocalScale(Vector3(1));
            }
        }
    }

    /// In passes a second when `SpeedIsTime`, else a plain factor.
    float Speed() const {
        constexpr float ShortestTime = 1.401298e-43f;
        float speed = 0;
        if (endtime >= 0) {
            speed =
                static_cast<float>(std::max(loops, 1)) / std::max(endtime - ScenarioPlayer::SyncTime(), ShortestTime);
        } else if (timeArg.empty()) {
            speed = ParseFloatDefault(speedArg, 1) * ScenarioUtils::AnimSpeed();
        } else {
            speed = 1 / ParseFloatDefault(timeArg, 1);
        }
        return std::isnan(speed) ? 1 : std::clamp(speed, -MaxSpeed, MaxSpeed);
    }

    bool SpeedIsTime() const { return endtime >= 0 || !timeArg.empty(); }

    void PlayWithSpeed() {
        allAnimsFinished = false;
        const float speed = Speed();
        const std::optional<float> start = ScenarioUtils::StartTime(timeStartArg);
        float longest = 0;
        for (const Ref<AnimBasic>& anim : Animations) {
            anim->Play(speed, SpeedIsTime());
            if (start) anim->SetTime(*start);
            longest = std::max(longest, (SpeedIsTime() ? 1 : anim->Length()) / std::abs(speed));
        }
        if (isReplay) return;
        const bool stretches = alignSound && longest > 0 && std::isfinite(longest);
        ScenarioUtils::PlaySound(animName, ParseFloatDefault(soundVolumeArg, 1),
                                 stretches ? std::copysign(longest, speed) : 1, stretches, false, std::nullopt,
                                 soundGroup);
    }

    std::vector<Ref<AnimBasic>> Animations;
    std::string animName;
    std::string speedArg, timeArg, pauseArg, timeStartArg, soundVolumeArg, soundGroup;
    /// On the sync clock; negative when it is not used.
    float endtime = -1;
    /// When the pause after a pass ends.
    float interloopTime = 0;
    int loops = 1;
    bool alignSound = true;
    bool allAnimsFinished = false;
    bool isReplay = false;
    bool resetPosition = false, resetRotation = false, resetScale = false;
};

/// `animdev` is `anim` with the clip's tablet variant on screens of about 4:3.
class StageAnimDev : public StageAnim {
public:
    static constexpr StageAttribute Attributes[] = {{"animdev"}};

    void Init(const std::string&, const Arguments& args) override {
        Arguments variant = args;
        if (DeviceIs4by3() && !variant.empty()) variant.front() += "_ipad";
        StageAnim::Init("anim", variant);
    }

private:
    static bool DeviceIs4by3() { return Screen::Aspect() < 1 ? Screen::Aspect() > 0.74f : Screen::Aspect() < 1.48f; }
};

/// `animspeed factor` scales the `S=` speeds of animations and sounds, until any scenario starts or a scene loads.
class StageAnimspeed : public InstantStage {
public:
    static constexpr StageAttribute Attributes[] = {{"animspeed"}};
    static void OnScenarioInit() { ScenarioUtils::SetAnimSpeed(1); }
    static void OnLevelWasLoaded() { ScenarioUtils::SetAnimSpeed(1); }

private:
    void Run(const std::string&, const Arguments& args) override {
        ScenarioUtils::SetAnimSpeed(FloatArgAt(args, 0, 0));
    }
};

}  // namespace

void RegisterAnimationCommands() { ScenarioStages::GatherStages<StageAnim, StageAnimDev, StageAnimspeed>(); }

}  // namespace Tavo::ToolKit
