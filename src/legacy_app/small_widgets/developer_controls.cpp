/*
 * Lets a developer type values for the carousel while the app runs, and offers a button that
 * completes the living zones. At the start a table ties a preference key, a setter and an input
 * field together; stored values go through the setters, and later input takes the same way after a
 * range check. The typed values return to the preferences when the panel is destroyed.
 */
#include "legacy_app/small_widgets/developer_controls.h"

#include "drawing/contour/contour_analyzis_settings.h"
#include "engine/core/application.h"
#include "engine/core/numbers.h"
#include "engine/core/type.h"
#include "engine/platform/engine_prefs.h"
#include "legacy_app/buttons/dui_controller.h"

namespace Tavo::Plimsy {

void ManagerToggles::Describe(Type<ManagerToggles>& type) {
    type.Field("minDistanceForMove", &ManagerToggles::minDistanceForMove)
        .Field("timeForSwapOneItem", &ManagerToggles::timeForSwapOneItem)
        .Field("speedDecayTime", &ManagerToggles::speedDecayTime)
        .Field("disableFields", &ManagerToggles::disableFields)
        .Field("allFields", &ManagerToggles::allFields)
        .Field("sGC", &ManagerToggles::sGC)
        .Method("MinDistanceValueChanged", &ManagerToggles::MinDistanceValueChanged)
        .Method("TimeForSwapOneItem", &ManagerToggles::TimeForSwapOneItem)
        .Method("SpeedDecayTime", &ManagerToggles::SpeedDecayTime)
        .Method("DisableFields", &ManagerToggles::DisableFields);
}

void ManagerToggles::WhenStarted() {
    // The subscriptions below hold references into this vector, so it must not grow or be refilled
    // after the loop.
    tunings = {
        {"minDistanceForMoveValue", &ManagerToggles::MinDistanceValueChanged, 250, 50, minDistanceForMove},
        {"timeForSwapOneItemValue", &ManagerToggles::TimeForSwapOneItem, 1, 0.65f, timeForSwapOneItem},
        {"speedDecayTimeValue", &ManagerToggles::SpeedDecayTime, 1, 1, speedDecayTime},
    };
    for (Tuning& tuning : tunings) {
        tuning.typed = EnginePrefs::GetFloat(tuning.prefsKey);
        // A stored 0 counts as nothing typed, and the carousel then keeps its own value.
        if (tuning.typed != 0) (this->*tuning.apply)(tuning.typed);
        tuning.field->OnEditingEnded.Subscribe(this,
                                               [this, &tuning](const std::string& text) { TakeText(tuning, text); });
    }
    disableFields->OnValueChanged.Subscribe(this, &ManagerToggles::DisableFields);
}

void ManagerToggles::WhenDestroyed() {
    // A field that was left alone writes back the value read at the start.
    for (const Tuning& tuning : tunings) EnginePrefs::SetFloat(tuning.prefsKey, tuning.typed);
}

void ManagerToggles::TakeText(Tuning& tuning, const std::string& text) {
    // Text that is no finite number changes nothing. With a `max` of 250 and a `fallback` of 50,
    // 120 is applied as it is, while 300 or -1 applies 50.
    if (const auto value = ParseFloat(text); value && std::isfinite(*value)) {
        tuning.typed = *value;
        (this->*tuning.apply)(*value >= 0 && *value <= tuning.max ? *value : tuning.fallback);
    }
    tuning.field->SetText("");
}

void ManagerToggles::DisableFields(bool on) {
    // True shows the fields and false hides them.
    for (const auto& field : allFields) field->sceneObject().SetActive(on);
}

void CheatButtonKillMe::Describe(Type<CheatButtonKillMe>& type) { type.Method("Cheat", &CheatButtonKillMe::Cheat); }

void CheatButtonKillMe::WhenCreated() {
    // Outside development the whole object goes, not just this component.
    if (!Application::IsDevelopment()) Destroy(sceneObject());
}

void CheatButtonKillMe::Cheat() {
    if (const auto settings = ContourAnalyzisSettings::Instance()) CompleteLivingZones(*settings);
}

}  // namespace Tavo::Plimsy
