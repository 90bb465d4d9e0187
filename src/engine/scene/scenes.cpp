/*
 * Queues scene loads and carries them out in the order of asking when the host calls
 * CarryOutLoads. Ask starts or postpones the reading of the file and gives the caller a status
 * shared with the queued request. Replace then builds the new objects, empties the running scene
 * and moves them in, raising the events in between. The scene list gives the indexes their
 * meaning, so a new list drops whatever is queued.
 */
#include "engine/scene/scenes.h"

#include <deque>
#include <future>

#include "engine/assets/resources.h"
#include "engine/scene/template.h"

namespace Tavo {
namespace {

constexpr std::string_view SceneExtension = ".scene.json";
constexpr float ProgressWhenRead = 0.9f;

struct Request {
    int index;
    int earliestFrame;
    // Shared, because Replace gets a const request, and a plain future cannot be read through one.
    std::shared_future<Json> file;
    std::shared_ptr<SceneLoad> status = std::make_shared<SceneLoad>();
};

SceneList sceneList;
std::deque<Request> requests;

std::string NameAt(int index) {
    const std::string& path = sceneList.scenes[index];
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole path is the name.
    // "Levels/Intro" gives "Intro".
    return path.substr(path.rfind('/') + 1);
}

std::string FileAt(int index) { return sceneList.scenes[index] + std::string(SceneExtension); }

std::shared_ptr<SceneLoad> Ask(int index, const std::string& askedAs, bool inBackground) {
    if (index < 0 || index >= Scenes::Count()) {
        EngineLog::Error("The scene list has no scene " + askedAs);
        return nullptr;
    }
    // The file name is copied into the lambda, so a reading thread does not touch the scene list.
    const auto read = [file = FileAt(index)] { return Json::Parse(AsText(Resources::Library().Read(file))); };
    const auto launch = inBackground ? std::launch::async : std::launch::deferred;
    // A background load asked for in frame 10 is due in frame 11 at the earliest, any other in
    // frame 10. A deferred read runs only when Replace calls get(), and errors from either kind
    // come out there.
    requests.push_back({index, Time::FrameCount() + (inBackground ? 1 : 0), std::async(launch, read)});
    return requests.back().status;
}

/// The new objects are built first, so that a bad file leaves the running scene as it is.
void Replace(const Request& request) {
    std::vector<Ref<SceneObject>> roots;
    ReadAt(FileAt(request.index), [&] { roots = ReadObjects(request.file.get(), Resources::Library()); });

    Scene& scene = Scene::Running();
    scene.Clear();
    // The index is -1 until a listed scene has been loaded, so the first load reports no
    // unloading.
    if (scene.Index() >= 0) Scenes::Unloaded.RaiseGuarded(scene);

    // Done before Adopt, so the first callbacks already see the new name and index.
    scene.Identify(NameAt(request.index), request.index);
    Scenes::Preparing.RaiseGuarded(roots);
    scene.Adopt(roots);
    Scenes::Loaded.RaiseGuarded(scene);
    Resources::UnloadUnusedAssets();
}

}  // namespace

void SceneList::Describe(Type<SceneList>& type) {
    type.Field("scenes", &SceneList::scenes).Field("projectContext", &SceneList::projectContext);
}

SceneList SceneList::Load(std::string_view name) {
    const std::string file = "SceneLists/" + std::string(name) + ".json";
    if (!Resources::Library().Contains(file)) throw FileError("There is no scene list \"" + std::string(name) + "\"");
    SceneList list;
    ContentReader reader(Resources::Library());
    ReadAt(file, [&] { Codec<SceneList>::Read(Json::Parse(AsText(Resources::Library().Read(file))), list, reader); });
    // Checked at once, so a missing scene file shows when the list is loaded and not when that
    // scene is asked for.
    for (const std::string& scene : list.scenes) {
        if (!Resources::Library().Contains(scene + std::string(SceneExtension))) {
            throw FormatError(file + ": scenes: there is no scene \"" + scene + "\"");
        }
    }
    return list;
}

std::shared_ptr<SceneLoad> Scenes::Load(std::string_view name) { return Ask(IndexOf(name), std::string(name), false); }

std::shared_ptr<SceneLoad> Scenes::Load(int index) { return Ask(index, std::to_string(index), false); }

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(std::string_view name) {
    return Ask(IndexOf(name), std::string(name), true);
}

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(int index) { return Ask(index, std::to_string(index), true); }

int Scenes::Count() { return static_cast<int>(sceneList.scenes.size()); }

int Scenes::IndexOf(std::string_view name) {
    for (int index = 0; index < Count(); ++index) {
        // Takes the last word or the whole path, and the first match wins. With "A/Menu" and
        // "B/Menu", "Menu" gives 0 and "B/Menu" gives 1.
        if (NameAt(index) == name || sceneList.scenes[index] == name) return index;
    }
    return -1;
}

void Scenes::Use(SceneList list) {
    // Their indexes belong to the old list. Dropping a background request may wait for its read to
    // end, as a future from std::async does.
    requests.clear();
    sceneList = std::move(list);
    Scene::Running().Identify("", -1);
}

bool Scenes::IsLoadDue() {
    if (requests.empty()) return false;
    const Request& next = requests.front();
    // Looks at the front only: a load held back by its caller also holds back those behind it.
    return next.earliestFrame <= Time::FrameCount() && next.status->allowActivation;
}

void Scenes::CarryOutLoads() {
    // What a new scene asks for waits for the next frame.
    for (size_t asked = requests.size(); asked > 0 && requests.front().earliestFrame <= Time::FrameCount(); --asked) {
        requests.front().status->progress = ProgressWhenRead;
        if (!requests.front().status->allowActivation) return;

        // Taken off the queue before Replace, whose callbacks may ask for further loads.
        const Request request = std::move(requests.front());
        requests.pop_front();
        Guarded([&] { Replace(request); });
        request.status->progress = 1;
        // Set before the event, so that its listeners find the load done.
        request.status->isDone = true;
        request.status->Completed.RaiseGuarded();
    }
}

}  // namespace Tavo
