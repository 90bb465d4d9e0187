/*
 * Listens to the painter's draw event and counts dabs by zone and pencil in one shared record.
 * CountDab credits the pencil last given to Start or SetNewPencil. GetData turns the counts into
 * text and leaves them in place, but it must be called before Stop, which clears them.
 */
#include "legacy_app/pencils/pencil_data_collector.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <numeric>

#include "app_flow/common/toolkit.h"
#include "drawing/contour/contour_drawable.h"

namespace Tavo::Plimsy {
namespace {

struct DrawData {
    Ref<ContourDrawable> zone;
    std::string DetailName;
    std::vector<int> PencilDrawing;
    std::vector<int> PencilUsing;
    int LastUsedPencil = -1;
};

struct {
    int pencilsCount = 0;
    int currentPencil = 0;
    std::vector<DrawData> details;
} collected;

DrawData& RecordOf(const Ref<ContourDrawable>& zone) {
    auto& details = collected.details;
    if (const auto found = std::ranges::find(details, zone, &DrawData::zone); found != details.end()) return *found;
    const std::vector<int> zeros(std::max(collected.pencilsCount, 0));
    // The number starts at 1: a second zone called "leaf" becomes "2_leaf".
    details.push_back({zone, fmt::format("{}_{}", details.size() + 1, zone->Name()), zeros, zeros});
    return details.back();
}

void CountDab(ContourDrawable& zone, const PainterDrawEventArgs&) {
    DrawData& record = RecordOf(zone);
    const int pencil = collected.currentPencil;
    // Throws std::out_of_range unless the pencil is between 0 and pencilsCount - 1.
    ++record.PencilDrawing.at(pencil);
    // Dabs with pencils 0, 0, 2, 0 give pencil 0 three dabs but two uses.
    if (record.LastUsedPencil != pencil) ++record.PencilUsing.at(pencil);
    record.LastUsedPencil = pencil;
}

std::vector<int> Percentages(std::vector<int> counts) {
    const float onePercent = static_cast<float>(std::accumulate(counts.begin(), counts.end(), 0)) / 100;
    // Counts 1, 1, 1 make one percent 0.03 and yield 33, 33, 33, so the sum may miss 100. The zero
    // test avoids dividing 0 by 0.
    for (int& count : counts) count = count == 0 ? 0 : RoundToInt(static_cast<float>(count) / onePercent);
    return counts;
}

std::string Joined(const std::vector<int>& numbers) { return fmt::to_string(fmt::join(numbers, "_")); }

}  // namespace

void PencilDataCollector::Start(int pencilsCount, int currentPencil) {
    // Keeps a repeated Start from subscribing twice or reusing lists sized for another number of
    // pencils.
    Stop();
    collected.pencilsCount = pencilsCount;
    collected.currentPencil = currentPencil;
    ContourDrawable::OnPainterDraw.Subscribe(&collected, CountDab);
}

void PencilDataCollector::Stop() {
    ContourDrawable::OnPainterDraw.Unsubscribe(&collected);
    collected.details.clear();
}

void PencilDataCollector::SetNewPencil(int pencilNumber) { collected.currentPencil = pencilNumber; }

std::vector<PencilDataCollector::DrawExportData> PencilDataCollector::GetData() {
    std::vector<DrawExportData> data;
    for (const DrawData& record : collected.details) {
        data.push_back({record.DetailName, Joined(record.PencilUsing), Joined(Percentages(record.PencilDrawing))});
    }
    return data;
}

}  // namespace Tavo::Plimsy
