/*
 * Encodes tiny clips into the harness data folder, plays them through a video player and checks
 * state, callbacks and pictures while the harness steps game time. Each test sets the url,
 * attaches a texture, image or audio source where it needs one, then calls Prepare, Play or Stop
 * and reads the result back. The fixture's counters and warning list are filled by lambdas that
 * capture the fixture, so they record what happened between two steps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "engine/testing/Harness.h"
#include "engine/testing/VideoFile.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/video/VideoPlayer.h"

namespace {

const engine::Color kRed{1, 0, 0, 1};
const engine::Color kBlue{0, 0, 1, 1};

// A 2 s clip at 10 pictures per second: 1 s red, then 1 s blue.
engine::testing::VideoContent TwoColours(double audioSeconds = 0) {
    engine::testing::VideoContent content;
    // At 10 pictures per second, time 0.5 s falls on picture 5, which is red, and 1.5 s on picture
    // 15, which is blue. The tests sample there, well away from the change at 1 s.
    content.frames.assign(10, kRed);
    content.frames.insert(content.frames.end(), 10, kBlue);
    content.audioSeconds = audioSeconds;
    return content;
}

// Samples the centre pixel only. The tolerance of 0.1 leaves room for the small colour shifts of
// lossy video coding, and alpha is not compared.
void ExpectColour(const engine::Texture2D& t, engine::Color want, const char* when) {
    const engine::Color got = t.GetPixel(t.width() / 2, t.height() / 2);
    EXPECT_NEAR(got.r, want.r, 0.1) << when;
    EXPECT_NEAR(got.g, want.g, 0.1) << when;
    EXPECT_NEAR(got.b, want.b, 0.1) << when;
}

// The counters and warnings are declared before the harness, so they are destroyed after it and a
// late callback still has somewhere to write. The player belongs to its game object; the pointer
// here does not own it.
class VideoPlayback : public ::testing::Test {
protected:
    int ended = 0;
    int prepared = 0;
    std::vector<std::string> warnings;
    engine::testing::Harness h;
    engine::VideoPlayer* player = nullptr;

    void SetUp() override {
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            if (level >= engine::LogLevel::Warning) warnings.emplace_back(line);
        });
        player = engine::GameObject::Create("Video")->AddComponent<engine::VideoPlayer>();
        player->prepareCompleted = [this] { ++prepared; };
        player->loopPointReached = [this] { ++ended; };
    }
    // The sink captures this fixture, so it must be replaced before the fixture is destroyed.
    void TearDown() override { engine::Log::SetSink({}); }
    std::string Write(const char* name, const engine::testing::VideoContent& content) {
        const auto path = h.dataFolder() / name;
        // EXPECT is used because ASSERT needs a function returning void.
        EXPECT_TRUE(engine::testing::WriteVideo(path, content));
        return path.string();
    }
};

TEST_F(VideoPlayback, PlaysPicturesIntoTheTextureOnTheGameClockAndEndsOnce) {
    player->url = Write("intro_kr.mp4", TwoColours());
    // Smaller than the 64x48 clip, so the picture has to be fitted to the texture.
    engine::Texture2D texture(32, 24);
    player->SetTargetTexture(&texture);

    player->Prepare();
    ASSERT_TRUE(player->isPrepared());
    EXPECT_EQ(prepared, 1);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_NEAR(player->length(), 2.0, 0.05);
    ExpectColour(texture, kRed, "the first picture is shown once prepared");

    player->Play();
    EXPECT_TRUE(player->isPlaying());
    h.StepSeconds(0.5);
    EXPECT_NEAR(player->time(), 0.5, 1e-3);
    ExpectColour(texture, kRed, "at 0.5 s");
    h.StepSeconds(1.0);
    ExpectColour(texture, kBlue, "at 1.5 s");
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(ended, 0);

    // 0.5 + 1.0 + 0.6 = 2.1 s runs past the 2 s clip. The time stops at the length, and the player
    // stays prepared.
    h.StepSeconds(0.6);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_TRUE(player->isPrepared());
    EXPECT_EQ(ended, 1);
    EXPECT_DOUBLE_EQ(player->time(), player->length());
    h.StepSeconds(1);
    EXPECT_EQ(ended, 1);
    // The streamed text is evaluated only on failure, when the list has a first element.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST_F(VideoPlayback, FollowsTheScaledGameClock) {
    player->url = Write("clock.mp4", TwoColours());
    player->Play();  // prepares on the way
    ASSERT_TRUE(player->isPlaying());
    engine::Time::SetTimeScale(0.5f);
    // Two seconds at half scale advance the clip by 1 s, so it is still playing.
    h.StepSeconds(2);
    engine::Time::SetTimeScale(1);
    EXPECT_NEAR(player->time(), 1.0, 0.03);
    EXPECT_TRUE(player->isPlaying());
    // Unlike reaching the end, Stop rewinds to 0, drops the preparation and does not report an
    // end.
    player->Stop();
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FALSE(player->isPrepared());
    EXPECT_EQ(player->time(), 0);
    EXPECT_EQ(ended, 0);
}

TEST_F(VideoPlayback, RawImageGetsATextureOfTheVideosSize) {
    player->url = Write("image.mp4", TwoColours());
    auto* image = engine::RectTransform::Create("Screen")->gameObject()->AddComponent<engine::RawImage>();
    player->SetTargetImage(image);
    player->Prepare();
    ASSERT_NE(image->texture(), nullptr);
    EXPECT_EQ(image->texture()->width(), 64);
    EXPECT_EQ(image->texture()->height(), 48);
    player->Play();
    h.StepSeconds(1.5);
    ExpectColour(*image->texture(), kBlue, "at 1.5 s");
}

TEST_F(VideoPlayback, MissingOrUnreadableFileEndsAtOnceAsIfItHadPlayed) {
    const auto garbage = h.dataFolder() / "broken.mp4";
    std::ofstream(garbage) << "this is not a video";
    for (const std::string& url : {(h.dataFolder() / "absent.mp4").string(), garbage.string()}) {
        ended = 0;
        prepared = 0;
        warnings.clear();
        // Drops the prepared state left by the previous url, so that Prepare opens the new one.
        player->Stop();
        player->url = url;
        // A file that cannot be opened reports the end from within Prepare, without
        // prepareCompleted, so code waiting for the end still moves on.
        player->Prepare();
        EXPECT_TRUE(player->isPrepared()) << url;
        EXPECT_FALSE(player->isPlaying()) << url;
        EXPECT_EQ(ended, 1) << url;
        EXPECT_EQ(prepared, 0) << url;
        // Playing after the failure must neither report a second end nor log a second warning.
        player->Play();
        h.StepFrames(3);
        EXPECT_FALSE(player->isPlaying()) << url;
        EXPECT_EQ(ended, 1) << url;
        ASSERT_EQ(warnings.size(), 1u) << url;
        EXPECT_NE(warnings[0].find(url), std::string::npos) << warnings[0];
    }
}

TEST_F(VideoPlayback, SoundTrackPlaysThroughTheGivenSource) {
    player->url = Write("sound.mp4", TwoColours(2.0));
    auto* source = engine::GameObject::Create("Music")->AddComponent<engine::AudioSource>();
    player->SetAudioTarget(source);
    player->Prepare();
    auto clip = player->audioClip();
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->length(), 2.0, 0.1);
    // the tone survives decoding: a half-scale sine has an RMS near 0.35 of full scale
    double sum = 0;
    const auto& samples = *clip->data();
    // Summed as double because one square can reach about 1.07e9, and a few of those overflow an
    // int.
    for (int16_t s : samples) sum += static_cast<double>(s) * s;
    const double rms = std::sqrt(sum / static_cast<double>(samples.size())) / 32768.0;
    // A sine of amplitude 0.5 has an RMS of 0.5 / sqrt(2), about 0.354.
    EXPECT_NEAR(rms, 0.35, 0.05);

    // Prepare decodes the sound but leaves the source silent; Play hands it the clip and starts
    // it.
    EXPECT_FALSE(source->isPlaying());
    player->Play();
    EXPECT_EQ(source->clip(), clip);
    EXPECT_TRUE(source->isPlaying());
    h.StepSeconds(0.5);
    EXPECT_NEAR(source->time(), 0.5, 0.05);
    player->Stop();
    EXPECT_FALSE(source->isPlaying());
}

}  // namespace
