/*
 * Finds a language's extra voice bundle suffixes in two steps: the platform chooses the list, then
 * an exact match on the code chooses the entry. A language without an entry gets an empty result,
 * not an error. The `Describe` methods register the fields by string name.
 */
#include "interaction/audio/audio_bundle_settings.h"

#include <algorithm>

#include "engine/core/type.h"
#include "foundation/enums/enum_extensions.h"
#include "services/logging/log.h"

namespace Tavo::ToolKit {

void BundleAdditional::Describe(Type<BundleAdditional>& type) {
    type.Field("Name", &BundleAdditional::Name).Field("AdditionalSuffix", &BundleAdditional::AdditionalSuffix);
}

void AudioBundlesModel::Describe(Type<AudioBundlesModel>& type) {
    type.Field("audioAdditionalList", &AudioBundlesModel::audioAdditionalList);
}

std::vector<std::string> AudioBundlesModel::BundlesSuffixes(std::string_view languageCode) const {
    // An empty code never reaches the search, so it gets no suffixes even if an entry has an empty
    // name.
    const BundleAdditional* entry = languageCode.empty() ? nullptr : Find(languageCode);
    return entry ? entry->AdditionalSuffix : std::vector<std::string>();
}

std::vector<BundleAdditional>& AudioBundlesModel::AudioAdditionalTags() {
    for (const VornAppUILang language : EnumValues<VornAppUILang>()) {
        // The search runs again for each language on the growing list, so a second call adds
        // nothing. With languages A and B and an entry for A alone, only B is appended, without
        // suffixes.
        if (const std::string code = EnumName(language); !Find(code)) audioAdditionalList.push_back({code});
    }
    return audioAdditionalList;
}

const BundleAdditional* AudioBundlesModel::Find(std::string_view languageCode) const {
    const auto found = std::ranges::find(audioAdditionalList, languageCode, &BundleAdditional::Name);
    // Points into the vector, so it is good only until the list grows or is replaced.
    return found != audioAdditionalList.end() ? &*found : nullptr;
}

void AdditionalAudioBundleLoadSettings::Describe(Type<AdditionalAudioBundleLoadSettings>& type) {
    type.Field("AndroidAudioBundles", &AdditionalAudioBundleLoadSettings::AndroidAudioBundles)
        .Field("IOSAudioBundles", &AdditionalAudioBundleLoadSettings::IOSAudioBundles);
}

std::vector<std::string> AdditionalAudioBundleLoadSettings::GetBundlesSuffixes(std::string_view languageCode) const {
    const VornAppPlatform platform = EnumExtensions::Platform();
    if (platform == VornAppPlatform::ios) return IOSAudioBundles.BundlesSuffixes(languageCode);
    // A platform that is neither iOS nor Android logs an error on each call, then falls through to
    // the Android list.
    if (platform != VornAppPlatform::android) {
        LogFactory::CreateFor<AdditionalAudioBundleLoadSettings>().Error(
            "Not implemented platform {0} in {1}.GetBundlesSuffixes\n"
            "using default settings: AndroidAudioBundles",
            EnumName(platform), GetType().Name());
    }
    return AndroidAudioBundles.BundlesSuffixes(languageCode);
}

}  // namespace Tavo::ToolKit
