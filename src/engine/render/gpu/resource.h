#pragma once

#include "engine/render/gpu/device.h"

namespace Tavo::Gpu {

/// Base of what lives in the context. It may outlast the context, and is then void.
class Resource {
public:
    Resource(const Resource&) = delete;
    Resource& operator=(const Resource&) = delete;

    bool IsValid() const { return generation == Generation(); }

protected:
    Resource() = default;
    ~Resource() = default;

private:
    int generation = Generation();
};

}  // namespace Tavo::Gpu
