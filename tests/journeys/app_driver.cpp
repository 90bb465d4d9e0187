/*
 * Runs the app frame by frame and steers it from outside. Objects are found in the scene and
 * projected to screen pixels, waits step frames until a condition holds, and only then do pointer
 * events go out. Nearly every action passes through WaitUntil, which turns a missed deadline into
 * an exception that names the current screen. Tracing goes from the open zones over their lines in
 * pixels to strokes of one point a frame. The last two functions run a piece of work in a forked
 * child.
 */
#include "journeys/app_driver.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "app_flow/characters/character_id.h"
#include "app_flow/draw/tool_view.h"
#include "app_flow/gallery/tiles/character_scroll_object.h"
#include "app_flow/states/choose_state.h"
#include "app_flow/states/draw_state.h"
#include "app_flow/states/gallery_state.h"
#include "app_flow/states/game_state_machine.h"
#include "app_flow/states/logo_state.h"
#include "app_flow/states/play_state.h"
#include "drawing/commands/stage_draw.h"
#include "drawing/contour/contour_drawable.h"
#include "engine/core/application.h"
#include "engine/core/thread_pool.h"
#include "engine/inject/contexts.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/search.h"
#include "engine/ui/canvas.h"
#include "interaction/windows/fading_manager.h"

namespace Tavo::Plimsy {
namespace {

/// How far a tracing finger moves in a frame, in screen heights.
constexpr float FingerSpeed = 0.04f;
/// Where the right neighbour of the middle tile is tapped, as a share of the screen's width.
constexpr float NeighbourX = 0.85f;
// TapTile gives up after this many tiles, so an unknown id ends in an error and not in an endless
// loop.
constexpr int MaxTiles = 30;
/// More than an animation needs to get going.
constexpr int StillFrames = 4;
constexpr std::string_view ButtonAfterShow = "Next";

/// The older front end's choose screen has a camera of its own.
Ref<Camera> CameraOf(const SceneObject& object) {
    const Ref<SceneObject> own = object.Layer() == Layers::UI ? FindWithTag("GUICam") : nullptr;
    return own ? own->GetComponent<Camera>() : Camera::Main();
}

Vector2 ScreenPointOf(const SceneObject& object) {
    const Vector3 position = object.transform().Position();
    const Ref<Canvas> canvas = object.GetComponentInParent<Canvas>();
    const Ref<Camera> camera = canvas ? canvas->GetCamera() : CameraOf(object);
    // Where there is no camera, the position is taken as screen pixels just as it is.
    return camera ? camera->WorldToScreen(position) : position;
}

// Judges by the object's position alone: an object whose position lies outside the screen counts
// as unseen even if a part of it shows, and one that is covered by another still counts as
// visible.
std::optional<Vector2> VisiblePointOf(const Ref<SceneObject>& object) {
    if (!object) return std::nullopt;
    const Vector2 point = ScreenPointOf(*object);
    return Rect::FromPositionSize({}, Screen::Size()).Contains(point) ? std::optional(point) : std::nullopt;
}

/// Unset while the gallery is between two tiles.
Ref<SceneObject> MiddleTile() {
    for (const auto& tile : FindComponents<CharacterScrollObject>()) {
        if (tile->IsInFocus()) return tile->sceneObject();
    }
    return nullptr;
}

/// Where a finger that follows the corners is in each frame.
std::vector<Vector2> EvenSteps(const std::vector<Vector2>& corners) {
    // At a height of 360 the stride is 14.4 pixels. From (0,0) to (40,0) the path gets x = 14.4
    // and 28.8, stops because the remaining 11.2 is less than a stride, and ends with 40. Inner
    // corners are thus passed within a stride, not met exactly; only the first and last are. There
    // must be at least one corner.
    const float stride = FingerSpeed * Screen::Size().y;
    std::vector<Vector2> path{corners.front()};
    for (const Vector2& corner : corners) {
        while (distance(path.back(), corner) > stride)
            path.push_back(path.back() + normalize(corner - path.back()) * stride);
    }
    path.push_back(corners.back());
    return path;
}

/// The way of a finger along one of the zone's lines, in screen pixels.
std::vector<Vector2> FingerPath(const ContourDrawable& zone, const PaintPath& line) {
    const Rect area = zone.DrawingZoneFullRect();
    std::vector<Vector2> corners;
    for (const Vector2& fraction : line.Points) {
        // Line points are fractions of the zone's rectangle. With a minimum of (-2,-1) and a size
        // of (4,2), the fraction (0.5,0.5) becomes the local point (0,0), which then goes through
        // world space to the screen.
        const Vector3 local(area.Min() + fraction * area.Size(), 0);
        corners.emplace_back(Camera::Main()->WorldToScreen(zone.transform().TransformPoint(local)));
    }
    // The data does not repeat the first point of a closed line, so the finger has to be led back
    // to it here.
    if (line.looped) corners.push_back(corners.front());

    return EvenSteps(corners);
}

bool IsStepOpen() {
    const Ref<DrawEntry> step = StageDraw::CurrentEntry();
    // The steps of an abandoned drawing stay listed until the next one starts.
    return StageDraw::CurrentlyDrawing && step && step->IsActive() && step->IsPaintingState() &&
           !StageDraw::IsTransitionaryState();
}

}  // namespace

AppDriver::AppDriver(const AppOptions& options, const std::string& sceneList)
    : host({.graphics = options.graphics,
            .width = options.width,
            .height = options.height,
            .sceneList = sceneList,
            .dataFolder = options.dataFolder}),
      mouse(options.mouse) {}

AppScreen AppDriver::CurrentScreen() const {
    // The answer comes from the active state's type; a state of none of the types below reads as
    // None.
    const Ref<IExitState> state = Contexts::Project().Resolve<GameStateMachine>()->ActiveState();
    if (state.As<LogoState>()) return AppScreen::Logo;
    if (state.As<GalleryState>()) return AppScreen::Gallery;
    if (state.As<ChooseState>()) return AppScreen::Choose;
    if (state.As<DrawState>()) return AppScreen::Draw;
    if (state.As<PlayState>()) return AppScreen::Play;
    return AppScreen::None;
}

bool AppDriver::IsFading() const {
    // A fade may be over while the state machine is still leaving its old state; both have to be
    // quiet before the app counts as settled.
    return Contexts::Project().Resolve<IFadingManager>()->IsFading() ||
           Contexts::Project().Resolve<GameStateMachine>()->IsExiting();
}

void AppDriver::WaitUntil(std::string_view what, const std::function<bool()>& condition, double maxSeconds) {
    // The frames' clock is not the real one, so a slow worker would otherwise miss any deadline.
    const auto holdsAfterWork = [&] {
        ThreadPool::WaitUntilIdle();
        return condition();
    };
    // The limit is counted in frames of app time, so a slow machine takes longer but does not fail
    // sooner.
    if (host.StepUntil(holdsAfterWork, static_cast<int>(maxSeconds / Testing::TestHost::FrameSeconds))) return;
    throw std::runtime_error(fmt::format("Waited in vain for {}, on the screen {}", what, EnumName(CurrentScreen())));
}

void AppDriver::WaitFor(AppScreen screen) {
    // A state notices the end of a fade in the frame after it.
    int quietFrames = 0;
    WaitUntil("the screen " + EnumName(screen), [&] {
        // Needs three quiet checks in a row; a new fade or another screen in between starts the
        // count again.
        quietFrames = CurrentScreen() == screen && !IsFading() ? quietFrames + 1 : 0;
        return quietFrames > 2;
    });
}

Vector2 AppDriver::PositionOf(std::string_view object) const {
    const Ref<SceneObject> found = FindSceneObject(object);
    if (!found) throw std::runtime_error(fmt::format("There is no \"{}\"", object));
    return ScreenPointOf(*found);
}

std::optional<Vector2> AppDriver::VisiblePositionOf(const Ref<SceneObject>& object) const {
    return VisiblePointOf(object);
}

bool AppDriver::Sees(std::string_view object) const { return VisiblePointOf(FindSceneObject(object)).has_value(); }

std::string AppDriver::Character() const {
    const Ref<SceneObject> tile = MiddleTile();
    // Without a tile in focus the first CharacterId in the scene answers, so in the gallery let
    // the tiles rest before asking.
    return (tile ? tile->GetComponentInChildren<CharacterId>() : FindComponent<CharacterId>())->Id();
}

std::vector<std::vector<Vector2>> AppDriver::LinesOf(const ContourDrawable& zone) const {
    std::vector<std::vector<Vector2>> lines;
    for (const PaintPath& line : zone.deriv_info.Metadata()->PaintPaths) lines.push_back(FingerPath(zone, line));
    return lines;
}

// Compares the position with that of the check before and wants four small moves in a row, so at
// least five sightings. Seen as none, 100, 100, 100, 100, 100, the count runs 0, 0, 1, 2, 3, 4. An
// object that vanishes starts it again, and since the count grows only while there is a position,
// the result is set at the end.
Vector2 AppDriver::WaitUntilStill(std::string_view what, const std::function<std::optional<Vector2>()>& position) {
    std::optional<Vector2> now;
    int stillFrames = 0;
    WaitUntil(what, [&] {
        const std::optional<Vector2> before = std::exchange(now, position());
        stillFrames = before && now && distance(*before, *now) < 0.05f ? stillFrames + 1 : 0;
        return stillFrames == StillFrames;
    });
    return *now;
}

void AppDriver::Tap(std::string_view object) {
    // The object is searched for anew in each check, so it may appear only during the wait.
    TapAt(WaitUntilStill(object, [&] { return VisiblePointOf(FindSceneObject(object)); }));
}

void AppDriver::SkipLogo() {
    WaitUntil("the logo to give way", [&] {
        // The tap is part of the condition and repeats with each check until one of them starts
        // the fade.
        TapAt(Screen::Size() / 2.0f);
        return IsFading();
    });
    WaitFor(AppScreen::Gallery);
}

void AppDriver::TapTile(std::string_view characterId) {
    for (int passed = 0; passed < MaxTiles; ++passed) {
        const Vector2 middle = WaitUntilStill("the tiles to rest", [] { return VisiblePointOf(MiddleTile()); });
        const auto character = MiddleTile()->GetComponentInChildren<CharacterId>();
        if (character && character->Id() == characterId) return TapAt(middle);
        // Not the one wanted, so its right neighbour is brought to the middle: on a screen 640
        // wide the tap lands at x = 544, at the height of the middle tile.
        TapAt({NeighbourX * Screen::Size().x, middle.y});
        // Gives the scrolling time to begin; the old tile could otherwise still pass for one at
        // rest.
        host.Step(10);
    }
    throw std::runtime_error(fmt::format("The gallery has no tile of \"{}\"", characterId));
}

void AppDriver::StartDrawing(std::string_view characterId) {
    TapTile(characterId);
    WaitFor(AppScreen::Draw);
}

void AppDriver::PickTool(DrawToolType tool) {
    WaitForOpenZones();
    // Collected after the zones have opened and kept in a local, because the wait below uses an
    // iterator into it.
    const auto tools = FindComponents<ToolView>();
    const auto found = std::ranges::find_if(tools, [&](const auto& view) { return view->ToolType() == tool; });
    if (found == tools.end()) throw std::runtime_error(fmt::format("The palette has no {}", EnumName(tool)));
    host.user.Tap(WaitUntilStill("the tool", [&] { return VisiblePointOf((*found)->sceneObject()); }));
}

std::vector<Ref<ContourDrawable>> AppDriver::OpenZones() const {
    return CurrentScreen() == AppScreen::Draw && IsStepOpen() ? StageDraw::CurrentEntry()->Drawables
                                                              : std::vector<Ref<ContourDrawable>>{};
}

std::vector<Ref<ContourDrawable>> AppDriver::WaitForOpenZones() {
    // Leaving the drawing screen ends the wait too, so a finished drawing gives an empty answer
    // and does not run into the deadline.
    WaitUntil("a zone to open", [&] { return CurrentScreen() != AppScreen::Draw || IsStepOpen(); });
    if (CurrentScreen() != AppScreen::Draw) return {};
    return StageDraw::CurrentEntry()->Drawables;
}

// One point is one frame, so the spacing of the points is the finger's speed. The list must not be
// empty, since its first point is where the finger goes down.
void AppDriver::Stroke(const std::vector<Vector2>& points) {
    mouse ? host.user.MouseDown(points.front()) : host.user.FingerDown(points.front());
    for (const Vector2& point : points) {
        host.Step();
        mouse ? host.user.MouseMove(point) : host.user.FingerMove(point);
    }
    // The pencil trails the finger a little.
    host.Step(6);
    mouse ? host.user.MouseUp() : host.user.FingerUp();
    host.Step();
}

void AppDriver::Trace(const Ref<ContourDrawable>& zone, float share) {
    for (std::vector<Vector2>& path : LinesOf(*zone)) {
        // A zone may count as traced before its last line is drawn, and the remaining lines are
        // then left out.
        if (!zone->DrawingEnabled()) return;
        // Of 40 points a share of 0.25 keeps the first 10. At least one is kept for Stroke to
        // start on, and the share should not exceed 1, as the resize would then append points that
        // are not on the line.
        path.resize(std::max<size_t>(1, static_cast<size_t>(static_cast<float>(path.size()) * share)));
        Stroke(path);
    }
}

bool AppDriver::TraceStep() {
    const std::vector<Ref<ContourDrawable>> zones = WaitForOpenZones();
    if (zones.empty()) return false;
    for (const auto& zone : zones) Trace(zone);
    // Until the zone closes, the same step can still read as open, and the next call would trace
    // it a second time.
    WaitUntil(zones.front()->Name() + " to count as traced", [&] { return !zones.front()->DrawingEnabled(); });
    return true;
}

void AppDriver::FinishDrawing() {
    while (TraceStep()) {
    }
    WaitFor(AppScreen::Play);
}

void AppDriver::WaitForEndOfShow() {
    // A show may run longer than the usual 30 seconds. Its button is then in sight but may still
    // be moving, hence the second wait.
    WaitUntil("the show to end", [this] { return Sees(ButtonAfterShow); }, 90);
    WaitUntilStill(ButtonAfterShow, [] { return VisiblePointOf(FindSceneObject(ButtonAfterShow)); });
}

std::vector<Path> AppDriver::SavedPaintings() const {
    const Path folder = Application::DataFolder() / ContourDrawable::SavePath_Final;
    std::vector<Path> files;
    std::error_code noFolderYet;
    // With the error code a folder that does not exist yet gives an empty loop instead of an
    // exception.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, noFolderYet)) {
        if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(Application::DataFolder()));
    }
    // The order of a directory walk is unspecified; sorted lists can be compared.
    std::ranges::sort(files);
    return files;
}

void InNewProcess(const std::function<void()>& run) {
    EXPECT_EQ(StatusOfNewProcess(run), 0) << "The app's process failed";
}

int StatusOfNewProcess(const std::function<void()>& run) {
    // Unwritten output would be copied into the child by the fork and appear twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        try {
            run();
        } catch (const std::exception& failure) {
            // Caught here because an exception that left this function would send the child on
            // into the test runner's own code.
            ADD_FAILURE() << failure.what();
        }
        std::fflush(nullptr);
        // Failures recorded in the child stay in its memory, so the exit code carries them over.
        // _exit skips the exit handlers and static destructors copied from the parent, and also
        // the flushing, which is why that comes first.
        _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    // Stays at -1 if the wait fails, so that does not look like success. On Linux an exit code of
    // 1 arrives as 256, and a kill by signal 9 as 9.
    int status = -1;
    waitpid(child, &status, 0);
    return status;
}

}  // namespace Tavo::Plimsy
