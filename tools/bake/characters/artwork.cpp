/*
 * Takes a character's SVG page apart into zones and details. ReadArtwork walks the top-level
 * groups in drawing order, reads what both kinds share with ReadPiece, and hands the group to
 * ReadZone or ReadDetail. Coordinates are turned from the page's space into the character's on the
 * way. Errors go through svg.Fail, and the code after such a call relies on its not returning.
 */
#include "bake/characters/artwork.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <map>

#include "bake/common/svg_file.h"

namespace Tavo::Bake {
namespace {

using namespace std::string_view_literals;

constexpr float ThinnestStroke = 8;

Piece ReadPiece(const SvgFile& svg, pugi::xml_node group, int layer) {
    const std::string name = group.attribute("id").value();
    if (name.empty() || !std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) != 0; })) {
        svg.Fail(group, "id", "every zone and detail needs a name of letters and digits");
    }
    const StarStyle stars{RoundToInt(svg.Number(group, "data-star", 0)), svg.Number(group, "data-star-size", 1)};
    return {name, group.attribute("data-parent").value(), Flipped(svg.Point(group, "data-pivot", {})), layer, stars};
}

Color ReadColor(const SvgFile& svg, pugi::xml_node group, const char* attribute) {
    const auto color = ParseHtmlColor(group.attribute(attribute).value());
    if (!color) svg.Fail(group, attribute, "must be a colour such as #ff9f43");
    return *color;
}

/// In the space of the page.
std::vector<Outline> ReadShape(const SvgFile& svg, pugi::xml_node shape) {
    // The sv suffix matters: it compares the text, where two plain C strings would compare their
    // addresses.
    if (shape.name() == "path"sv) {
        try {
            return ParsePathData(shape.attribute("d").value());
        } catch (const std::invalid_argument& error) {
            svg.Fail(shape, "d", error.what());
        }
    }
    if (shape.name() != "circle"sv && shape.name() != "ellipse"sv) {
        svg.Fail(shape, shape.name(), "a zone holds only paths, circles and ellipses");
    }
    const float radius = svg.Number(shape, "r", 0);
    // A circle's r stands in for both radii, while rx and ry win where they are given. A shape
    // with none of them gets 0 and is refused below.
    const Vector2 radii(svg.Number(shape, "rx", radius), svg.Number(shape, "ry", radius));
    if (radii.x <= 0 || radii.y <= 0) svg.Fail(shape, shape.name(), "needs a radius above 0");
    return {EllipseOutline({svg.Number(shape, "cx", 0), svg.Number(shape, "cy", 0)}, radii)};
}

// Outlines are read from the raw coordinates, so a transform would be ignored and the shape would
// end up in the wrong place.
void RefuseTransform(const SvgFile& svg, pugi::xml_node element) {
    if (element.attribute("transform")) svg.Fail(element, "transform", "zones are drawn in place, without transforms");
}

// A shape counts as both filled and stroked unless it says "none" itself; a missing attribute is
// not "none". The group's own colours are read in ReadZone.
void AddShape(const SvgFile& svg, pugi::xml_node shape, Zone& zone) {
    RefuseTransform(svg, shape);
    for (Outline& outline : ReadShape(svg, shape)) {
        std::ranges::transform(outline.points, outline.points.begin(), Flipped);
        // The fill needs its closed copy first, because the next line moves the outline away.
        if (shape.attribute("fill").value() != "none"sv) zone.fills.push_back(Closed(outline));
        if (shape.attribute("stroke").value() != "none"sv) zone.strokes.push_back(std::move(outline));
    }
}

// No numbers at all means no bones. A single point is refused, as is an odd count. "10 20 10 60"
// gives the joints (10, -20) and (10, -60).
std::vector<Vector2> ReadJoints(const SvgFile& svg, pugi::xml_node group) {
    const std::vector<float> numbers = svg.Numbers(group, "data-bones");
    if (numbers.size() % 2 != 0 || numbers.size() == 2) svg.Fail(group, "data-bones", "must hold two or more points");
    std::vector<Vector2> joints;
    for (std::size_t i = 0; i < numbers.size(); i += 2) joints.push_back(Flipped({numbers[i], numbers[i + 1]}));
    return joints;
}

