/*
 * Implements the three kinds of tool on top of ToolView. Selecting a pencil writes its colour into
 * the shared settings, and the eraser raises a flag there for as long as it is selected. The
 * rainbow pencil instead listens for paint being laid and writes a new colour each time.
 */
#include "app_flow/draw/tools.h"

#include <cmath>

#include "drawing/contour/contour_analyzis_settings.h"
#include "drawing/contour/contour_drawable.h"
#include "engine/assets/resources.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/image.h"
#include "interaction/audio/audio_bundle_manager.h"

namespace Tavo::Plimsy {

void PencilView::Describe(Type<PencilView>& type) { type.Base<ToolView>().Field("image", &PencilView::image); }

void PencilView::Initialize(PencilData data, Ref<ContourAnalyzisSettings> settings, Clicked onClicked) {
    pencilData = std::move(data);
    // The argument was moved from above, so everything below reads the member.
    ToolView::Initialize(pencilData.DrawToolType, std::move(settings), std::move(onClicked));
    if (pencilData.PencilTexture) image->SetSprite(pencilData.PencilTexture);
    // White leaves a pencil's own texture untinted.
    image->SetColor(pencilData.PencilTexture ? Colors::White : pencilData.Color);
}

void PencilView::InternalSelect() {
    contourAnalysisSettings->MarkerColor = ToColor32(pencilData.Color);
    // The colour is set by now, so a missing voice bundle or an empty name costs only the sound.
    const AudioBundleManager* voices = AudioBundleManager::Instance();
    if (voices && !pencilData.SoundName.empty()) Announce(voices->GetAudioClip(pencilData.SoundName));
}

void EraserView::Initialize(Ref<ContourAnalyzisSettings> settings, Clicked onClicked) {
    ToolView::Initialize(DrawToolType::Eraser, std::move(settings), std::move(onClicked));
}

void EraserView::InternalSelect() { contourAnalysisSettings->MarkerIsEraser = true; }
void EraserView::InternalUnselect() { contourAnalysisSettings->MarkerIsEraser = false; }

Color RainbowColor(std::span<const Color> colors, float position) {
    if (colors.empty()) throw std::invalid_argument("The rainbow has no colours");
    // The whole part picks the pair of colours and the rest is the blend. With 3 colours, position
    // 2.25 gives 2 and 0.25: a quarter of the way from the last colour to the first, as (2 + 1) %
    // 3 is 0.
    const float whole = std::floor(position);
    const auto from = static_cast<size_t>(RoundToInt(Repeat(whole, static_cast<float>(colors.size()))));
    return Lerp(colors[from % colors.size()], colors[(from + 1) % colors.size()], position - whole);
}

void GradientPencilView::Describe(Type<GradientPencilView>& type) {
    type.Base<ToolView>()
        .Field("gradientStep", &GradientPencilView::gradientStep)
        .Field("particles", &GradientPencilView::particles)
        .Field("selectedAudioClip", &GradientPencilView::selectedAudioClip);
}

void GradientPencilView::Initialize(std::vector<Color> gradientColors, Ref<ContourAnalyzisSettings> settings,
                                    Clicked onClicked) {
    ToolView::Initialize(DrawToolType::Gradient, std::move(settings), std::move(onClicked));
    // A clip set in the template wins over the built-in one.
    if (!selectedAudioClip) selectedAudioClip = Resources::Load<AudioClip>(GradientPencilSound);
    gradientColor = std::move(gradientColors);
}

void GradientPencilView::InternalSelect() {
    Sparkle();
    // Subscribed only while selected, so the colour stands still while another tool paints.
    ContourDrawable::OnPencilDrew.Subscribe(this, &GradientPencilView::AdvanceColor);
    Announce(selectedAudioClip);
}

void GradientPencilView::InternalUnselect() { ContourDrawable::OnPencilDrew.Unsubscribe(this); }

void GradientPencilView::Sparkle() {
    // Both a selection and a click lead here, so a burst is skipped while particles are being
    // emitted.
    if (!particles->IsEmitting()) particles->Emit(ParticlesCount);
}

void GradientPencilView::AdvanceColor() {
    // The index is kept when the tool is put down, so the run resumes where it stopped. With a
    // step of 0.08, one colour passes into the next in 12.5 calls.
    gradientIndex += gradientStep;
    contourAnalysisSettings->MarkerColor = ToColor32(RainbowColor(gradientColor, gradientIndex));
}

}  // namespace Tavo::Plimsy
