#pragma once

#include <vector>

#include "engine/ui/controls/input_field.h"
#include "legacy_app/gallery/lidor_gallery_controller.h"

namespace Tavo::Plimsy {

/// A panel of input fields that tunes the carousel while the app runs, and remembers what was typed.
class ManagerToggles : public Component {
public:
    static void Describe(Type<ManagerToggles>& type);

    // These go to the carousel as they are.
    void MinDistanceValueChanged(float value) { sGC->minDistanceForMove = value; }
    void TimeForSwapOneItem(float value) { sGC->timeForSwapOneItem = value; }
    void SpeedDecayTime(float value) { sGC->speedDecayTime = value; }
    void DisableFields(bool on);

private:
    /// One value of the carousel, and its field.
    struct Tuning {
        const char* prefsKey;
        void (ManagerToggles::*apply)(float);
        float max;
        /// In place of a value that lies outside 0 to `max`.
        float fallback;
        Ref<InputField> field{};
        /// 0 for never.
        float typed = 0;
    };

    void WhenStarted() override;
    void WhenDestroyed() override;
    void TakeText(Tuning& tuning, const std::string& text);

    Ref<InputField> minDistanceForMove;
    Ref<InputField> timeForSwapOneItem;
    Ref<InputField> speedDecayTime;
    Ref<Toggle> disableFields;
    std::vector<Ref<InputField>> allFields;
    Ref<LidorGalleryController> sGC;

    std::vector<Tuning> tunings;
};

/// A button that completes the zones being drawn. It exists in development runs only.
class CheatButtonKillMe : public Component {
public:
    static void Describe(Type<CheatButtonKillMe>& type);

    void Cheat();

private:
    void WhenCreated() override;
};

}  // namespace Tavo::Plimsy
