#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>

#include "engine/math/random.h"
#include "journeys/app_driver.h"

namespace Tavo::Plimsy {

/// One front end, played at random from a seed.
struct MonkeyRun {
    bool legacy = false;
    std::uint64_t seed = 1;
    /// Over all starts of the app, the checks included.
    int frames = 40000;
    /// After so many frames the monkey goes back to the gallery and finishes a drawing, to show that nothing is stuck.
    int framesPerCheck = 10000;
};

/// The places that a run counts its visits to.
enum class MonkeyPlace { Logo, Gallery, Choose, Draw, Play, PopUp, Quit };
TAVO_ENUM(MonkeyPlace, Logo, Gallery, Choose, Draw, Play, PopUp, Quit)

/// What the starts of one run share.
struct MonkeyProgress {
    int frames = 0;
    int starts = 0;
    /// With a drawing after the last frame.
    bool finished = false;
    std::array<int, static_cast<std::size_t>(MonkeyPlace::Quit) + 1> visits{};
};

/// Plays the app like a small child, through the same finger, mouse, key and window events: taps on buttons and
/// anywhere, scribbles, several fingers, a resting palm, cancelled touches, the back key, focus lost, the window
/// resized. A fade that does not end, a screen it cannot leave, or a logged error throws, with the seed and the last
/// actions.
class Monkey {
public:
    /// Each start of the app in a run plays on from a seed of its own.
    Monkey(AppDriver& app, const MonkeyRun& run, MonkeyProgress& progress);
    ~Monkey();

    /// Plays until the frames of the run have passed, in this start and those before, and then finishes a drawing;
    /// or until the app quits through one of its buttons.
    void Play();

private:
    struct Action {
        int weight;
        const char* name;
        void (Monkey::*act)();
    };
    static const Action Actions[];

    // The actions
    void TapButton();
    void TapAnywhere();
    void TapMiddle();
    void Scribble();
    void Swipe();
    void TraceZone();
    void SeveralFingers();
    void RestPalm();
    void CancelTouch();
    void UseMouse();
    void PressBack();
    void LoseFocus();
    void Minimize();
    void ResizeWindow();
    void Wait();

    // The checks
    void AfterFrame();
    void Visit(MonkeyPlace place);
    /// Back to a gallery at rest, with no pop-up open.
    void BackToGallery();
    void FinishADrawing();
    bool IsPopUpOpen() const;
    std::string Failure(const std::string& what) const;

    Vector2 AnyPoint();
    void Note(const char* action);

    AppDriver& app;
    const MonkeyRun run;
    MonkeyProgress& progress;
    RandomSource random;
    int fadingFrames = 0;
    AppScreen lastScreen = AppScreen::None;
    bool hadPopUp = false;
    std::deque<std::string> lastActions;
};

/// Plays the run on a data folder of its own, and starts the app again after each quit through one of its buttons;
/// each start has a process of its own. Failures fail the test, with the seed.
void PlayMonkey(const MonkeyRun& run);

}  // namespace Tavo::Plimsy
