/*
 * Turns the authored groups into star data through DrawableStarDataCalculator, and can show that
 * data as balls in the scene. CountData replaces `outputData` and rebuilds the preview; EachFrame
 * then moves the balls to the current points and switches off those inside a hide polygon.
 * SpawnPreview and EachFrame walk groups, parts and points in the same order, and only that order
 * ties a ball in `starsRend` to its star.
 */
#include "fireworks/stars/character_data_animator.h"

#include <fmt/format.h>

#include "engine/render/mesh_renderer.h"
#include "fireworks/stars/drawable_star_data_calculator.h"
#include "fireworks/tools/additional_tools.h"

namespace Tavo::Plimsy {
namespace {

constexpr float PreviewBallSize = 6;

Ref<MeshRenderer> PreviewBall(Vector3 position, Transform& parent) {
    const Ref<SceneObject> ball = CreatePrimitive(Primitive::Sphere);
    ball->transform().SetLocalScale(Vector3(PreviewBallSize));
    ball->transform().SetPosition(position);
    ball->transform().SetParent(parent);
    return ball->GetComponent<MeshRenderer>();
}

}  // namespace

void CharacterDataAnimator::Describe(Type<CharacterDataAnimator>& type) {
    type.Field("spawnObjects", &CharacterDataAnimator::spawnObjects)
        .Field("countDataAwake", &CharacterDataAnimator::countDataAwake)
        .Field("starStep", &CharacterDataAnimator::starStep)
        .Field("groups", &CharacterDataAnimator::groups)
        .Field("timeScale", &CharacterDataAnimator::timeScale)
        .Method("CountData", &CharacterDataAnimator::CountData);
}

void CharacterDataAnimator::WhenCreated() {
    if (countDataAwake) CountData();
}

void CharacterDataAnimator::WhenDestroyed() { RemovePreview(); }

void CharacterDataAnimator::CountData() {
    EditorProfiler::BeginSample("CountData");
    outputData = DrawableStarDataCalculator::CountCharacterData(groups, starStep);
    EditorProfiler::EndSample();
    // Done even when `spawnObjects` is off by now, since the old balls belong to the points of the
    // previous count.
    RemovePreview();
    if (spawnObjects) SpawnPreview();
}

void CharacterDataAnimator::SpawnPreview() {
    starParent = SceneObject::Create("starsParent");
    int number = 0;
    for (const GroupStarData& group : outputData.groups) {
        for (const Ref<ObjectStarData>& part : group.objects) {
            const std::vector<Vector3>& points = part->GetCurrentPoints();
            // The name holds the part's running number over all groups and its count of stars: the
            // third part, with 40 stars, is "2_40".
            const auto holder =
                SceneObject::Create(fmt::format("{}_{}", number++, points.size()), starParent->transform());
            for (const Vector3& point : points) starsRend.push_back(PreviewBall(point, holder->transform()));
        }
    }
}

void CharacterDataAnimator::RemovePreview() {
    // Leaves `starParent` null, which EachFrame tests before it uses `starsRend`.
    Destroy(std::exchange(starParent, nullptr));
    starsRend.clear();
}

void CharacterDataAnimator::EachFrame() {
    if (!spawnObjects) return;
    Time::SetScale(timeScale);
    // `spawnObjects` may have been switched on after the last count; the balls then appear with
    // the next CountData.
    if (!starParent) return;
    std::size_t star = 0;
    for (const GroupStarData& group : outputData.groups) {
        for (const Ref<ObjectStarData>& part : group.objects) {
            const std::vector<Polyline>& polygons = part->GetCalculatedPolygons();
            for (const Vector3& point : part->GetCurrentPoints()) {
                // `star` runs on across parts and groups. If there are more points now than when
                // the balls were made, `at` throws.
                MeshRenderer& ball = *starsRend.at(star++);
                ball.SetEnabled(!PointHider::PointHided(point, polygons));
                ball.transform().SetPosition(point);
            }
        }
    }
}

}  // namespace Tavo::Plimsy
