#pragma once

#include <span>
#include <string>

#include "engine/render/drawable.h"
#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"

namespace Tavo {

/// A text with markup, laid out in its object's rectangle and shown by a canvas.
class RichText : public Graphic {
public:
    static void Describe(Type<RichText>& type);

    /// Raised when a text has been laid out with other words than before.
    static inline Event<RichText&> TextChanged;

    const std::string& Text() const { return text; }
    void SetText(std::string value) { text = std::move(value); }

    /// May be changed at any time. Its colour is not used: that is the graphic's.
    TextStyle& Style() { return style; }
    const TextStyle& Style() const { return style; }
    /// The size in use, after auto-sizing.
    float FontSize() { return Layout().fontSize; }

    /// This text's own; see `TextShaderName`.
    const Ref<Material>& FontMaterial() const;

    /// On one line for each paragraph.
    float PreferredWidth() const;
    /// At the rectangle's width.
    float PreferredHeight() const;

    /// Up to date, in the object's own space.
    const TextLayout& Layout();
    /// The glyphs as they will be drawn. Changes last until the text is laid out again.
    std::span<TextQuad> EditGlyphs();
    /// The identifier of the link at a screen point.
    std::optional<std::string> LinkAt(Vector2 screenPoint);

    /// Lays the text out anew and rebuilds its mesh, at once.
    void Rebuild();
    void Refresh() override;

    Ref<Material> MaterialForRendering() override;
    Ref<Texture> MainTexture() override;

protected:
    void FillMesh(UiMesh& target) override;

private:
    /// All that a layout depends on.
    struct Source {
        std::string text;
        TextStyle style;
        Rect box;
    };

    void LayOutIfChanged();

    std::string text;
    TextStyle style;
    mutable Ref<Material> fontMaterial;
    std::optional<Source> laidOut;
    TextLayout layout;
    std::string announced;
};

/// A text outside any canvas, which cameras draw among the renderers.
class WorldText : public RichText, public Drawable {
public:
    static void Describe(Type<WorldText>& type);

    void SetSortingOrder(int value) { sortingOrder = value; }
    /// The upright box round its lines.
    Bounds WorldBounds();

    std::optional<DrawOrder> Place(const Camera& camera) override;
    void Draw(const Camera& camera) override;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    int sortingOrder = 0;
};

/// Keeps the text of its object at the translation of a term. A term without one leaves the text as it is.
class LocalizedText : public Component {
public:
    static void Describe(Type<LocalizedText>& type);

    const std::string& Term() const { return term; }
    void SetTerm(std::string value);

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Translate();

    std::string term;
};

}  // namespace Tavo
