/*
 * Eases the alpha of one sprite towards a target, a step for each Update. SetAlphaDynamic only
 * records the target and sets `active`; the sprite's own colour holds how far the fade has come,
 * so SetAlphaToImage during a fade moves the point it goes on from.
 */
#include "fireworks/entry/sky_screen_job.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/assets/resources.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/instantiate.h"
#include "fireworks/tools/additional_tools.h"
#include "fireworks/tools/static_parameters.h"

namespace Tavo::Plimsy {
namespace {

constexpr Vector3 SpriteFadePosition{0, 0, 10};
constexpr Color SkyColor{0.05f, 0.05f, 0.19f, 1};
// Covering a share of the rest comes ever closer without arriving, so within this distance a fade
// snaps to its target and ends.
constexpr float CloseEnough = 0.01f;

}  // namespace

SkyScreenJob::SkyScreenJob() {
    constexpr std::string_view Path = FireworksStaticParameters::PathToSpriteFade;
    const auto source = Resources::Load<SpriteRenderer>(Path);
    if (!source) {
        AdditionalTools::DebugLogRed(fmt::format("SpriteRenderer in path: {} - NOT FOUND (fireworks)!", Path));
        return;
    }
    spriteRenderer = Instantiate(source, Placement{.position = SpriteFadePosition});
    SetAlphaToImage(0);
}

void SkyScreenJob::SetAlphaToImage(float alpha) {
    if (!spriteRenderer) return;
    spriteRenderer->SetColor(SkyColor.WithAlpha(alpha));
    // A layer over the whole screen is costly even when it is transparent.
    spriteRenderer->SetEnabled(alpha > 0);
}

void SkyScreenJob::SetAlphaDynamic(float alpha) {
    active = true;
    targetAlpha = alpha;
}

void SkyScreenJob::Update() {
    if (!active) return;
    const float alpha = spriteRenderer ? spriteRenderer->GetColor().a : targetAlpha;
    // With a speed of 0.5, a fade from 0 to 1 goes 0.5, 0.75, 0.875 and so on.
    if (std::abs(alpha - targetAlpha) >= CloseEnough) return SetAlphaToImage(Lerp(alpha, targetAlpha, SkyFadeSpeed));
    SetAlphaToImage(targetAlpha);
    // Cleared before the action runs, so that a fade started by the action stays active.
    active = false;
    // A copy, as the action may replace itself.
    if (const Action finished = InvokeWhenProcessFinished) finished();
}

void SkyScreenJob::Clear() {
    if (spriteRenderer) Destroy(spriteRenderer->sceneObject());
}

}  // namespace Tavo::Plimsy
