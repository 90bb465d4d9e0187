#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/asset.h"
#include "interaction/data/data_contracts.h"

namespace Tavo::ToolKit {

/// The suffixes of one language's further voice bundles.
struct BundleAdditional {
    static void Describe(Type<BundleAdditional>& type);

    std::string Name;  ///< The language code.
    std::vector<std::string> AdditionalSuffix;
};

/// The further voice bundles of one platform, by language.
class AudioBundlesModel {
public:
    static void Describe(Type<AudioBundlesModel>& type);

    /// Those of the language's first entry.
    std::vector<std::string> BundlesSuffixes(std::string_view languageCode) const;

    /// The entries, after an empty one has been added for every language that lacks one.
    std::vector<BundleAdditional>& AudioAdditionalTags();
    void SetAudioAdditionalTags(std::vector<BundleAdditional> tags) { audioAdditionalList = std::move(tags); }

private:
    const BundleAdditional* Find(std::string_view languageCode) const;

    std::vector<BundleAdditional> audioAdditionalList;
};

/// The packaged list of voice bundles that each language has besides its main one.
class AdditionalAudioBundleLoadSettings : public DataAsset, public IStaticData {
public:
    static void Describe(Type<AdditionalAudioBundleLoadSettings>& type);

    /// For the running platform; one without a list of its own is logged and takes Android's.
    std::vector<std::string> GetBundlesSuffixes(std::string_view languageCode) const;

    AudioBundlesModel AndroidAudioBundles;
    AudioBundlesModel IOSAudioBundles;
};

/// The voice bundle settings in the data registry. They have no remote values.
class AdditionalAudioBundleLoadSettingsEntity : public IEntity {
public:
    explicit AdditionalAudioBundleLoadSettingsEntity(Ref<AdditionalAudioBundleLoadSettings> settings)
        : Settings(std::move(settings)) {}

    void UpdateRemote() override {}

    const Ref<AdditionalAudioBundleLoadSettings> Settings;
};

}  // namespace Tavo::ToolKit
