#pragma once

#include <pugixml.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/rect.h"
#include "engine/render/picture.h"

struct _RsvgHandle;  // NOLINT(bugprone-reserved-identifier)

namespace Tavo::Bake {

/// An SVG source, to be read and rendered. Positions are those of the page, where y points down.
class SvgFile {
public:
    SvgFile(std::string name, std::string_view text);

    pugi::xml_node Root() const { return document.document_element(); }
    Rect ViewBox() const { return viewBox; }

    /// The numbers of an attribute; empty when it is absent. With a `count`, there must be that many.
    std::vector<float> Numbers(pugi::xml_node element, const char* attribute, std::optional<int> count = {}) const;
    float Number(pugi::xml_node element, const char* attribute, float fallback) const;
    Vector2 Point(pugi::xml_node element, const char* attribute, Vector2 fallback) const;

    /// Throws a `ContentError` that names the element by its nearest id.
    [[noreturn]] void Fail(pugi::xml_node element, std::string_view attribute, std::string_view reason) const;

    /// Applies CSS to whatever is rendered from now on.
    void Restyle(std::string_view css);
    /// An area that holds all ink of the element of that id, with a few units to spare.
    Rect InkOf(const std::string& id) const;
    /// Renders an area of the page at `scale` pixels a unit; with an id, only that element.
    Picture Render(Rect area, float scale, const std::string& id = {}) const;

private:
    std::string name;
    pugi::xml_document document;
    Rect viewBox;
    std::unique_ptr<_RsvgHandle, void (*)(void*)> handle;
};

}  // namespace Tavo::Bake
