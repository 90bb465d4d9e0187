/*
 * Founds a thread over its root block and records its tag in the set that all players share.
 */
#include "scenario/core/scenario_thread.h"

#include "scenario/core/scenario_player.h"
#include "scenario/core/stage.h"

namespace Tavo::ToolKit {

// Tag reads the members because both parameters have been moved from by then, so Name and
// RootStage must stay declared before it. The root needs its player already. A thread "b" of
// player "A" gets the tag "A (b)".
ScenarioThread::ScenarioThread(std::string name, std::shared_ptr<Stage> rootStage)
    : Name(std::move(name)),
      RootStage(std::move(rootStage)),
      Tag(RootStage->Player()->Name() + (Name.empty() ? "" : " (" + Name + ")")) {
    ScenarioPlayer::AllThreadTags.insert(Tag);
}

}  // namespace Tavo::ToolKit
