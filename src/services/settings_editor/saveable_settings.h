#pragma once

#include <optional>
#include <string>

#include "engine/assets/resources.h"
#include "engine/core/application.h"
#include "engine/core/format.h"
#include "engine/core/type_name.h"

/// Plain settings records that a settings editor writes as JSON, and the app reads from its content.
namespace Tavo::ToolKit::SettingsEditor {

/// The key of a record that exists only once.
enum class Single { single };
TAVO_ENUM(Single, single)

/// The key of a record for the whole app.
enum class GlobalSettingsEnum { global };
TAVO_ENUM(GlobalSettingsEnum, global)

/// Base of a record that has one file for each value of a key.
template <class TEnumKey>
class SaveableSettings {
public:
    static constexpr const char* SettingsDirPath = "AppConfig/Resources/Settings/";
    static constexpr const char* ResourcesDirPath = "Settings/";

    explicit SaveableSettings(TEnumKey key = {}) : currentKey(key) {}

    /// Appends "Type_key" to `builder`.
    static std::string GetFileName(const std::type_info& type, TEnumKey key, std::string builder = {}) {
        return builder + Format("{0}_{1}", ShortTypeName(type), key);
    }
    static std::string GetFullFileName(const std::type_info& type, TEnumKey key) {
        return GetFileName(type, key) + ".json";
    }
    /// Where an editor keeps the file.
    static Path GetFullFilePath(const std::type_info& type, TEnumKey key) {
        return Application::Info().contentFolder / SettingsDirPath / GetFullFileName(type, key);
    }
    static std::string GetResourcesFilePath(const std::type_info& type, TEnumKey key) {
        return GetFileName(type, key, ResourcesDirPath);
    }

    /// None, with an error in the log, when the resource is missing or empty.
    template <class TSettings>
    static std::optional<TSettings> Load(TEnumKey key) {
        const std::string path = GetResourcesFilePath(typeid(TSettings), key);
        const auto file = Resources::Load<TextAsset>(path);
        if (file && !file->Text().empty()) return FromJson<TSettings>(Json::Parse(file->Text()));
        EngineLog::Error("SaveableSettings: Can not load settings at path: " + path);
        return std::nullopt;
    }

    TEnumKey currentKey;
};

/// Base of a record for the whole app.
class GlobalSaveableSettings : public SaveableSettings<GlobalSettingsEnum> {
public:
    GlobalSaveableSettings() : SaveableSettings(GlobalSettingsEnum::global) {}

    template <class TGlobalSettings>
    static std::optional<TGlobalSettings> Load() {
        return SaveableSettings::Load<TGlobalSettings>(GlobalSettingsEnum::global);
    }
};

/// Base of an editor's page for one kind of record.
class AbstractSettingsManager {
public:
    virtual ~AbstractSettingsManager() = default;
    virtual void OnCreated() {}
    virtual void DrawGUI() {}
};

/// Tells an editor which build define follows a field.
struct OnDefineChangedAttribute {
    std::string DefineName;
    bool InvertValue = false;
};

}  // namespace Tavo::ToolKit::SettingsEditor
