#pragma once

#include <optional>
#include <string>

#include "engine/assets/resources.h"
#include "engine/core/files.h"
#include "engine/core/type.h"

namespace Tavo::ToolKit {

/// The part of `RemoteJsonConfig` that does not depend on the record.
class RemoteJsonConfigBase {
public:
    virtual ~RemoteJsonConfigBase() = default;

    /// Raising it makes the files that earlier app versions saved unusable.
    virtual int FormatIteration() const = 0;
    virtual std::string LocalPrefsTopic() const = 0;
    virtual bool StoreDependent() const = 0;

    /// Keeps the text that the record was read from, to save it unchanged.
    void Initialize(std::string jsonContent) { fileContent = std::move(jsonContent); }
    /// Whether the saved file is of this format.
    bool CanUseCachedConfig() const;
    /// Replaces the file in one step. A failure is logged.
    bool SaveToFile(const Path& filePath);

    static void LogException(const std::exception& exception);

private:
    virtual Json ToRecordJson() const = 0;
    std::string FormatIterationLocalPrefsKey() const;

    std::string fileContent;
};

/// Base of a described record `T` that is packaged with the app, refreshed from a server, and saved on the device.
/// What cannot be read is logged and gives none.
template <class T>
class RemoteJsonConfig : public RemoteJsonConfigBase {
public:
    /// The saved record, else the packaged one, else an empty one. `sourcePath` tells which, and is empty for the last.
    static T CreateFromSavedData(const Path& cachePath, const std::string& resourcePath, std::string& sourcePath) {
        if (T().CanUseCachedConfig() && Files::Exists(cachePath)) {
            sourcePath = cachePath.string();
            if (auto saved = CreateFromFile(cachePath)) return *saved;
        }
        if (const auto resource = Resources::Load<TextAsset>(resourcePath); resource && !resource->Text().empty()) {
            sourcePath = resourcePath;
            if (auto packaged = CreateFromString(resource->Text(), false)) return *packaged;
        }
        sourcePath.clear();
        return T();
    }

    static std::optional<T> CreateFromString(std::string_view jsonString, bool cacheContent) {
        return Attempt([&] {
            T record = FromJson<T>(Json::Parse(jsonString));
            record.Initialize(cacheContent ? std::string(jsonString) : "");
            return record;
        });
    }

    static std::optional<T> CreateFromFile(const Path& filePath) {
        return Attempt([&] { return CreateFromString(Files::ReadText(filePath), false); });
    }

    static std::optional<T> CreateFromServerResponse(std::string_view responseContent) {
        return CreateFromString(responseContent, true);
    }

private:
    Json ToRecordJson() const override { return ToJson(static_cast<const T&>(*this)); }

    template <class Read>
    static std::optional<T> Attempt(Read read) {
        try {
            return read();
        } catch (const std::exception& exception) {
            LogException(exception);
            return std::nullopt;
        }
    }
};

}  // namespace Tavo::ToolKit
