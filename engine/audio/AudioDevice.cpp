/*
 * Opens SDL_mixer for the process, decodes sound through it and runs voices on its channels.
 * Acquire and Release count leases on one global device, and the last release closes it.
 * StartVoice takes a channel from free_, fills its Channel and attaches Render, which the audio
 * thread calls until StopVoice halts the channel and puts it back. Cursor changes and Render share
 * mutex_. Channels are started and halted without holding it, because the audio thread holds the
 * mixer's own lock while Render waits for mutex_, and the two could deadlock.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/core/Log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>

namespace engine {
namespace {

AudioDevice* g_device = nullptr;
int g_leases = 0;

constexpr int kChunkFrames = 1024;  // about 23 ms per mix
constexpr int kFrameBytes = kAudioChannels * static_cast<int>(sizeof(int16_t));
// Must live as long as the device, since Mix_QuickLoad_RAW wraps this memory instead of copying
// it. Zero is silence for signed samples; 1024 stereo frames of 4 bytes make 4096 bytes.
uint8_t g_silence[kChunkFrames * kFrameBytes] = {};

Mix_Chunk* Carrier(void* p) { return static_cast<Mix_Chunk*>(p); }

}  // namespace

AudioDevice* AudioDevice::Acquire(bool output, const std::string& driver, int channels) {
    if (!g_device) {
        auto* device = new AudioDevice();
        // A failed open leaves g_device null and counts no lease, so the next Acquire tries again.
        if (!device->Open(output, driver, channels)) {
            delete device;
            return nullptr;
        }
        g_device = device;
    }
    ++g_leases;
    return g_device;
}

void AudioDevice::Release(AudioDevice* device) {
    // The pointer is only compared, not followed, so a release that comes after the device is gone
    // does nothing.
    if (!device || device != g_device || g_leases <= 0) return;
    if (--g_leases == 0) {
        delete g_device;
        g_device = nullptr;
    }
}

AudioDevice::~AudioDevice() { Close(); }

bool AudioDevice::Open(bool output, const std::string& driver, int channels) {
    // Tries one driver; an empty name leaves the choice to SDL (and SDL_AUDIODRIVER).
    auto tryDriver = [this](const char* name) {
        // Override priority beats the SDL_AUDIODRIVER variable. The reset after the init keeps a
        // forced name from steering a later attempt.
        if (name) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, name, SDL_HINT_OVERRIDE);
        bool up = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (name) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        if (!up) {
            Log::Warning("audio: no driver '{}': {}", name ? name : "(default)", SDL_GetError());
            return false;
        }
        subsystemUp_ = true;
        Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
        // No format changes allowed: SDL converts, so every clip stays in the one layout.
        if (Mix_OpenAudioDevice(kAudioRate, AUDIO_S16SYS, kAudioChannels, kChunkFrames, nullptr, 0) != 0) {
            Log::Warning("audio: cannot open a device on '{}': {}", name ? name : "(default)", Mix_GetError());
            // Undoes the steps so far, so that the attempt with the silent driver starts afresh.
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            subsystemUp_ = false;
            return false;
        }
        mixerOpen_ = true;
        const char* current = SDL_GetCurrentAudioDriver();
        driverName_ = current ? current : "";
        return true;
    };

    // When the wanted driver fails, the silent one is tried and output_ stays false: StartVoice
    // then refuses, while Decode still works.
    if (output && tryDriver(driver.empty() ? nullptr : driver.c_str())) {
        output_ = true;
    } else if (!tryDriver("dummy")) {
        return false;
    }
    carrier_ = Mix_QuickLoad_RAW(g_silence, sizeof g_silence);
    if (!carrier_) {
        Log::Warning("audio: no carrier chunk: {}", Mix_GetError());
        output_ = false;
    }
    // After this, output_ being true means there is a carrier and at least one channel. StartVoice
    // relies on that, since doubling a count of 0 would never yield a channel.
    if (output_ && !Grow(std::max(channels, 1))) output_ = false;
    Log::Info("audio: {} on driver '{}'", output_ ? "playing" : "silent", driverName_);
    return true;
}

void AudioDevice::Close() {
    if (mixerOpen_) {
        // Order matters: playback stops before its chunk is freed, and the mixer closes before
        // channels_ is cleared, because Render works through raw pointers to those Channel
        // objects.
        Mix_HaltChannel(-1);
        if (carrier_) Mix_FreeChunk(Carrier(carrier_));
        Mix_CloseAudio();
        Mix_Quit();
    }
    if (subsystemUp_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    carrier_ = nullptr;
    mixerOpen_ = subsystemUp_ = false;
    channels_.clear();
    free_.clear();
}

bool AudioDevice::Grow(int count) {
    int old = channelCount();
    if (count <= old) return true;
    if (Mix_AllocateChannels(count) != count) {
        Log::Warning("audio: cannot grow to {} channels", count);
        return false;
    }
    channels_.reserve(static_cast<size_t>(count));
    free_.reserve(static_cast<size_t>(count));
    for (int ch = old; ch < count; ++ch) {
        // Each Channel has its own allocation, so the address given to the mixer as udata stays
        // valid when channels_ grows and moves its pointers.
        auto c = std::make_unique<Channel>();
        c->device = this;
        channels_.push_back(std::move(c));
    }
    // Growing from 4 to 8 pushes 7, 6, 5, 4, and StartVoice takes 4 from the back.
    for (int ch = count - 1; ch >= old; --ch) free_.push_back(ch);  // lowest channel handed out first
    return true;
}

AssetResult<AudioClip::Samples> AudioDevice::Decode(std::span<const uint8_t> bytes) {
    using Result = AssetResult<AudioClip::Samples>;
    if (bytes.empty()) return Result::Fail("no audio bytes");
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return Result::Fail(SDL_GetError());
    // Closed here: when its music decoders reject the bytes, the mixer would leak a source it owns.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 0);
    SDL_RWclose(rw);
    if (!chunk) return Result::Fail(Mix_GetError());
    // Rounds down to whole frames, then counts samples: with 4-byte stereo frames, 4098 bytes give
    // 1024 frames and 2048 samples.
    size_t count = chunk->alen / kFrameBytes * kAudioChannels;
    const auto* begin = reinterpret_cast<const int16_t*>(chunk->abuf);
    AudioClip::Samples samples(begin, begin + count);
    Mix_FreeChunk(chunk);
    return samples;
}

// Runs on the audio thread and holds mutex_ for the whole voice, so a seek or loop change falls
// between two mixes and not inside one.
void AudioDevice::Render(int /*channel*/, void* stream, int len, void* udata) {
    auto* c = static_cast<Channel*>(udata);
    std::lock_guard lock(c->device->mutex_);
    RenderVoice(c->cursor, c->gain.load(std::memory_order_relaxed), static_cast<int16_t*>(stream), len / kFrameBytes);
}

