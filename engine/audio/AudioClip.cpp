/*
 * Turns encoded sound into clips of 16-bit samples in the device layout. Decode picks the path:
 * bytes with a WAV header go to DecodeWav, which uses SDL alone, and others go to a device
 * borrowed from AudioSystem for that one call. Both paths end in FromSamples, which puts the
 * samples in a shared const vector that clip and voices can hold together without copying.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/VoiceRenderer.h"

#include <SDL2/SDL.h>

#include <cstring>
#include <vector>

namespace engine {
namespace {

using Result = AssetResult<std::shared_ptr<AudioClip>>;

bool IsWav(std::span<const uint8_t> b) {
    // The length test comes first and keeps both compares inside the span. Bytes 4 to 7 hold the
    // RIFF size and are not looked at.
    return b.size() >= 12 && std::memcmp(b.data(), "RIFF", 4) == 0 && std::memcmp(b.data() + 8, "WAVE", 4) == 0;
}

// SDL's own WAV reader and converter need no device, so WAV clips decode anywhere.
AssetResult<AudioClip::Samples> DecodeWav(std::span<const uint8_t> bytes) {
    using R = AssetResult<AudioClip::Samples>;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return R::Fail(SDL_GetError());
    SDL_AudioSpec source{};
    Uint8* buf = nullptr;
    Uint32 len = 0;
    // The argument 1 makes SDL close rw, on failure as well, so no path here closes it again.
    if (!SDL_LoadWAV_RW(rw, 1, &source, &buf, &len)) return R::Fail(SDL_GetError());

    // The one-shot converter, not SDL_AudioStream: a stream's flush drops the resampler's tail.
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, source.format, source.channels, source.freq, AUDIO_S16SYS, kAudioChannels,
                          kAudioRate) < 0) {
        SDL_FreeWAV(buf);
        return R::Fail(SDL_GetError());
    }
    constexpr size_t kFrameBytes = kAudioChannels * sizeof(int16_t);
    const size_t srcFrameBytes = static_cast<size_t>(SDL_AUDIO_BITSIZE(source.format) / 8) * source.channels;
    // Cuts a trailing partial frame. In 16-bit stereo a frame has 4 bytes, so 4099 bytes leave
    // 4096.
    const size_t usable = srcFrameBytes ? len / srcFrameBytes * srcFrameBytes : 0;
    if (usable == 0) {
        SDL_FreeWAV(buf);
        return R::Fail("holds no sound");
    }
    // The conversion runs in place and its data may grow on the way, so the buffer needs len_mult
    // times the input size.
    std::vector<uint8_t> work(usable * static_cast<size_t>(cvt.len_mult) + kFrameBytes);
    std::memcpy(work.data(), buf, usable);
    SDL_FreeWAV(buf);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(usable);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return R::Fail(SDL_GetError());
    // len_cvt is filled in by SDL_ConvertAudio, so it counts only when a conversion ran.
    const size_t outBytes = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : usable;
    AudioClip::Samples samples(outBytes / kFrameBytes * kAudioChannels);
    std::memcpy(samples.data(), work.data(), samples.size() * sizeof(int16_t));
    return samples;
}

}  // namespace

// frames_ reads the member data_, as the parameter has been moved from; this relies on data_ being
// declared before frames_.
AudioClip::AudioClip(std::string name, std::shared_ptr<const Samples> data)
    : name_(std::move(name)), data_(std::move(data)), frames_(static_cast<int64_t>(data_->size() / kAudioChannels)) {}

Result AudioClip::Decode(std::span<const uint8_t> bytes, std::string name) {
    if (bytes.empty()) return Result::Fail("audio clip '" + name + "': no bytes");
    AssetResult<Samples> decoded = AssetResult<Samples>::Fail("no decoder");
    if (IsWav(bytes)) {
        decoded = DecodeWav(bytes);
    } else if (AudioDevice* device = AudioSystem::DecoderDevice()) {
        decoded = device->Decode(bytes);
        // The decoded samples are a copy of their own, so the device may go before they are used.
        AudioSystem::ReleaseDecoderDevice(device);
    } else {
        decoded = AssetResult<Samples>::Fail("no audio decoder available for this format");
    }
    if (!decoded) return Result::Fail("audio clip '" + name + "': " + decoded.error());
    if (decoded.value().empty()) return Result::Fail("audio clip '" + name + "': holds no sound");
    return FromSamples(std::move(name), std::move(decoded).value());
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, Samples interleavedStereo) {
    // Keeps whole frames only: with two channels, 7 samples become 6.
    interleavedStereo.resize(interleavedStereo.size() / kAudioChannels * kAudioChannels);
    auto data = std::make_shared<const Samples>(std::move(interleavedStereo));
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), std::move(data)));
}

int AudioClip::frequency() const { return kAudioRate; }
int AudioClip::channels() const { return kAudioChannels; }
double AudioClip::lengthAsDouble() const { return static_cast<double>(frames_) / kAudioRate; }
float AudioClip::length() const { return static_cast<float>(lengthAsDouble()); }

}  // namespace engine
