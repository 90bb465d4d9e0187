/*
 * Keeps one container for the project and one for the running scene, which falls back on the
 * first. `RegisterInject` hooks them to scene loading: a scene being prepared gets a new
 * container, its installers run and its objects are injected, and unloading disposes of it.
 * `StartProject` does much the same for the project context's template.
 */
#include "engine/inject/contexts.h"

#include "engine/scene/scenes.h"

namespace Tavo {
namespace {

Ref<Container> project;
Ref<Container> runningScene;

void Install(Container& container, const std::vector<Ref<SceneObject>>& roots) {
    for (const Ref<SceneObject>& root : roots) {
        for (const Ref<Installer>& installer : root->GetComponentsInChildren<Installer>()) {
            Guarded([&] { installer->InstallBindings(container); });
        }
    }
    // All installers must have had their turn, since an eager instance may need a binding from any
    // of them. Objects are injected after that.
    container.Start();
    for (const Ref<SceneObject>& root : roots) {
        if (root) Guarded([&] { container.InjectTree(*root); });
    }
}

void StartScene(const std::vector<Ref<SceneObject>>& roots) {
    runningScene = New<Container>(Contexts::Project(), Container::Scope::Scene);
    Install(*runningScene, roots);
}

void End(Ref<Container>& container) {
    // The handle is cleared only afterwards, so `RunningScene` still finds the container while its
    // services are disposed.
    if (container) container->Dispose();
    container = nullptr;
}

}  // namespace

void AssetInstallers::Describe(Type<AssetInstallers>& type) { type.Field("installers", &AssetInstallers::installers); }

void AssetInstallers::InstallBindings(Container& container) {
    for (const Ref<InstallerAsset>& installer : installers) installer->InstallBindings(container);
}

Container& Contexts::Project() {
    if (!project) project = New<Container>(nullptr, Container::Scope::Project);
    return *project;
}

Container& Contexts::RunningScene() { return runningScene ? *runningScene : Project(); }

void Contexts::StartProject(std::string_view templatePath) {
    // Start-up hooks may have bound eager services even without a template.
    if (templatePath.empty()) return Project().Start();
    const auto original = Resources::Library().Load(templatePath, &IsA<SceneObject>).As<SceneObject>();
    if (!original) throw FileError("There is no template \"" + std::string(templatePath) + "\"");
    const Ref<SceneObject> context = Detail::CloneTree(*original);
    Install(Project(), {context});
    // Adopted last, once its components have been injected.
    Scene::Persistent().Adopt(*context);
}

void Contexts::Tick() {
    Project().Tick();
    if (runningScene) runningScene->Tick();
}

void Contexts::EndScene() { End(runningScene); }

void Contexts::EndProject() { End(project); }

void RegisterInject() {
    RegisterTypes<AssetInstallers>();
    Scenes::Preparing.Subscribe(StartScene);
    Scenes::Unloaded.Subscribe([](const Scene&) { Contexts::EndScene(); });
}

}  // namespace Tavo
