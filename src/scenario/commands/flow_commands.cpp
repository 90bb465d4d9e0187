#include "scenario/commands/flow_commands.h"

#include "engine/audio/audio_source.h"
#include "engine/core/event_bus.h"
#include "engine/core/numbers.h"
#include "engine/render/camera.h"
#include "foundation/scene/scene_object_extensions.h"
#include "scenario/commands/scenario_stages_end.h"
#include "scenario/core/scenario_player.h"
#include "scenario/core/scenario_stages.h"
#include "scenario/text/words.h"
#include "services/logging/log.h"

namespace Tavo::ToolKit {
namespace {

/// `goto label [loop]`; a label such as step1:3 is drawn from step1, step2 and step3.
class StageGoto : public InstantStage {
public:
    static constexpr StageAttribute Attributes[] = {{"goto"}};

private:
    void Run(const std::string&, const Arguments& args) override {
        if (!args.empty()) Thread()->SetGoto(DrawLabel(args.front()), ArgsContain(args, "loop", 1));
    }

    /// Only a label whose digits all belong to one range is drawn.
    static std::string DrawLabel(std::string label) {
        constexpr std::string_view Digits = "0123456789";
        const size_t first = label.find_first_of(Digits);
        if (first == std::string::npos) return label;
        const std::string range = label.substr(first, label.find_last_of(Digits) + 1 - first);
        const size_t colon = range.find_first_not_of(Digits);
        if (colon == std::string::npos || range[colon] != ':' || colon != range.find_last_not_of(Digits)) return label;
        return label.replace(first, range.size(), ToText(ParseIntDefault(range, 0)));
    }
};

/// `wait [seconds]` in scaled time, and always until a later frame.
class StageWait : public Stage {
public:
    static constexpr StageAttribute Attributes[] = {{"wait"}};

    void Init(const std::string&, const Arguments& args) override {
        delay = FloatArgAt(args, 0, 0);
        startTime = Time::Now();
    }
    void Update() override { IsFinished = Time::Now() > startTime + delay; }

private:
    float delay = 0;
    float startTime = 0;
};

/// `end` tells the app; the scenario itself goes on.
class StageEnd : public InstantStage {
public:
    static constexpr StageAttribute Attributes[] = {{"end"}, {"End"}};

private:
    void Run(const std::string&, const Arguments&) override { ScenarioStagesEnd::SendScenarioEnd(); }
};

/// `throw_error [message]`
class StageThrowError : public InstantStage {
public:
    static constexpr StageAttribute Attributes[] = {{"throw_error"}};

private:
    void Run(const std::string&, const Arguments& args) override {
        throw std::runtime_error(ArgAt(args, 0, "throw_error"));
    }
};

/// `print words...` logs them, with the line's object, at debug level.
class StagePrint : public InstantStage {
public:
    static constexpr StageAttribute Attributes[] = {{"print"}};

private:
    void Run(const std::string&, const Arguments& args) override {
        static const auto& Log = LogFactory::CreateFor<StagePrint>();
        const std::string text = Words::Join(args, " ");
        const Ref<Object> object = MainObject();
        if (!object) return Log.Debug(text);
        const Ref<SceneObject> inScene = object.As<SceneObject>();
        Log.Debug("{0} {1}", text,
                  inScene ? SceneObjectExtensions::GetFullName(*inScene)
                          : object->Name() + " (" + object->GetType().FullName() + ")");
    }
};

/// `timescale [factor]`, which freezes time without a factor. It lasts until any scenario starts or a scene loads.
class StageTimeScale : public InstantStage {
public:
    static constexpr StageAttribute Attributes[] = {{"timescale"}};
    static void OnScenarioInit() { Time::SetScale(1); }
    static void OnLevelWasLoaded() { Time::SetScale(1); }

private:
    void Run(const std::string&, const Arguments& args) override { Time::SetScale(FloatArgAt(args, 0, 0)); }
};

/// `fixedstep [seconds]`
class StageFixedStep : public InstantStage {
public:
    static constexpr StageAttribute Attributes[] = {{"fixedstep"}};

private:
    void Run(const std::string&, const Arguments& args) override { Time::SetFixedDelta(FloatArgAt(args, 0, 0.02f)); }
};

/// `syncto [gametime] [realtime] [sound=name]` chooses the clock behind "[Time.time]".
class StageSyncTo : public InstantStage {
public:
    static constexpr StageAttribute Attributes[] = {{"syncto"}};

private:
    void Run(const std::string&, const Arguments& args) override {
        const bool gameTime = ArgsContain(args, "gametime");
        if (gameTime || ArgsContain(args, "realtime")) ScenarioPlayer::SyncTimeRealtime = !gameTime;
        if (const Ref<Transform> sound = FindPlayingSound(FindArg(args, "sound"))) {
            ScenarioPlayer::SyncTimeSound = sound->GetComponent<AudioSource>();
        }
        ScenarioPlayer::UpdateTimeVars();
    }

