#pragma once

#include <vector>

#include "app_flow/common/toolkit.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/ui/rich_text.h"

namespace Tavo::Plimsy {

/// For developers: steps through the packaged German voices, and plays each on its object's audio source.
class SoundsSceneController : public Component {
public:
    static void Describe(Type<SoundsSceneController>& type);

    /// Also remembers the place for the next run.
    void NextSound();
    void PrevSound();
    void RepeatSound();

private:
    void WhenStarted() override;
    /// Wraps round.
    void GoTo(int index);

    Ref<RichText> soundName;
    std::vector<Ref<AudioClip>> allSounds;
    int currentSound = 0;
};

}  // namespace Tavo::Plimsy
