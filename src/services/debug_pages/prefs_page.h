#pragma once

#include <string>
#include <vector>

#include "engine/debug/debug_page.h"

namespace Tavo::ToolKit {

/// Base of the console pages that list keys with their values, and share that list.
class PrefsPage : public DebugPage {
protected:
    /// A value as it was when the list was fetched. A secret's is a placeholder.
    struct KeyValue {
        std::string Key;
        std::string Value;
    };

    explicit PrefsPage(std::string pageTitle);

    /// Sorted by key. `read` is not asked for secrets.
    static std::vector<KeyValue> Fetch(const std::vector<std::string>& keys,
                                       FunctionRef<std::string(const std::string&)> read);
    /// The local time as "[hh:mm:ss.ff]", on a 12-hour clock.
    static std::string TimeStamp();

private:
    virtual std::vector<KeyValue> SharedEntries() const = 0;
    void Share() const;
};

}  // namespace Tavo::ToolKit
