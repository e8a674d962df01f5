// The playing back end on SDL's silent "dummy" driver: real mixer channels, real mixing.
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/GameAudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/testing/WavBytes.h"

#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <set>
#include <thread>

using namespace engine;

namespace {

// Selects real output on the dummy driver for as long as it lives and puts the default
// configuration back afterwards, so later tests are not left on the device back end.
struct OutputDevice {
    OutputDevice() { AudioSystem::Configure({AudioOutput::Device, "dummy", 32}); }
    ~OutputDevice() { AudioSystem::Configure({}); }
};

// Loudest left-channel sample of the last mixed buffer, written on the audio thread.
std::atomic<int> g_peak{-1};

// Runs on SDL's audio thread after mixing. len is in bytes, so len / 2 is the number of 16-bit
// samples, and steps of two stay on the left channel. Widening to int before abs keeps -32768 from
// overflowing.
void SDLCALL CapturePeak(void*, Uint8* stream, int len) {
    auto* s = reinterpret_cast<const int16_t*>(stream);
    int peak = 0;
    for (int i = 0; i + 1 < len / 2; i += 2) peak = std::max(peak, std::abs(static_cast<int>(s[i])));
    g_peak.store(peak);
}

class AudioDeviceTest : public ::testing::Test {
protected:
    // The hook is global to SDL_mixer, so it is taken out here, before the fixture's members go.
    void TearDown() override { Mix_SetPostMix(nullptr, nullptr); }

    AudioSource* Looping(std::shared_ptr<AudioClip> c, const char* name = "holder") {
        AudioSource* s = GameObject::Create(name)->AddComponent<AudioSource>();
        s->SetClip(std::move(c));
        s->SetLoop(true);
        s->Play();
        return s;
    }

    // Waits in real time for the mixer thread to produce a peak near `expected`.
    bool PeakBecomes(int expected, int tolerance) {
        // Forgets the peak of earlier buffers; -1 means that nothing has been mixed since, which
        // the p >= 0 test below keeps apart from true silence.
        g_peak.store(-1);
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < until) {
            int p = g_peak.load();
            if (p >= 0 && std::abs(p - expected) <= tolerance) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ADD_FAILURE() << "peak stayed at " << g_peak.load() << ", wanted " << expected;
        return false;
    }

