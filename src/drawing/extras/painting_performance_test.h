#pragma once

#include "engine/scene/component.h"

namespace Tavo {
class Texture;
}

namespace Tavo::ToolKit {

class CanvasBrushPreset;
class ContourAnalyzisSettings;

/// For a start-up scene: times painting and baking on this device, sets the canvas resolution that it can keep up with,
/// and loads the next scene.
class PaintingPerformanceTest : public Component {
public:
    static void Describe(Type<PaintingPerformanceTest>& type);

    /// No painting test for 0 or less.
    int PaintingRepeats = 5;
    /// The seconds that one stroke may take.
    float PaintingTargetTime = 0.02f;
    int PaintingBrushID = 0;
    /// As fractions of the screen's longer side.
    float PaintingBrushSize = 0.1f;
    float PaintingDrawLength = 1;

    /// No baking test for 0 or less.
    int BakingRepeats = 1;
    float BakingMaxTime = 0.5f;
    /// `BakingSize` is a fraction of the screen.
    bool BakingSizeRelative = false;
    Vector2 BakingSize{256};
    int BakingDerivSize = 64;
    float BakingAntialiasScale = 1;

    /// Keeps the results in the preferences.
    bool TestOncePerInstall = false;
    int levelLoad = 1;

private:
    void WhenStarted() override;

    void Measure(ContourAnalyzisSettings& settings);
    void TestPainting(ContourAnalyzisSettings& settings);
    void TestBaking();
};

/// Holds the settings for restarting a game that was paused for long; nothing acts on them.
class PausedGameRestarter : public Component {
public:
    static void Describe(Type<PausedGameRestarter>& type);

    float RestartTimeWhenPaused = 30;
    int sceneToLoad = 0;
};

}  // namespace Tavo::ToolKit
