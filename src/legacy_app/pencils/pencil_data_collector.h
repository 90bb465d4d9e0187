#pragma once

#include <string>
#include <vector>

namespace Tavo::Plimsy {

/// Counts, for each zone, how much each pencil painted and how often it was taken up.
namespace PencilDataCollector {

/// One zone's counts; the numbers of the pencils are joined by underscores.
struct DrawExportData {
    std::string DetailName;
    std::string PencilUsing;
    /// In percent of the zone's dabs.
    std::string PencilDrawing;

    bool operator==(const DrawExportData&) const = default;
};

void Start(int pencilsCount, int currentPencil);
/// Also forgets the counts.
void Stop();
void SetNewPencil(int pencilNumber);
/// In the order in which the zones were first painted.
std::vector<DrawExportData> GetData();

}  // namespace PencilDataCollector

}  // namespace Tavo::Plimsy
