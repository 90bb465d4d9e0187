#pragma once

#include <memory>
#include <optional>

#include "engine/audio/sound_device.h"

namespace Tavo {

class Waveform;

/// Plays one waveform, forwards or backwards. It takes a channel of the device only while it is sounding.
class Playback {
public:
    /// Stops, unless it is the waveform that is already set. It may be none.
    void SetWaveform(const std::shared_ptr<Waveform>& next);

    /// Goes on from the current position; when already playing, starts again.
    void Play();
    void Pause();
    /// Goes on only when paused.
    void Resume();
    /// Stops and goes to position 0, as reaching the end does.
    void Stop();

    bool IsPlaying() const;

    /// Samples from the start of the waveform, whichever way it plays.
    int Position() const;
    void SetPosition(int sample);

    /// A negative pitch plays backwards, and 0 stands still.
    void Configure(float gain, float pitch, float pan, bool loop);

    /// Gives the channel back once the end has been reached.
    void ReleaseIfEnded();

private:
    enum class State { Stopped, Playing, Paused };

    bool HasEnded() const { return channel && channel->HasEnded(); }
    int LastSample() const;
    void Start();
    void Halt();

    std::shared_ptr<Waveform> waveform;
    std::optional<SoundChannel> channel;
    ChannelSettings settings;
    State state = State::Stopped;
    int direction = 1;  ///< The sign of the pitch.
    int position = 0;   ///< Only while there is no channel.
};

}  // namespace Tavo
