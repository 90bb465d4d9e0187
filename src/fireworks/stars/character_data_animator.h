#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "fireworks/stars/star_data.h"

namespace Tavo {
class MeshRenderer;
}  // namespace Tavo

namespace Tavo::Plimsy {

/// Says which parts of a character become stars, and holds the stars once they are counted.
class CharacterDataAnimator : public Component {
public:
    static void Describe(Type<CharacterDataAnimator>& type);

    /// Samples the parts as they are posed now.
    void CountData();

    /// For authors: shows a ball at every star, and runs the whole app at `timeScale`.
    bool spawnObjects = false;
    bool countDataAwake = false;
    /// World units between neighbouring stars.
    float starStep = 0;
    std::vector<GroupData> groups;
    float timeScale = 1;
    CharacterStarData outputData;

private:
    void WhenCreated() override;
    void EachFrame() override;
    void WhenDestroyed() override;

    void SpawnPreview();
    void RemovePreview();

    Ref<SceneObject> starParent;
    /// One for each star of each part, in order.
    std::vector<Ref<MeshRenderer>> starsRend;
};

}  // namespace Tavo::Plimsy