Zone ReadZone(const SvgFile& svg, pugi::xml_node group, const Piece& piece) {
    RefuseTransform(svg, group);
    Zone zone{piece};
    zone.fillColor = ReadColor(svg, group, "fill");
    zone.strokeColor = ReadColor(svg, group, "stroke");
    zone.joints = ReadJoints(svg, group);

    const float width = svg.Number(group, "stroke-width", 0);
    // A missing width reads as 0 and fails here too. The smallest allowed width, 8, gives a radius
    // of 4.
    if (width < ThinnestStroke) svg.Fail(group, "stroke-width", fmt::format("must be at least {}", ThinnestStroke));
    zone.radius = width / 2;

    for (const pugi::xml_node shape : group.children()) AddShape(svg, shape, zone);
    // Happens when the group is empty or when all its shapes have the stroke "none".
    if (zone.strokes.empty()) svg.Fail(group, "stroke", "the zone has no line to trace");
    return zone;
}

// Only direct children of class "stars" are read, and the others are passed over without a check.
// A detail without star shapes may therefore hold any elements and transforms.
Detail ReadDetail(const SvgFile& svg, pugi::xml_node group, const Piece& piece) {
    Detail detail{piece};
    for (const pugi::xml_node shape : group.children()) {
        if (shape.attribute("class").value() != "stars"sv) continue;
        RefuseTransform(svg, group);
        RefuseTransform(svg, shape);
        for (Outline& outline : ReadShape(svg, shape)) {
            std::ranges::transform(outline.points, outline.points.begin(), Flipped);
            detail.starLoops.push_back(Closed(std::move(outline)));
        }
    }
    return detail;
}

/// Following the parents from any piece must end at the body.
void CheckParents(const SvgFile& svg, const std::map<std::string, pugi::xml_node>& groups) {
    const auto parentOf = [](pugi::xml_node group) { return std::string(group.attribute("data-parent").value()); };
    // The pair is a copy, so the walk can move `group` up to its parent without changing the map.
    for (auto [name, group] : groups) {
        for (std::size_t steps = 0; !parentOf(group).empty(); ++steps) {
            const auto parent = groups.find(parentOf(group));
            if (parent == groups.end()) svg.Fail(group, "data-parent", "names no zone or detail");
            // Among n groups, a chain without a circle takes fewer than n steps, so going beyond n
            // proves a circle. Two groups that name each other fail at steps = 3.
            if (steps > groups.size()) svg.Fail(group, "data-parent", "leads round in a circle");
            group = parent->second;
        }
    }
}

}  // namespace

Artwork ReadArtwork(const SvgFile& svg) {
    Artwork artwork;
    std::map<std::string, pugi::xml_node> groups;
    for (const pugi::xml_node group : svg.Root().children()) {
        if (group.name() == "defs"sv || group.name() == "title"sv) continue;
        const std::string_view kind = group.attribute("class").value();
        if (kind != "zone" && kind != "detail") svg.Fail(group, "class", R"(must be "zone" or "detail")");

        // The layer is the number of pieces read so far. Zones and details share this count, and
        // skipped elements such as "defs" leave no gap.
        const Piece piece = ReadPiece(svg, group, static_cast<int>(groups.size()));
        if (!groups.emplace(piece.name, group).second) svg.Fail(group, "id", "is used twice");
        if (kind == "zone") {
            artwork.zones.push_back(ReadZone(svg, group, piece));
        } else {
            artwork.details.push_back(ReadDetail(svg, group, piece));
        }
    }
    if (artwork.zones.empty()) svg.Fail(svg.Root(), "class", "the character has no zone");
    // Comes after the loop because a piece may name a parent that is drawn later.
    CheckParents(svg, groups);
    return artwork;
}

}  // namespace Tavo::Bake
