#include "services/prefs/local_prefs.h"

#include "engine/core/application.h"

namespace Tavo::ToolKit::LocalPrefs {
namespace {

/// The older files, in the order in which they count. Some versions put a blank at the end of the name.
std::vector<std::string> LocalFiles() {
    const auto file = [](std::string name) { return name + "." + LocalStorage::FileExtension; };
    return {file(SaveFileName) + " ", file(LegacyFileName), file(LegacyFileName) + " ", file(ToolKitSaveFileName),
            file(ToolKitSaveFileName) + " "};
}

LocalStorage* CreateStorage() {
    auto* storage = new LocalStorage(SaveFileName, false);
    for (const std::string& file : LocalFiles()) storage->LoadData(Application::DataFolder() / file);
    return storage;
}

}  // namespace

LocalStorage& Storage() {
    static LocalStorage* const storage = CreateStorage();  // Never destroyed, so never saved unasked.
    return *storage;
}

}  // namespace Tavo::ToolKit::LocalPrefs
