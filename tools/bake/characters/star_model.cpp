#include "bake/characters/star_model.h"

#include "bake/characters/zone_files.h"
#include "bake/common/json_values.h"

namespace Tavo::Bake {
namespace {

/// Stars are tested against the hide polygons in every frame, so these are coarse.
constexpr float PolygonSpacing = 50;
constexpr float LoopSpacing = 6;

/// The corners of a closed outline, each once, in the piece's own space.
std::vector<Vector2> Corners(const Outline& outline, const Piece& piece, float spacing) {
    std::vector<Vector2> corners = Resampled(outline, spacing).points;
    corners.pop_back();
    for (Vector2& corner : corners) corner -= piece.pivot;
    return corners;
}

/// The fillings of the zones in front, which hide this zone's lines in the picture too.
Json HidePolygons(const Zone& zone, const Artwork& artwork, const PiecePaths& paths) {
    Json::Array polygons;
    for (const Zone& front : artwork.zones) {
        if (front.layer <= zone.layer) continue;
        for (const Outline& fill : front.fills) {
            if (!BoundsOf({&fill, 1}).Overlaps(BoundsOf(zone.strokes))) continue;
            const Json points = ArrayOf(Corners(fill, front, PolygonSpacing), [](Vector2 at) { return JsonOf(at); });
            polygons.emplace_back(Json::Members{{"transform", "@" + paths.at(front.name)}, {"points", points}});
        }
    }
    return polygons;
}

Json StarObject(const Piece& piece, const PiecePaths& paths) {
    return Json::Members{{"transform", "@" + paths.at(piece.name)},
                         {"starIndex", piece.stars.example},
                         {"starMultiplier", piece.stars.size}};
}

/// Every piece is a group of its own, so that all start to appear at once.
Json StarGroups(const Artwork& artwork, const PiecePaths& paths) {
    Json::Array objects;
    for (const Zone& zone : artwork.zones) {
        Json& object = objects.emplace_back(StarObject(zone, paths));
        object["useContour"] = true;
        object["contourMeshRect"] = JsonOf(LocalAreaOf(zone));
        object["hidePolygons"] = HidePolygons(zone, artwork, paths);
    }
    for (const Detail& detail : artwork.details) {
        if (!detail.starLoops.empty()) objects.push_back(StarObject(detail, paths));
    }
    return ArrayOf(objects, [](const Json& object) { return ObjectOf("objects", Json::Array(1, object)); });
}

}  // namespace

Json StarMesh(const Detail& detail) {
    std::vector<Vector2> vertices;
    std::vector<int> triangles;
    for (const Outline& loop : detail.starLoops) {
        const int first = static_cast<int>(vertices.size());
        for (const Vector2& corner : Corners(loop, detail, LoopSpacing)) vertices.push_back(corner);
        // A fan's inner edges cancel, whatever the shape.
        for (int next = first + 2; next < std::ssize(vertices); ++next) {
            triangles.insert(triangles.end(), {first, next - 1, next});
        }
    }
    return Json::Members{{"type", "Mesh"},
                         {"vertices", ArrayOf(vertices, [](Vector2 vertex) { return JsonOf(vertex); })},
                         {"triangles", ArrayOf(triangles)}};
}

Json StarComponents(const Artwork& artwork, const PiecePaths& paths, float step) {
    Json components;
    components["CharacterDataAnimator"] = Json::Members{{"starStep", step}, {"groups", StarGroups(artwork, paths)}};
    components["SessionParameters"]["RenderersToDeactivate"] =
        ArrayOf(paths, [](const auto& piece) { return "@" + piece.second; });
    return components;
}

}  // namespace Tavo::Bake
