#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scenario/core/argument_readers.h"
#include "scenario/core/variable_scope.h"
#include "scenario/text/scenario_entry.h"

namespace Tavo::ToolKit {

class ScenarioPlayer;
class ScenarioThread;

/// A command word that a stage class answers to. Each class lists its own: `static constexpr StageAttribute
/// Attributes[] = {{"wait"}};`.
struct StageAttribute {
    std::string_view CmdName;
    /// The lines indented under the command belong to it.
    bool Foldout = false;
};

/// Base of every scenario command and block. A line gets a new stage each time that it is reached: `Init` runs once,
/// then `Update` in the same frame and in each later one until `IsFinished`.
///
/// Its variables are those of the enclosing macro call or, outside one, of the player's run.
class Stage : public Tracked, public VariableScope, public ArgumentReaders, public std::enable_shared_from_this<Stage> {
public:
    /// The factory of any stage class.
    template <class T>
    static std::shared_ptr<T> Create(Stage* parent, SharedEntry source) {
        auto stage = std::make_shared<T>();
        stage->Setup(parent, std::move(source));
        return stage;
    }

    /// Links the stage into its parent's thread and variables. With a source line it is no longer finished.
    Stage& Setup(Stage* parent, SharedEntry source);

    virtual void Init(const std::string& /*commandName*/, const Arguments& /*args*/) {}
    virtual void Update() {}
    virtual void OnGUI() {}
    /// The stage is dropped unfinished, because its player was stopped, failed or was destroyed.
    virtual void Abandon() {}

    /// Unset once the player is gone.
    Ref<ScenarioPlayer> Player() const { return player; }
    /// Null once the thread has ended.
    std::shared_ptr<ScenarioThread> Thread() const { return thread.lock(); }
    /// Null for a thread's root.
    std::shared_ptr<Stage> ParentStage() const { return parentStage.lock(); }

    /// The object of the first object variable that the entry's text names, or else the entry's own.
    Ref<Object> SubstituteObj(const ScenarioEntry& entry) const;

    template <class T = Object>
    Ref<T> MainObject() const {
        return Source ? SubstituteObj(*Source).As<T>() : nullptr;
    }

    /// The objects of the line and of the lines under it. Absent and destroyed ones, and those that are no `T`, are
    /// left out. With `useGroup`, an object with a `SceneObjectGroup` stands for the group's children.
    template <class T>
    std::vector<Ref<T>> GatherObjects(bool includeThis = true, bool includeNested = true, bool useGroup = true) const {
        return Convert<T>(GatherTargets(includeThis, includeNested, useGroup));
    }

    template <class T>
    static std::vector<Ref<T>> IterateGroup(const Ref<Object>& object, bool useGroup) {
        return Convert<T>(ExpandGroup(object, useGroup));
    }

    /// The target itself, its transform, its scene object or one of its components: the first that is a `T`.
    template <class T>
    static Ref<T> ObjOrTfmTo(const Ref<Object>& target) {
        return SelectFrom(target, &IsA<T>).template As<T>();
    }

    /// Unset for an asset.
    static Ref<Transform> TransformOf(const Ref<Object>& object);

    /// Carries out a line with ":=" whose right side has been substituted.
    void AssignVariable(std::string_view text, const ScenarioEntry& entry) { AssignVariable(text, entry.ObjectData); }
    void AssignVariable(std::string_view text, const Ref<Object>& object);

    SharedEntry Source;
    bool IsFinished = true;
    /// In a block, the line of the last command that it started.
    std::optional<int> Line;

protected:
    Ref<ScenarioPlayer> player;
    std::weak_ptr<ScenarioThread> thread;
    std::weak_ptr<Stage> parentStage;

private:
    static Ref<Object> SelectFrom(const Ref<Object>& target, ObjectFilter wanted);
    static std::vector<Ref<Object>> ExpandGroup(const Ref<Object>& object, bool useGroup);
    std::vector<Ref<Object>> GatherTargets(bool includeThis, bool includeNested, bool useGroup) const;

    template <class T>
    static std::vector<Ref<T>> Convert(const std::vector<Ref<Object>>& targets) {
        std::vector<Ref<T>> converted;
        for (const Ref<Object>& target : targets) {
            if (Ref<T> match = ObjOrTfmTo<T>(target)) converted.push_back(std::move(match));
        }
        return converted;
    }
};

/// Base of commands that do all their work at once and cost no frame.
class InstantStage : public Stage {
public:
    void Init(const std::string& commandName, const Arguments& args) final {
        Run(commandName, args);
        IsFinished = true;
    }

private:
    virtual void Run(const std::string& commandName, const Arguments& args) = 0;
};

}  // namespace Tavo::ToolKit
