#pragma once

#include <string>
#include <vector>

#include "app_flow/characters/category_type.h"
#include "app_flow/common/toolkit.h"
#include "engine/assets/asset.h"
#include "foundation/collections/serializable_dictionary.h"
#include "interaction/data/data_contracts.h"

namespace Tavo {
class SceneObject;
class Sprite;
namespace ToolKit {
class ContourAnalyzisSettings;
}
}  // namespace Tavo

namespace Tavo::Plimsy {

/// The tools of the palette.
enum class DrawToolType { None, Gradient, Black, Blue, Green, Violet, Pink, Red, Orange, Yellow, Brown, White, Eraser };
TAVO_ENUM(DrawToolType, None, Gradient, Black, Blue, Green, Violet, Pink, Red, Orange, Yellow, Brown, White, Eraser)

/// One pencil of a single colour.
struct PencilData {
    static void Describe(Type<PencilData>& type);

    Plimsy::DrawToolType DrawToolType = Plimsy::DrawToolType::None;
    Tavo::Color Color;
    /// Without one, the template's picture is tinted.
    Ref<Sprite> PencilTexture;
    /// The voice clip that names the colour; may be empty.
    std::string SoundName;
};

/// One palette.
class DrawToolsData {
public:
    static void Describe(Type<DrawToolsData>& type);

    /// What the rainbow pencil runs through.
    const std::vector<Color>& GradientColors() const { return gradientColors; }
    const std::vector<PencilData>& Pencils() const { return pencils; }

    /// Drawing settings whose four materials come with this palette; may be unset.
    Ref<ContourAnalyzisSettings> CASTemplate;

private:
    std::vector<Color> gradientColors;
    std::vector<PencilData> pencils;
};

using DrawToolsByCategoryDictionary = SerializableDictionaryBase<CategoryType, DrawToolsData>;

/// The templates of the tools, and the palettes.
class DrawToolsDataHolder : public DataAsset, public IStaticData {
public:
    static void Describe(Type<DrawToolsDataHolder>& type);

    Ref<SceneObject> eraserPreset;
    Ref<SceneObject> pencilPreset;
    Ref<SceneObject> gradientPencilPreset;
    /// For the categories without a palette of their own.
    DrawToolsData defaultDrawToolsData;
    DrawToolsByCategoryDictionary drawToolsByCategoryDictionary;
};

/// The tools' data at run time. Nothing in it can be set remotely.
class DrawToolsEntity : public IEntity {
public:
    explicit DrawToolsEntity(const Ref<DrawToolsDataHolder>& holder);

    void UpdateRemote() override {}

    const Ref<SceneObject> EraserPreset;
    const Ref<SceneObject> PencilPreset;
    const Ref<SceneObject> GradientPencilPreset;
    const DrawToolsData DefaultDrawToolsData;
    const Plimsy::DrawToolsByCategoryDictionary DrawToolsByCategoryDictionary;
};

}  // namespace Tavo::Plimsy