    // Members are built in this order and destroyed in reverse: the configuration must be set
    // before the harness starts and be restored only after the harness has gone.
    OutputDevice device;
    engine::testing::Harness h;
    std::shared_ptr<AudioClip> clip = engine::testing::MakeClip("loop", 0.5);
    std::shared_ptr<AudioClip> tone =
        engine::testing::MakeClip("tone", 0.5, {}, [](int, int) { return 0.5f; });  // 16384 throughout
};

TEST_F(AudioDeviceTest, EveryPlayingVoiceHasItsOwnChannelAndChannelsGrow) {
    ASSERT_EQ(AudioSystem::Get().backend(), AudioBackend::Device);
    EXPECT_EQ(AudioSystem::Get().channelCount(), 32);
    std::vector<AudioSource*> sources;
    std::set<int> channels;
    // Forty looping voices exceed the 32 configured channels, so the count has to grow while
    // earlier voices keep sounding on the channels they already hold.
    for (int i = 0; i < 40; ++i) {
        sources.push_back(Looping(clip));
        ASSERT_EQ(sources.back()->channels().size(), 1u);
        channels.insert(sources.back()->channels()[0]);
    }
    EXPECT_EQ(channels.size(), 40u);
    EXPECT_EQ(AudioSystem::Get().channelCount(), 64);
    EXPECT_EQ(AudioSystem::Get().channelsInUse(), 40);
    for (int ch : channels) EXPECT_TRUE(AudioSystem::Get().output()->ChannelSounding(ch)) << ch;
}

TEST_F(AudioDeviceTest, DestroyingASourceHaltsItsChannelAndFreesIt) {
    AudioSource* keep = Looping(clip, "keep");
    AudioSource* doomed = Looping(clip, "doomed");
    // The one-shot takes a second channel beside the loop, so destroying the source has to free
    // both.
    doomed->PlayOneShot(clip);
    auto doomedChannels = doomed->channels();
    ASSERT_EQ(doomedChannels.size(), 2u);
    int kept = keep->channels().at(0);
    Destroy(doomed->gameObject());
    // The destruction takes effect within this frame; the channel numbers were copied beforehand
    // because the source is gone afterwards.
    h.Step();
    AudioDevice* out = AudioSystem::Get().output();
    for (int ch : doomedChannels) EXPECT_FALSE(out->ChannelSounding(ch)) << ch;
    EXPECT_TRUE(out->ChannelSounding(kept));
    EXPECT_EQ(AudioSystem::Get().channelsInUse(), 1);
}

TEST_F(AudioDeviceTest, ChannelsFollowPauseAndTheEndOfTheClip) {
    AudioSource* s = GameObject::Create("once")->AddComponent<AudioSource>();
    s->SetClip(clip);
    s->Play();
    int ch = s->channels().at(0);
    AudioDevice* out = AudioSystem::Get().output();
    s->Pause();
    EXPECT_FALSE(out->ChannelSounding(ch));
    s->UnPause();
    EXPECT_TRUE(out->ChannelSounding(ch));
    // The clip lasts 0.5 s, which is 20 frames of 1/40 s, so 21 frames carry it just past its end.
    h.StepFrames(21);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FALSE(out->ChannelSounding(ch));
    EXPECT_EQ(AudioSystem::Get().channelsInUse(), 0);
}

TEST_F(AudioDeviceTest, TheMixCarriesTheClipAtItsEffectiveVolume) {
    ASSERT_EQ(AudioSystem::Get().backend(), AudioBackend::Device);
    Mix_SetPostMix(&CapturePeak, nullptr);
    auto mixer = CreateGameAudioMixer();
    AudioSource* s = Looping(tone);
    s->SetOutputAudioMixerGroup(mixer->FindMatchingGroups(kGroupBgm).at(0));
    // The tone is constant at half of full scale, so with source and group at full volume the peak
    // is the sample value itself; the tolerance of 2 allows for rounding in the mix.
    EXPECT_TRUE(PeakBecomes(16384, 2));

    s->SetVolume(0.5f);
    h.Step();  // levels reach the device once per frame
    EXPECT_TRUE(PeakBecomes(8192, 2));

    // A zero-length transition changes the group at once, but the channel hears of it only through
    // the following step.
    mixer->FindSnapshot(kSnapshotBgmDown)->TransitionTo(0);
    h.Step();
    EXPECT_TRUE(PeakBecomes(2458, 2));  // 16384 × 0.5 × 0.3

    Destroy(s->gameObject());
    h.Step();
    EXPECT_TRUE(PeakBecomes(0, 0));
}

TEST(AudioWithoutDevice, FallsBackToSilentWithTheSameTiming) {
    // Declared before the harness, so it is destroyed after it and the default configuration
    // returns only once the harness is gone.
    struct Restore {
        ~Restore() { AudioSystem::Configure({}); }
    } restore;
    AudioSystem::Configure({AudioOutput::Device, "no-such-driver", 32});
    engine::testing::Harness h;
    AudioSource* s = GameObject::Create("holder")->AddComponent<AudioSource>();
    s->SetClip(engine::testing::MakeClip("clip", 0.5));
    s->Play();
    EXPECT_EQ(AudioSystem::Get().backend(), AudioBackend::Silent);
    EXPECT_TRUE(s->channels().empty());
    // The silent back end must keep the same clock: 19 frames are 0.475 s and the 0.5 s clip still
    // plays; two more make 0.525 s and it has ended.
    h.StepFrames(19);
    EXPECT_TRUE(s->isPlaying());
    h.StepFrames(2);
    EXPECT_FALSE(s->isPlaying());
}

}  // namespace
