/*
 * Writes the mask, contour, mesh and material of one zone, and gives the components that refer to
 * these files by their path without the extension. A zone without joints gets a plain mesh; one
 * with joints gets a skinned mesh and a chain of bones. The bone objects, the references to them,
 * the bind poses and the vertex weights are made apart but all count the bones in the order of
 * `joints`, so they must change together.
 */
#include "bake/characters/zone_files.h"

#include <fmt/format.h>

#include "bake/characters/zone_mask.h"
#include "bake/characters/zone_mesh.h"
#include "bake/characters/zone_metadata.h"
#include "bake/common/json_values.h"
#include "bake/common/sprite_files.h"

namespace Tavo::Bake {
namespace {

/// Shows a zone that has no painting.
constexpr const char* UnpaintedShader = "Custom/UserTexturesNotFound";

std::string BoneName(const Zone& zone, std::size_t bone) { return fmt::format("{}{}", zone.name, bone + 1); }

// Each reference holds the whole way down the chain, as in "@./arm1" and "@./arm1/arm2", and must
// match the names and the nesting that `BoneObjects` makes.
Json BoneReferences(const Zone& zone) {
    Json references;
    std::string path = "@.";
    for (std::size_t bone = 0; bone < zone.joints.size(); ++bone) references.Append(path += "/" + BoneName(zone, bone));
    return references;
}

/// Column by column.
Json TranslationMatrix(Vector2 offset) {
    return Json::Array{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, offset.x, offset.y, 0, 1};
}

Json BoneWeightOf(const VertexWeights& vertex) {
    // A vertex is written with four bones; the last two have weight 0, so their index 0 has no
    // effect.
    return Json::Members{{"bones", Json::Array{vertex.bones[0], vertex.bones[1], 0, 0}},
                         {"weights", Json::Array{vertex.weights[0], vertex.weights[1], 0, 0}}};
}

Json MeshAsset(const Zone& zone) {
    const ZoneMesh mesh = MakeZoneMesh(zone);
    Json asset = Json::Members{
        {"type", "Mesh"},
        {"vertices", ArrayOf(mesh.positions, [](Vector2 position) { return JsonOf(Vector3(position, 0)); })},
        {"uv", ArrayOf(mesh.uvs, [](Vector2 uv) { return JsonOf(uv); })},
        {"triangles", ArrayOf(mesh.triangles)},
    };
    if (!zone.joints.empty()) {
        asset["boneWeights"] = ArrayOf(mesh.skin, BoneWeightOf);
        // Takes a vertex from the zone's space, whose origin is the pivot, to the bone's: with the
        // pivot at x 10 and a joint at 14, x 4 becomes 0. `BoneObjects` puts the bones at the same
        // joints, so a zone at rest keeps its shape.
        asset["bindPoses"] = ArrayOf(zone.joints, [&](Vector2 joint) { return TranslationMatrix(zone.pivot - joint); });
    }
    return asset;
}

Json MaterialAsset(const Zone& zone, const std::string& mask) {
    return Json::Members{
        {"type", "Material"},
        {"shader", UnpaintedShader},
        {"keywords", Json::Array(1, "VECTOR_ON")},
        {"values", Json::Members{{"_ColorR", ToHtmlColor(zone.fillColor)}, {"_ColorB", ToHtmlColor(zone.strokeColor)}}},
        {"textures", ObjectOf("_MainTex", mask)},
    };
}

Json DrawableComponent(const Zone& zone, const std::string& path, const ZoneMask& mask) {
    const Json info = Json::Members{
        {"DstMesh", path + "_mesh"},
        {"DstMat", path + "_material"},
        {"MaskDFSize", JsonOf(mask.distanceFieldSize)},
        {"MostCommonColor", ToHtmlColor(zone.strokeColor)},
        {"MetadataFile", path + "_contour"},
        // Saved paintings are found by this path, whose first four parts must name the character.
        {"SrcPath", "Content/" + path},
        {"GenerateDistanceFields", true},
    };
    return Json::Members{{"deriv_info", info},
                         {"RecolorSubstituteFrames", false},
                         {"LoadUserDataAtStart", true},
                         {"PaintPath_Order", PaintPathOrder(zone)}};
}

}  // namespace

Json BakeZone(const Zone& zone, const std::string& folder, Products& products) {
    const std::string path = folder + "zones/" + zone.name;
    const ZoneMask mask = MakeZoneMask(zone);
    AddTexture(products, path + "_mask", mask.picture, Json::Members{{"readable", true}, {"color", false}});
    products[path + "_contour.bytes"] = MakeZoneMetadata(zone).ToBytes();
    products[path + "_mesh.json"] = BytesOf(MeshAsset(zone));
    products[path + "_material.json"] = BytesOf(MaterialAsset(zone, path + "_mask"));

    Json components;
    if (zone.joints.empty()) {
        components["MeshFilter"]["mesh"] = path + "_mesh";
        components["MeshRenderer"]["material"] = path + "_material";
    } else {
        components["SkinnedMeshRenderer"] =
            Json::Members{{"mesh", path + "_mesh"}, {"material", path + "_material"}, {"bones", BoneReferences(zone)}};
    }
    components["ContourDrawable"] = DrawableComponent(zone, path, mask);
    return components;
}

Json BoneObjects(const Zone& zone) {
    Json chain;
    // Runs from the last bone to the first, since each is moved into the one before it. The index
    // is tested before it is lowered, so the unsigned value never wraps inside the loop; without
    // joints the result stays null.
    for (std::size_t bone = zone.joints.size(); bone-- > 0;) {
        // Relative to the joint before, or to the pivot for the first: pivot (0, 0) and joints (5,
        // 0) and (5, 8) give (5, 0) and (0, 8).
        const Vector2 offset = zone.joints[bone] - (bone > 0 ? zone.joints[bone - 1] : zone.pivot);
        Json object = Json::Members{{"name", BoneName(zone, bone)}, {"position", JsonOf(offset)}};
        if (!chain.IsNull()) object["children"].Append(std::move(chain));
        chain = std::move(object);
    }
    return chain;
}

Rect LocalAreaOf(const Zone& zone) {
    const Rect area = AreaOf(zone);
    return Rect::FromPositionSize(area.Min() - zone.pivot, area.Size());
}

}  // namespace Tavo::Bake
