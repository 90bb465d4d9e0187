/*
 * Measures how long this device takes to paint strokes and to bake a zone from noise, and turns
 * the averages into two static settings, AutoSpatialResolution and MaxBakingPixels. At the start,
 * stored results are loaded if they are wanted and fit the current mode; otherwise both tests run.
 * PerformanceMeasured links the two ways: loading sets it, and measuring is skipped once it is
 * set. The next scene is loaded in either case.
 */
#include "drawing/extras/painting_performance_test.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include "drawing/contour/contour_analyzis_settings.h"
#include "drawing/contour/contour_drawable.h"
#include "drawing/runtime/runtime_assets.h"
#include "engine/core/numbers.h"
#include "engine/math/random.h"
#include "engine/platform/engine_prefs.h"
#include "engine/platform/screen.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"
#include "foundation/color/color_hsv.h"

namespace Tavo::ToolKit {
namespace {

using Settings = ContourAnalyzisSettings;

constexpr std::string_view ModeKey = "PaintingTest:Mode";
constexpr std::string_view ResolutionKey = "PaintingTest:ASR";
constexpr std::string_view BakingPixelsKey = "PaintingTest:MBR";
// Stored beside the results and compared at the start. Results stored under a different text are
// not used, so changing it makes devices measure again.
constexpr std::string_view Mode = "CPU:RGBA";

// Cut down to whole milliseconds, so work of 0.9 ms counts as 0. The steady clock does not jump
// when the system time is changed.
int MillisecondsOf(FunctionRef<void()> work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return static_cast<int>((std::chrono::steady_clock::now() - start) / std::chrono::milliseconds(1));
}

// 150 ms over 5 runs give 0.03 seconds. `runs` must not be 0, which Measure sees to by skipping
// tests without repeats.
float AverageSeconds(int totalMilliseconds, int runs) {
    return static_cast<float>(totalMilliseconds) / (static_cast<float>(runs) * 1000);
}

/// A straight stroke of `length` pixels, with dabs placed as a zone places them.
void PaintStroke(CanvasPainter& painter, const CanvasBrushPreset& preset, DrawableBrushCollection& brushes,
                 int length) {
    // A dab is due after `interval` times the brush size: 0.25 and a size of 40 put dabs at 0, 10,
    // 20 and so on. The first pixel uses the current brush without advancing.
    painter.Begin();
    float sinceDab = 0;
    for (int x = 0; x < length; ++x) {
        const bool isDue = x > 0 && ++sinceDab >= preset.interval * brushes.CurrentBrush()->BrushSize();
        if (isDue) {
            sinceDab = 0;
            brushes.Advance(preset.random);
        }
        // Paint runs for each pixel, also between dabs, where the brush is null.
        painter.Brush = x == 0 || isDue ? brushes.CurrentBrush() : nullptr;
        painter.Paint(static_cast<float>(x), 0);
    }
    painter.End();
}

Ref<Texture2D> NoiseTexture(int side) {
    auto texture = New<Texture2D>(side, side);
    for (Color32& pixel : texture->EditPixels()) pixel = ColorHsv(Random::Value(), Random::Value(), Random::Value());
    texture->Apply();
    return texture;
}

// Setting PerformanceMeasured here is what makes WhenStarted skip the tests.
void LoadResults() {
    Settings::AutoSpatialResolution = EnginePrefs::GetFloat(ResolutionKey);
    Settings::MaxBakingPixels = EnginePrefs::GetFloat(BakingPixelsKey);
    Settings::PerformanceMeasured = true;
    EngineLog::Info("PaintingTest:ASR = " + ToText(Settings::AutoSpatialResolution));
    EngineLog::Info("PaintingTest:MBR = " + ToText(Settings::MaxBakingPixels));
}

void StoreResults() {
    EnginePrefs::SetFloat(ResolutionKey, Settings::AutoSpatialResolution);
    EnginePrefs::SetFloat(BakingPixelsKey, Settings::MaxBakingPixels);
    // Without the mode, WhenStarted would not recognise the two figures as stored results.
    EnginePrefs::SetString(ModeKey, Mode);
    EnginePrefs::Save();
}

}  // namespace

void PaintingPerformanceTest::Describe(Type<PaintingPerformanceTest>& type) {
    using Self = PaintingPerformanceTest;
    type.Field("PaintingRepeats", &Self::PaintingRepeats)
        .Field("PaintingTargetTime", &Self::PaintingTargetTime)
        .Field("PaintingBrushID", &Self::PaintingBrushID)
        .Field("PaintingBrushSize", &Self::PaintingBrushSize)
        .Field("PaintingDrawLength", &Self::PaintingDrawLength)
        .Field("BakingRepeats", &Self::BakingRepeats)
        .Field("BakingMaxTime", &Self::BakingMaxTime)
        .Field("BakingSizeRelative", &Self::BakingSizeRelative)
        .Field("BakingSize", &Self::BakingSize)
        .Field("BakingDerivSize", &Self::BakingDerivSize)
        .Field("BakingAntialiasScale", &Self::BakingAntialiasScale)
        .Field("TestOncePerInstall", &Self::TestOncePerInstall)
        .Field("levelLoad", &Self::levelLoad);
}

// Loading must come before the check of PerformanceMeasured. That flag is static, so a second
// visit to this scene in the same session does not measure again.
void PaintingPerformanceTest::WhenStarted() {
    if (TestOncePerInstall && EnginePrefs::GetString(ModeKey) == Mode) LoadResults();
    if (const Ref<Settings> settings = Settings::Instance(); settings && !Settings::PerformanceMeasured)
        Measure(*settings);
    Scenes::Load(levelLoad);
}

// A test that is skipped leaves its setting as it was, yet the settings count as measured and both
// values may be stored.
void PaintingPerformanceTest::Measure(Settings& settings) {
    if (PaintingRepeats > 0) TestPainting(settings);
    if (BakingRepeats > 0) TestBaking();
    EngineLog::Info("AutoSpatialResolution = " + ToText(Settings::AutoSpatialResolution));
    EngineLog::Info("MaxBakingPixels = " + ToText(Settings::MaxBakingPixels));
    Settings::PerformanceMeasured = true;
    if (TestOncePerInstall) StoreResults();
}

void PaintingPerformanceTest::TestPainting(Settings& settings) {
    const int lastPreset = static_cast<int>(settings.BrushPresets.size()) - 1;
    // The ID is clamped to the list: with three presets, 7 picks the last and -1 the first. The
    // list must hold at least one preset.
    const CanvasBrushPreset& preset = settings.BrushPresets.at(std::max(std::min(PaintingBrushID, lastPreset), 0));
    const float screenSize = std::max(Screen::Size().x, Screen::Size().y);
    DrawableBrushCollection brushes(preset.textures);

    // Each run gets a fresh painter, while the brushes are shared. Only PaintStroke is timed;
    // setting up and disposing stay outside the clock.
    const auto timeOneStroke = [&] {
        CanvasPainter_CPU painter;
        painter.BackgroundColor = ToColor32(Colors::White);
        painter.TileSize = settings.TileSize;
        painter.Parent = transform();
        painter.CanvasMaterial = RuntimeAssets::MarkGC(CanvasPainter::DefaultCanvasMaterial());
        painter.CanvasMaterial->SetRenderQueue(ContourDrawable::RenderQueue_Painter);
        brushes.Update(PaintingBrushSize * screenSize * preset.scale, ToColor32(Colors::Black));
        const int milliseconds =
            MillisecondsOf([&] { PaintStroke(painter, preset, brushes, ToInt(PaintingDrawLength * screenSize)); });
        painter.Dispose();
        return milliseconds;
    };
    // The first stroke fills the pools, and does not count.
    timeOneStroke();
    int total = 0;
    for (int run = 0; run < PaintingRepeats; ++run) total += timeOneStroke();
    brushes.Clear();

    EngineLog::Info("Painting total: " + ToText(total));
    // How many times too slow a stroke is: 0.03 seconds against a target of 0.02 gives 1.5. A
    // device that is faster than the target stays at 1.
    Settings::AutoSpatialResolution = std::max(1.0f, AverageSeconds(total, PaintingRepeats) / PaintingTargetTime);
}

// Works out how many pixels can be baked in BakingMaxTime. One bake of 256 by 256 pixels in 250
// ms, with 0.5 seconds allowed, gives 65536 / 0.25 * 0.5 = 131072.
void PaintingPerformanceTest::TestBaking() {
    // A relative size is taken per axis: 0.5 by 0.5 on a screen of 1920 by 1080 bakes 960 by 540.
    const Vector2 size = BakingSizeRelative ? BakingSize * Screen::Size() : BakingSize;
    const Ref<Texture2D> source = NoiseTexture(BakingDerivSize);
    int total = 0;
    for (int run = 0; run < BakingRepeats; ++run) {
        std::optional<BakedZone> baked;
        total += MillisecondsOf([&] {
            baked = ContourDrawable::BakeTextures({RoundToInt(size.x), RoundToInt(size.y)}, *source,
                                                  size * BakingAntialiasScale, nullptr);
        });
        // A bake without a result still counts with its time, but leaves no textures to destroy.
        if (!baked) continue;
        // Once the clock has stopped, so that only the baking is timed.
        DestroyImmediately(baked->maskTexture);
        DestroyImmediately(baked->zoneTexture);
    }
    EngineLog::Info("Baking total: " + ToText(total));
    // Too quick to measure gives infinity, which means no limit.
    Settings::MaxBakingPixels =
        std::trunc(size.x) * std::trunc(size.y) / AverageSeconds(total, BakingRepeats) * BakingMaxTime;
}

void PausedGameRestarter::Describe(Type<PausedGameRestarter>& type) {
    type.Field("RestartTimeWhenPaused", &PausedGameRestarter::RestartTimeWhenPaused)
        .Field("sceneToLoad", &PausedGameRestarter::sceneToLoad);
}

}  // namespace Tavo::ToolKit
