#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app_flow/common/toolkit.h"
#include "app_flow/draw/draw_tools_data.h"
#include "engine/core/enum_info.h"
#include "support/test_host.h"

namespace Tavo::ToolKit {
class ContourDrawable;
}

namespace Tavo::Plimsy {

/// What the child sees.
enum class AppScreen { None, Logo, Gallery, Choose, Draw, Play };
TAVO_ENUM(AppScreen, None, Logo, Gallery, Choose, Draw, Play)

/// The device that a journey runs on.
struct AppOptions {
    int width = 640;
    int height = 360;
    /// Only for looking at pixels: drawing every frame in software takes most of the time.
    bool graphics = false;
    /// Instead of a temporary one.
    Path dataFolder;
    /// Instead of a finger.
    bool mouse = false;
};

/// Plays the shipped app as a child would. It looks into the app to see where things are, but acts only through finger
/// and key events. What does not happen in time throws, and every logged error fails the test.
class AppDriver {
public:
    explicit AppDriver(const AppOptions& options = {}) : AppDriver(options, "app") {}
    virtual ~AppDriver() = default;

    Testing::TestHost host;

    // Looking and waiting

    /// The screen whose entry began last.
    virtual AppScreen CurrentScreen() const;
    /// Also while the screen stays covered between two fades.
    virtual bool IsFading() const;
    void WaitUntil(std::string_view what, const std::function<bool()>& condition, double maxSeconds = 30);
    /// Until the screen has faded in.
    void WaitFor(AppScreen screen);
    /// Where an active object is on the screen, by its name or path ("DrawMainWindow(Clone)/Home").
    Vector2 PositionOf(std::string_view object) const;

    /// Where the object is, while it is on the screen.
    std::optional<Vector2> VisiblePositionOf(const Ref<SceneObject>& object) const;
    /// Whether an active object is on the screen.
    bool Sees(std::string_view object) const;
    /// The id of the character in the middle of the gallery, or of the one on any other screen.
    std::string Character() const;
    /// The zone's lines in screen pixels, each with a point for every frame of a finger's way.
    std::vector<std::vector<Vector2>> LinesOf(const ContourDrawable& zone) const;

    // Acting

    /// Waits until the object stands still on the screen, and taps it. Many buttons wobble before they act.
    void Tap(std::string_view object);
    void TapAt(Vector2 point) { mouse ? host.user.Click(point) : host.user.Tap(point); }
    void PressBack() { host.user.Press(Key::Escape); }

    /// Taps the logo away and waits for the gallery.
    void SkipLogo();
    /// Taps the neighbouring tile until the character's is in the middle, where alone a tile opens, and taps that.
    virtual void TapTile(std::string_view characterId);

    /// From the gallery into a character's first drawing.
    void StartDrawing(std::string_view characterId);
    /// Waits until the pencils can be picked, and taps one.
    void PickTool(DrawToolType tool);
    /// The zones of the step that can be traced now; none between steps and outside a drawing.
    std::vector<Ref<ContourDrawable>> OpenZones() const;
    /// Waits for the next step of the drawing, and answers its zones; none when the drawing is over.
    std::vector<Ref<ContourDrawable>> WaitForOpenZones();
    /// Follows the zone's lines with a finger, each for that share of its length.
    void Trace(const Ref<ContourDrawable>& zone, float share = 1);
    /// Traces the next step and waits until the drawing moves on. False when the drawing was over.
    bool TraceStep();
    /// Traces all remaining steps, and waits for the show to begin.
    void FinishDrawing();
    /// Until the buttons that follow a show have come in.
    virtual void WaitForEndOfShow();

    /// The files of the finished paintings, below the data folder.
    std::vector<Path> SavedPaintings() const;

protected:
    AppDriver(const AppOptions& options, const std::string& sceneList);

    const bool mouse;

private:
    Vector2 WaitUntilStill(std::string_view what, const std::function<std::optional<Vector2>()>& position);
    void Stroke(const std::vector<Vector2>& points);
};

/// Runs one start of the app in a process of its own, since the engine starts only once in a process; its failures fail
/// the test. Call it before any driver exists here, and give each start the same data folder.
void InNewProcess(const std::function<void()>& run);
/// The same for a start that may end otherwise, for example killed: answers the status of wait(2).
int StatusOfNewProcess(const std::function<void()>& run);

}  // namespace Tavo::Plimsy
