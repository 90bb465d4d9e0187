#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace Tavo {

/// The ears of a scene, usually on its main camera: positional sources are heard to its left or right.
class AudioListener : public Component {
public:
    /// The listener that was enabled last, of those that still are. Without one all sources are heard in the middle.
    static Ref<AudioListener> Current();

    /// Scales all sound, whichever listener there is; from 0 to 1.
    static float MasterVolume();
    static void SetMasterVolume(float volume);

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
};

}  // namespace Tavo
