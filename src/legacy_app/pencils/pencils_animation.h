#pragma once

#include <vector>

#include "app_flow/common/toolkit.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

namespace Tavo::Plimsy {

/// Makes the pencils, its children, pop out and back one after another, from the last to the first.
class PencilsAnimation : public Component {
public:
    static constexpr float TimeForShowOnePencil = 0.15f;

    void PlayAnimation();

private:
    Routine PopInTurn(std::vector<Ref<RectTransform>> pencils);
};

}  // namespace Tavo::Plimsy
