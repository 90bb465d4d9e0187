/*
 * Handles a group of contour zones as one drawing step: it opens and closes them together and sums
 * up their state. The constructor picks the zones, Begin makes them drawable and publishes the
 * step's scales to the shared settings, and End closes them. The queries gather the live zones
 * afresh on each call, so a zone that is destroyed or deactivated meanwhile drops out of the
 * answers.
 */
#include "drawing/commands/draw_entry.h"

#include <algorithm>
#include <iterator>

#include "drawing/contour/contour_analyzis_settings.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "foundation/scene/scene_object_extensions.h"
#include "interaction/input/mouse_emulator.h"
#include "scenario/animator_tools/looker.h"

namespace Tavo::ToolKit {
namespace {

using Settings = ContourAnalyzisSettings;
using Zone = Ref<ContourDrawable>;

void SwitchOn(ContourDrawable& zone) {
    SceneObjectExtensions::EnableAllComponents(zone.sceneObject(), true);
    zone.SetDrawingEnabled(true);
    // A zone that followed the pointer would run away from the pencil.
    const auto looker = zone.GetComponent<Looker>();
    zone.LookerStateSave = looker && looker->Enabled();
    if (looker) looker->SetEnabled(false);
    // The handler is optional, and runs when the zone can already be drawn on and its looker is
    // off.
    if (Settings::DrawingBeginHandler) Settings::DrawingBeginHandler(zone);
}

// StageDraw passes -1 when it steps back, 1 when it steps forward and 0 when a step simply ends.
void SwitchOff(ContourDrawable& zone, int fadeDirection) {
    zone.SetDrawingEnabled(false);
    zone.FadeDirection = fadeDirection;
    if (const auto looker = zone.GetComponent<Looker>()) looker->SetEnabled(zone.LookerStateSave);
    if (Settings::DrawingEndHandler) Settings::DrawingEndHandler(zone);
}

}  // namespace

DrawEntry::DrawEntry(const std::vector<Ref<SceneObject>>& objects, bool absSize) {
    for (const Ref<SceneObject>& object : objects) {
        const Zone zone = object->GetComponent<ContourDrawable>();
        if (!zone || zone->LoadedUserData()) continue;
        zone->IgnoreContourRadius = absSize;
        Drawables.push_back(zone);
    }
    // This needs the zones collected above. On a 1920 by 1080 screen, zones centred at (1440, 540)
    // give (0.25, 0).
    CamOffset = ScreenRect().Center() / Screen::Size() - 0.5f;
}

std::vector<Zone> DrawEntry::LiveZones() const {
    std::vector<Zone> live;
    std::ranges::copy_if(Drawables, std::back_inserter(live),
                         [](const Zone& zone) { return zone && zone->sceneObject().ActiveInHierarchy(); });
    return live;
}

// Without live zones the entry stays inactive, which is how StageDraw recognises a step to pass
// over. Force switches the zones on again even if the entry is already active.
void DrawEntry::Begin(bool force) {
    const std::vector<Zone> zones = LiveZones();
    if (zones.empty() || (active && !force)) return;
    for (const Zone& zone : zones) SwitchOn(*zone);

    // The scales were stored with the entry, so a step that is reopened later draws with its own
    // and not with those of the latest line.
    Settings::Instance()->MarkerScale = MarkerScale;
    Settings::Instance()->EraserScale = EraserScale;
    const ContourDrawable& first = *zones.front();
    MouseEmulator::Instance()->SetPos(first.transform().TransformPoint(first.DrawingZoneBounds().center));
    active = true;
}

// Goes through all zones and not just the live ones, so that a deactivated zone is closed too.
// Force is for an entry that was never begun itself, such as the one an `end` line makes for zones
// opened by an earlier line.
void DrawEntry::End(bool force, int fadeDirection) {
    if (!active && !force) return;
    for (const Zone& zone : Drawables) {
        if (zone) SwitchOff(*zone, fadeDirection);
    }
    active = false;
}

void DrawEntry::Reset() {
    for (const Zone& zone : LiveZones()) zone->ResetDrawable();
}

void DrawEntry::AutoWin() {
    // StageDraw asks on every update while time runs fast, so repeated requests must stop here.
    if (std::exchange(autowinRequested, true)) return;
    for (const Zone& zone : LiveZones()) zone->AutoWin();
}

float DrawEntry::TotalCompleteness() const {
    float least = 1;
    for (const Zone& zone : LiveZones()) {
        if (zone->HasTemplate()) least = std::min(least, zone->Completeness);
    }
    return least;
}

// True without live zones, so an empty step does not hold up the sequence.
bool DrawEntry::AllComplete() const { return std::ranges::all_of(LiveZones(), &ContourDrawable::IsComplete); }

bool DrawEntry::NextONComplete() const { return std::ranges::all_of(LiveZones(), &ContourDrawable::NextOnComplete); }

bool DrawEntry::CompletenessIsCalculated() const {
    return std::ranges::all_of(LiveZones(), &ContourDrawable::CompletenessIsCalculated);
}

bool DrawEntry::DrawingEnabled() const { return std::ranges::any_of(LiveZones(), &ContourDrawable::DrawingEnabled); }

bool DrawEntry::IsDrawing() const {
    return DrawingEnabled() || std::ranges::any_of(LiveZones(), &ContourDrawable::IsLiving);
}

bool DrawEntry::IsTransitionaryState() const {
    return std::ranges::any_of(LiveZones(),
                               [](const Zone& zone) { return zone->FadeAlpha > 0 && zone->FadeAlpha < 1; });
}

// Not the opposite of IsTransitionaryState: a zone with a fade of 0 is in neither state.
bool DrawEntry::IsPaintingState() const {
    return std::ranges::all_of(LiveZones(), [](const Zone& zone) { return zone->FadeAlpha >= 1; });
}

float DrawEntry::CameraSize() const {
    const std::vector<Zone> zones = LiveZones();
    // The first live zone speaks for the whole step, here and in CameraPos.
    return zones.empty() ? 1 : zones.front()->CameraSize * zones.front()->PixelSize();
}

Vector3 DrawEntry::CameraPos() const {
    const std::vector<Zone> zones = LiveZones();
    if (zones.empty()) return Camera::Main()->transform().Position();
    return zones.front()->transform().Position() + zones.front()->CameraDiff;
}

// The result is in screen pixels. If no live zone has a mesh, it is an empty rectangle at the
// screen's centre, which makes CamOffset zero.
Rect DrawEntry::ScreenRect() const {
    std::optional<Bounds> box;
    for (const Zone& zone : LiveZones()) {
        if (!zone->HasMesh()) continue;
        const Vector2 min = zone->DrawingZoneBounds().Min();
        const Vector2 max = zone->DrawingZoneBounds().Max();
        // Each corner is projected by itself, because a rotated zone's lowest corner need not stay
        // lowest on the screen.
        for (const Vector2& corner : {min, Vector2(max.x, min.y), max, Vector2(min.x, max.y)}) {
            const Vector3 point = Camera::Main()->WorldToScreen(zone->transform().TransformPoint({corner, 0}));
            // Starting from the first point keeps the screen's origin out of the box.
            if (!box) box = Bounds{.center = point};
            box->Encapsulate(point);
        }
    }
    return box ? Rect::FromMinMax(box->Min(), box->Max()) : Rect::FromCenterSize(Screen::Size() / 2.0f, Vector2(0));
}

}  // namespace Tavo::ToolKit