    /// A child of the main camera by that name, or by the name under which a sound group plays the clip.
    static Ref<Transform> FindPlayingSound(const std::string& name) {
        const Ref<Camera> camera = Camera::Main();
        if (name.empty() || !camera) return nullptr;
        const Ref<Transform> plain = ChildNamed(camera->transform(), name);
        return plain ? plain : ChildNamed(camera->transform(), "Audio:" + name);
    }

    /// Not a path: a name with "/" in it is looked for as it stands.
    static Ref<Transform> ChildNamed(const Transform& parent, std::string_view name) {
        for (int i = 0; i < parent.ChildCount(); ++i) {
            if (parent.Child(i).Name() == name) return parent.Child(i);
        }
        return nullptr;
    }
};

/// `getscenario name [global]` puts the player's object into the variable {name}.
class StageGetScenario : public InstantStage {
public:
    static constexpr StageAttribute Attributes[] = {{"getscenario", true}};

private:
    void Run(const std::string&, const Arguments& args) override {
        VariableScope& scope = IntArgAt(args, 1, 1) != 0 ? ScenarioPlayer::Globals() : *this;
        scope.SetObjVar(ArgAt(args, 0), player->sceneObject(), true);
    }
};

/// `! event texts...` sends up to five texts on the event bus; `!!` sends up to four, and then the line's object.
class StageDispatch : public InstantStage {
public:
    static constexpr StageAttribute Attributes[] = {{"!"}, {"Dispatch"}, {"!!"}};

private:
    void Run(const std::string& commandName, const Arguments& args) override {
        if (args.empty() || !EventBus::HasListener(args.front())) return;
        commandName == "!!" ? Send<4>(args, true) : Send<5>(args, false);
    }

    /// Collects the texts one by one, since their number is part of the event's signature.
    template <size_t MaxTexts, class... Texts>
    void Send(const Arguments& args, bool withObject, const Texts&... texts) const {
        constexpr size_t Next = sizeof...(Texts) + 1;
        if constexpr (Next <= MaxTexts) {
            if (Next < args.size()) return Send<MaxTexts>(args, withObject, texts..., args[Next]);
        }
        withObject ? EventBus::Broadcast(args.front(), texts..., MainObject())
                   : EventBus::Broadcast(args.front(), texts...);
    }
};

/// `send method [text]` calls the method on the components of the line's objects.
class StageSend : public InstantStage {
public:
    static constexpr StageAttribute Attributes[] = {{"send"}};

private:
    void Run(const std::string&, const Arguments& args) override {
        if (args.empty()) return;
        for (const Ref<SceneObject>& object : GatherObjects<SceneObject>()) {
            if (object) object->SendMessage(args.front(), ArgAt(args, 1));
        }
    }
};

}  // namespace

void RegisterFlowCommands() {
    ScenarioStages::GatherStages<StageGoto, StageWait, StageEnd, StageThrowError, StagePrint, StageTimeScale,
                                 StageFixedStep, StageSyncTo, StageGetScenario, StageDispatch, StageSend>();
}

}  // namespace Tavo::ToolKit
