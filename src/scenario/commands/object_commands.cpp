#include "scenario/commands/object_commands.h"

#include "engine/scene/layer_names.h"
#include "foundation/scene/component_extensions.h"
#include "foundation/scene/scene_object_extensions.h"
#include "scenario/core/scenario_player.h"
#include "scenario/core/scenario_stages.h"
#include "scenario/text/scene_object_group.h"
#include "scenario/text/words.h"

namespace Tavo::ToolKit {
namespace {

/// `destroy [path]` destroys the objects, or what lies at that path below each.
class StageDestroy : public InstantStage {
public:
    static constexpr StageAttribute Attributes[] = {{"destroy"}};

private:
    void Run(const std::string&, const Arguments& args) override {
        for (const Ref<Object>& object : GatherObjects<Object>()) {
            // A group hands out its members' transforms, which stand for their objects.
            Ref<Transform> doomed = args.empty() ? object.As<Transform>() : TransformOf(object);
            if (doomed) doomed = doomed->Find(ArgAt(args, 0));
            if (doomed) {
                Destroy(doomed->sceneObject());
            } else if (args.empty()) {
                Destroy(object);
            }
        }
    }
};

/// Base of commands that do the same to each of their scene objects.
class EachObjectStage : public InstantStage {
    void Run(const std::string& commandName, const Arguments& args) final {
        for (const Ref<SceneObject>& object : GatherObjects<SceneObject>()) {
            if (object) Apply(*object, commandName, args);
        }
    }

    virtual void Apply(SceneObject& object, const std::string& commandName, const Arguments& args) = 0;
};

/// `setactive [state]`
class StageSetActive : public InstantStage {
public:
    static constexpr StageAttribute Attributes[] = {{"setactive"}};

private:
    void Run(const std::string&, const Arguments& args) override {
        const bool active = IntArgAt(args, 0, 1) != 0;
        for (const Ref<SceneObject>& object : GatherObjects<SceneObject>()) {
            if (object) object->SetActive(active);
        }
    }
};

/// `show` and `hide [all] [NB=0] [B=0]` switch components: NB stands for renderers and the like, B for behaviours.
class StageShowHide : public EachObjectStage {
public:
    static constexpr StageAttribute Attributes[] = {{"show"}, {"hide"}};

private:
    void Apply(SceneObject& object, const std::string& commandName, const Arguments& args) override {
        SceneObjectExtensions::EnableAllComponents(object, commandName == "show", ArgsContain(args, "all"),
                                                   FindIntArg(args, "NB", 1) != 0, FindIntArg(args, "B", 1) != 0);
    }
};

/// `parent` moves the objects of the lines under it to the line's own object, or to the root.
class StageParent : public InstantStage {
public:
    static constexpr StageAttribute Attributes[] = {{"parent", true}};

private:
    void Run(const std::string&, const Arguments&) override {
        const Ref<Transform> parent = TransformOf(MainObject<SceneObject>());
        for (const Ref<Transform>& child : GatherObjects<Transform>(false)) {
            if (child) child->SetParent(parent);
        }
    }
};

/// `getparent name [global]` puts the object's parent into the variable {name}.
class StageGetParent : public InstantStage {
public:
    static constexpr StageAttribute Attributes[] = {{"getparent", true}};

private:
    void Run(const std::string&, const Arguments& args) override {
        const Ref<SceneObject> object = MainObject<SceneObject>();
        const Ref<Transform> parent = object ? object->transform().Parent() : nullptr;
        VariableScope& scope = IntArgAt(args, 1, 1) != 0 ? ScenarioPlayer::Globals() : *this;
        scope.SetObjVar(ArgAt(args, 0), parent ? &parent->sceneObject() : nullptr, true);
    }
};

/// `getchild name` puts the object's first child into the local variable {name}.
class Stage_GetChild : public InstantStage {
public:
    static constexpr StageAttribute Attributes[] = {{"getchild", true}};

private:
    void Run(const std::string&, const Arguments& args) override {
        const Ref<SceneObject> object = MainObject<SceneObject>();
        SetObjVar(ArgAt(args, 0), object ? &object->transform().Child(0).sceneObject() : nullptr, true);
    }
};

/// Base of commands whose arguments name component types. Names of no such type are skipped.
class ComponentsStage : public EachObjectStage {
    void Apply(SceneObject& object, const std::string& commandName, const Arguments& args) final {
        for (const std::string& name : args) {
            const TypeInfo* type = Types::Find(name);
            if (type && IsComponent(*type) && object.IsAlive()) Edit(object, *type, commandName);
        }
    }

