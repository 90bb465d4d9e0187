#pragma once

#include <functional>
#include <memory>

#include "engine/assets/asset_bundle.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/core/wall_clock.h"
#include "services/downloads/bundle_info.h"
#include "services/storage/rest/rest_request.h"

namespace Tavo::ToolKit {

/// The handle of one bundle's download, which tries again after failures. Make it with `New`; the download goes on
/// even if nobody keeps the handle.
class DownloadingProgress : public Tracked {
public:
    /// Makes the request of a further attempt, or null to give up.
    using RequestCreator = std::function<std::shared_ptr<RestRequest>()>;

    /// A download that is over from the start, and raises no event.
    DownloadingProgress(BundleVersion bundleVersion, Ref<AssetBundle> assetBundle);
    /// Sends the request. The delay, in seconds, comes before each further attempt.
    DownloadingProgress(std::shared_ptr<RestRequest> restRequest, BundleVersion bundleVersion,
                        RequestCreator requestCreator = {}, int attempts = 1, float attemptsDelay = 0);

    /// Abandons the download, also while it waits to try again. No event follows.
    void StopAndDispose();
    bool IsStopped() const { return isStopped; }

    /// Of the current attempt, from 0 to 1.
    float Progress() const;
    const std::string& Name() const { return bundleVersion.name; }
    const std::string& BundleSubpath() const { return bundleVersion.subpath; }
    BundleInfo GetBundleInfo() const { return bundleVersion; }  // NOLINT(*-slicing): that part is what is asked for.
    /// The percentage of attempts for which the device had a network.
    int ConnectionQuality() const;
    TimeSpan TimePast() const;
    float TimePastInSeconds() const { return std::chrono::duration<float>(TimePast()).count(); }

    /// Raised once, when the bundle has arrived, the server does not have it, or the attempts are used up.
    Event<const Ref<DownloadingProgress>&> OnComplited;
    Event<const Ref<DownloadingProgress>&> OnRetry;

    const BundleVersion bundleVersion;
    bool isDone = false;
    /// The HTTP status of the last answer.
    int responseCode = HttpStatus::NoAnswer;
    /// Unset unless the download has succeeded.
    Ref<AssetBundle> result;
    /// Whether the device's cache had the bundle at the start.
    bool isLoadedFromCache = false;

    int Attempts = 0;
    /// Those whose answer has arrived.
    int AttemptsPast = 0;
    float AttemptsDelay = 0;
    DateTime StartTimeUTC = WallClock::UtcNow();
    DateTime EndTimeUTC = MinDateTime;

private:
    using BundleResponse = IRestResponse<Ref<AssetBundle>>;

    void SendRequest();
    void OnResponseResult(const BundleResponse& response);
    bool ScheduleRetry();
    static Routine ReTry(Ref<DownloadingProgress> download);
    void Finish(Ref<AssetBundle> bundle);
    void Trace(std::string_view event, std::string_view detail) const;

    std::shared_ptr<RestRequest> restRequest;
    RequestCreator requestCreator;
    int noConnection = 0;
    bool isStopped = false;
};

}  // namespace Tavo::ToolKit
