/*
 * Turns play, pause, resume and stop requests into the life of one sound channel. Position lives
 * in the channel while there is one and in the field otherwise, so code that changes position or
 * direction calls Halt, makes its change and calls Start. Backward playing uses a reversed buffer,
 * so offsets are mirrored on the way in and out.
 */
#include "engine/audio/playback.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/waveform.h"

namespace Tavo {
namespace {

/// The fastest that OpenAL plays.
constexpr float MaxRate = 255;

// NaN would pass through the clamp, so it becomes 0, which lies in each range used below.
float Limited(float value, float min, float max) { return std::isnan(value) ? 0 : std::clamp(value, min, max); }

}  // namespace

void Playback::SetWaveform(const std::shared_ptr<Waveform>& next) {
    if (next == waveform) return;
    // The channel plays from a buffer that the old waveform owns, so it goes first.
    Stop();
    waveform = next;
}

void Playback::Play() {
    // A sound that ran out still has the state Playing until this resets it to Stopped at position
    // 0.
    ReleaseIfEnded();
    if (!waveform || waveform->SampleCount() == 0) return;
    if (state == State::Playing) Stop();
    // Backwards from 0 nothing would be left to hear. A source paused at 0 is not moved.
    if (state == State::Stopped && direction < 0 && position == 0) position = LastSample();
    state = State::Playing;
    Start();
}

void Playback::Pause() {
    // Halt comes first: a sound that has already ended becomes Stopped there and so is not marked
    // as paused.
    Halt();
    if (state == State::Playing) state = State::Paused;
}

void Playback::Resume() {
    if (state == State::Paused) Play();
}

void Playback::Stop() {
    channel.reset();
    state = State::Stopped;
    position = 0;
}

bool Playback::IsPlaying() const { return state == State::Playing && !HasEnded(); }

int Playback::Position() const {
    if (!channel) return position;
    // The offset is read first: a sound card may reach the end between the two questions.
    const int played = channel->Position();
    if (channel->HasEnded()) return 0;
    // With 100 samples, 30 played backwards gives 99 - 30 = 69.
    return direction < 0 ? LastSample() - played : played;
}

void Playback::SetPosition(int sample) {
    Halt();
    position = std::clamp(sample, 0, LastSample());
    Start();
}

void Playback::Configure(float gain, float pitch, float pan, bool loop) {
    pitch = Limited(pitch, -MaxRate, MaxRate);
    const ChannelSettings next{Limited(gain, 0, HUGE_VALF), std::abs(pitch), Limited(pan, -1, 1), loop};
    const bool changed = std::exchange(settings, next) != next;

    if (const int nextDirection = (pitch > 0) - (pitch < 0); nextDirection != direction) {
        // Halt converts the offset with the old direction, so it must run before the new one is
        // set. Pitch 0 leaves no channel but keeps the state, and a later pitch goes on from
        // there.
        Halt();
        direction = nextDirection;
        Start();
    } else if (changed && channel) {
        channel->Apply(settings);
    }
}

void Playback::ReleaseIfEnded() {
    if (HasEnded()) Stop();
}

int Playback::LastSample() const { return waveform ? std::max(waveform->SampleCount() - 1, 0) : 0; }

void Playback::Start() {
    if (state != State::Playing || direction == 0) return;
    const bool reversed = direction < 0;
    channel.emplace(waveform->Buffer(reversed), reversed ? LastSample() - position : position, settings);
}

void Playback::Halt() {
    position = Position();
    ReleaseIfEnded();
    channel.reset();
}

}  // namespace Tavo