    static bool IsComponent(const TypeInfo& type) {
        return type.Base() && (type.Base() == &TypeOf<Component>() || IsComponent(*type.Base()));
    }

    virtual void Edit(SceneObject& object, const TypeInfo& type, const std::string& commandName) = 0;
};

/// `components_add type...` adds those that an object lacks.
class StageComponentsAdd : public ComponentsStage {
public:
    static constexpr StageAttribute Attributes[] = {{"components_add"}};

private:
    void Edit(SceneObject& object, const TypeInfo& type, const std::string&) override {
        SceneObjectExtensions::EnsureComponent(object, type);
    }
};

/// `components_enable type...` and `components_disable type...`
class StageComponentsEnable : public ComponentsStage {
public:
    static constexpr StageAttribute Attributes[] = {{"components_enable"}, {"components_disable"}};

private:
    void Edit(SceneObject& object, const TypeInfo& type, const std::string& commandName) override {
        ComponentExtensions::SetEnabled(object.GetComponent(type), commandName.ends_with("enable"));
    }
};

/// `components_remove type...`
class StageComponentsRemove : public ComponentsStage {
public:
    static constexpr StageAttribute Attributes[] = {{"components_remove"}};

private:
    void Edit(SceneObject& object, const TypeInfo& type, const std::string&) override {
        Destroy(object.GetComponent(type));
    }
};

/// `filter [name=] [tag=] [layers=a+b] [children=] [inverse=] [regex=] [path=]` retunes object groups.
class StageFilter : public InstantStage {
public:
    static constexpr StageAttribute Attributes[] = {{"filter"}};

private:
    void Run(const std::string&, const Arguments& args) override {
        for (const Ref<SceneObjectGroup>& group : GatherObjects<SceneObjectGroup>(true, true, false)) {
            for (const std::string& arg : args) {
                const size_t equals = arg.find('=');
                if (equals != std::string::npos) Set(*group, arg.substr(0, equals), arg.substr(equals + 1));
            }
        }
    }

    static void Set(SceneObjectGroup& group, const std::string& name, const std::string& value) {
        const bool on = ParseIntDefault(value, 0) != 0;
        if (name == "name") group.FilterName = value;
        if (name == "tag") group.FilterTag = value;
        if (name == "layers") group.FilterLayers = MaskOf(value);
        if (name == "children") group.FilterChildren = on;
        if (name == "inverse") group.FilterInverse = on;
        if (name == "regex") group.FilterRegex = on;
        if (name == "path") group.FilterPath = on;
    }

    static int MaskOf(std::string_view layerNames) {
        int mask = 0;
        for (const std::string& name : Words::SplitAt(layerNames, '+')) {
            if (const int layer = Layers::Named(name); layer >= 0) mask |= Layers::MaskOf(layer);
        }
        return mask;
    }
};

}  // namespace

void RegisterObjectCommands() {
    ScenarioStages::GatherStages<StageDestroy, StageSetActive, StageShowHide, StageParent, StageGetParent,
                                 Stage_GetChild, StageComponentsAdd, StageComponentsEnable, StageComponentsRemove,
                                 StageFilter>();
}

}  // namespace Tavo::ToolKit
