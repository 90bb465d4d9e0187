#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/files.h"
#include "engine/core/function_ref.h"
#include "engine/core/type.h"

namespace Tavo::ToolKit {

/// The part of BaseJSONData that does not depend on the record.
class JsonDataSupport {
public:
    /// The local time now, followed directly by the message.
    static std::string AddTime(std::string_view message);

protected:
    /// Logs the error banner, and answers false, when the work throws.
    static bool Attempt(FunctionRef<void()> work);
    /// Skips a byte-order mark.
    static Json ParseFile(const Path& file);
};

/// Base of a described record `T` that saves and loads itself as pretty JSON. Failures are logged, not thrown.
template <class T>
class BaseJSONData : public JsonDataSupport {
public:
    virtual ~BaseJSONData() = default;

    static std::optional<T> CreateFromFile(const Path& uriFile) {
        T record;
        return record.LoadFromFile(uriFile) ? std::optional(std::move(record)) : std::nullopt;
    }

    static std::optional<T> CreateFromString(std::string_view jsonString) {
        T record;
        return record.LoadFromString(jsonString) ? std::optional(std::move(record)) : std::nullopt;
    }

    /// Replaces the file in one step. No platform of ours backs files up, so the flag changes nothing.
    virtual bool SaveToFile(const Path& uriFile, [[maybe_unused]] bool noBackupFlag = false) {
        return Attempt([&] { Files::Write(uriFile, BaseJSONData::SaveToString()); });
    }

    /// Members that the text lacks keep their values.
    virtual bool LoadFromString(std::string_view jsonString) {
        return Attempt([&] { FromJson(Json::Parse(jsonString), static_cast<T&>(*this)); });
    }

    virtual bool LoadFromFile(const Path& uriFile) {
        return Attempt([&] { FromJson(ParseFile(uriFile), static_cast<T&>(*this)); });
    }

    /// The one operation whose failures reach the caller.
    virtual std::string SaveToString() { return ToJson(static_cast<T&>(*this)).Print(true); }

protected:
    BaseJSONData() = default;
    BaseJSONData(const BaseJSONData&) = default;
    BaseJSONData& operator=(const BaseJSONData&) = default;
};

}  // namespace Tavo::ToolKit
