#include "journeys/monkey.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <memory>
#include <numeric>

#include "drawing/contour/contour_drawable.h"
#include "engine/core/application.h"
#include "engine/core/thread_pool.h"
#include "engine/physics/collider.h"
#include "engine/platform/screen.h"
#include "engine/scene/search.h"
#include "engine/ui/pointer_events.h"
#include "interaction/windows/base_view.h"
#include "journeys/legacy_driver.h"
#include "legacy_app/views/ui_view.h"
#include "support/temporary_folder.h"

namespace Tavo::Plimsy {
namespace {

/// Longer than any fade or hand-over between screens.
constexpr int MaxFadingFrames = 20 * 60;
constexpr int RememberedActions = 12;
/// Presses of the back key that must bring any screen to the gallery.
constexpr int MaxBackPresses = 100;
constexpr int MaxBackFrames = 120 * 60;
/// Quits through a button, in one run; more means the app quits at start.
constexpr int MaxStarts = 1000;
/// Phones and tablets of each shape; each seed plays on one.
constexpr std::array Screens{Resolution{640, 360}, Resolution{1024, 768}, Resolution{1280, 720}, Resolution{1200, 540}};
/// That both front ends have.
constexpr std::array Characters{"fish", "car", "cat", "rocket"};
/// The buttons of pop-ups that close them without leaving the app or clearing the gallery, the foremost first. The back
/// key closes only the settings, and no pop-up of the older front end.
constexpr std::array ClosingButtons{"Keep", "Card/No", "Card/Accept", "Card/Dressing/Play", "Close"};

/// Where the objects that answer a tap are, on the screen: buttons and tiles, and the older front end's colliders.
std::vector<Vector2> ButtonPositions(const AppDriver& app) {
    std::vector<Vector2> positions;
    VisitSceneComponents(false, [&](Object& object) {
        const auto* component = dynamic_cast<Component*>(&object);
        const bool answers = dynamic_cast<IPointerListener*>(&object) || dynamic_cast<Collider2D*>(&object);
        if (!component || !answers || !component->IsActiveAndEnabled()) return false;
        if (const auto point = app.VisiblePositionOf(Ref<SceneObject>(component->sceneObject()))) {
            positions.push_back(*point);
        }
        return false;
    });
    return positions;
}

}  // namespace

// The weights bring the monkey to every screen: buttons and the middle tile lead on, tracing finishes drawings, and the
// back key, the palm and the window's troubles come often enough to meet every screen and fade.
const Monkey::Action Monkey::Actions[] = {
    {30, "tap a button", &Monkey::TapButton},
    {6, "tap anywhere", &Monkey::TapAnywhere},
    {8, "tap the middle", &Monkey::TapMiddle},
    {8, "scribble", &Monkey::Scribble},
    {5, "swipe", &Monkey::Swipe},
    {40, "trace a zone", &Monkey::TraceZone},
    {4, "several fingers", &Monkey::SeveralFingers},
    {2, "rest a palm", &Monkey::RestPalm},
    {3, "cancel a touch", &Monkey::CancelTouch},
    {3, "use the mouse", &Monkey::UseMouse},
    {5, "press back", &Monkey::PressBack},
    {2, "lose focus", &Monkey::LoseFocus},
    {1, "minimize", &Monkey::Minimize},
    {2, "resize the window", &Monkey::ResizeWindow},
    {6, "wait", &Monkey::Wait},
};

Monkey::Monkey(AppDriver& app, const MonkeyRun& run, MonkeyProgress& progress)
    : app(app), run(run), progress(progress), random(run.seed * 7919 + static_cast<std::uint64_t>(progress.starts)) {
    // The app's own chances too, so that a seed repeats the run.
    Random::Seed(run.seed + static_cast<std::uint64_t>(progress.starts));
    app.host.aroundFrame = [this](FunctionRef<void()> frame) {
        // After a quit was asked for, the app runs no more frames.
        if (Application::IsQuitRequested()) return;
        frame();
        AfterFrame();
    };
}

Monkey::~Monkey() {
    app.host.aroundFrame = nullptr;
    Screen::SetWindowSize(Screen::Size());
}

void Monkey::Play() {
    const int total = std::accumulate(std::begin(Actions), std::end(Actions), 0,
                                      [](int sum, const Action& action) { return sum + action.weight; });
    const auto checkAfter = [this] { return (progress.frames / run.framesPerCheck + 1) * run.framesPerCheck; };
    int nextCheck = checkAfter();
    try {
        while (progress.frames < run.frames && !Application::IsQuitRequested()) {
            if (progress.frames >= nextCheck) {
                FinishADrawing();
                nextCheck = checkAfter();
                continue;
            }
            int pick = random.Range(0, total);
            const Action* action = std::begin(Actions);
            while (pick >= action->weight) pick -= (action++)->weight;
            Note(action->name);
            (this->*action->act)();
        }
        if (!Application::IsQuitRequested()) FinishADrawing();
        if (Application::IsQuitRequested()) return Visit(MonkeyPlace::Quit);
        progress.finished = true;
    } catch (const std::runtime_error& failure) {
        throw std::runtime_error(Failure(failure.what()));
    }
}

// The actions

void Monkey::TapButton() {
    const std::vector<Vector2> buttons = ButtonPositions(app);
    if (buttons.empty()) return TapAnywhere();
    app.host.user.Tap(buttons.at(static_cast<std::size_t>(random.Range(0, static_cast<int>(buttons.size())))));
}

void Monkey::TapAnywhere() { app.host.user.Tap(AnyPoint()); }

/// Where the gallery's tile opens, and the characters stand.
void Monkey::TapMiddle() {
    app.host.user.Tap(Screen::Size() * Vector2(random.Range(0.4f, 0.6f), random.Range(0.3f, 0.7f)));
}

void Monkey::Scribble() {
    Vector2 point = AnyPoint();
    app.host.user.FingerDown(point);
    for (int frame = random.Range(3, 90); frame > 0; --frame) {
        app.host.Step();
        point = glm::clamp(point + random.InUnitCircle() * 0.05f * Screen::Size().y, Vector2(0), Screen::Size());
        app.host.user.FingerMove(point);
    }
    app.host.Step();
    app.host.user.FingerUp();
    app.host.Step();
}

void Monkey::Swipe() {
    const Vector2 from = AnyPoint();
    const Vector2 to{random.Range(0.0f, Screen::Size().x), from.y + random.Range(-0.1f, 0.1f) * Screen::Size().y};
    app.host.user.Swipe(from, to, random.Range(2, 40));
}

/// Follows one line of an open zone, mostly to its end. Now and then a second finger taps on the way, the touch is
/// cancelled, the app loses focus, the back key is pressed, or the other hand comes to rest on the screen.
void Monkey::TraceZone() {
    const std::vector<Ref<ContourDrawable>> zones = app.OpenZones();
    if (zones.empty()) return TapButton();
    const Ref<ContourDrawable> zone =
        zones.at(static_cast<std::size_t>(random.Range(0, static_cast<int>(zones.size()))));
    std::vector<std::vector<Vector2>> lines = app.LinesOf(*zone);
    if (lines.empty()) return;
    std::vector<Vector2>& path = lines.at(static_cast<std::size_t>(random.Range(0, static_cast<int>(lines.size()))));
    if (random.Value() < 0.3f)
        path.resize(std::max<std::size_t>(
            1, static_cast<std::size_t>(random.Range(0.2f, 1.0f) * static_cast<float>(path.size()))));

    const int length = static_cast<int>(path.size());
    const int trouble = random.Value() < 0.3f ? random.Range(0, length) : -1;
    const int kind = random.Range(0, 5);
    const int palmTouches = kind == 4 ? random.Range(2, 5) : 0;
    app.host.user.FingerDown(path.front());
    for (int step = 0; step < length; ++step) {
        app.host.Step();
        app.host.user.FingerMove(path[step]);
        if (step != trouble) continue;
        if (kind == 0) {
            app.host.user.FingerDown(AnyPoint(), 1);
            app.host.Step(random.Range(1, 20));
            app.host.user.FingerUp(1);
        } else if (kind == 1) {
            app.host.user.FingerCancel();
            app.host.Step();
            return;
        } else if (kind == 2) {
            app.host.user.SetFocused(false);
            app.host.Step(random.Range(1, 30));
            app.host.user.SetFocused(true);
        } else if (kind == 3) {
            app.PressBack();
        } else {
            // The other hand rests on the screen until the stroke ends.
            const Vector2 palm = AnyPoint();
            for (int touch = 1; touch <= palmTouches; ++touch)
                app.host.user.FingerDown(palm + random.InUnitCircle() * 0.08f * Screen::Size().y, touch);
        }
    }
    // The pencil trails the finger a little.
    app.host.Step(6);
    app.host.user.FingerUp();
    if (trouble >= 0) {
        for (int touch = 1; touch <= palmTouches; ++touch) app.host.user.FingerUp(touch);
    }
    app.host.Step();
}

void Monkey::SeveralFingers() {
    const int fingers = random.Range(2, 6);
    std::vector<Vector2> points;
    for (int finger = 0; finger < fingers; ++finger) {
        points.push_back(AnyPoint());
        app.host.user.FingerDown(points.back(), finger);
        if (random.Value() < 0.5f) app.host.Step();
    }
    for (int frame = random.Range(1, 40); frame > 0; --frame) {
        app.host.Step();
        for (int finger = 0; finger < fingers; ++finger) {
            points[finger] += random.InUnitCircle() * 0.03f * Screen::Size().y;
            points[finger] = glm::clamp(points[finger], Vector2(0), Screen::Size());
            app.host.user.FingerMove(points[finger], finger);
        }
    }
    for (int finger = fingers - 1; finger >= 0; --finger) {
        app.host.user.FingerUp(finger);
        if (random.Value() < 0.5f) app.host.Step();
    }
    app.host.Step();
}

/// A palm is many touches close together that stay put for a long while, and lift almost at once.
void Monkey::RestPalm() {
    const Vector2 middle = AnyPoint();
    const int touches = random.Range(3, 7);
    for (int touch = 0; touch < touches; ++touch) {
        app.host.user.FingerDown(middle + random.InUnitCircle() * 0.08f * Screen::Size().y, touch);
    }
    app.host.Step(random.Range(60, 600));
    for (int touch = 0; touch < touches; ++touch) app.host.user.FingerUp(touch);
    app.host.Step();
}

void Monkey::CancelTouch() {
    const Vector2 from = AnyPoint();
    app.host.user.FingerDown(from);
    const int frames = random.Range(0, 30);
    for (int frame = 1; frame <= frames; ++frame) {
        app.host.Step();
        app.host.user.FingerMove(from + random.InUnitCircle() * 0.02f * Screen::Size().y * static_cast<float>(frame));
    }
    app.host.Step();
    app.host.user.FingerCancel();
    app.host.Step();
}

/// A click or a drag, sometimes while a finger is on the screen too.
void Monkey::UseMouse() {
    const bool touching = random.Value() < 0.3f;
    if (touching) app.host.user.FingerDown(AnyPoint());
    app.host.user.Drag(AnyPoint(), AnyPoint(), random.Range(0, 30));
    if (touching) app.host.user.FingerUp();
    app.host.Step();
}

void Monkey::PressBack() { app.PressBack(); }

/// Sometimes in the middle of a stroke, whose finger then lifts while the app does not look.
void Monkey::LoseFocus() {
    const bool touching = random.Value() < 0.5f;
    if (touching) app.host.user.FingerDown(AnyPoint());
    app.host.Step(random.Range(1, 10));
    app.host.user.SetFocused(false);
    app.host.Step(random.Range(1, 120));
    if (touching) app.host.user.FingerUp();
    app.host.user.SetFocused(true);
    app.host.Step();
}

void Monkey::Minimize() {
    app.host.user.SetMinimized(true);
    app.host.Step(random.Range(1, 300));
    app.host.user.SetMinimized(false);
    app.host.Step();
}

/// The picture keeps its size, scaled into the window.
void Monkey::ResizeWindow() {
    const bool back = random.Value() < 0.3f;
    Screen::SetWindowSize(back ? Screen::Size()
                               : Screen::Size() * Vector2(random.Range(0.25f, 2.0f), random.Range(0.25f, 2.0f)));
    app.host.Step();
}

void Monkey::Wait() { app.host.Step(random.Range(1, 240)); }

// The checks

void Monkey::AfterFrame() {
    ++progress.frames;
    const AppScreen screen = app.CurrentScreen();
    if (screen != lastScreen && screen != AppScreen::None)
        Visit(static_cast<MonkeyPlace>(static_cast<int>(screen) - 1));
    lastScreen = screen;
    if (progress.frames % 15 == 0) {
        const bool popUp = IsPopUpOpen();
        if (popUp && !hadPopUp) Visit(MonkeyPlace::PopUp);
        hadPopUp = popUp;
    }

    fadingFrames = app.IsFading() ? fadingFrames + 1 : 0;
    if (fadingFrames > MaxFadingFrames) throw std::runtime_error("A fade never ends");
    ThreadPool::WaitUntilIdle();
    if (const auto errors = app.host.UnexpectedErrors(); !errors.empty()) {
        throw std::runtime_error("Logged an error: " + errors.front());
    }
}

void Monkey::Visit(MonkeyPlace place) { ++progress.visits.at(static_cast<std::size_t>(place)); }

bool Monkey::IsPopUpOpen() const {
    return FindComponents<BaseView>().size() > 1 || FindComponent<UIView>() || FindSceneObject("exitForm(Clone)");
}

void Monkey::BackToGallery() {
    Note("back to the gallery");
    int presses = 0;
    int quietFrames = 0;
    for (int frame = 0; quietFrames < 3; ++frame) {
        if (presses > MaxBackPresses || frame > MaxBackFrames) {
            throw std::runtime_error("Cannot leave the screen " + EnumName(app.CurrentScreen()));
        }
        app.host.Step();
        if (Application::IsQuitRequested()) return;
        if (app.IsFading()) {
            quietFrames = 0;
        } else if (app.CurrentScreen() == AppScreen::Logo) {
            app.TapAt(Screen::Size() / 2.0f);
        } else if (app.CurrentScreen() == AppScreen::Gallery && !IsPopUpOpen()) {
            ++quietFrames;
        } else {
            quietFrames = 0;
            ++presses;
            const auto closing =
                std::ranges::find_if(ClosingButtons, [&](const char* button) { return app.Sees(button); });
            // Without waiting for it to rest: a button that is closing its pop-up moves away.
            if (closing != ClosingButtons.end() && (run.legacy || presses % 2 == 0)) {
                app.TapAt(app.PositionOf(*closing));
            } else {
                app.PressBack();
            }
            app.host.Step(30);
        }
    }
}

void Monkey::FinishADrawing() {
    BackToGallery();
    if (Application::IsQuitRequested()) return;
    const char* character =
        Characters.at(static_cast<std::size_t>(random.Range(0, static_cast<int>(Characters.size()))));
    Note(fmt::format("finish a drawing of the {}", character).c_str());
    app.TapTile(character);
    app.WaitUntil("the drawing or the choice", [&] {
        return !app.IsFading() && (app.CurrentScreen() == AppScreen::Draw || app.CurrentScreen() == AppScreen::Choose);
    });
    if (app.CurrentScreen() == AppScreen::Choose) {
        app.host.Step(5);
        app.Tap(run.legacy ? "Choose/Draw" : "Draw");
    }
    app.WaitFor(AppScreen::Draw);
    app.FinishDrawing();
}

std::string Monkey::Failure(const std::string& what) const {
    std::string views;
    for (const auto& view : FindComponents<BaseView>()) views += " " + view->sceneObject().Name();
    for (const auto& view : FindComponents<UIView>()) views += " " + view->sceneObject().Name();
    std::string text = fmt::format("{} (seed {}, start {}, frame {}). Views:{}. Last actions:", what, run.seed,
                                   progress.starts, progress.frames, views);
    for (const std::string& action : lastActions) text += "\n  " + action;
    return text;
}

Vector2 Monkey::AnyPoint() { return {random.Range(0.0f, Screen::Size().x), random.Range(0.0f, Screen::Size().y)}; }

void Monkey::Note(const char* action) {
    lastActions.push_back(
        fmt::format("{} on the screen {}, frame {}", action, EnumName(app.CurrentScreen()), progress.frames));
    if (lastActions.size() > RememberedActions) lastActions.pop_front();
}

void PlayMonkey(const MonkeyRun& run) {
    SCOPED_TRACE(fmt::format("the monkey's seed {} ({} front end)", run.seed, run.legacy ? "older" : "newer"));
    // Shared with the process of each start.
    void* memory = mmap(nullptr, sizeof(MonkeyProgress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(memory, MAP_FAILED);
    auto* progress = new (memory) MonkeyProgress;
    const Testing::TemporaryFolder data;

    while (!progress->finished && !testing::Test::HasFailure()) {
        if (progress->starts == MaxStarts) {
            ADD_FAILURE() << "The app quits by itself";
            break;
        }
        InNewProcess([&] {
            const Resolution screen = Screens.at(run.seed % Screens.size());
            const AppOptions options{.width = screen.width, .height = screen.height, .dataFolder = data.Path()};
            const std::unique_ptr<AppDriver> app =
                run.legacy ? std::make_unique<LegacyDriver>(options) : std::make_unique<AppDriver>(options);
            Monkey(*app, run, *progress).Play();
        });
        ++progress->starts;
    }
    std::string visits;
    for (const MonkeyPlace place : EnumValues<MonkeyPlace>())
        visits += fmt::format(" {} {},", EnumName(place), progress->visits.at(static_cast<std::size_t>(place)));
    const Resolution screen = Screens.at(run.seed % Screens.size());
    std::printf("Monkey, seed %llu, %s front end, %dx%d: %d frames in %d starts; visits:%s\n",
                static_cast<unsigned long long>(run.seed), run.legacy ? "older" : "newer", screen.width, screen.height,
                progress->frames, progress->starts, visits.c_str());
    // A short run, or one that failed, may not come everywhere.
    const bool everywhere = run.frames >= MonkeyRun().frames && !testing::Test::HasFailure();
    for (const MonkeyPlace place : EnumValues<MonkeyPlace>()) {
        if (everywhere && place != MonkeyPlace::Quit)
            EXPECT_GT(progress->visits.at(static_cast<std::size_t>(place)), 0) << EnumName(place);
    }
    munmap(memory, sizeof(MonkeyProgress));
}

}  // namespace Tavo::Plimsy
