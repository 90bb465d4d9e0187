#pragma once

namespace Tavo {
class SceneObject;
}

namespace Tavo::ToolKit {

/// Tells the gallery which characters have been painted.
class IDrawUtilities {
public:
    virtual ~IDrawUtilities() = default;

    virtual bool DrawingExist(const SceneObject& character) const = 0;
};

}  // namespace Tavo::ToolKit
