/*
 * Checks RenderVoice, which fills a stereo buffer from a VoiceCursor and moves the cursor on. The
 * clips are short ramps whose values show which frame was read, so order, wrapping and
 * interpolation can be seen directly in the output. Rendering twice with the same cursor shows
 * what carries over from one buffer to the next.
 */
#include "engine/audio/VoiceRenderer.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

// Left channel 100, 200, 300…; right channel the negatives.
std::vector<int16_t> Ramp(int frames) {
    std::vector<int16_t> s;
    for (int i = 0; i < frames; ++i) {
        s.push_back(static_cast<int16_t>(100 * (i + 1)));
        s.push_back(static_cast<int16_t>(-100 * (i + 1)));
    }
    return s;
}

std::vector<int> Left(const std::vector<int16_t>& out) {
    std::vector<int> l;
    for (size_t i = 0; i < out.size(); i += 2) l.push_back(out[i]);
    return l;
}

std::vector<int16_t> Render(VoiceCursor& v, float gain, int frames) {
    std::vector<int16_t> out(static_cast<size_t>(frames) * 2, 12345);  // stale data must be overwritten
    RenderVoice(v, gain, out.data(), frames);
    return out;
}

// The cursor points into the vector without owning it, so the clip must outlive it; frames is half
// the size because left and right alternate.
VoiceCursor Cursor(const std::vector<int16_t>& clip) {
    VoiceCursor v;
    v.samples = clip.data();
    v.frames = static_cast<int64_t>(clip.size() / 2);
    return v;
}

TEST(VoiceRenderer, ForwardCopiesFramesScaledByGainThenEndsInSilence) {
    auto clip = Ramp(4);
    VoiceCursor v = Cursor(clip);
    auto out = Render(v, 0.5f, 6);
    EXPECT_EQ(out, (std::vector<int16_t>{50, -50, 100, -100, 150, -150, 200, -200, 0, 0, 0, 0}));
    EXPECT_TRUE(v.ended);
    // An ended voice goes on giving silence in later buffers.
    EXPECT_EQ(Left(Render(v, 1.0f, 2)), (std::vector<int>{0, 0}));
}

TEST(VoiceRenderer, NegativeStepFromTheLastFramePlaysTheClipBackwards) {
    auto clip = Ramp(5);
    VoiceCursor v = Cursor(clip);
    v.position = 4;
    v.step = -1;
    EXPECT_EQ(Left(Render(v, 1.0f, 7)), (std::vector<int>{500, 400, 300, 200, 100, 0, 0}));
    EXPECT_TRUE(v.ended);
}

TEST(VoiceRenderer, LoopWrapsAroundInBothDirections) {
    auto clip = Ramp(3);
    VoiceCursor fwd = Cursor(clip);
    fwd.loop = true;
    fwd.position = 1;
    EXPECT_EQ(Left(Render(fwd, 1.0f, 7)), (std::vector<int>{200, 300, 100, 200, 300, 100, 200}));
    EXPECT_FALSE(fwd.ended);

    // Starts at frame 0, so the first step back leaves the clip and must come in again at its last
    // frame, 300.
    VoiceCursor back = Cursor(clip);
    back.loop = true;
    back.step = -1;
    EXPECT_EQ(Left(Render(back, 1.0f, 5)), (std::vector<int>{100, 300, 200, 100, 300}));
}

TEST(VoiceRenderer, DelayIsSilenceAcrossBuffersBeforeTheFirstFrame) {
    auto clip = Ramp(3);
    VoiceCursor v = Cursor(clip);
    // The first buffer uses up 3 of the 5 delay frames and the second the other 2, so the clip
    // begins in the middle of that buffer.
    v.delayFrames = 5;
    EXPECT_EQ(Left(Render(v, 1.0f, 3)), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(Left(Render(v, 1.0f, 4)), (std::vector<int>{0, 0, 100, 200}));
}

TEST(VoiceRenderer, PausedIsSilenceThatHoldsThePosition) {
    auto clip = Ramp(3);
    VoiceCursor v = Cursor(clip);
    // Plays one frame, 100, so that after the pause the output must go on with 200.
    Render(v, 1.0f, 1);
    v.paused = true;
    EXPECT_EQ(Left(Render(v, 1.0f, 4)), (std::vector<int>{0, 0, 0, 0}));
    v.paused = false;
    EXPECT_EQ(Left(Render(v, 1.0f, 2)), (std::vector<int>{200, 300}));
}

TEST(VoiceRenderer, HalfStepInterpolatesBetweenFrames) {
    auto clip = Ramp(3);
    VoiceCursor v = Cursor(clip);
    // Position 0.5 lies midway between 100 and 200 and gives 150. Position 2.5 is past the last
    // full pair and holds 300, and position 3 is the end.
    v.step = 0.5;
    // The last frame has nothing after it to lean towards.
    EXPECT_EQ(Left(Render(v, 1.0f, 7)), (std::vector<int>{100, 150, 200, 250, 300, 300, 0}));
}

TEST(VoiceRenderer, LoudGainClipsInsteadOfWrapping) {
    std::vector<int16_t> clip{30000, -30000};
    VoiceCursor v = Cursor(clip);
    v.loop = true;
    auto out = Render(v, 2.0f, 1);
    // Doubling gives 60000 and -60000, outside the 16-bit range, so each side stops at its own
    // limit.
    EXPECT_EQ(out, (std::vector<int16_t>{32767, -32768}));
}

TEST(VoiceRenderer, ClipWithoutFramesIsEndedAtOnce) {
    VoiceCursor v;
    // Looping has no frame to wrap to in an empty clip, so the voice must end although loop is
    // set.
    v.loop = true;
    EXPECT_EQ(Left(Render(v, 1.0f, 2)), (std::vector<int>{0, 0}));
    EXPECT_TRUE(v.ended);
}

}  // namespace
