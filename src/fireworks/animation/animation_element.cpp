/*
 * Keeps the star objects of one character part and sizes the twinkling ones tick by tick.
 * BuildMaterials makes the stars that the rest works on; RebuildInnerJobs then clears the last
 * show before Blow starts a new one. The factor and flag lists are shared: jobs outside write
 * them, and SimulateFlickerLayer multiplies the factors into a scale.
 */
#include "fireworks/animation/animation_element.h"

#include "engine/math/random.h"
#include "engine/scene/instantiate.h"
#include "fireworks/animation/show_jobs.h"
#include "fireworks/authored/session_parameters.h"

namespace Tavo::Plimsy {

AnimationElement::AnimationElement(Ref<ObjectStarData> starData, int group, float scaleMultiplier, int layer)
    : Group(group), StarData(std::move(starData)), scaleMultiplier(scaleMultiplier), layer(layer) {}

void AnimationElement::BuildMaterials(const Ref<Transform>& starExample, const SessionParameters& sessionParameters) {
    // A scaleMultiplier of 2 with session limits of 0.5 and 1.5 gives a range of 1 to 3, so an
    // example of scale 0.2 yields stars that settle between 0.2 and 0.6.
    const float smallest = scaleMultiplier * sessionParameters.MinExplosionScaleMultiplier;
    const float largest = scaleMultiplier * sessionParameters.MaxExplosionScaleMultiplier;
    Stars.resize(StarData->points.size());
    ElementTargetScale.resize(Stars.size());
    for (std::size_t i = 0; i < Stars.size(); ++i) {
        Stars[i] = Instantiate(starExample, starExample->Parent());
        ElementTargetScale[i] = Stars[i]->LocalScale().x * Random::Range(smallest, largest);
    }
    // Gives the factor and flag lists their length, so it has to follow the resize of Stars. The
    // factors stay 0 until RebuildInnerJobs sets them to 1.
    ResetStars(0);
    showJob = std::make_unique<FlickerShowJob>(*this, StarData);
}

void AnimationElement::RebuildInnerJobs() {
    if (showJob) showJob->Reset();
    // At 0.017 to 0.023 a tick, one twinkle lasts about 43 to 59 ticks; the big one below takes
    // about 100 to 625.
    flickerLayerJob = FlickerLayerJob(StarCount(), 1.6f, 0.017f, 0.023f);
    flickerBigLayerJob = FlickerLayerJob(StarCount(), 3, 0.0016f, 0.01f);
    ResetStars(1);
}

void AnimationElement::ResetStars(float multiplier) {
    for (auto* factors : {&ElementDynamicScaleMultiplier, &ElementGlobalScaleMultiplier})
        factors->assign(Stars.size(), multiplier);
    for (auto* flags : {&UsedStars, &DeactivatedStars, &ActiveInFlickerLayer, &ActiveInBigFlickerLayer}) {
        flags->assign(Stars.size(), false);
    }
}

void AnimationElement::Blow() {
    if (showJob) showJob->Activate(layer);
    LocalState = State::Explosion;
}

void AnimationElement::Update() {
    if (showJob && LocalState == State::Explosion) SimulateExplosion();
    UpdatePassiveElements();
    SimulateFlickerLayer();
}

void AnimationElement::SimulateExplosion() {
    showJob->Simulate();
    if (showJob->Finished()) LocalState = State::Pause;
}

void AnimationElement::UpdatePassiveElements() {
    const std::vector<Polyline>& polygons = StarData->GetCalculatedPolygons();
    for (int i = 0; i < StarCount(); ++i)
        DeactivatedStars[i] = PointHider::PointHided(Stars[i]->LocalPosition(), polygons);
}

void AnimationElement::SimulateFlickerLayer() {
    for (int i = 0; i < StarCount(); ++i) {
        // Stars outside the layer keep the scale they were last given, whatever their factors say.
        if (!ActiveInFlickerLayer[i]) continue;
        float size = ElementDynamicScaleMultiplier[i] * ElementTargetScale[i] * ElementGlobalScaleMultiplier[i] *
                     flickerLayerJob.GetSizeAtElement(i);
        if (ActiveInBigFlickerLayer[i]) size *= flickerBigLayerJob.GetSizeAtElement(i);
        Stars[i]->SetLocalScale(Vector3(size));
    }
}

}  // namespace Tavo::Plimsy
