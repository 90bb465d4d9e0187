#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Tavo::ToolKit {

/// Texts that the maker's apps share. A key is either global, or "category_package.id" and then one app's own.
class ISharedPrefs {
public:
    virtual ~ISharedPrefs() = default;

    virtual void Set(const std::string& key, const std::optional<std::string>& value) = 0;
    virtual std::optional<std::string> GetBy(const std::string& key) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
};

/// Shared preferences over `AndroidInfoShare`. Of a global value the apps take the one with the highest version.
class AndroidShareService : public ISharedPrefs {
public:
    static constexpr const char* WasSharedInfoRequestedKey = "WasSharedInfoRequested";

    /// A valid key, taken apart. A global one has no package.
    struct Key {
        std::string category;
        std::string packageName;

        bool operator==(const Key&) const = default;
    };

    /// A global value with its version, written as the version, a line feed and the value.
    struct GlobalInfo {
        std::uint64_t Version = 0;
        std::optional<std::string> Value;

        static GlobalInfo Parse(const std::optional<std::string>& text);
        std::string ToString() const;
    };

    /// Asks the other apps for their information, once for each installation.
    AndroidShareService();

    /// Another app's key, or an invalid one, is ignored.
    void Set(const std::string& key, const std::optional<std::string>& value) override;
    std::optional<std::string> GetBy(const std::string& key) override;
    void DeleteKey(const std::string& key) override { Set(key, std::nullopt); }

    static std::optional<Key> Parse(const std::string& key);
    /// What the other apps write after the first read of a category is not seen until the next run.
    static std::optional<std::string> GlobalGet(const std::string& category);
    static void GlobalSet(const std::string& category, const std::optional<std::string>& value);

private:
    static GlobalInfo GetGlobalInfo(const std::string& category, bool autoUpdate);
    static void SetGlobalInfo(const std::string& category, const GlobalInfo& info);
};

}  // namespace Tavo::ToolKit
