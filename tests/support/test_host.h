#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/function_ref.h"
#include "engine/host/host.h"
#include "support/fake_device.h"
#include "support/input_driver.h"
#include "support/temporary_folder.h"

namespace Tavo::Testing {

/// How a test's engine is set up.
struct TestOptions {
    /// With a GL context, drawing off screen.
    bool graphics = false;
    int width = 1280;
    int height = 720;
    bool tv = false;
    bool development = false;
    /// The scene list to start; with none, the running scene is empty.
    std::string sceneList;
    /// Instead of a temporary one.
    Path dataFolder;
    /// Runs before the start-up hooks and the first scene, for example to write content or stored files.
    std::function<void(class TestHost&)> beforeStart;
};

/// Runs the engine on a fake clock, with the baked content and a temporary data folder. It fails the test for every
/// logged error that was not expected.
class TestHost {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    explicit TestHost(const TestOptions& options = {});
    ~TestHost();

    void Step(int frames = 1);
    void StepSeconds(double seconds);
    /// Steps until the condition holds, and answers false when it does not within the limit.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, int maxFrames = 600);
    Host& Engine() { return *host; }
    /// The device that the app sees; to change what it answers at start, use `beforeStart`.
    FakeDevice& GetDevice() { return *device; }
    void Quit() { host->Quit(); }

    /// Adds a file to the content ("Data/Thing.json"), or hides a shipped one.
    void WriteContent(std::string_view file, std::string_view text);
    /// Builds objects from the JSON of a template or scene, injects them, starts them, and answers with the first root.
    Ref<SceneObject> Spawn(std::string_view json);

    /// Before or after the fact: errors that contain the text are allowed, and at least one must come.
    void ExpectError(std::string text);
    /// Errors that were logged and are not expected.
    std::vector<std::string> UnexpectedErrors() const;
    /// Every message so far, of any kind.
    std::vector<std::string> Log() const;
    bool Logged(std::string_view text) const;

    /// When set, it is handed each frame to run, so that it can measure it.
    std::function<void(FunctionRef<void()> frame)> aroundFrame;

    /// Mouse, fingers, stylus and keys: `host.user.Tap({640, 360})`.
    InputDriver user{[this] { Step(); }};

private:
    TemporaryFolder scratch;
    mutable std::mutex logMutex;
    std::vector<std::string> messages;
    std::vector<std::string> errors;
    std::vector<std::string> expectedErrors;
    int listener;
    std::shared_ptr<FakeDevice> device = std::make_shared<FakeDevice>();
    std::unique_ptr<Host> host;
};

/// The folder of the running test program, which holds the baked content and the app.
Path BuildFolder();

}  // namespace Tavo::Testing
