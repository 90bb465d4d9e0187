/*
 * Registers what was prepared for a zone, and gives access to the parts that need work first. The
 * metadata is parsed from its file on demand and then kept until ClearMetadata drops both. The
 * source mesh and material are held as weak references and looked up at each request.
 */
#include "drawing/contour/contour_derivative_info.h"

#include "drawing/contour/contour_analyzis_settings.h"
#include "drawing/contour/contour_drawable.h"
#include "engine/assets/asset.h"
#include "engine/core/type.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace Tavo::ToolKit {

void ContourDerivativeInfo::Describe(Type<ContourDerivativeInfo>& type) {
    using Info = ContourDerivativeInfo;
    type.Field("DstMesh", &Info::DstMesh)
        .Field("DstMat", &Info::DstMat)
        .Field("DstFrames", &Info::DstFrames)
        .Field("MaskDFSize", &Info::MaskDFSize)
        .Field("MostCommonColor", &Info::MostCommonColor)
        .Field("MetadataFile", &Info::MetadataFile)
        .Field("SrcPath", &Info::SrcPath)
        .Field("drawable", &Info::drawable)
        .Field("GenerateDistanceFields", &Info::GenerateDistanceFields)
        .Field("PixelsPerCmOverride", &Info::PixelsPerCmOverride)
        .Field("UseSource", &Info::UseSource)
        .Field("ReproductionMode", &Info::ReproductionMode);

    // The record of the preparation, including private members. The two weak references go by
    // "_SrcMesh" and "_SrcMat" rather than by their members' names. The parsed metadata is not
    // registered, as it can be had again from MetadataFile.
    type.Field("Version", &Info::Version)
        .Field("DstBounds", &Info::DstBounds)
        .Field("DstPivot", &Info::DstPivot)
        .Field("DstPivotOffset", &Info::DstPivotOffset)
        .Field("DstRect", &Info::DstRect)
        .Field("DilationRadius", &Info::DilationRadius)
        .Field("DashMinSize", &Info::DashMinSize)
        .Field("DashScale", &Info::DashScale)
        .Field("DashFactor", &Info::DashFactor)
        .Field("SkeletonMaxResolution", &Info::SkeletonMaxResolution)
        .Field("SkeletonCapResolutionFactor", &Info::SkeletonCapResolutionFactor)
        .Field("DistanceFieldDownsample", &Info::DistanceFieldDownsample)
        .Field("SrcBounds", &Info::SrcBounds)
        .Field("SrcPivot", &Info::SrcPivot)
        .Field("_SrcMesh", &Info::srcMesh)
        .Field("_SrcMat", &Info::srcMat)
        .Field("SrcTexInfo", &Info::SrcTexInfo)
        .Field("SrcFrameInfos", &Info::SrcFrameInfos)
        .Field("DilationRadiusTweak", &Info::DilationRadiusTweak)
        .Field("DashMinSizeTweak", &Info::DashMinSizeTweak)
        .Field("DashScaleTweak", &Info::DashScaleTweak)
        .Field("DashFactorTweak", &Info::DashFactorTweak)
        .Field("SkeletonMaxResolutionOverride", &Info::SkeletonMaxResolutionOverride)
        .Field("DistanceFieldDownsampleTweak", &Info::DistanceFieldDownsampleTweak)
        .Field("GeneratePoints", &Info::GeneratePoints)
        .Field("ForceRebuild", &Info::ForceRebuild)
        .Field("UsedSource", &Info::UsedSource)
        .Field("PrevReproductionMode", &Info::PrevReproductionMode)
        .Field("initialized", &Info::initialized);
}

// Fills a mutable cache from a const method and without a lock, so the first call must not run on
// two threads at once. If parsing throws, the cache stays empty and the next call tries again. A
// new MetadataFile is not noticed while the old metadata is cached.
const ContourMetadata* ContourDerivativeInfo::Metadata() const {
    if (!metadata && MetadataFile) {
        metadata = std::make_shared<const ContourMetadata>(ContourMetadata::FromBytes(MetadataFile->Data()));
    }
    return metadata.get();
}

// The file has to go too, or the next call of Metadata would parse it again. A new file must
// therefore be set after this call.
void ContourDerivativeInfo::ClearMetadata() {
    metadata.reset();
    MetadataFile = nullptr;
}

// Sets both keywords each time, so that exactly one is on, whatever the material had before.
void ContourDerivativeInfo::SetVectorKeyword(Material& material, bool enable) {
    material.SetKeyword("VECTOR_ON", enable);
    material.SetKeyword("VECTOR_OFF", !enable);
}

// An override of 0 or less, such as the default -1, leaves the choice to the settings.
int ContourDerivativeInfo::SkeletonMaxResolution_New(const ContourAnalyzisSettings& settings) const {
    return SkeletonMaxResolutionOverride > 0 ? SkeletonMaxResolutionOverride : settings.SkeletonMaxResolution;
}

// The weak reference is untyped, hence the cast.
Ref<Mesh> ContourDerivativeInfo::SrcMesh() const { return srcMesh.Asset().As<Mesh>(); }

void ContourDerivativeInfo::SetSrcMesh(const Ref<Mesh>& mesh) { srcMesh.SetAsset(mesh); }

Ref<Material> ContourDerivativeInfo::SrcMat() const { return srcMat.Asset().As<Material>(); }

void ContourDerivativeInfo::SetSrcMat(const Ref<Material>& material) { srcMat.SetAsset(material); }

}  // namespace Tavo::ToolKit
