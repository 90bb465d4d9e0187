/*
 * Opens the engine's systems for one run, steps them in a fixed order each frame and takes them
 * down again. The constructor checks the folders and opens the devices, `Start` brings in the
 * project context and the first scene, and `RunUntilQuit` calls `RunFrame` at the target rate
 * until a quit is requested or signalled. Within a frame, input comes before logic, then
 * animation, drawing and last the scene loads. `Quit` ends scene objects before the containers
 * that served them; the destructor calls it too.
 */
#include "engine/host/host.h"

#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

#include "engine/animation/animated.h"
#include "engine/animation/tween.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/sound_device.h"
#include "engine/core/engine_log.h"
#include "engine/core/heap.h"
#include "engine/core/routine.h"
#include "engine/core/thread_pool.h"
#include "engine/core/time.h"
#include "engine/debug/debug_console.h"
#include "engine/gestures/gestures.h"
#include "engine/inject/contexts.h"
#include "engine/input/event_pump.h"
#include "engine/net/web_request.h"
#include "engine/particles/particle_system.h"
#include "engine/platform/desktop_device.h"
#include "engine/platform/engine_prefs.h"
#include "engine/platform/localization.h"
#include "engine/render/camera.h"
#include "engine/render/immediate.h"
#include "engine/render/presenter.h"
#include "engine/render/texture.h"
#include "engine/scene/component_steps.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/gui/gui_passes.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer_events.h"

namespace Tavo {
namespace {

// The handler can interrupt the program anywhere, so it only sets a flag of the type that the
// language allows for this. `RunUntilQuit` looks at it between frames.
volatile std::sig_atomic_t quitSignalled = 0;

void CatchQuitSignals() {
    // Clears what an earlier run in the same process may have left, or the new loop would end
    // before its first frame.
    quitSignalled = 0;
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { quitSignalled = 1; });
}

/// Only a try tells: the permissions say yes to root, whatever the file system will take.
bool IsWritable(const Path& folder) {
    std::string probe = folder / "probe-XXXXXX";
    // `mkstemp` writes the real name over the six X's, so `probe` is then the name that `unlink`
    // must remove.
    const int file = mkstemp(probe.data());
    if (file < 0) return false;
    close(file);
    unlink(probe.c_str());
    return true;
}

void CheckFolders(const ApplicationInfo& application) {
    // Content is checked before the data folder is created, so a run with the wrong content path
    // leaves no new folder behind.
    if (!Files::FolderExists(application.contentFolder / "SceneLists")) {
        throw FileError("The content is missing from " + application.contentFolder.string());
    }
    Files::CreateFolder(application.dataFolder);
    if (!IsWritable(application.dataFolder)) {
        throw FileError("The data folder " + application.dataFolder.string() + " is not writable");
    }
}

LocalizationSource LoadLocalizationSource() {
    const auto terms = Resources::Load<TextAsset>(Localization::SourceResource);
    return terms ? LocalizationSource::Parse(terms->Text()) : LocalizationSource();
}

void OpenPlatform(const HostOptions& options) {
    Device::Install(options.device ? options.device : std::make_shared<DesktopDevice>(options.tv));
    EnginePrefs::Open(options.application.dataFolder / "preferences.json");
    Localization::SetSourceLoader(LoadLocalizationSource);
}

}  // namespace

Host::Host(HostOptions hostOptions) : options(std::move(hostOptions)) {
    const bool realDevices = options.display == Display::Window;
    // Before anything is written, so that a signal during the start quits in order too.
    if (realDevices) CatchQuitSignals();
    Heap::ShareAmongThreads();
    CheckFolders(options.application);
    Application::Begin(options.application);
    if (options.application.development) console = std::make_unique<DebugConsole>();
    Time::Reset();
    Resources::Library().Mount(std::make_unique<FolderStore>(options.application.contentFolder));
    events = std::make_unique<EventPump>(realDevices);
    audio = std::make_unique<AudioOutput>(realDevices);
    OpenPlatform(options);
    OpenDisplay();
    // Otherwise the first sound would hold up its frame.
    if (presenter) ThreadPool::Queue([] { SoundDevice::Get(); });
}

Host::~Host() { Quit(); }

void Host::OpenDisplay() {
    const Resolution size{options.width, options.height};
    if (options.display == Display::None) {
        Screen::Configure({.size = size});
    } else {
        const bool offscreen = options.display == Display::Offscreen;
        presenter = std::make_unique<Presenter>(
            WindowOptions{options.application.productName, size, options.fullscreen, offscreen});
    }
    Immediate::SetView(View::Of({}));
}

