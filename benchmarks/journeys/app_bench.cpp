#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <thread>

#include "engine/assets/asset.h"
#include "engine/core/application.h"
#include "engine/core/thread_pool.h"
#include "engine/input/input.h"
#include "engine/render/gpu/device.h"
#include "engine/scene/search.h"
#include "journeys/app_driver.h"
#include "journeys/legacy_driver.h"
#include "journeys/process_facts.h"
#include "support/frame_meter.h"

namespace Tavo::Plimsy {
namespace {

using Testing::FrameCost;
namespace ThisProcess = Testing::ThisProcess;

const AppOptions FullSize{.width = 1280, .height = 720, .graphics = true};

/// The cost of the frames that the app runs from now on, as far as they pass a test. It holds them to the app's own
/// rate, so that work in the background has the time that it would have.
class FrameLog {
public:
    FrameLog(AppDriver& app, std::function<bool()> counts) : app(app) {
        app.host.aroundFrame = [this, counts = std::move(counts)](FunctionRef<void()> frame) {
            std::this_thread::sleep_until(due);
            due = Clock::now() + Period;
            const FrameCost cost = Testing::MeasureFrame(frame);
            if (counts()) costs.push_back(cost);
        };
    }
    FrameLog(const FrameLog&) = delete;
    FrameLog& operator=(const FrameLog&) = delete;
    ~FrameLog() { app.host.aroundFrame = nullptr; }

    /// Reports the frames so far, spread evenly over the benchmark's iterations.
    void ReportOwnTime(benchmark::State& state) const {
        if (costs.empty()) return state.SkipWithError("No frame counted");
        size_t reported = 0;
        Testing::ReportOwnTime(state, [&] { return costs[reported++ * costs.size() / state.max_iterations]; });
        state.SetLabel("aim: 1 ms");
    }

