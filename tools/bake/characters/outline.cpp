/*
 * Turns SVG path data and ellipses into lines through points, and measures, resamples and dashes
 * such lines. `PathReader` eats the text from the front and draws with a pen; curves are flattened
 * in `CurveTo`, which ends in `LineTo` like the straight commands. `Resampled` and `Dashes` both
 * rest on `Divide`. A closed outline repeats its first point at the end, so lengths and cuts cover
 * the closing edge without a special case.
 */
#include "bake/characters/outline.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

#include "bake/common/svg_numbers.h"

namespace Tavo::Bake {
namespace {

/// The longest straight piece of a flattened curve.
constexpr float CurveStep = 4;

// Rounds up, so that equal pieces are no longer than `step`, and gives at least one even for a
// length of 0: 10 by 4 makes 3.
int StepsFor(float length, float step) { return std::max(1, CeilToInt(length / step)); }

/// Walks SVG path data command by command.
class PathReader {
public:
    explicit PathReader(std::string_view data) : rest(data) {}

    std::vector<Outline> Read() {
        for (SkipSeparators(rest); !rest.empty(); SkipSeparators(rest)) {
            TakeCommand();
            RunCommand();
        }
        // Drops subpaths that draw nothing, such as the one that `Close` opens in case drawing
        // goes on after Z.
        std::erase_if(outlines, [](const Outline& outline) { return LengthOf(outline) == 0; });
        return std::move(outlines);
    }

private:
    /// Without a letter the last command repeats; a repeated move is a line.
    void TakeCommand() {
        previous = command;
        if (const auto letter = static_cast<unsigned char>(rest.front()); std::isalpha(letter)) {
            command = static_cast<char>(std::toupper(letter));
            relative = std::islower(letter) != 0;
            rest.remove_prefix(1);
        } else if (command == 'M') {
            command = 'L';
        } else if (command == 'Z') {
            throw std::invalid_argument("a command must follow Z");
        }
        // Also catches data that begins with a number, as `command` is still 0 then. `LineTo` and
        // `Close` rely on there being an outline.
        if (outlines.empty() && command != 'M') throw std::invalid_argument("a path starts with M");
    }

    void RunCommand() {
        switch (command) {
            case 'M': return MoveTo(Point());
            case 'L': return LineTo(Point());
            case 'H': return LineTo({Number() + Origin().x, pen.y});
            case 'V': return LineTo({pen.x, Number() + Origin().y});
            case 'C': return Cubic(Point());
            case 'S': return Cubic(ReflectedControl("CS"));
            case 'Q': return Quadratic(Point());
            case 'T': return Quadratic(ReflectedControl("QT"));
            case 'Z': return Close();
            default:
                throw std::invalid_argument(
                    fmt::format("the command {} cannot be traced; use lines and curves", command));
        }
    }

    float Number() {
        if (const auto number = TakeNumber(rest)) return *number;
        throw std::invalid_argument(fmt::format("the command {} lacks a number", command));
    }

    Vector2 Origin() const { return relative ? pen : Vector2(); }

    Vector2 Point() {
        // Read on its own line, because C++ does not fix the order in which function arguments are
        // evaluated, and x comes first in the data.
        const float x = Number();
        return Origin() + Vector2(x, Number());
    }

    // Mirrors the last control point at the pen: pen (10, 0) and control (8, 3) give (12, -3).
    // After a command outside `family` the pen itself serves.
    Vector2 ReflectedControl(std::string_view family) const {
        return family.find(previous) == std::string_view::npos ? pen : 2.0f * pen - control;
    }

    void MoveTo(Vector2 point) {
        outlines.push_back({{point}});
        pen = point;
    }

    void LineTo(Vector2 point) {
        outlines.back().points.push_back(point);
        pen = point;
    }

    void Close() {
        outlines.back() = Closed(std::move(outlines.back()));
        MoveTo(outlines.back().points.front());
    }

    void Cubic(Vector2 first) {
        control = Point();
        CurveTo(first, control, Point());
    }

    void Quadratic(Vector2 middle) {
        control = middle;
        const Vector2 end = Point();
        // The same curve as a cubic, whose controls lie two thirds of the way from each end to the
        // middle: 0, 3, 6 becomes 0, 2, 4, 6.
        CurveTo(Lerp(pen, middle, 2.0f / 3), Lerp(end, middle, 2.0f / 3), end);
    }

