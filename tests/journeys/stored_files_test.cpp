#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <map>
#include <mutex>
#include <random>
#include <set>

#include "drawing/contour/contour_drawable.h"
#include "engine/core/files.h"
#include "journeys/app_driver.h"
#include "support/temporary_folder.h"

namespace Tavo::Plimsy {
namespace {

namespace fs = std::filesystem;
using Step = Files::Step;

/// The stored files below a data folder, by their path from there. Unfinished paintings are left out, since every
/// start throws them away, and so are files that are still being written.
using StoredFiles = std::map<Path, Bytes>;

StoredFiles StoredIn(const Path& folder) {
    StoredFiles files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const Path file = entry.path().lexically_relative(folder);
        if (!entry.is_regular_file() || *file.begin() == ContourDrawable::SavePath_Temporary ||
            file.extension() == ".part")
            continue;
        files.emplace(file, Files::ReadBytes(entry.path()));
    }
    return files;
}

void CopyFolder(const Path& from, const Path& to) {
    fs::remove_all(to);
    fs::copy(from, to, fs::copy_options::recursive);
}

/// What a stored file needs so that it survives a power cut, broken in the steps that the file layer took.
std::vector<std::string> UnsafeSteps(const std::vector<std::pair<Step, Path>>& steps) {
    std::vector<std::string> faults;
    const auto isFollowedBySyncOf = [&](size_t at, const Path& folder) {
        for (size_t next = at + 1; next < steps.size() && steps[next].first == Step::SyncFolder; ++next) {
            if (steps[next].second == folder) return true;
        }
        return false;
    };
    for (size_t at = 0; at < steps.size(); ++at) {
        const auto& [step, path] = steps[at];
        if ((step == Step::Rename || step == Step::CreateFolder) && !isFollowedBySyncOf(at, path.parent_path()))
            faults.push_back("its folder is not synced after " + path.string());
        if (step != Step::Rename) continue;
        // The last step on the file that is renamed into place must have made it durable.
        const Path part = Path(path) += ".part";
        for (size_t before = at; before-- > 0;) {
            if (steps[before].second != part) continue;
            if (steps[before].first != Step::Sync) faults.push_back("not synced before its rename: " + part.string());
            break;
        }
    }
    return faults;
}

/// Every content that each stored file had between two file steps, by the file's path from the data folder.
using Versions = std::map<Path, std::set<Bytes>>;

/// Records the file steps of this process and checks them when it goes.
class StepRecorder {
public:
    /// Also notes, at every step, the stored files below the data folder, when given.
    explicit StepRecorder(Path dataFolder = {}) : data(std::move(dataFolder)) {
        Files::SetStepHook([this](Step step, const Path& path) {
            const std::lock_guard lock(mutex);
            steps.emplace_back(step, path);
            NoteVersions();
        });
    }
    ~StepRecorder() {
        Files::SetStepHook({});
        EXPECT_EQ(UnsafeSteps(steps), std::vector<std::string>());
    }

    size_t Count() const { return steps.size(); }

    Versions Seen() {
        const std::lock_guard lock(mutex);
        NoteVersions();
        return versions;
    }

private:
    void NoteVersions() {
        if (data.empty()) return;
        for (auto& [file, bytes] : StoredIn(data)) versions[file].insert(std::move(bytes));
    }

    const Path data;
    std::mutex mutex;
    std::vector<std::pair<Step, Path>> steps;
    Versions versions;
};

/// Keeps them in a folder, for another process.
void WriteVersions(const Versions& versions, const Path& folder) {
    for (const auto& [file, contents] : versions) {
        int index = 0;
        for (const Bytes& bytes : contents) Files::Write(folder / file / std::to_string(index++), bytes);
    }
}

Versions ReadVersions(const Path& folder) {
    Versions versions;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            versions[entry.path().parent_path().lexically_relative(folder)].insert(Files::ReadBytes(entry.path()));
    }
    return versions;
}

