/*
 * Runs one bundle's download through one or more requests. The constructor sends the first; its
 * answer reaches `OnResponseResult`, which either finishes or schedules a retry, and the retry
 * waits and then sends a new request along the same path. `Finish` sets the final state before it
 * raises `OnComplited`, so listeners can read the result and the end time.
 */
#include "services/downloads/downloading_progress.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/net/web_request.h"
#include "engine/platform/device.h"
#include "foundation/threading/engine_dispatcher.h"
#include "foundation/threading/routine_helper.h"

namespace Tavo::ToolKit {

// `EndTimeUTC` can copy `StartTimeUTC` because that is declared earlier and is already set; the
// time past is therefore zero.
DownloadingProgress::DownloadingProgress(BundleVersion bundleVersion, Ref<AssetBundle> assetBundle)
    : bundleVersion(std::move(bundleVersion)),
      isDone(true),
      responseCode(assetBundle ? HttpStatus::OK : HttpStatus::NoAnswer),
      result(std::move(assetBundle)),
      EndTimeUTC(StartTimeUTC) {}

// Without a `requestCreator` no second request can be made, so `attempts` counts as 1. Zero or
// negative attempts also become 1, and a negative delay becomes 0.
DownloadingProgress::DownloadingProgress(std::shared_ptr<RestRequest> restRequest, BundleVersion bundleVersion,
                                         RequestCreator requestCreator, int attempts, float attemptsDelay)
    : bundleVersion(std::move(bundleVersion)),
      Attempts(requestCreator ? std::max(attempts, 1) : 1),
      AttemptsDelay(std::max(0.0f, attemptsDelay)),
      restRequest(std::move(restRequest)),
      requestCreator(std::move(requestCreator)) {
    // `this->` is needed: the parameter of the same name has been moved from and is null.
    if (!this->restRequest) throw std::invalid_argument("A download needs a request");
    const std::string& url = this->restRequest->Request().Url();
    isLoadedFromCache = !url.empty() && BundleCache::IsVersionCached(url, this->bundleVersion.GetHash128());
    SendRequest();
}

void DownloadingProgress::SendRequest() {
    // The callback holds its own copy of the request, because `ScheduleRetry` replaces
    // `restRequest` while handling the answer of the old one.
    restRequest->Send([self = Ref<DownloadingProgress>(this), request = restRequest] {
        request->GetAssetBundle([&](const BundleResponse& response) { self->OnResponseResult(response); });
    });
}

void DownloadingProgress::OnResponseResult(const BundleResponse& response) {
    ++AttemptsPast;
    responseCode = response.StatusCode();
    if (response.Data()) {
        Trace("finish dowloading", ".");
    } else if (responseCode == HttpStatus::NotFound) {
        Trace("failed downloading: file", " was not found .");
        // This branch goes straight to `Finish`; the zeros show holders of the handle that no
        // attempt remains.
        Attempts = 0;
        AttemptsDelay = 0;
    } else {
        if (!Device::Current().IsNetworkReachable()) ++noConnection;
        // The answer just received is already counted: with `Attempts` at 3, the first and second
        // failures may retry, and the third finishes.
        if (AttemptsPast < Attempts && requestCreator && ScheduleRetry()) return;
    }
    Finish(response.Data());
}

bool DownloadingProgress::ScheduleRetry() {
    Trace("failed downloading", Format(". Attempts pas: {0} Response code: {1}", AttemptsPast, responseCode));
    std::shared_ptr<RestRequest> next;
    Guarded([&] { next = requestCreator(); });
    // Returning false lets the caller finish the download without a bundle.
    if (!next) {
        Trace("failed downloading", ". Can not create request.");
        return false;
    }
    Trace("restart downloading", Format(" with delay: {0}", AttemptsDelay));
    // Raised before the swap, so during the event `Progress` still refers to the failed request.
    OnRetry.RaiseGuarded(this);
    restRequest = std::move(next);
    EngineDispatcher::Dispatch([self = Ref<DownloadingProgress>(this)] { RoutineHelper::StartRoutine(ReTry(self)); });
    return true;
}

Routine DownloadingProgress::ReTry(Ref<DownloadingProgress> download) {
    // The checks follow the wait, since the download may be stopped during it.
    if (download) co_await Seconds(download->AttemptsDelay);
    if (!download)
        FileStorage::Debug::LogError({"DownloadingProgress: ReTryCaller: failed retry! This object does not exist."});
    else if (!download->isStopped)
        download->SendRequest();
}

void DownloadingProgress::Finish(Ref<AssetBundle> bundle) {
    isDone = true;
    result = std::move(bundle);
    EndTimeUTC = WallClock::UtcNow();
    OnComplited.RaiseGuarded(this);
}

void DownloadingProgress::StopAndDispose() {
    isStopped = true;
    EndTimeUTC = WallClock::UtcNow();
    if (restRequest) restRequest->Dispose();
}

float DownloadingProgress::Progress() const {
    if (restRequest) return restRequest->Progress();
    return result ? 1 : 0;
}

int DownloadingProgress::ConnectionQuality() const {
    if (noConnection == 0 || AttemptsPast <= 0) return 100;
    // One offline failure in four answers gives 100 - 1 * 100 / 4 = 75.
    return int(std::clamp(100 - float(noConnection) * 100 / float(AttemptsPast), 0.0f, 100.0f));
}

TimeSpan DownloadingProgress::TimePast() const { return (isDone ? EndTimeUTC : WallClock::UtcNow()) - StartTimeUTC; }

void DownloadingProgress::Trace(std::string_view event, std::string_view detail) const {
    FileStorage::Debug::Log({"DownloadingProgress: OnResponseResult: ", event, " \"", Name(), "\"", detail});
}

}  // namespace Tavo::ToolKit