    std::vector<FrameCost> costs;

private:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::microseconds Period{16'667};

    AppDriver& app;
    Clock::time_point due;
};

/// From the gallery through a character's drawing and show, and home again by the button of that name.
void DrawAndWatch(AppDriver& app, std::string_view character, std::string_view home = "Home") {
    app.TapTile(character);
    app.WaitUntil("the gallery to give way", [&] { return app.CurrentScreen() != AppScreen::Gallery; });
    if (app.CurrentScreen() == AppScreen::Choose) {
        app.WaitFor(AppScreen::Choose);
        app.Tap("Draw");
    }
    app.WaitFor(AppScreen::Draw);
    app.FinishDrawing();
    app.WaitForEndOfShow();
    app.Tap(home);
    app.WaitFor(AppScreen::Gallery);
}

void ShowFirstFrameOfLogo(AppDriver& app) {
    app.WaitUntil("the logo to be drawn", [] { return Gpu::Counts().drawCalls > 0; });
    Gpu::Finish();
}

void StartToLogo(benchmark::State& state) {
    AppDriver app(FullSize);
    ShowFirstFrameOfLogo(app);
    for (auto _ : state) state.SetIterationTime(ThisProcess::SecondsSinceStart());
    state.counters["main_thread_ms"] = ThisProcess::ThreadSeconds() * 1000;
    state.SetLabel("aim: 300 ms");
}

/// The tiles are swiped to and fro, and come to rest in between.
void GalleryFrame(benchmark::State& state) {
    AppDriver app(FullSize);
    app.SkipLogo();
    FrameLog log(app, [] { return true; });
    for (const float towards : {-400, -400, 400, 400}) {
        app.host.user.Swipe({640, 360}, {640 + towards, 360}, 20);
        app.host.StepSeconds(1.5);
    }
    log.ReportOwnTime(state);
}

void DrawFrame(benchmark::State& state) {
    AppDriver app(FullSize);
    app.SkipLogo();
    app.StartDrawing("cat");
    FrameLog log(app, [] { return !Input::Touches().empty(); });
    app.FinishDrawing();
    log.ReportOwnTime(state);
}

void PlayFrame(benchmark::State& state) {
    AppDriver app(FullSize);
    app.SkipLogo();
    app.StartDrawing("cat");
    app.FinishDrawing();
    FrameLog log(app, [] { return true; });
    app.WaitForEndOfShow();
    log.ReportOwnTime(state);
}

/// A row of the table beneath its benchmark's own.
std::string Figure(std::string_view what, std::string_view measured, std::string_view aim) {
    return fmt::format("\n  {:<32}{:>12}   aim: {}", what, measured, aim);
}

/// From the start through one character of each kind of show. The time reported is that of the mean whole frame; the
/// label ends with the longest frames outside a fade, to show where to look.
void WholeJourney(benchmark::State& state) {
    struct Moment {
        AppScreen screen = AppScreen::None;
        bool inFade = false;
    };
    AppDriver app(FullSize);
    ShowFirstFrameOfLogo(app);
    std::vector<Moment> moments;
    bool wasFading = false;
    FrameLog log(app, [&] {
        moments.push_back({app.CurrentScreen(), wasFading || app.IsFading()});
        wasFading = app.IsFading();
        return true;
    });
    app.SkipLogo();
    for (const char* character : {"cat", "rocket", "owl"}) DrawAndWatch(app, character);

    std::vector<double> times;
    std::vector<size_t> outsideFades;
    double sum = 0;
    for (size_t i = 0; const FrameCost& cost : log.costs) {
        times.push_back(cost.whole);
        sum += cost.whole;
        if (!moments[i].inFade) outsideFades.push_back(i);
        ++i;
    }
    const auto longer = [&](size_t a, size_t b) { return log.costs[a].whole > log.costs[b].whole; };
    const auto longest = outsideFades.begin() + std::min<std::ptrdiff_t>(5, std::ssize(outsideFades));
    std::partial_sort(outsideFades.begin(), longest, outsideFades.end(), longer);
    for (auto _ : state) state.SetIterationTime(sum / static_cast<double>(times.size()));
    const auto milliseconds = [](double seconds) { return fmt::format("{:.1f} ms", seconds * 1000); };
    state.counters["frames"] = static_cast<double>(times.size());
    std::string label =
        Figure("whole frame, 99th percentile", milliseconds(Testing::Percentile(times, 0.99)), "16.7 ms") +
        Figure("longest frame outside a fade",
               milliseconds(outsideFades.empty() ? 0 : log.costs[outsideFades[0]].whole), "50 ms") +
        Figure("peak memory", fmt::format("{:.0f} MB", ThisProcess::PeakMegabytes()), "200 MB");
    for (auto frame = outsideFades.begin(); frame != longest; ++frame) {
        const FrameCost& cost = log.costs[*frame];
        label += fmt::format(
            "\n    frame {:>5} {:<8} whole {:>5.1f} ms, own {:>5.1f} ms, driver {:>5.1f} ms, {:>3} draw calls", *frame,
            EnumName(moments[*frame].screen), cost.whole * 1000, cost.own * 1000, cost.driver * 1000, cost.drawCalls);
    }
    state.SetLabel(label);
}

/// The older front end from its start through the cat's drawing and show, and home again. The process is the
/// benchmark's own, so its peak is the older front end's.
void LegacyDrawing(benchmark::State& state) {
    LegacyDriver app(FullSize);
    // Off screen nothing else waits for the pictures, and the driver would queue them by the dozen.
    app.host.aroundFrame = Testing::MeasureFrame;
    app.EnterGallery();
    app.host.StepSeconds(2);
    const double inGallery = ThisProcess::ResidentMegabytes();
    for (auto _ : state) DrawAndWatch(app, "cat", "Bar/Home");
    const auto megabytes = [](double amount) { return fmt::format("{:.0f} MB", amount); };
    state.SetLabel(Figure("resident in the gallery", megabytes(inGallery), "none") +
                   Figure("peak memory", megabytes(ThisProcess::PeakMegabytes()), "200 MB"));
}

/// What the app holds at one moment.
struct Holdings {
    std::int64_t heapBytes = 0;
    std::int64_t objects = 0;
};

Holdings HoldingsAtRest(AppDriver& app) {
    app.host.StepSeconds(10);
    ThreadPool::WaitUntilIdle();
    Gpu::Finish();
    const std::int64_t objects = std::ssize(FindSceneObjects(true)) + std::ssize(FindComponents<Component>(true)) +
                                 std::ssize(Assets::Live<Asset>());
    return {ThisProcess::HeapBytes(), objects};
}

/// Two characters in turn, so that the gallery holds as many paintings after the 2nd drawing as after the 20th.
void TwentyDrawings(benchmark::State& state) {
    AppDriver app({.width = 320, .height = 180, .graphics = true});
    // Off screen nothing else waits for the pictures, and the driver would queue them by the dozen.
    app.host.aroundFrame = Testing::MeasureFrame;
    app.SkipLogo();
    const auto drawTwo = [&] {
        for (const char* character : {"cat", "owl"}) DrawAndWatch(app, character);
        return HoldingsAtRest(app);
    };
    for (auto _ : state) {
        std::map<int, Holdings> after;
        for (int drawn = 2; drawn <= 20; drawn += 2) after[drawn] = drawTwo();
        const auto memorySince = [&](int drawn) {
            return fmt::format("{:+} KB", (after[20].heapBytes - after[drawn].heapBytes) / 1024);
        };
        state.SetLabel(
            Figure("growth of live objects", fmt::format("{:+}", after[20].objects - after[2].objects), "none") +
            Figure("growth of memory", memorySince(2), "none") +
            Figure("of that, since the 10th drawing", memorySince(10), "none"));
    }
}

/// Ends the host's own loop after a while.
class QuitLater : public Component {
    void WhenStarted() override { StartRoutine(Run()); }

