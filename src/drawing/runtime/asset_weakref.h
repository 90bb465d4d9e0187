#pragma once

#include <optional>
#include <string>

#include "engine/core/type.h"

namespace Tavo::ToolKit {

/// Names a source asset by the identifier that an authoring tool gave it. Sources do not ship, so the running app can
/// neither resolve such a reference nor repoint it.
class AssetWeakref {
public:
    static void Describe(Type<AssetWeakref>& type) { type.Field("guid", &AssetWeakref::guid); }

    const std::optional<std::string>& GUID() const { return guid; }
    void SetGUID(const std::optional<std::string>& /*value*/) {}
    Ref<Object> Asset() const { return nullptr; }
    void SetAsset(const Ref<Object>& /*value*/) {}

private:
    std::optional<std::string> guid;
};

}  // namespace Tavo::ToolKit
