/*
 * Recolours textures and finds scene objects by name. MakeMeNewTexture works on a copy of the
 * source's pixels, so the source keeps its colours. A timeline's target is remembered by its name,
 * which Load looks up again below the owner.
 */
#include "scenario/focus_camera/some_utils.h"

#include <cstdlib>
#include <deque>

#include "engine/animation/timeline_player.h"
#include "engine/render/texture.h"
#include "scenario/core/scenario_player.h"

namespace Tavo::ToolKit::SomeUtils {

void SetScenarioVariable(const std::string& value) {
    if (std::string* variable = ScenarioPlayer::GlobalVars().Find("[t]")) *variable = value;
}

Ref<SceneObject> FindSceneObjectByName(SceneObject& root, std::string_view name) {
    // Children join the end of the queue, so of several objects with the same name the one nearest
    // to the root wins. Null when there is none.
    for (std::deque<const Transform*> queue{&root.transform()}; !queue.empty(); queue.pop_front()) {
        const Transform& next = *queue.front();
        if (next.Name() == name) return next.sceneObject();
        for (int i = 0; i < next.ChildCount(); ++i) queue.push_back(&next.Child(i));
    }
    return nullptr;
}

void ChangeColor(Color32& pixel, Color32 from, Color32 to) {
    constexpr float Coefficient = 0.75f;
    const auto apart = [](int a, int b) { return static_cast<float>(std::abs(a - b)) / 255; };
    float distance = (apart(pixel.r, from.r) + apart(pixel.g, from.g) + apart(pixel.b, from.b)) / 3;
    // Multiplies the average difference by 7/3. A difference of 0.3 becomes 0.7, so the pixel
    // keeps 70% of its own colour and takes 30% of the new one. Above about 0.43 the pixel stays
    // as it is.
    distance += distance / Coefficient;
    if (distance > 1) return;

    const auto mix = [distance](float own, float target) {
        return static_cast<std::uint8_t>(ToInt(distance * own) + ToInt((1 - distance) * target));
    };
    pixel = {mix(pixel.r, to.r), mix(pixel.g, to.g), mix(pixel.b, to.b), pixel.a};
}

void ChangeTexture(std::span<Color32> pixels, Texture2D& texture, Color32 from, Color32 to) {
    for (Color32& pixel : pixels) ChangeColor(pixel, from, to);
    texture.SetPixels(pixels);
    texture.Apply();
}

Ref<Texture2D> MakeMeNewTexture(Texture2D& source, Color32 from, Color32 to) {
    auto texture = New<Texture2D>(source.Width(), source.Height());
    std::vector<Color32> pixels(source.Pixels().begin(), source.Pixels().end());
    ChangeTexture(pixels, *texture, from, to);
    return texture;
}

void ExposedRefHelper::Save(const std::string& reference, const TimelinePlayer& graph, std::string& saveName) {
    // Without a target the old name is kept, so Load can still search for it.
    if (const Ref<SceneObject> target = graph.Target(reference)) saveName = target->Name();
}

void ExposedRefHelper::Load(const std::string& reference, TimelinePlayer& graph, std::string_view saveName,
                            SceneObject& owner) {
    if (graph.Target(reference)) return;
    if (const Ref<SceneObject> found = FindSceneObjectByName(owner, saveName)) graph.Bind(reference, found);
}

}  // namespace Tavo::ToolKit::SomeUtils
