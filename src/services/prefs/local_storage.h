#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/numbers.h"
#include "engine/core/ordered_map.h"

namespace Tavo::ToolKit {

/// Texts and numbers by key, which last from run to run once they are saved.
class ILocalPrefs {
public:
    virtual ~ILocalPrefs() = default;

    /// Removes all entries, and saves.
    virtual void Reset() = 0;
    /// Answers whether the file now agrees with memory. The flag has no effect on this platform.
    virtual bool Save(bool noBackup = false) = 0;

    virtual std::optional<std::string> GetBy(const std::string& key) const = 0;
    /// An empty key is ignored.
    virtual void SetBy(const std::string& key, std::string text) = 0;
    virtual float GetFloat(const std::string& key, float defaultValue) const = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual int GetInt(const std::string& key, int defaultValue) const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;

    virtual bool HasKey(const std::string& key) const = 0;
    virtual std::vector<std::string> Keys() const = 0;
    virtual void DeleteKey(const std::string& key) = 0;
};

/// Preferences in one file of the data folder, which holds their JSON as Base64. Main thread only.
class LocalStorage : public ILocalPrefs {
public:
    static constexpr const char* FileExtension = "bytes";

    /// Loads the file. With `autoSave`, every change is saved at once.
    LocalStorage(std::string saveFileName, bool autoSave);
    LocalStorage(const LocalStorage&) = delete;
    LocalStorage& operator=(const LocalStorage&) = delete;
    /// Saves.
    ~LocalStorage() override;

    static std::unique_ptr<LocalStorage> SettingsBy(std::string fileName);

    const Path& LocalUri() const { return localUri; }
    /// Forgets what is in memory and reads the file again.
    void Load();
    /// Adds the entries of another file whose keys are still free. A damaged file is logged and adds nothing.
    void LoadData(const Path& file);

    void Reset() override;
    bool Save(bool noBackup = false) override;
    void TryAutoSave();

    std::optional<std::string> GetBy(const std::string& key) const override;
    void SetBy(const std::string& key, std::string text) override;

    /// None when the key is absent or its text is no such number.
    std::optional<float> GetFloat(const std::string& key) const;
    std::optional<int> GetInt(const std::string& key) const;
    float GetFloat(const std::string& key, float defaultValue) const override;
    int GetInt(const std::string& key, int defaultValue) const override;
    void SetFloat(const std::string& key, float value) override;
    void SetInt(const std::string& key, int value) override;

    /// For texts, numbers and flags. A text that does not convert is logged, and leaves `value` as it is.
    template <class T>
    bool GetValue(const std::string& key, T& value) const {
        const auto text = GetBy(key);
        if (!text) return false;
        const std::optional<T> converted = Convert<T>(*text);
        if (converted)
            value = *converted;
        else
            ReportInvalidCast(*text);
        return converted.has_value();
    }

    template <class T>
    void SetValue(const std::string& key, const T& value) {
        changed = true;
        if constexpr (std::is_arithmetic_v<T>)
            SetBy(key, ToText(value));
        else
            SetBy(key, std::string(value));
    }

    bool HasKey(const std::string& key) const override { return container.Contains(key); }
    std::vector<std::string> Keys() const override { return container.Keys(); }
    void DeleteKey(const std::string& key) override;

private:
    template <class T>
    static std::optional<T> Convert(const std::string& text) {
        if constexpr (std::is_same_v<T, bool>)
            return ParseBool(text);
        else if constexpr (std::is_same_v<T, int>)
            return ParseInt(text);
        else if constexpr (std::is_same_v<T, std::int64_t>)
            return ParseInt64(text);
        else if constexpr (std::is_same_v<T, float>)
            return ParseFloat(text);
        else if constexpr (std::is_same_v<T, double>)
            return ParseDouble(text);
        else
            return text;
    }
    static void ReportInvalidCast(const std::string& text);

    Path localUri;
    OrderedMap<std::string, std::string> container;
    bool changed = false;
    bool autoSave;
};

}  // namespace Tavo::ToolKit
