#pragma once

#include <concepts>
#include <string_view>
#include <typeinfo>

#include "engine/core/ref.h"

namespace Tavo::ToolKit {

/// Marks the data assets that ship in the resource folder "Data/".
class IStaticData {
public:
    virtual ~IStaticData() = default;
};

/// Hands out the static data assets by their type.
class IStaticDataManager {
public:
    virtual ~IStaticDataManager() = default;

    template <std::derived_from<IStaticData> TData>
    Ref<TData> Get(std::string_view prefix = {}) {
        return Find(typeid(TData), prefix).template As<TData>();
    }

    /// Unset when there is none.
    virtual Ref<IStaticData> Find(const std::type_info& type, std::string_view prefix) = 0;
};

/// Runtime data of one kind, built from static data.
class IEntity {
public:
    virtual ~IEntity() = default;

    /// Replaces its static values wherever the remote configuration has a usable one.
    virtual void UpdateRemote() = 0;
};

/// Hands out the entities by their type.
class IDataManager {
public:
    virtual ~IDataManager() = default;

    template <std::derived_from<IEntity> TData>
    Ref<TData> Get() {
        return Find(typeid(TData)).template As<TData>();
    }

    /// Unset when there is none.
    virtual Ref<IEntity> Find(const std::type_info& type) = 0;
};

}  // namespace Tavo::ToolKit
