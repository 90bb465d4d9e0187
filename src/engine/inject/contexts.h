#pragma once

#include <string_view>
#include <vector>

#include "engine/inject/container.h"

namespace Tavo {

/// A component that adds bindings: on the project context's template to the project's container, anywhere in a scene
/// to that scene's. It is asked before its own `WhenCreated`, in the order of the file.
class Installer : public Component {
public:
    virtual void InstallBindings(Container& container) = 0;
};

/// The same as a data asset, for `AssetInstallers` to list.
class InstallerAsset : public DataAsset {
public:
    virtual void InstallBindings(Container& container) = 0;
};

/// Runs installer assets.
class AssetInstallers : public Installer {
public:
    static void Describe(Type<AssetInstallers>& type);
    void InstallBindings(Container& container) override;

private:
    std::vector<Ref<InstallerAsset>> installers;
};

/// The container of the whole run, and beneath it one for the running scene, whose objects it injects.
namespace Contexts {

Container& Project();
/// Before the first scene, the project's.
Container& RunningScene();

// For the host.

/// Runs the installers on the template at that resource path, if one is given, and makes the eager instances.
void StartProject(std::string_view templatePath);
void Tick();
void EndScene();
void EndProject();

}  // namespace Contexts

void RegisterInject();

}  // namespace Tavo
