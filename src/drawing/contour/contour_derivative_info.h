#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/contour/contour_metadata.h"
#include "drawing/contour/texture_asset_info.h"
#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"

namespace Tavo {
class Material;
class Mesh;
class TextAsset;
}  // namespace Tavo

namespace Tavo::ToolKit {

class ContourAnalyzisSettings;
class ContourDrawable;

/// What was prepared for one zone: its mesh, mask and contour, and the key of its painting.
class ContourDerivativeInfo {
public:
    static constexpr std::string_view CURRENT_VERSION = "2014-02-28";

    static void Describe(Type<ContourDerivativeInfo>& type);

    /// Parsed at the first request; null without `MetadataFile`. Throws `FormatError` for a damaged one.
    const ContourMetadata* Metadata() const;
    /// Forgets the metadata and its file.
    void ClearMetadata();

    /// Tells a material whether its mask is a distance field ("VECTOR_ON") or plain coverage ("VECTOR_OFF").
    static void SetVectorKeyword(Material& material, bool enable);
    void SetVectorKeyword(Material& material) const { SetVectorKeyword(material, GenerateDistanceFields); }

    bool DashDependsOnRadius() const { return DashScale / DashScaleTweak >= 1; }
    int SkeletonMaxResolution_New(const ContourAnalyzisSettings& settings) const;
    bool IsInitialized() const { return initialized; }
    Ref<Mesh> SrcMesh() const;
    void SetSrcMesh(const Ref<Mesh>& mesh);
    Ref<Material> SrcMat() const;
    void SetSrcMat(const Ref<Material>& material);

    Ref<Mesh> DstMesh;
    /// The zone's template, whose main texture is the mask. Without one the zone is a free canvas.
    Ref<Material> DstMat;
    std::vector<Ref<Material>> DstFrames;
    /// The mask's slope, in levels for each texel, times its size.
    Vector2 MaskDFSize{0};
    Color32 MostCommonColor;
    Ref<TextAsset> MetadataFile;
    /// The key of the zone's painting file, with slashes between its folders.
    std::string SrcPath;
    Ref<ContourDrawable> drawable;
    bool GenerateDistanceFields = false;
    /// Used when it is 0 or more.
    float PixelsPerCmOverride = -1;
    /// Makes the zone inert: it is not drawn, faded or loaded.
    bool UseSource = false;
    /// The zone paints its own template instead of the child's canvas.
    bool ReproductionMode = false;

    // A record of how the zone was prepared; the running app does not act on it.
    std::optional<std::string> Version;
    Bounds DstBounds;
    Vector2 DstPivot{0};
    Vector2 DstPivotOffset{0};
    Rect DstRect;
    float DilationRadius = 0;
    float DashMinSize = 0;
    float DashScale = 0;
    float DashFactor = 0;
    int SkeletonMaxResolution = 0;
    float SkeletonCapResolutionFactor = 0;
    float DistanceFieldDownsample = 0;
    Bounds SrcBounds;
    Vector2 SrcPivot{0};
    std::optional<TextureAssetInfo> SrcTexInfo;
    std::vector<TextureAssetInfo> SrcFrameInfos;
    float DilationRadiusTweak = 1;
    float DashMinSizeTweak = 1;
    float DashScaleTweak = 1;
    float DashFactorTweak = 1;
    int SkeletonMaxResolutionOverride = -1;
    float DistanceFieldDownsampleTweak = 1;
    bool GeneratePoints = false;
    bool ForceRebuild = false;
    bool UsedSource = true;

private:
    mutable std::shared_ptr<const ContourMetadata> metadata;
    AssetWeakref srcMesh;
    AssetWeakref srcMat;
    bool PrevReproductionMode = false;
    bool initialized = false;
};

}  // namespace Tavo::ToolKit
