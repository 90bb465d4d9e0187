/*
 * Turns a character's picture into a tree of template objects and writes the sprite and zone files
 * that the pieces refer to. `BodyBuilder` reads the artwork once, then walks it from parents to
 * children; each piece adds files to the shared products, an object to the tree and an entry to
 * the paths. The order in `BakeFigure` matters: the sketch restyles the same `SvgFile` that the
 * details are drawn from, so the body comes first, and the star components need the paths that
 * `Body` fills.
 */
#include "bake/characters/figure.h"

#include "bake/characters/star_model.h"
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
// Picture units added on each side after the ink's box is widened to whole units: ink from 10.3 to
// 20.6 gives an area from 6 to 25.
constexpr float DetailMargin = 4;

constexpr float SketchScale = 1;
constexpr const char* SketchTint = "#FFFFFF66";
constexpr const char* SketchStyle = ".detail { display: none } .zone { fill: #fff; stroke: #ddd8ee }";

// Places are measured from the character's root, and a smaller z is nearer to the camera: layer 0
// lies at -0.1 and layer 4 at -0.5.
Vector3 PlaceOf(const Piece& piece) { return {piece.pivot, -LayerDepth * static_cast<float>(piece.layer + 1)}; }

Json SpriteComponents(const std::string& path) { return ObjectOf("SpriteRenderer", ObjectOf("sprite", path)); }

/// Makes the files and the objects of one character's pieces.
class BodyBuilder {
public:
    // Keeps references to the picture, the folder and the products, so all three must outlive the
    // builder.
    BodyBuilder(const SvgFile& picture, const std::string& characterFolder, Products& files)
        : svg(picture), artwork(ReadArtwork(picture)), folder(characterFolder), products(files) {}

    Json Body() {
        Json body = ObjectOf("name", BodyName);
        AddPieces(body, "", {}, BodyName);
        return body;
    }

    const Artwork& GetArtwork() const { return artwork; }
    /// Where `Body` has put each piece.
    const PiecePaths& Paths() const { return paths; }

private:
    void AddPieces(Json& parent, const std::string& parentName, Vector3 parentPlace, const std::string& parentPath) {
        const auto add = [&](const Piece& piece, Json components, Json bones = {}) {
            // A child's position is relative to its parent, so the parent's place is taken off:
            // layer 5 below layer 2 gets z -0.6 + 0.3 = -0.3.
            Json object = Json::Members{{"name", piece.name},
                                        {"position", JsonOf(PlaceOf(piece) - parentPlace)},
                                        {"components", std::move(components)}};
            if (!bones.IsNull()) object["children"].Append(std::move(bones));
            paths[piece.name] = parentPath + "/" + piece.name;
            // The children go in before the object is moved into its parent. The path is passed as
            // a reference into the map, which stays valid while deeper calls insert, because
            // `std::map` never moves its entries.
            AddPieces(object, piece.name, PlaceOf(piece), paths[piece.name]);
            parent["children"].Append(std::move(object));
        };
        for (const Zone& zone : artwork.zones) {
            if (zone.parent != parentName) continue;
            add(zone, BakeZone(zone, folder, products), BoneObjects(zone));
        }
        for (const Detail& detail : artwork.details) {
            if (detail.parent == parentName) add(detail, BakeDetail(detail));
        }
    }

    Json BakeDetail(const Detail& detail) {
        const Rect ink = svg.InkOf(detail.name);
        const Rect area = Rect::FromMinMax(glm::floor(ink.Min()) - DetailMargin, glm::ceil(ink.Max()) + DetailMargin);
        const std::string path = folder + "details/" + detail.name;
        AddSprite(products, path, svg,
                  {.area = area, .pivot = Flipped(detail.pivot), .scale = DetailScale, .id = detail.name});
        Json components = SpriteComponents(path);
        if (!detail.starLoops.empty()) components["MeshFilter"]["mesh"] = StarMesh(detail);
        return components;
    }

    const SvgFile& svg;
    Artwork artwork;
    const std::string& folder;
    Products& products;
    PiecePaths paths;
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

}  // namespace

Json BakeFigure(const Sources& sources, const std::string& folder, Products& products) {
    const std::string file = folder + Layout::CharacterPicture;
    SvgFile svg(file, sources.ReadText(file));
    BodyBuilder builder(svg, folder, products);

    Json figure;
    figure["children"].Append(builder.Body());
    figure["children"].Append(BakeSketch(svg, folder, products));
    figure["children"].Append(InactiveSprite("Backdrop", folder + "backdrop", BackdropDepth));

    // Without a number the loop does not run, and the root gets no components.
    for (const float step : svg.Numbers(svg.Root(), "data-star-step", 1)) {
        if (step <= 0) svg.Fail(svg.Root(), "data-star-step", "must be above 0");
        figure["components"] = StarComponents(builder.GetArtwork(), builder.Paths(), step);
    }
    return figure;
}

}  // namespace Tavo::Bake