int AudioDevice::StartVoice(const VoiceCursor& cursor, std::shared_ptr<const AudioClip::Samples> keepAlive,
                            float gain) {
    if (!output_) return -1;
    // Doubles the channel count when all are taken; if the mixer refuses, the voice is not
    // started.
    if (free_.empty() && !Grow(channelCount() * 2)) return -1;
    int ch = free_.back();
    free_.pop_back();
    Channel& c = *channels_[static_cast<size_t>(ch)];
    {
        // The lock ends with this block, before the mixer is called. The cursor has to be complete
        // by then, as Render may run as soon as the effect is registered.
        std::lock_guard lock(mutex_);
        c.cursor = cursor;
        c.keepAlive = std::move(keepAlive);
    }
    c.gain.store(gain, std::memory_order_relaxed);
    // Set before the mixer calls, because StopVoice ignores a channel that is not busy and the
    // failure path below needs it to return the channel to free_.
    c.busy = true;
    // The carrier may be mixed once before the effect is in place; it is silence either way.
    if (Mix_PlayChannel(ch, Carrier(carrier_), -1) != ch || Mix_RegisterEffect(ch, &Render, nullptr, &c) == 0) {
        Log::Warning("audio: cannot start channel {}: {}", ch, Mix_GetError());
        StopVoice(ch);
        return -1;
    }
    return ch;
}

void AudioDevice::StopVoice(int channel) {
    // Also catches the -1 of a failed StartVoice, which Mix_HaltChannel would take to mean every
    // channel.
    if (channel < 0 || channel >= channelCount()) return;
    Channel& c = *channels_[static_cast<size_t>(channel)];
    // A second stop must end here; otherwise the channel would enter free_ twice and be given to
    // two voices.
    if (!c.busy) return;
    // Halting waits out a mix in progress and drops the channel's effect, so the render hook
    // will not look at this channel again.
    Mix_HaltChannel(channel);
    // Only after the halt, since Render may read these samples until then.
    c.keepAlive.reset();
    c.cursor = {};
    c.busy = false;
    free_.push_back(channel);
}

void AudioDevice::SetGain(int channel, float gain) {
    if (channel < 0 || channel >= channelCount()) return;
    // Needs no lock: gain is atomic, and Render loads it once per mix.
    channels_[static_cast<size_t>(channel)]->gain.store(gain, std::memory_order_relaxed);
}

void AudioDevice::Seek(int channel, double positionFrames) {
    if (channel < 0 || channel >= channelCount()) return;
    std::lock_guard lock(mutex_);
    VoiceCursor& v = channels_[static_cast<size_t>(channel)]->cursor;
    v.position = positionFrames;
    // Cleared along with the move, so a voice that had reached its end is not still marked as
    // ended at the new position.
    v.ended = false;
}

void AudioDevice::SetStep(int channel, double step) {
    if (channel < 0 || channel >= channelCount()) return;
    std::lock_guard lock(mutex_);
    channels_[static_cast<size_t>(channel)]->cursor.step = step;
}

void AudioDevice::SetLoop(int channel, bool loop) {
    if (channel < 0 || channel >= channelCount()) return;
    std::lock_guard lock(mutex_);
    channels_[static_cast<size_t>(channel)]->cursor.loop = loop;
}

// Not Mix_Pause: it flags a pause with SDL's tick count, which is 0 in the first millisecond.
void AudioDevice::Pause(int channel) {
    if (channel < 0 || channel >= channelCount()) return;
    std::lock_guard lock(mutex_);
    channels_[static_cast<size_t>(channel)]->cursor.paused = true;
}

void AudioDevice::Resume(int channel) {
    if (channel < 0 || channel >= channelCount()) return;
    std::lock_guard lock(mutex_);
    channels_[static_cast<size_t>(channel)]->cursor.paused = false;
}

bool AudioDevice::ChannelSounding(int channel) {
    if (channel < 0 || channel >= channelCount() || !mixerOpen_) return false;
    // The carrier loops without end, so the mixer reports the channel as playing until it is
    // halted, paused or not. The pause is known only to the cursor.
    if (Mix_Playing(channel) == 0) return false;
    std::lock_guard lock(mutex_);
    return !channels_[static_cast<size_t>(channel)]->cursor.paused;
}

}  // namespace engine