    void CurveTo(Vector2 b, Vector2 c, Vector2 d) {
        // Copied, since `LineTo` moves the pen. The way along the control points is never shorter
        // than the curve, so it serves as its length: 10 units make 3 steps.
        const Vector2 a = pen;
        const int steps = StepsFor(Distance(a, b) + Distance(b, c) + Distance(c, d), CurveStep);
        for (int step = 1; step <= steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            const float u = 1 - t;
            LineTo(u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d);
        }
    }

    std::string_view rest;
    std::vector<Outline> outlines;
    Vector2 pen;
    Vector2 control;
    char command = 0;
    char previous = 0;
    bool relative = false;
};

/// The points that cut the outline into `pieces` of equal length, both ends included.
std::vector<Vector2> Divide(const Outline& outline, int pieces) {
    const std::vector<Vector2>& points = outline.points;
    const float step = LengthOf(outline) / static_cast<float>(pieces);
    std::vector<Vector2> cuts;
    float walked = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const float length = Distance(points[i - 1], points[i]);
        while (std::ssize(cuts) < pieces) {
            // How far into this segment the next cut lies. Segments of 3 and 5 in two pieces have
            // a step of 4, so the second cut lands 4 - 3 = 1 into the second segment.
            const float along = static_cast<float>(cuts.size()) * step - walked;
            if (along >= length) break;
            cuts.push_back(MoveTowards(points[i - 1], points[i], along));
        }
        walked += length;
    }
    // Adds the end point exactly, and stands in for cuts that rounding pushed past the end, so
    // there are always `pieces` + 1 points.
    cuts.resize(pieces + 1, points.back());
    return cuts;
}

}  // namespace

std::vector<Outline> ParsePathData(std::string_view data) { return PathReader(data).Read(); }

Outline EllipseOutline(Vector2 center, Vector2 radii) {
    const int steps = StepsFor(2 * Pi * std::max(radii.x, radii.y), CurveStep);
    Outline outline;
    for (int step = 0; step < steps; ++step) {
        const float angle = 2 * Pi * static_cast<float>(step) / static_cast<float>(steps);
        outline.points.push_back(center - radii * Vector2(std::sin(angle), std::cos(angle)));
    }
    return Closed(std::move(outline));
}

Outline Closed(Outline outline) {
    if (outline.points.back() != outline.points.front()) outline.points.push_back(outline.points.front());
    outline.closed = true;
    return outline;
}

float LengthOf(const Outline& outline) {
    float length = 0;
    for (std::size_t i = 1; i < outline.points.size(); ++i)
        length += Distance(outline.points[i - 1], outline.points[i]);
    return length;
}

Rect BoundsOf(std::span<const Outline> outlines) {
    Vector2 min(Infinity);
    Vector2 max(-Infinity);
    for (const Outline& outline : outlines) {
        for (const Vector2& point : outline.points) {
            min = glm::min(min, point);
            max = glm::max(max, point);
        }
    }
    return Rect::FromMinMax(min, max);
}

Outline Resampled(const Outline& outline, float spacing) {
    return {Divide(outline, StepsFor(LengthOf(outline), spacing)), outline.closed};
}

std::vector<Outline> Dashes(const Outline& outline, float period, float share) {
    constexpr int PiecesPerPeriod = 20;
    const int dashPieces = RoundToInt(share * PiecesPerPeriod);
    // The period gives way to fit the line: length 94 with period 10 gives 9 dashes, one every
    // 10.4 units or so.
    const int count = std::max(1, RoundToInt(LengthOf(outline) / period));
    const std::vector<Vector2> cuts = Divide(outline, count * PiecesPerPeriod);

    std::vector<Outline> dashes;
    for (int dash = 0; dash < count; ++dash) {
        // Half of the gap goes before the dash and half after it, so the gap is whole where a
        // closed outline meets itself. A share of 0.6 takes 12 of 20 pieces: the first dash runs
        // from cut 4 to cut 16.
        const int start = dash * PiecesPerPeriod + (PiecesPerPeriod - dashPieces) / 2;
        dashes.push_back({{cuts.begin() + start, cuts.begin() + start + dashPieces + 1}});
    }
    return dashes;
}

float DistanceToSegment(Vector2 point, Vector2 from, Vector2 to) {
    const float squaredLength = SquaredLength(to - from);
    // A segment without length would divide by 0, so the distance to its start is taken instead.
    return Distance(point, Lerp(from, to, squaredLength > 0 ? Dot(point - from, to - from) / squaredLength : 0));
}

}  // namespace Tavo::Bake
