/*
 * Keeps the enabled listeners in the order of enabling, and one master volume for all.
 */
#include "engine/audio/audio_listener.h"

#include <vector>

#include "engine/math/scalar.h"

namespace Tavo {
namespace {

float masterVolume = 1;

std::vector<Ref<AudioListener>>& EnabledListeners() {
    static std::vector<Ref<AudioListener>> listeners;
    return listeners;
}

}  // namespace

// The last entry wins. When it is disabled, the one enabled before it takes over again.
Ref<AudioListener> AudioListener::Current() { return EnabledListeners().empty() ? nullptr : EnabledListeners().back(); }

float AudioListener::MasterVolume() { return masterVolume; }
void AudioListener::SetMasterVolume(float volume) { masterVolume = Clamp01(volume); }

void AudioListener::WhenEnabled() { EnabledListeners().emplace_back(this); }
void AudioListener::WhenDisabled() { std::erase(EnabledListeners(), Ref<AudioListener>(this)); }

}  // namespace Tavo
