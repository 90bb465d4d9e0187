#pragma once

#include <memory>
#include <string>

namespace Tavo::ToolKit {

class Stage;

/// One branch of a running scenario. A player's threads are stepped one after another on the main thread.
class ScenarioThread {
public:
    ScenarioThread(std::string name, std::shared_ptr<Stage> rootStage);

    /// Lines are skipped until one begins with the label; with `loop` the search goes on from the top.
    void SetGoto(std::string label, bool loop) {
        GotoLabel = std::move(label);
        GotoLoop = loop;
    }

    std::string Name;
    std::shared_ptr<Stage> RootStage;
    /// Asks the thread to end at its next step.
    bool StopScenario = false;
    std::string GotoLabel;
    bool GotoLoop = false;
    /// The player's name with the thread's.
    std::string Tag;
};

}  // namespace Tavo::ToolKit