/// The first start: the child draws the cat in the first pencil, and leaves.
void DrawTheCat(const Path& data) {
    InNewProcess([&] {
        const StepRecorder steps;
        AppDriver app({.dataFolder = data});
        app.SkipLogo();
        app.StartDrawing("cat");
        app.FinishDrawing();
        app.Tap("Home");
        app.WaitFor(AppScreen::Gallery);
    });
}

/// A later start that saves a painting, runs `enddraw` and saves both kinds of preferences: the child draws the cat
/// again in blue, and turns the music off.
void DrawTheCatAgainInBlue(const Path& data) {
    AppDriver app({.dataFolder = data});
    app.SkipLogo();
    app.TapTile("cat");
    app.WaitFor(AppScreen::Choose);
    app.Tap("Draw");
    app.WaitFor(AppScreen::Draw);
    app.PickTool(DrawToolType::Blue);
    app.FinishDrawing();
    app.Tap("Home");
    app.WaitFor(AppScreen::Gallery);
    app.Tap("Settings");
    app.Tap("Music");
    app.Tap("Close");
}

/// A start that reads every stored file: the gallery, and the cat's show with its painting.
void PlayTheCat(const Path& data) {
    InNewProcess([&] {
        AppDriver app({.dataFolder = data});
        app.SkipLogo();
        app.TapTile("cat");
        app.WaitFor(AppScreen::Choose);
        app.Tap("Play");
        app.WaitFor(AppScreen::Play);
    });
}

/// Ends the process, with no chance to tidy up, just before its nth file step.
void KillAtStep(size_t n) {
    static std::atomic<size_t> count = 0;
    Files::SetStepHook([n](Step, const Path&) {
        if (++count == n) raise(SIGKILL);
    });
}

TEST(Journey, APowerCutAtAnyFileStepLeavesEveryStoredFileTheOldOrTheNewOneWhole) {
    const Testing::TemporaryFolder folder;
    const Path before = folder.Path() / "before";
    const Path data = folder.Path() / "data";

    DrawTheCat(before);
    const StoredFiles old = StoredIn(before);
    ASSERT_FALSE(old.empty());

    CopyFolder(before, data);
    const Path seen = folder.Path() / "versions";
    InNewProcess([&] {
        size_t count = 0;
        Versions versions;
        {
            StepRecorder steps(data);
            DrawTheCatAgainInBlue(data);
            count = steps.Count();
            versions = steps.Seen();
        }
        WriteVersions(versions, seen);
        Files::Write(seen / "count", std::to_string(count));
    });
    const size_t stepCount = std::stoul(Files::ReadText(seen / "count"));
    fs::remove(seen / "count");
    Versions versions = ReadVersions(seen);
    ASSERT_NE(StoredIn(data), old) << "the second start changed nothing";
    for (const auto& [file, bytes] : old) versions[file].insert(bytes);

    for (size_t n = 1; n <= stepCount; ++n) {
        SCOPED_TRACE(fmt::format("killed at the file step {} of {}", n, stepCount));
        CopyFolder(before, data);
        const int status = StatusOfNewProcess([&] {
            // What a killed test host cannot remove goes with this test's folder.
            setenv("TMPDIR", folder.Path().c_str(), 1);
            KillAtStep(n);
            DrawTheCatAgainInBlue(data);
        });
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the process ended with " << status;

        for (const auto& [file, bytes] : StoredIn(data)) {
            EXPECT_TRUE(versions[file].contains(bytes)) << file << " is neither an old file nor a new one";
        }
        for (const auto& [file, bytes] : old) EXPECT_TRUE(fs::exists(data / file)) << file << " has gone";
        ASSERT_FALSE(testing::Test::HasFailure());
        PlayTheCat(data);
    }
}

/// The saved paintings among the stored files.
StoredFiles PaintingsIn(const Path& data) {
    StoredFiles files = StoredIn(data);
    std::erase_if(files, [](const auto& file) { return *file.first.begin() != ContourDrawable::SavePath_Final; });
    return files;
}

