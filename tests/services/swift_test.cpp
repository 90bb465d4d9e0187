/*
 * Runs voice bundle storage end to end against a server in a child process: a publisher uploads a
 * version list and a bundle, the app side fetches the bundle, and its sound must still be heard
 * once the server is gone. SwiftServer blocks while it is built until the child reports its port,
 * and that port goes into the address given to the remote configuration, so the server comes
 * first. Each batch of requests is followed by FinishRequests before its results are read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/numbers.h"
#include "services/services_host.h"
#include "services/storage/client.h"
#include "services/voice_bundles/audio_loader.h"
#include "support/sound_recorder.h"

namespace Tavo::ToolKit {
namespace {

using namespace Testing;

/// A real OpenStack Swift on loopback. It stops when its line to this process closes, so it cannot be left behind.
class SwiftServer {
public:
    SwiftServer() {
        int ends[2];
        // One pair serves both directions: the child reads its end as stdin and writes its port to
        // stdout. Close-on-exec keeps this process's end out of the child, where a copy would hold
        // the line open and hide the end of file.
        socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        for (const int stream : {STDIN_FILENO, STDOUT_FILENO})
            posix_spawn_file_actions_adddup2(&actions, ends[1], stream);
        std::string python = "/usr/bin/python3", script = BuildFolder() / "swift_server.py", root = folder.Path();
        char* arguments[] = {python.data(), script.data(), root.data(), nullptr};
        posix_spawn(&process, python.c_str(), &actions, nullptr, arguments, environ);
        posix_spawn_file_actions_destroy(&actions);
        // The child now has the only copies of this end, so if it dies early the read below meets
        // end of file instead of blocking forever.
        close(ends[1]);
        line = ends[0];

        // The bytes "8080" and a newline leave "8080" in port. End of file also ends the loop, and
        // an empty port then fails the check below.
        for (char digit; read(line, &digit, 1) == 1 && digit != '\n';) port += digit;
        if (!ParseInt(port)) throw std::runtime_error("Swift did not start");
    }

    ~SwiftServer() {
        // Closing must come first, as it is what tells the child to stop; waiting first would
        // block on a child with no reason to exit.
        close(line);
        waitpid(process, nullptr, 0);
    }

    std::string Url() const { return "http://127.0.0.1:" + port + "/v1/"; }

private:
    TemporaryFolder folder;
    pid_t process = 0;
    int line = -1;
    std::string port;
};

TEST(Swift, AVoiceGoesUpComesDownAndStillPlaysWithTheServerGone) {
    std::optional<SwiftServer> swift(std::in_place);
    LoopbackServer configuration;
    ServicesHost host;
    host.Step(2);

    // The publisher's side.
    const std::string folder = "app-files/release/plimsy/google/audio";
    std::vector<int> statuses;
    const auto note = [&](const RestResponse& response) {
        // An error is noted as -1, which no HTTP status equals.
        statuses.push_back(response.IsError() ? -1 : response.StatusCode());
    };
    host.ConfigureRemotely(configuration, {{"vrk_ss_ovhUrl", swift->Url()}, {"vrk_al_configVersion", 2}});
    StorageServiceBase& storage = Client::StorageService();
    storage.PutTextBlob(note, "", "", "");  // The container.
    FinishRequests(host);
    storage.PutTextBlob(
        note,
        R"({"VersionOfFile": 2, "VersionsInfo": [{"AppVersion": "1.0", "BundleVersions": [{"Name": "en", "Version": 7}]}]})",
        folder, "drafts/versioncontrol.json");
    storage.PutAssetBundle(note, Files::ReadBytes(Application::ReadOnlyFolder() / "en"), folder, "en_7");
    FinishRequests(host);

    // The app's side.
    RemoteConfig::Initialized();
    FinishRequests(host);
    const auto download = AudioLoader::GetAssetBundle("en");
    // A second call while the first download is under way must give the same progress object.
    EXPECT_EQ(AudioLoader::GetAssetBundle("en"), download);
    FinishRequests(host);
    ASSERT_TRUE(download->result && !download->isLoadedFromCache);
    const auto fromMemory = AudioLoader::GetAssetBundle("en");
    EXPECT_TRUE(fromMemory != download && fromMemory->isDone && fromMemory->result == download->result);

    storage.DeleteBlob(note, folder, "en_7");
    FinishRequests(host);
    EXPECT_THAT(statuses, testing::ElementsAre(201, 201, 201, 204));
    swift.reset();
    // The blob, the server and the loaded bundle are all gone after this, so the request below can
    // be met only from the cache.
    download->result->Unload(true);

    const auto request = AudioLoader::CreateRestRequest(folder + "/en_7", AudioLoader::BundleHash, 0);
    const auto again = New<DownloadingProgress>(request, download->bundleVersion);
    FinishRequests(host);
    ASSERT_TRUE(again->result && again->isLoadedFromCache);
    EXPECT_EQ(again->responseCode, 200);

    SoundRecorder heard;
    const auto speaker = SceneObject::Create()->AddComponent<AudioSource>();
    speaker->SetClip(again->result->LoadAsset<AudioClip>("lets_draw"));
    speaker->Play();
    host.StepSeconds(1);
    EXPECT_GT(heard.Peak(), 0.05f);
}

}  // namespace
}  // namespace Tavo::ToolKit
