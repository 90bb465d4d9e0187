/*
 * Answers a bundle request from the cached file if there is a hash and the file loads, and
 * otherwise from the network. The base class asks AnswerLocally before any transfer and calls
 * AcceptAnswer only after a complete 2xx answer.
 */
#include "engine/net/bundle_request.h"

#include "engine/core/engine_log.h"
#include "engine/net/url.h"

namespace Tavo {

std::string BundleRequest::BundleName() const {
    return options.cacheName.empty() ? Url::LastSegment(Url()) : options.cacheName;
}

// Throws without a hash, so both callers test options.hash first.
Path BundleRequest::CacheFile() const { return BundleCache::FileOf(BundleName(), options.hash.value()); }

bool BundleRequest::AnswerLocally() {
    if (!options.hash || !Files::Exists(CacheFile())) return false;
    try {
        bundle = AssetBundle::LoadFromBytes(Files::ReadBytes(CacheFile()), BundleName(), options.crc);
        return true;
    } catch (const std::exception& error) {
        EngineLog::Warning("The cached bundle " + BundleName() + " is downloaded again: " + error.what());
        Guarded([&] { Files::Remove(CacheFile()); });
        return false;
    }
}

void BundleRequest::AcceptAnswer() {
    // Loaded before it is written, so bytes that throw here never reach the cache.
    bundle = AssetBundle::LoadFromBytes(Bytes(Data().begin(), Data().end()), BundleName(), options.crc);
    // On a full disk the bundle still serves this run.
    if (options.hash) Guarded([&] { Files::Write(CacheFile(), Data()); });
}

}  // namespace Tavo
