#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"

namespace Tavo {
class AssetBundle;
}

namespace Tavo::ToolKit {

class DownloadingProgress;
class ILog;

/// One language's voice bundles, packaged and downloaded, in which clips are found by name.
class VoiceBundles : public Tracked {
public:
    static constexpr int DownloadAttempts = 120;
    static constexpr float SecondsBetweenAttempts = 5;

    /// The first bundle of that name among all that the engine has loaded.
    static Ref<AssetBundle> IsLoaded(std::string_view bundleName);

    /// How the log names a bundle that has arrived.
    enum class LogNaming { TextForm, Name };

    explicit VoiceBundles(const ILog& log, LogNaming naming = LogNaming::TextForm) : log(log), naming(naming) {}

    /// Forgets all bundles, gathers the packaged ones and starts the downloads. No clip is found until `UpdateBundle`.
    void Load(const std::string& languageCode, const std::vector<std::string>& suffixes);
    /// Puts what has been gathered so far to use.
    void UpdateBundle();
    /// Packaged bundles come before downloaded ones.
    Ref<AudioClip> GetAudioClip(std::string_view clipName) const;
    /// Whether a packaged bundle of that name is in use.
    bool HasPackaged(std::string_view bundleName) const;
    /// The handle of the last bundle asked for; none when the loader knew no version of it.
    const Ref<DownloadingProgress>& LastDownload() const { return lastDownload; }
    void OnLoadComplete(const Ref<DownloadingProgress>& download);

private:
    /// The bundles from one source: those in use, and those that wait for the next swap.
    struct Stages {
        void Add(const Ref<AssetBundle>& bundle);
        void Swap();
        Ref<AudioClip> Find(std::string_view clipName) const;

        std::vector<Ref<AssetBundle>> current;
        std::vector<Ref<AssetBundle>> waiting;
    };

    void GatherPackaged(const std::string& code, const std::vector<std::string>& suffixes);
    void Download(const std::string& bundleName);

    const ILog& log;
    LogNaming naming;
    Stages integral, external;
    /// Those of the last load that had not ended at once.
    std::vector<Ref<DownloadingProgress>> downloads;
    Ref<DownloadingProgress> lastDownload;
};

}  // namespace Tavo::ToolKit
