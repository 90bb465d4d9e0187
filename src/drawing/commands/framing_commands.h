#pragma once

#include <string_view>

#include "scenario/core/stage.h"

// The commands that stand round the `draw` lines of a drawing.
namespace Tavo::ToolKit {

/// `enddraw [person] [reset]` closes a drawing: its paintings are saved for good, and the person's number recorded.
class StageEndDraw : public InstantStage {
public:
    static constexpr StageAttribute Attributes[] = {{"enddraw"}};
    /// Tells the next `draw` to start a new sequence.
    static constexpr std::string_view EndedVariable = "[enddraw]";
    /// The variable, and the preference, that hold how far the child has come.
    static constexpr std::string_view PersonVariable = "[endpers]";

    static void OnScenarioInit();
    /// Without `reset` the stored number only grows.
    static void EndPers(int person, bool reset);

private:
    void Run(const std::string& commandName, const Arguments& args) override;
};

/// `clear_tmp_saves` throws an unfinished drawing away, as does every start of a scenario and every scene load.
class StageClearTmpSaves : public InstantStage {
public:
    static constexpr StageAttribute Attributes[] = {{"clear_tmp_saves"}};

    static void OnScenarioInit() { Clear(); }
    static void OnLevelWasLoaded() { Clear(); }

private:
    static void Clear();
    void Run(const std::string&, const Arguments&) override { Clear(); }
};

/// `gccollect` destroys all that drawing has made at run time, and unloads what nothing uses.
class StageGCCollect : public InstantStage {
public:
    static constexpr StageAttribute Attributes[] = {{"gccollect"}};

private:
    void Run(const std::string& commandName, const Arguments& args) override;
};

/// `loadtex [children=0] [reset=n] [var=name]` puts the saved paintings on the zones at and below its objects. With
/// `reset=1` it clears them instead, and with `reset=2` it does both. The variable tells whether any has a painting.
class StageLoadTex : public InstantStage {
public:
    static constexpr StageAttribute Attributes[] = {{"loadtex"}};

private:
    void Run(const std::string& commandName, const Arguments& args) override;
};

/// `pressbtn` holds the virtual mouse's button down on the line's widget for two frames.
class StagePressBtn : public Stage {
public:
    static constexpr StageAttribute Attributes[] = {{"pressbtn"}};

    void Init(const std::string& commandName, const Arguments& args) override;
    void Update() override;
    void Abandon() override { Release(); }

private:
    void Release();

    bool prevUserInput = true;
    int updateCounter = 0;
};

}  // namespace Tavo::ToolKit
