#include "bake/characters/figure.h"

#include "bake/characters/zone_files.h"
#include "bake/common/json_values.h"
#include "bake/common/layout.h"
#include "bake/common/sprite_files.h"

namespace Tavo::Bake {
namespace {

const std::string BodyName = "Body";

/// How much nearer to the camera each piece lies than the one before.
constexpr float LayerDepth = 0.1f;
constexpr float SketchDepth = 1;
/// Behind the night sky of the fireworks, which lies at 10.
constexpr float BackdropDepth = 20;

/// Details stay sharp when the camera closes in on their zone.
constexpr float DetailScale = 2;
constexpr float DetailMargin = 4;

constexpr float SketchScale = 0.75f;
constexpr const char* SketchTint = "#FFFFFF66";
constexpr const char* SketchStyle = ".detail { display: none } .zone { fill: #fff; stroke: #ddd8ee }";

Vector3 PlaceOf(const Piece& piece) { return {piece.pivot, -LayerDepth * static_cast<float>(piece.layer + 1)}; }

Json SpriteComponents(const std::string& path) { return ObjectOf("SpriteRenderer", ObjectOf("sprite", path)); }

/// Makes the files and the objects of one character's pieces.
class BodyBuilder {
public:
    BodyBuilder(const SvgFile& picture, const std::string& characterFolder, Products& files)
        : svg(picture), artwork(ReadArtwork(picture)), folder(characterFolder), products(files) {}

    Json Body() {
        Json body = ObjectOf("name", BodyName);
        AddPieces(body, "", {}, BodyName);
        return body;
    }

    /// For each zone that `Body` placed, where the fireworks show finds its contour.
    const Json& StarObjects() const { return starObjects; }

private:
    void AddPieces(Json& parent, const std::string& parentName, Vector3 parentPlace, const std::string& parentPath) {
        const auto add = [&](const Piece& piece, Json components, Json bones = {}) {
            Json object = Json::Members{{"name", piece.name},
                                        {"position", JsonOf(PlaceOf(piece) - parentPlace)},
                                        {"components", std::move(components)}};
            if (!bones.IsNull()) object["children"].Append(std::move(bones));
            AddPieces(object, piece.name, PlaceOf(piece), parentPath + "/" + piece.name);
            parent["children"].Append(std::move(object));
        };
        for (const Zone& zone : artwork.zones) {
            if (zone.parent != parentName) continue;
            starObjects.Append(Json::Members{{"transform", "@" + parentPath + "/" + zone.name},
                                             {"starIndex", zone.layer % StarPictures},
                                             {"starMultiplier", 1},
                                             {"useContour", true},
                                             {"contourMeshRect", JsonOf(LocalAreaOf(zone))}});
            add(zone, BakeZone(zone, folder, products), BoneObjects(zone));
        }
        for (const Piece& detail : artwork.details) {
            if (detail.parent == parentName) add(detail, BakeDetail(detail));
        }
    }

    Json BakeDetail(const Piece& detail) {
        const Rect ink = svg.InkOf(detail.name);
        const Rect area = Rect::FromMinMax(glm::floor(ink.Min()) - DetailMargin, glm::ceil(ink.Max()) + DetailMargin);
        const std::string path = folder + "details/" + detail.name;
        AddSprite(products, path, svg,
                  {.area = area, .pivot = Flipped(detail.pivot), .scale = DetailScale, .id = detail.name});
        return SpriteComponents(path);
    }

    static constexpr int StarPictures = 4;

    const SvgFile& svg;
    Artwork artwork;
    const std::string& folder;
    Products& products;
    Json starObjects;
};

Json InactiveSprite(const std::string& name, const std::string& path, float depth) {
    return Json::Members{{"name", name},
                         {"active", false},
                         {"position", JsonOf(Vector3(0, 0, depth))},
                         {"components", SpriteComponents(path)}};
}

/// A faint copy of all zones, which shows the child what the drawing will become.
Json BakeSketch(SvgFile& svg, const std::string& folder, Products& products) {
    svg.Restyle(SketchStyle);
    AddSprite(products, folder + "sketch", svg, {.area = svg.ViewBox(), .scale = SketchScale});
    Json sketch = InactiveSprite("Sketch", folder + "sketch", SketchDepth);
    sketch["components"]["SpriteRenderer"]["color"] = SketchTint;
    return sketch;
}

/// Each zone is a group of its own.
Json StarModel(const Json& starObjects, float step) {
    const auto groupOf = [](const Json& object) { return ObjectOf("objects", Json::Array(1, object)); };
    return Json::Members{{"starStep", step}, {"groups", ArrayOf(starObjects.AsArray(), groupOf)}};
}

}  // namespace

Json BakeFigure(const Sources& sources, const std::string& folder, Products& products) {
    const std::string file = folder + Layout::CharacterPicture;
    SvgFile svg(file, sources.ReadText(file));
    BodyBuilder builder(svg, folder, products);

    Json figure;
    figure["children"].Append(builder.Body());
    figure["children"].Append(BakeSketch(svg, folder, products));
    figure["children"].Append(InactiveSprite("Backdrop", folder + "backdrop", BackdropDepth));

    for (const float step : svg.Numbers(svg.Root(), "data-star-step", 1)) {
        if (step <= 0) svg.Fail(svg.Root(), "data-star-step", "must be above 0");
        figure["components"]["CharacterDataAnimator"] = StarModel(builder.StarObjects(), step);
    }
    return figure;
}

}  // namespace Tavo::Bake
