/*
 * Lays out text and passes it on as a mesh, either for a canvas or, with WorldText, for cameras.
 * Changes to text and style are only stored; LayOutIfChanged later compares them, together with
 * the box, with what the last layout was made from. FillMesh merely copies the stored layout,
 * which is why Refresh brings it up to date before it calls the base class. LocalizedText feeds
 * the RichText on the same object and relies on the same comparison.
 */
#include "engine/ui/rich_text.h"

#include "engine/platform/localization.h"
#include "engine/render/camera.h"
#include "engine/text/unicode.h"
#include "engine/ui/canvas.h"
#include "engine/ui/glyph_texture.h"

namespace Tavo {
namespace {

// The setter needs no dirty mark, because the next layout compares the whole style.
template <class Value>
void DescribeStyle(Type<RichText>& type, std::string_view name, Value TextStyle::* member) {
    type.Property(
        name, [member](const RichText& text) { return text.Style().*member; },
        [member](RichText& text, Value value) { text.Style().*member = value; });
}

}  // namespace

void RichText::Describe(Type<RichText>& type) {
    type.Base<Graphic>().Field("text", &RichText::text).Method("SetText", &RichText::SetText);
    DescribeStyle(type, "fontSize", &TextStyle::fontSize);
    DescribeStyle(type, "autoSize", &TextStyle::autoSize);
    DescribeStyle(type, "minFontSize", &TextStyle::minFontSize);
    DescribeStyle(type, "maxFontSize", &TextStyle::maxFontSize);
    DescribeStyle(type, "fontStyle", &TextStyle::fontStyle);
    DescribeStyle(type, "alignment", &TextStyle::alignment);
    DescribeStyle(type, "wrap", &TextStyle::wrap);
    DescribeStyle(type, "rightToLeft", &TextStyle::rightToLeft);
    DescribeStyle(type, "markup", &TextStyle::markup);
    DescribeStyle(type, "lineSpacing", &TextStyle::lineSpacing);
    DescribeStyle(type, "characterSpacing", &TextStyle::characterSpacing);
    DescribeStyle(type, "wordSpacing", &TextStyle::wordSpacing);
    DescribeStyle(type, "paragraphSpacing", &TextStyle::paragraphSpacing);
    // The outline lives in this text's own font material, so even reading it creates that
    // material. It does not show while another material is set on the graphic, as
    // MaterialForRendering prefers that one.
    type.Property(
            "outlineWidth", [](const RichText& self) { return self.FontMaterial()->GetFloat("_OutlineWidth"); },
            [](RichText& self, float width) { self.FontMaterial()->SetFloat("_OutlineWidth", width); })
        .Property(
            "outlineColor", [](const RichText& self) { return self.FontMaterial()->GetColor("_OutlineColor"); },
            [](RichText& self, Color color) { self.FontMaterial()->SetColor("_OutlineColor", color); });
}

// Created on first use, also from const callers, which is why the field is mutable. Each text has
// its own, so that an outline set on one leaves the others alone.
const Ref<Material>& RichText::FontMaterial() const {
    if (!fontMaterial) fontMaterial = Material::Create(TextShaderName);
    return fontMaterial;
}

Ref<Material> RichText::MaterialForRendering() { return GetMaterial() ? GetMaterial() : FontMaterial(); }
Ref<Texture> RichText::MainTexture() { return GlyphTexture(); }

float RichText::PreferredWidth() const { return MeasureText(text, style).x; }
float RichText::PreferredHeight() const { return MeasureText(text, style, rectTransform().Size().x).y; }

const TextLayout& RichText::Layout() {
    LayOutIfChanged();
    return layout;
}

std::span<TextQuad> RichText::EditGlyphs() {
    // Brings the layout up to date first, or a pending change would replace the edited glyphs at
    // the next refresh. The mesh holds copies of them and so must be filled again.
    LayOutIfChanged();
    MarkMeshDirty();
    return layout.glyphs;
}

std::optional<std::string> RichText::LinkAt(Vector2 screenPoint) {
    const Ref<Canvas> canvas = GetCanvas();
    if (!canvas && !Camera::Main()) return std::nullopt;
    // Without a canvas the main camera converts the point. The result is then taken into the
    // text's own space, in which the layout is measured.
    const Vector3 point = canvas ? canvas->ScreenToWorld(screenPoint) : Camera::Main()->ScreenToWorld(screenPoint);
    return Layout().LinkAt(transform().InverseTransformPoint(point));
}

void RichText::Rebuild() {
    // Forgetting the source forces a new layout even when text, style and box are the same.
    laidOut.reset();
    Refresh();
}

void RichText::Refresh() {
    LayOutIfChanged();
    if (announced != text) {
        // Set before the event, so that a listener that refreshes this text does not raise it
        // again for the same words. Should a listener change the text, the second layout takes it
        // in, and the next Refresh announces it.
        announced = text;
        TextChanged.RaiseGuarded(*this);
        LayOutIfChanged();
    }
    Graphic::Refresh();
}

// Opacity is left to the mesh, so that fading needs no new layout.
void RichText::LayOutIfChanged() {
    TextStyle wanted = style;
    // A fade from 1 to 0.5 leaves this copy the same, and FillMesh hands over the 0.5. A change of
    // hue does lead to a new layout.
    wanted.color = GetColor().WithAlpha(1);
    const Rect box = rectTransform().LocalRect();
    if (laidOut && laidOut->text == text && laidOut->style == wanted && laidOut->box == box) return;
    laidOut = {text, wanted, box};
    layout = LayOutText(text, wanted, box);
    MarkMeshDirty();
}

void RichText::FillMesh(UiMesh& target) { target.AddText(layout, GetColor().a); }

// WorldText

void WorldText::Describe(Type<WorldText>& type) {
    type.Base<RichText>().Field("sortingOrder", &WorldText::sortingOrder);
}

void WorldText::WhenEnabled() {
    RichText::WhenEnabled();
    SetDrawn(true);
}

void WorldText::WhenDisabled() {
    RichText::WhenDisabled();
    SetDrawn(false);
}

Bounds WorldText::WorldBounds() {
    const Rect lines = Layout().bounds;
    return Bounds::FromMinMax({lines.Min(), 0}, {lines.Max(), 0}).Transformed(transform().LocalToWorld());
}

std::optional<DrawOrder> WorldText::Place(const Camera& camera) {
    if (!camera.SeesLayer(sceneObject().Layer())) return std::nullopt;
    // Outlines, accents and bent glyphs reach beyond the lines.
    Bounds bounds = WorldBounds();
    // The margin follows the height of the box, not its width: a height of 3 expands both axes by
    // 6, however long the lines are.
    bounds.Expand({bounds.Size().y * 2, bounds.Size().y * 2, 0});
    return DrawOrder{bounds, MaterialForRendering()->RenderQueue(), sortingOrder};
}

void WorldText::Draw(const Camera&) { Render(1, std::nullopt); }

// LocalizedText

void LocalizedText::Describe(Type<LocalizedText>& type) {
    type.Field("term", &LocalizedText::term).Method("SetTerm", &LocalizedText::SetTerm);
}

void LocalizedText::SetTerm(std::string value) {
    term = std::move(value);
    Translate();
}

void LocalizedText::WhenEnabled() {
    Localization::OnLanguageChanged().Subscribe(this, &LocalizedText::Translate);
    // The language may have changed while this was not subscribed, so the text is translated again
    // each time.
    Translate();
}

void LocalizedText::WhenDisabled() { Localization::OnLanguageChanged().Unsubscribe(this); }

void LocalizedText::Translate() {
    const Ref<RichText> text = GetComponent<RichText>();
    const std::optional<std::string> translation = Localization::Translate(term);
    if (!text || !translation) return;
    // One right-to-left character anywhere sets the direction of the whole text, and a translation
    // without any resets it. The flag is overwritten each time, whatever was set on the style by
    // hand.
    text->Style().rightToLeft = std::ranges::any_of(Unicode::Decode(*translation), Unicode::IsRightToLeft);
    text->SetText(*translation);
}

}  // namespace Tavo