/// Makes the data folder, in this process alone, a small disk of its own that holds what it held.
void MountSmallDisk(const Path& data) {
    const Path aside = Path(data) += ".aside";
    fs::rename(data, aside);
    fs::create_directory(data);
    if (unshare(CLONE_NEWNS) != 0 || mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("plimsy-test", data.c_str(), "tmpfs", 0, "size=2m") != 0)
        throw std::runtime_error("Cannot mount a disk on " + data.string());
    fs::copy(aside, data, fs::copy_options::recursive);
}

void FillUp(const Path& data) {
    const std::string block(4096, 'x');
    FILE* filler = std::fopen((data / "filler").c_str(), "w");
    while (filler && std::fwrite(block.data(), 1, block.size(), filler) == block.size()) {
    }
    if (filler) std::fclose(filler);
}

void MakeReadOnly(const Path& data) {
    if (mount(nullptr, data.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
        throw std::runtime_error("Cannot make the disk read-only");
}

/// Does something to every stored file.
void Damage(const Path& data, const std::function<void(Bytes&)>& damage) {
    for (const auto& [file, bytes] : StoredIn(data)) {
        Bytes damaged = bytes;
        damage(damaged);
        Files::Write(data / file, damaged);
    }
}

TEST(Journey, ABadDiskIsLoggedAndTheChildStillDrawsAndNoIntactPaintingIsLost) {
    if (geteuid() != 0) GTEST_SKIP() << "Only root can mount a small disk";
    std::mt19937 random(13);
    const struct {
        const char* disk;
        /// Before the start, in the process of the app.
        std::function<void(const Path& data)> prepare;
        /// Once the gallery is there.
        std::function<void(const Path& data)> meanwhile;
        std::vector<std::string> errors;
        /// Whether the disk takes what is written; otherwise the paintings that were there must stay as they were.
        bool writable;
    } cases[] = {
        {"full",
         [](const Path& data) {
             MountSmallDisk(data);
             FillUp(data);
         },
         {},
         {"was not saved", "No space left"},
         false},
        {"read-only while the app runs", MountSmallDisk, MakeReadOnly, {"was not saved", "Read-only"}, false},
        {"every file emptied",
         [](const Path& data) { Damage(data, [](Bytes& bytes) { bytes.clear(); }); },
         {},
         // The local preferences' loader also writes its banner.
         {"cannot be read", "preferences are damaged", "local preferences", "EXCEPTION",
          "message:", "source:", "====="},
         true},
        {"every file cut short",
         [](const Path& data) { Damage(data, [](Bytes& bytes) { bytes.resize(bytes.size() / 2); }); },
         {},
         {"cannot be read", "preferences are damaged", "local preferences"},
         true},
        {"every file filled with noise",
         [&](const Path& data) {
             Damage(data, [&](Bytes& bytes) {
                 for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(random());
             });
         },
         {},
         {"cannot be read", "preferences are damaged", "local preferences"},
         true},
    };
    for (const auto& [disk, prepare, meanwhile, errors, writable] : cases) {
        SCOPED_TRACE(disk);
        const Testing::TemporaryFolder folder;
        const Path data = folder.Path() / "data";
        DrawTheCat(data);
        const StoredFiles paintings = PaintingsIn(data);

        InNewProcess([&] {
            prepare(data);
            {
                AppDriver app({.dataFolder = data});
                for (const std::string& error : errors) app.host.ExpectError(error);
                app.SkipLogo();
                if (meanwhile) meanwhile(data);
                app.StartDrawing("rocket");
                app.FinishDrawing();
                app.Tap("Home");
                app.WaitFor(AppScreen::Gallery);
            }
            const StoredFiles after = PaintingsIn(data);
            const bool keptTheRocket = std::ranges::any_of(
                after, [](const auto& file) { return file.first.string().find("/rocket/") != std::string::npos; });
            EXPECT_EQ(keptTheRocket, writable);
            if (!writable) EXPECT_EQ(after, paintings);
        });
    }
}

}  // namespace
}  // namespace Tavo::Plimsy
