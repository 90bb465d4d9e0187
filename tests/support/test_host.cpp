/*
 * Runs an engine for one test and checks its log at the end. The constructor listens to the log,
 * builds the host, lays a scratch content folder over the library, calls beforeStart and only then
 * starts the first scene. The test then advances time by stepping frames of fixed length. Messages
 * and errors gather under a mutex, and the destructor compares the errors with the expected texts
 * in both directions.
 */
#include "support/test_host.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/resources.h"
#include "engine/inject/contexts.h"
#include "engine/scene/template.h"

namespace Tavo::Testing {
namespace {

bool Mentions(std::string_view message, std::string_view text) { return message.find(text) != std::string::npos; }

bool AnyMentions(const std::vector<std::string>& messages, std::string_view text) {
    return std::ranges::any_of(messages, [&](const std::string& message) { return Mentions(message, text); });
}

}  // namespace

Path BuildFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

// The listener is registered after the mutex and the lists it fills have been built, and before
// the host, so messages from the engine's own construction are caught.
TestHost::TestHost(const TestOptions& options)
    : listener(EngineLog::AddListener([this](LogType type, std::string_view message) {
          const std::lock_guard lock(logMutex);
          messages.emplace_back(message);
          if (type != LogType::Log && type != LogType::Warning) errors.emplace_back(message);
      })) {
    device->isTelevision = options.tv;
    host = std::make_unique<Host>(HostOptions{
        .application = {.dataFolder = options.dataFolder.empty() ? scratch.Path() / "data" : options.dataFolder,
                        .contentFolder = BuildFolder() / "content",
                        .development = options.development},
        .display = options.graphics ? Display::Offscreen : Display::None,
        .width = options.width,
        .height = options.height,
        .tv = options.tv,
        .device = device,
    });
    Resources::Library().Mount(std::make_unique<FolderStore>(scratch.Path() / "content"));
    if (options.beforeStart) options.beforeStart(*this);
    host->Start(options.sceneList.empty() ? SceneList() : SceneList::Load(options.sceneList));
}

// The host goes first, so that errors logged while it shuts down still count. The lists are judged
// once the listener is gone.
TestHost::~TestHost() {
    host.reset();
    EngineLog::RemoveListener(listener);
    for (const std::string& error : UnexpectedErrors()) ADD_FAILURE() << "Unexpected error: " << error;
    for (const std::string& text : expectedErrors)
        EXPECT_TRUE(AnyMentions(errors, text)) << "No error mentions: " << text;
}

void TestHost::Step(int frames) {
    const auto frame = [this] { host->RunFrame(FrameSeconds); };
    for (int i = 0; i < frames; ++i) aroundFrame ? aroundFrame(frame) : frame();
}

// Rounds to whole frames: 0.4 seconds are 24 steps.
void TestHost::StepSeconds(double seconds) { Step(static_cast<int>(std::lround(seconds / FrameSeconds))); }

// The condition is tested before each step and once more after the last, so a limit of 0 still
// tests it once.
bool TestHost::StepUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        Step();
    }
    return condition();
}

void TestHost::WriteContent(std::string_view file, std::string_view text) {
    Files::Write(scratch.Path() / "content" / file, text);
}

// Every root is injected before the scene adopts any of them, so objects that start can rely on
// their dependencies. JSON without objects makes at() throw.
Ref<SceneObject> TestHost::Spawn(std::string_view json) {
    const std::vector<Ref<SceneObject>> roots = ReadObjects(Json::Parse(json), Resources::Library());
    for (const Ref<SceneObject>& root : roots) Contexts::RunningScene().InjectTree(*root);
    Scene::Running().Adopt(roots);
    return roots.at(0);
}

void TestHost::ExpectError(std::string text) {
    const std::lock_guard lock(logMutex);
    expectedErrors.push_back(std::move(text));
}

// Expected texts are applied when the list is read, not when an error arrives, which is why
// ExpectError also works afterwards. One text excuses every error that contains it.
std::vector<std::string> TestHost::UnexpectedErrors() const {
    const std::lock_guard lock(logMutex);
    std::vector<std::string> unexpected = errors;
    std::erase_if(unexpected, [this](const std::string& error) {
        return std::ranges::any_of(expectedErrors, [&](const std::string& text) { return Mentions(error, text); });
    });
    return unexpected;
}

std::vector<std::string> TestHost::Log() const {
    const std::lock_guard lock(logMutex);
    return messages;
}

bool TestHost::Logged(std::string_view text) const { return AnyMentions(Log(), text); }

}  // namespace Tavo::Testing
