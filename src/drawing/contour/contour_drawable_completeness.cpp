#include <algorithm>
#include <atomic>

#include "drawing/contour/completeness_scan.h"
#include "drawing/contour/contour_analyzis_settings.h"
#include "drawing/contour/contour_drawable.h"
#include "engine/core/thread_pool.h"
#include "engine/core/time.h"

namespace Tavo::ToolKit {
namespace {

float ShareOf(int amount, int total) { return total > 0 ? static_cast<float>(amount) / static_cast<float>(total) : 0; }

}  // namespace

/// All that a zone shares with its work item, which scans a snapshot and so never sees the live canvas.
struct ContourDrawable::ProcessingState {
    /// Cleared by the zone to cancel.
    std::atomic<bool> enabled = true;
    /// Set by the work item, which hands `result` over with it.
    std::atomic<bool> done = false;
    ScanResult result;
    /// The canvas's revision at the snapshot.
    int revision = 0;
};

void ContourDrawable::StartProcessingThread() {
    if (processingState || !HasTemplate() || ReproductionMode()) return;
    if (const ContourMetadata* contour = deriv_info.Metadata(); !contour || !contour->RefMap) return;

    ScanInput snapshot = SnapshotCanvas();
    processingState = std::make_shared<ProcessingState>();
    processingState->revision = canvasRevision;
    ThreadPool::Queue([state = processingState, input = std::move(snapshot)] {
        if (std::optional<ScanResult> result = ScanCanvas(input, state->enabled)) {
            state->result = std::move(*result);
            state->done = true;
        }
    });
}

void ContourDrawable::StopProcessingThread() {
    if (processingState) std::exchange(processingState, nullptr)->enabled = false;
}

bool ContourDrawable::ProcessingFinished() const { return processingState && processingState->done; }

void ContourDrawable::MySave() {
    StopProcessingThread();
    CompletenessIsCalculated = false;
    StartProcessingThread();
}

ScanInput ContourDrawable::SnapshotCanvas() {
    const float threshold = Clamp01(ContourAnalyzisSettings::Instance()->CompletenessAlphaThreshold);
    ScanInput input;
    for (const auto& [index, tile] : Painter().Tiles()) input.tiles.push_back({index, tile->pixmap->Copy()});
    input.tileSize = Painter().TileSize;
    input.offset = canvas_offset;
    input.paintingSize = PaintingPixmap().Size();
    input.mask = baked.maskPixmap;
    input.threshold = static_cast<std::uint8_t>(RoundToInt(threshold * 255));
    if (const ContourMetadata* contour = deriv_info.Metadata(); contour && contour->RefMap) {
        input.refMap = *contour->RefMap;
    }
    return input;
}

void ContourDrawable::TakeOver(const ScanResult& result, int revision) {
    const auto scaled = [](std::int64_t sum) { return static_cast<float>(sum) / 255; };
    AssignAverageColor(scaled(result.sumRA), scaled(result.sumGA), scaled(result.sumBA), scaled(result.sumA));
    ContourWeight = ContourCount = result.refCount;
    // Also when measuring goes on while painting: a zone drawn again rebuilds its canvas from these tiles alone.
    NonemptyTiles = result.nonemptyTiles;
    paintingPixmap = result.painting;
    composedRevision = revision;
    CompletenessIsCalculated = true;
}

float ContourDrawable::CoveredShare() const {
    const ContourMetadata* contour = deriv_info.Metadata();
    if (!contour) return 0;
    return std::max(ShareOf(ContourCount, contour->TotalCount), ShareOf(ContourWeight, contour->TotalWeight));
}

void ContourDrawable::UpdateCompleteness(const ContourAnalyzisSettings& settings) {
    if (std::exchange(WasLoadedFromSave, false)) ContourWeight = ContourCount = 0;
    if (!HasTemplate() || ReproductionMode()) return;

    const bool nonstop = settings.NonstopCompletenessCalculations;
    if (nonstop && (CompletenessIsCalculated || !processingState)) MySave();
    if (!CompletenessIsCalculated && ProcessingFinished()) {
        TakeOver(processingState->result, processingState->revision);
        // Tiles that were empty at the snapshot may have been painted since.
        if (!nonstop && composedRevision == canvasRevision) Painter().IntersectTileSet(*NonemptyTiles);
    }

    Completeness = CoveredShare();
    if (Completeness > settings.SufficientCompleteness) {
        if (Time::Now() > TimeSinceMousePress + settings.DelayBeforeAccept) IsComplete = true;
    } else if (Completeness < settings.ResetCompletenessAt) {
        IsComplete = false;
        NextOnComplete = true;
    }
}

void ContourDrawable::ComposePainting() {
    if (!painter || ReproductionMode() || composedRevision == canvasRevision) return;
    // Dabs have come since the last measurement, and there is no time to wait for another.
    StopProcessingThread();
    TakeOver(ScanCanvas(SnapshotCanvas()).value(), canvasRevision);
    Completeness = CoveredShare();
}

}  // namespace Tavo::ToolKit