    static Routine Run() {
        co_await RealSeconds(5);
        Application::Quit();
    }
};

/// The program's own loop, on the real clock. A loop that spins keeps its thread busy all the time.
void IdleGallery(benchmark::State& state) {
    AppDriver app(FullSize);
    app.SkipLogo();
    app.host.StepSeconds(2);
    SceneObject::Create("Timer")->AddComponent<QuitLater>();

    const double start = ThisProcess::SecondsSinceStart();
    const double threadBefore = ThisProcess::ThreadSeconds();
    const double allBefore = ThisProcess::ProcessorSeconds();
    for (auto _ : state) app.host.Engine().RunUntilQuit();
    const double elapsed = ThisProcess::SecondsSinceStart() - start;
    const auto share = [&](double seconds) { return fmt::format("{:.0f} %", 100 * seconds / elapsed); };
    state.SetLabel(
        Figure("use of a core by the loop", share(ThisProcess::ThreadSeconds() - threadBefore), "it sleeps") +
        Figure("with the renderer's threads", share(ThisProcess::ProcessorSeconds() - allBefore), "none set"));
}

void Once(benchmark::internal::Benchmark* run) { run->Iterations(1)->Unit(benchmark::kMillisecond); }
void FrameByFrame(benchmark::internal::Benchmark* run) {
    run->Iterations(1000)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(StartToLogo)->Name("Start/logo")->Apply(Once)->UseManualTime();
BENCHMARK(GalleryFrame)->Name("Frame/gallery")->Apply(FrameByFrame);
BENCHMARK(DrawFrame)->Name("Frame/draw")->Apply(FrameByFrame);
BENCHMARK(PlayFrame)->Name("Frame/play")->Apply(FrameByFrame);
BENCHMARK(WholeJourney)->Name("Journey/frames")->Apply(Once)->UseManualTime();
BENCHMARK(LegacyDrawing)->Name("Legacy/drawing")->Apply(Once);
BENCHMARK(TwentyDrawings)->Name("Journey/growth")->Apply(Once);
BENCHMARK(IdleGallery)->Name("Idle/gallery")->Apply(Once);

}  // namespace
}  // namespace Tavo::Plimsy
