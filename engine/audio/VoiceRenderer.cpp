/*
 * Renders one voice into 16-bit frames, resampling its clip by linear interpolation. The cursor
 * carries delay, position and the ended flag from call to call, so consecutive buffers join up.
 * Each call fills all count frames, writing silence where nothing plays.
 */
#include "engine/audio/VoiceRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace engine {
namespace {

int16_t Scaled(float sample, float gain) {
    float v = sample * gain;
    return static_cast<int16_t>(std::clamp(v, -32768.0f, 32767.0f));
}

}  // namespace

void RenderVoice(VoiceCursor& voice, float gain, int16_t* out, int count) {
    // Delay and position stay untouched, so resuming continues at the same frame.
    if (voice.paused) {
        std::memset(out, 0, sizeof(int16_t) * kAudioChannels * static_cast<size_t>(count));
        return;
    }
    int done = 0;
    if (voice.delayFrames > 0) {
        // With 100 delay frames and a count of 512, playback fills the remaining 412.
        int silent = static_cast<int>(std::min<int64_t>(voice.delayFrames, count));
        std::memset(out, 0, sizeof(int16_t) * kAudioChannels * silent);
        voice.delayFrames -= silent;
        done = silent;
    }
    const int64_t n = voice.frames;
    const int16_t* s = voice.samples;
    if (!s || n <= 0) voice.ended = true;

    for (; done < count; ++done) {
        int16_t* frame = out + static_cast<std::ptrdiff_t>(done) * kAudioChannels;
        if (voice.ended) {
            frame[0] = frame[1] = 0;
            continue;
        }
        double pos = voice.position;
        if (voice.loop) {
            if (pos < 0 || pos >= static_cast<double>(n)) {
                pos = std::fmod(pos, static_cast<double>(n));
                if (pos < 0) pos += static_cast<double>(n);
            }
        } else if (pos < 0 || pos >= static_cast<double>(n)) {
            voice.ended = true;
            frame[0] = frame[1] = 0;
            continue;
        }
        auto i0 = static_cast<int64_t>(pos);
        double frac = pos - static_cast<double>(i0);
        int64_t i1 = i0 + 1;
        // The last frame blends into the first when looping, otherwise with itself.
        if (i1 >= n) i1 = voice.loop ? 0 : i0;
        for (int c = 0; c < kAudioChannels; ++c) {
            float a = s[i0 * kAudioChannels + c];
            float b = s[i1 * kAudioChannels + c];
            // Position 2.25 between samples 100 and 200 gives 125 before gain.
            frame[c] = Scaled(a + static_cast<float>(frac) * (b - a), gain);
        }
        voice.position = pos + voice.step;
    }
}

}  // namespace engine
