/*
 * Keeps a separate set of brushes for each drawing zone and a pair of sounds for the whole preset.
 * A zone fetches its collection, updates size and colour, stamps with the current brush and
 * advances.
 */
#include "drawing/canvas/canvas_brush_preset.h"

#include "engine/math/random.h"

namespace Tavo::ToolKit {

DrawableBrushCollection::DrawableBrushCollection(const std::vector<Ref<Texture>>& textures) {
    for (const Ref<Texture>& texture : textures)
        brushes.push_back(New<CanvasPainterBrush>(texture, 0.0f, ToColor32(Colors::White)));
    // Guarantees at least one brush, on which the index arithmetic of `CurrentBrush` and `Advance`
    // relies.
    if (brushes.empty()) brushes.push_back(New<CanvasPainterBrush>());
}

void DrawableBrushCollection::Update(float size, Color32 color) {
    for (const Ref<CanvasPainterBrush>& brush : brushes) brush->Set(brush->BrushTexture(), size, color);
}

void DrawableBrushCollection::Clear() {
    for (const Ref<CanvasPainterBrush>& brush : brushes) brush->Clear();
}

const Ref<CanvasPainterBrush>& DrawableBrushCollection::CurrentBrush() const {
    return brushes.at(WrappingRemainder(current_id, static_cast<int>(brushes.size())));
}

void DrawableBrushCollection::Advance(bool random) {
    const int count = static_cast<int>(brushes.size());
    // With 4 brushes and the current one at 1, the step is 1 or 2 and leads to 2 or 3. With two
    // brushes or fewer the step is 1, so two alternate and a single one repeats.
    const int step = random && count > 2 ? Random::Range(1, count - 1) : 1;
    current_id = WrappingRemainder(current_id + step, count);
}

void CanvasBrushPreset::Describe(Type<CanvasBrushPreset>& type) {
    type.Field("name", &CanvasBrushPreset::name)
        .Field("interval", &CanvasBrushPreset::interval)
        .Field("scale", &CanvasBrushPreset::scale)
        .Field("random", &CanvasBrushPreset::random)
        .Field("textures", &CanvasBrushPreset::textures)
        .Field("paintSound", &CanvasBrushPreset::paintSound)
        .Field("eraseSound", &CanvasBrushPreset::eraseSound);
}

void CanvasBrushPreset::Initialize() {
    if (textures.empty()) textures.emplace_back();
    collections.clear();
}

Ref<DrawableBrushCollection> CanvasBrushPreset::GetBrushCollection(const Object& drawable) {
    Ref<DrawableBrushCollection>& collection = collections[drawable.InstanceId()];
    // The textures are read only at this point; a later change to them reaches a zone once its
    // collection has been forgotten.
    if (!collection) collection = New<DrawableBrushCollection>(textures);
    return collection;
}

void CanvasBrushPreset::ClearBrushCollection(const Object& drawable) {
    const auto entry = collections.extract(drawable.InstanceId());
    // The sounds are shared by all zones, so a zone without a collection must not stop them.
    if (!entry) return;
    if (entry.mapped()) entry.mapped()->Clear();
    StopSounds();
}

void CanvasBrushPreset::UpdateSound(bool isEraser, float speed, const PaintSoundSettings& settings) {
    // Both states are updated on each call. The tool not in use gets speed 0, so its sound can
    // fade after a switch.
    paintSoundState.Update(paintSound, isEraser ? 0 : speed, settings);
    eraseSoundState.Update(eraseSound, isEraser ? speed : 0, settings);
}

void CanvasBrushPreset::StopSounds() {
    paintSoundState.Stop();
    eraseSoundState.Stop();
}

}  // namespace Tavo::ToolKit