void Host::Start(SceneList scenes) {
    // Copied out first, since `scenes` is moved from on the next line.
    const std::string projectContext = scenes.projectContext;
    Scenes::Use(std::move(scenes));
    Application::BeforeFirstScene.RaiseGuarded();
    // Asked for first, so that a scene that the project context asks for comes after it.
    if (Scenes::Count() > 0) Scenes::Load(0);
    Contexts::StartProject(projectContext);
    Scenes::CarryOutLoads();
    Application::AfterFirstScene.RaiseGuarded();
}

void Host::RunUntilQuit() {
    using Clock = std::chrono::steady_clock;
    Clock::time_point lastStart = Clock::now();
    Clock::time_point due = lastStart;
    while (!Application::IsQuitRequested() && !quitSignalled) {
        const Clock::time_point start = Clock::now();
        // `exchange` stores this start and yields the previous one, so a frame is told the time
        // from start to start, sleep included. The first gets almost zero.
        RunFrame(std::chrono::duration<double>(start - std::exchange(lastStart, start)).count());

        // A late frame is not made up for by hurrying the next ones.
        const int rate = Time::TargetFrameRate() > 0 ? Time::TargetFrameRate() : 60;
        // At a rate of 60 a frame lasts 16,666,666 ns. If one began on time at 100 ms and its work
        // ends at 130, the planned 116.7 gives way to 130 and the next starts at once. If that one
        // takes 5 ms, the one after is due at 146.7.
        due = std::max(due + std::chrono::nanoseconds(std::chrono::seconds(1)) / rate, Clock::now());
        std::this_thread::sleep_until(due);
    }
}

// The steps without a guard here have one round each callback.
void Host::RunFrame(double realSeconds) {
    Time::BeginFrame(realSeconds);
    ReadInput();
    Guarded(&PointerEvents::Dispatch);
    WebRequests::Update();
    StepLogic();
    StepAnimation();
    ComponentSteps::FrameLate();
    // What the logic gave up this frame goes before sound and drawing are stepped, so that they
    // need not deal with it.
    Lifetime::DestroyPending();
    Guarded([this] { audio->Step(Time::UnscaledDelta()); });
    Draw();
    FinishFrame();
}

void Host::ReadInput() {
    events->Pump(console ? console->CapturedInput() : nullptr);
    Gestures::Update();
}

void Host::StepLogic() {
    while (Time::NextFixedStep()) {
        ComponentSteps::FixedStep();
        Routines::Resume(RoutinePhase::FixedStep);
    }
    ComponentSteps::Start();
    Contexts::Tick();
    ComponentSteps::Frame();
    Routines::Resume(RoutinePhase::Frame);
}

void Host::StepAnimation() {
    Tweens::Advance(Time::Delta());
    Animated::AdvanceAll(Time::Delta());
    ParticleSystem::AdvanceAll(Time::Delta());
}

void Host::Draw() {
    Guarded(&Canvas::FitAll);
    Guarded(&LayoutGroup::ArrangeAll);
    Graphic::RefreshAll();
    Camera::RenderAll();
    Canvas::DrawOverlays();
    GuiPasses::Run();
}

void Host::FinishFrame() {
    Routines::Resume(RoutinePhase::EndOfFrame);
    if (console) Guarded([this] { console->RunFrame(); });
    if (presenter) presenter->Present();
    // End-of-frame routines and the console ran after the first round of destruction, so what they
    // gave up goes now.
    Lifetime::DestroyPending();
    // The running scene's pictures make room before the next scene is built. Those still drawn are decoded again.
    if (Scenes::IsLoadDue()) Texture2D::ReleaseIdle(0);
    Scenes::CarryOutLoads();
    Lifetime::FreeBuried();
    Resources::UnloadIfAsked();
    Heap::ShrinkIfAsked();
}

void Host::Quit() {
    // Set before the work, so that a callback that calls `Quit` during the teardown returns at
    // once, as does the destructor after an explicit call.
    if (std::exchange(hasQuit, true)) return;
    Application::BeginQuitting();

    // Objects go before the container that injected them, first the scene's and then the
    // project's, so their last callbacks can still use its services.
    Scene::Running().Clear();
    Contexts::EndScene();
    Scene::Persistent().Clear();
    Contexts::EndProject();
    Routines::StopAll();
    Tweens::KillAll();
    WebRequests::AbortAll();
    ThreadPool::Shutdown();
    // Disposing services and stopping routines can run code that adds objects, so the scenes are
    // cleared again, now with the staging scene.
    for (Scene* scene : {&Scene::Running(), &Scene::Persistent(), &Scene::Staging()}) scene->Clear();
    Scenes::Use({});
    Gestures::Reset();
    PointerEvents::Reset();
    GuiPasses::Reset();
    console.reset();

    Lifetime::DestroyPending();
    Lifetime::Reset();
    Resources::ShutDown();
    Scene::Templates().Clear();  // those that outlived their bundle
    Lifetime::FreeBuried();
    EnginePrefs::Save();
    // Released after the objects and resources above, so the display is still open while they go.
    presenter.reset();
}

}  // namespace Tavo
