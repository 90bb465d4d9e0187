#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/audio/audio_clip.h"
#include "interaction/data/data_contracts.h"

namespace Tavo::ToolKit {

/// The names of the app's sound groups.
namespace AudioKeys {
inline constexpr std::string_view DrawBackground = "DrawBackground";
inline constexpr std::string_view GalleryBackground = "GalleryBackground";
inline constexpr std::string_view VoiceMain = "voice_main";
/// Where the pencils speak their colour.
inline constexpr std::string_view VoiceDrawingGroup = "VoiceDrawing";
inline constexpr std::string_view SfxAudio = "sfx";
}  // namespace AudioKeys

/// A looping background sound under a key.
struct AudioData {
    /// The keys that the app switches on.
    static constexpr std::array audioKeys{AudioKeys::DrawBackground, AudioKeys::GalleryBackground};

    static void Describe(Type<AudioData>& type);

    std::string key;
    Ref<AudioClip> audioClip;
    /// Applied to both the group and the sound, so it is heard squared.
    float volume = 0;
};

/// The packaged list of background sounds.
class AudioDataHolder : public DataAsset, public IStaticData {
public:
    static void Describe(Type<AudioDataHolder>& type);

    std::vector<AudioData> audioData;
};

/// The background sounds in the data registry. They have no remote values.
class AudioEntity : public IEntity {
public:
    explicit AudioEntity(Ref<AudioDataHolder> holder);

    void UpdateRemote() override {}

    std::vector<ToolKit::AudioData> AudioData;

private:
    void CopyData() { AudioData = localData->audioData; }

    Ref<AudioDataHolder> localData;
};

}  // namespace Tavo::ToolKit
