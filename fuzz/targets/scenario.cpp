/*
 * Runs the input as the source of a scenario on a small stage. The stage's text is parsed once,
 * but its objects are read anew for every input, so no input gets objects that an earlier one
 * changed. After the start and four frames, `Forget` clears what is kept outside those objects.
 */
#include "engine/assets/resources.h"
#include "engine/scene/template.h"
#include "fuzz_target.h"
#include "scenario/core/scenario_player.h"
#include "scenario/core/stage_nested.h"
#include "scenario/text/words.h"

namespace Tavo::Fuzzing {
namespace {

using namespace ToolKit;

// The player does not start by itself, because `Feed` must first give it its source. The clip's
// last key is at 0.03, which two frames of 1/60 second (0.033) already pass, so a clip started
// early can end within the four frames.
constexpr const char* StageSet = R"({"name": "Stage", "children": [
    {"name": "Player", "components": {"ScenarioPlayer": {"InitOnStart": false, "UseBracketComments": true}}},
    {"name": "Camera", "tag": "MainCamera", "components": {"Camera": {}}},
    {"name": "Group", "components": {"SceneObjectGroup": {}}, "children": [{"name": "A"}, {"name": "B"}]},
    {"name": "Box", "components": {"SpriteRenderer": {"sprite": "Art/UI/white"}, "ClipPlayer": {"clips": [
        {"type": "AnimationClip", "name": "go", "tracks": [{"field": "scale", "keys": [[0, 1], [0.03, 2]]}]}]}}}]})";

/// What outlives a scenario by design must not pile up from input to input.
void Forget() {
    Scene::Running().Clear();
    StageMacro::Macros.Clear();
    ScenarioPlayer::GlobalVars().Clear();
    ScenarioPlayer::GlobalObjVars().Clear();
    ScenarioPlayer::AllThreadTags.clear();
    Time::SetFixedDelta(0.02f);
}

}  // namespace

void Feed(ByteSpan input, Host& host) {
    static const Json stage = Json::Parse(StageSet);
    const std::vector<Ref<SceneObject>> roots = ReadObjects(stage, Resources::Library());
    Scene::Running().Adopt(roots);

    const auto source = New<TextWithFieldsScriptable>();
    for (const std::string& line : Words::SplitAt(AsText(input), '\n')) source->Lines.emplace_back(line);
    source->Objects.patches = {"", "1☺", "1☺Camera", "1☺Group", "1☺Box"};
    // "Stage" is the only root; the player sits on one of its children.
    const Ref<ScenarioPlayer> player = roots.front()->GetComponentInChildren<ScenarioPlayer>();
    player->SourceCode = source;

    // An error in a line is an exception, of whatever kind.
    Guarded([&] { player->TryStart(); });
    for (int frame = 0; frame < 4; ++frame) host.RunFrame(1.0 / 60);
    Forget();
}

}  // namespace Tavo::Fuzzing
