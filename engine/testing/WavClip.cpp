// A decoded clip of a written WAV, for tests: a failed decode fails the test that asked for it.
#include "engine/testing/WavBytes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine::testing {

std::shared_ptr<AudioClip> MakeClip(std::string name, double seconds, const WavFormat& format,
                                    const WavSample& sample) {
    int frames = static_cast<int>(std::lround(seconds * format.rate));
    auto decoded = AudioClip::Decode(MakeWav(format, frames, sample), std::move(name));
    EXPECT_TRUE(decoded.ok()) << decoded.error();
    return decoded ? decoded.value() : nullptr;
}

}  // namespace engine::testing
