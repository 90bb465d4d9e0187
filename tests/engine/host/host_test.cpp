#include <gmock/gmock.h>

#include <csignal>
#include <cstdlib>

#include "engine/core/time.h"
#include "engine/platform/engine_prefs.h"
#include "engine/scene/component.h"
#include "support/test_host.h"

namespace Tavo {
namespace {

/// Sends the process a signal in its third frame, and stores the number of the last frame as it goes.
class Signaller : public Component {
public:
    int signal = 0;

private:
    void EachFrame() override {
        if (Time::FrameCount() == 3) std::raise(signal);
    }
    void WhenDestroyed() override { EnginePrefs::SetInt("lastFrame", Time::FrameCount()); }
};

TEST(Host, ASignalQuitsAfterItsFrameAndWhatIsStoredThenIsSaved) {
    setenv("SDL_VIDEODRIVER", "offscreen", /*replace=*/1);
    for (const int signal : {SIGINT, SIGTERM}) {
        const Testing::TemporaryFolder data;
        Host host({.application = {.dataFolder = data.Path(), .contentFolder = Testing::BuildFolder() / "content"}});
        host.Start({});
        SceneObject::Create()->AddComponent<Signaller>()->signal = signal;
        host.RunUntilQuit();
        host.Quit();

        EnginePrefs::Open(data.Path() / "preferences.json");
        EXPECT_EQ(EnginePrefs::GetInt("lastFrame"), 3) << signal;
    }
}

}  // namespace
}  // namespace Tavo
