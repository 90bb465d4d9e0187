#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/files.h"

namespace Tavo {

/// A read-only tree of files that assets are loaded from: a folder, or a bundle. Names use slashes.
class IAssetStore {
public:
    virtual ~IAssetStore() = default;

    virtual bool Contains(std::string_view file) const = 0;
    virtual Bytes Read(std::string_view file) const = 0;
    /// Every file, sorted by name.
    virtual std::vector<std::string> List() const = 0;
};

/// The files below one folder. A name cannot lead out of it.
class FolderStore : public IAssetStore {
public:
    explicit FolderStore(Path folder) : root(std::move(folder)) {}

    bool Contains(std::string_view file) const override;
    Bytes Read(std::string_view file) const override;
    std::vector<std::string> List() const override;

private:
    Path root;
};

}  // namespace Tavo
