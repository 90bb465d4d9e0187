#pragma once

#include <optional>

#include "engine/assets/asset_bundle.h"
#include "engine/net/bundle_cache.h"
#include "engine/net/web_request.h"

namespace Tavo {

/// Downloads a bundle. One that is damaged counts as a network error, and is not cached.
class BundleRequest : public WebRequest {
public:
    /// What is known of the bundle beforehand.
    struct Options {
        /// Of the whole archive; 0 is not checked.
        std::uint32_t crc = 0;
        /// With a hash the bundle is cached, and later requests are answered from there with the response code 0.
        std::optional<Hash128> hash;
        /// The name to cache it under, in place of the address's last segment.
        std::string cacheName;
    };

    BundleRequest(std::string url, Options options) : WebRequest(std::move(url)), options(std::move(options)) {}

    /// Unset until the request has succeeded.
    const Ref<AssetBundle>& Bundle() const { return bundle; }

private:
    bool AnswerLocally() override;
    void AcceptAnswer() override;
    std::string BundleName() const;
    Path CacheFile() const;

    Options options;
    Ref<AssetBundle> bundle;
};

}  // namespace Tavo
