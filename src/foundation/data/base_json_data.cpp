/*
 * Gives records a guard that turns a standard exception into lines in the error log and a false
 * result, and a reader of JSON files. The reader catches nothing itself, so its failures are
 * logged only when it runs inside the guard.
 */
#include "foundation/data/base_json_data.h"

#include "engine/core/engine_log.h"
#include "engine/core/type_name.h"
#include "foundation/text/string_extensions.h"

namespace Tavo::ToolKit {
namespace {

std::string Highlighted(const std::string& color, const std::string& text) {
    return "<size=12><color=" + color + "><b>" + text + "</b></color></size>";
}

}  // namespace

std::string JsonDataSupport::AddTime(std::string_view message) {
    return WallClock::Stamp(StringExtensions::UtcDateTimeFormat).append(message);
}

// Whatever the work changed before it threw stays changed, and an exception not derived from
// std::exception passes through.
bool JsonDataSupport::Attempt(FunctionRef<void()> work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        EngineLog::Error(AddTime(Highlighted("red", " === VRK EXCEPTION: ===")));
        EngineLog::Error(Highlighted("yellow", "message: ") + error.what());
        // Applied to a reference, typeid gives the type that was really thrown, not
        // std::exception.
        EngineLog::Error(Highlighted("teal", "source: ") + FullTypeName(typeid(error)));
        EngineLog::Error(AddTime(Highlighted("red", "===================")));
        return false;
    }
}

Json JsonDataSupport::ParseFile(const Path& file) {
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    // Kept in a variable because the view given to the parser points into it.
    const std::string text = Files::ReadText(file);
    return Json::Parse(std::string_view(text).substr(text.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0));
}

}  // namespace Tavo::ToolKit
