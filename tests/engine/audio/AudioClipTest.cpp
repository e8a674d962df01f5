/*
 * Checks what AudioClip::Decode makes of WAV bytes generated in memory. Good input in several
 * rates, widths and channel counts must come out as 44100 Hz interleaved stereo with its length
 * and sample values kept. Input that cannot be decoded must give an error result that names the
 * clip.
 */
#include "engine/audio/AudioClip.h"
#include "engine/testing/WavBytes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using engine::testing::MakeWav;
using engine::testing::WavFormat;

namespace {

// One source format with its expected play time, which is frames divided by the source rate: 12000
// frames at 8000 Hz last 1.5 s.
struct LengthCase {
    const char* what;
    WavFormat format;
    int frames;
    double seconds;
};

class ClipLength : public ::testing::TestWithParam<LengthCase> {};

TEST_P(ClipLength, ComesFromTheBytes) {
    const LengthCase& c = GetParam();
    auto clip = AudioClip::Decode(MakeWav(c.format, c.frames), "clip");
    ASSERT_TRUE(clip.ok()) << clip.error();
    EXPECT_NEAR(clip.value()->length(), c.seconds, 0.002);
    // samples() counts frames per channel after conversion to 44100 Hz. Eleven frames at 11025 Hz
    // become about 44, against 0.001 × 44100 = 44.1, so one frame of slack covers the rounding.
    EXPECT_NEAR(clip.value()->samples(), c.seconds * 44100, 1.0);
    EXPECT_EQ(clip.value()->frequency(), 44100);
}

// The what text becomes part of the test's name, so it must be unique in the list and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Formats, ClipLength,
    ::testing::Values(LengthCase{"stereo16_44k", {44100, 2, 16}, 22050, 0.5},
                      LengthCase{"mono8_22k", {22050, 1, 8}, 11025, 0.5},
                      LengthCase{"mono16_8k", {8000, 1, 16}, 12000, 1.5},
                      LengthCase{"stereo24_48k", {48000, 2, 24}, 24000, 0.5},
                      LengthCase{"stereo32_16k", {16000, 2, 32}, 3200, 0.2},
                      LengthCase{"monoFloat_44k", {44100, 1, 32, true}, 4410, 0.1},
                      LengthCase{"oddFrames8_11k", {11025, 1, 8}, 11, 0.001}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(AudioClip, SamplesKeepTheirValuesAndMonoFillsBothChannels) {
    auto stereo = AudioClip::Decode(
        MakeWav({44100, 2, 16}, 3, [](int i, int c) { return (c == 0 ? 1.0f : -1.0f) * (i + 1) / 4.0f; }), "s");
    ASSERT_TRUE(stereo.ok()) << stereo.error();
    // Left and right alternate. The generator gives 1/4, 2/4 and 3/4 of full scale, negated on the
    // right; with 32767 as full scale the last is 24575.25, hence 24575.
    EXPECT_EQ(*stereo.value()->data(), (AudioClip::Samples{8192, -8192, 16384, -16384, 24575, -24575}));

    auto mono = AudioClip::Decode(MakeWav({44100, 1, 16}, 2, [](int i, int) { return i ? -0.5f : 0.5f; }), "m");
    ASSERT_TRUE(mono.ok()) << mono.error();
    // Channel conversion goes through floats and may lose the last bit.
    const AudioClip::Samples expected{16384, 16384, -16384, -16384};
    const AudioClip::Samples& got = *mono.value()->data();
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], expected[i], 1) << "sample " << i;
}

TEST(AudioClip, KeepsItsName) {
    auto clip = AudioClip::Decode(MakeWav({}, 100), "000se");
    ASSERT_TRUE(clip.ok()) << clip.error();
    EXPECT_EQ(clip.value()->name(), "000se");
}

std::vector<uint8_t> Bytes(std::string s) { return {s.begin(), s.end()}; }

// Overwrites the channel count, a little-endian 16-bit field at bytes 22 and 23 of a plain WAV
// header, and leaves the rest of a valid file as it was.
std::vector<uint8_t> WithFmtChannels(int channels) {
    auto wav = MakeWav({44100, 1, 16}, 100);
    wav[22] = static_cast<uint8_t>(channels);
    wav[23] = 0;
    return wav;
}

struct JunkCase {
    const char* what;
    std::vector<uint8_t> bytes;
};

class JunkBytes : public ::testing::TestWithParam<JunkCase> {};

TEST_P(JunkBytes, AreAnErrorNamingTheClip) {
    auto clip = AudioClip::Decode(GetParam().bytes, "broken_clip");
    ASSERT_FALSE(clip.ok());
    EXPECT_NE(clip.error().find("broken_clip"), std::string::npos) << clip.error();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JunkBytes,
    ::testing::Values(JunkCase{"empty", {}}, JunkCase{"text", Bytes("this is not a sound at all, only words")},
                      JunkCase{"headerOnly", Bytes("RIFF\x24\x00\x00\x00WAVE")},
                      JunkCase{"truncatedFmt", [] {
                                   auto w = MakeWav({}, 10);
                                   // The fmt chunk of a plain WAV header covers bytes 12 to 35, so
                                   // cutting at 30 ends the data in the middle of it.
                                   w.resize(30);
                                   return w;
                               }()},
                      JunkCase{"zeroChannels", WithFmtChannels(0)},
                      JunkCase{"noFrames", MakeWav({}, 0)},
                      JunkCase{"oggMagic", Bytes("OggS\x00\x02junkjunkjunkjunkjunkjunkjunkjunk")},
                      JunkCase{"id3Magic", Bytes("ID3\x03\x00\x00\x00\x00\x00\x10garbage-after-the-tag")}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
