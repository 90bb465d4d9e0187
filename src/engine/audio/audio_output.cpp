/*
 * Drives sound from the host's frame. Each step first updates the sources, then mixes the frame's
 * time and hands the samples to the subscribers of Mixed.
 */
#include "engine/audio/audio_output.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_device.h"
#include "engine/core/application.h"

namespace Tavo {

AudioOutput::AudioOutput(bool useSoundCard) {
    SoundDevice::PreferSoundCard(useSoundCard);
    AudioListener::SetMasterVolume(1);
    Application::PauseChanged.Subscribe(this, [](bool paused) {
        if (SoundDevice::IsOpen()) SoundDevice::Get()->SetSuspended(paused);
    });
}

AudioOutput::~AudioOutput() { Application::PauseChanged.Unsubscribe(this); }

void AudioOutput::Step(double seconds) {
    AudioSource::RefreshAll();
    // With no open device and nobody listening, the step ends before it asks for a device.
    if (!SoundDevice::IsOpen() && !Mixed.HasSubscribers()) return;
    SoundDevice& device = *SoundDevice::Get();
    // Repeated at each step because the pause handler skips a device that is not open yet.
    device.SetSuspended(Application::IsPaused());
    Mixed(device.Mix(seconds));
}

}  // namespace Tavo
