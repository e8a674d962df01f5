/*
 * Drives a decoder from the frame clock and keeps an optional audio source in step by starting,
 * pausing and stopping it together with the pictures. Prepare opens the file, makes the image
 * texture and the sound clip, and shows the first picture; Play calls it when needed. Update then
 * advances the time until Finish reports the end. Stop returns to the unprepared state, so targets
 * and the path take full effect at the next Prepare.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/VoiceRenderer.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoDecoder.h"

#include <vector>

namespace engine {

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetTargetTexture(Texture2D* t) {
    texture_ = t;
    image_.Reset();
}

// The two kinds of picture target exclude each other. Set the image before Prepare, which is where
// its texture is made.
void VideoPlayer::SetTargetImage(RawImage* image) {
    image_ = image;
    texture_ = nullptr;
}

// Set this before Prepare too: the sound is decoded there, and only when a source is present.
void VideoPlayer::SetAudioTarget(AudioSource* s) { audio_ = s; }

Texture2D* VideoPlayer::Target() const {
    if (texture_) return texture_;
    // The image counts as a target only while it still shows the player's own texture. Once other
    // code gives it another one, decoding for it stops.
    if (image_ && imageTexture_ && image_->texture() == imageTexture_) return imageTexture_.get();
    return nullptr;
}

void VideoPlayer::Prepare() {
    if (prepared_) return;
    if (!decoder_) decoder_ = std::make_unique<VideoDecoder>();
    std::string error;
    if (url.empty()) {
        Fail("no file given");
        return;
    }
    if (!decoder_->Open(url, &error)) {
        Fail(error);
        return;
    }
    failed_ = false;
    time_ = 0;
    length_ = decoder_->duration();

    if (RawImage* image = image_.Get(); image && decoder_->hasVideo()) {
        imageTexture_ = std::make_shared<Texture2D>(decoder_->width(), decoder_->height());
        imageTexture_->SetName(url);
        image->SetTexture(imageTexture_);
    }
    clip_.reset();
    if (audio_ && decoder_->hasAudio()) {
        std::vector<int16_t> samples;
        if (decoder_->DecodeAudio(kAudioRate, &samples, &error)) {
            clip_ = AudioClip::FromSamples(url, std::move(samples));
        } else {
            Log::Warning("video \"{}\" plays without sound: {}", url, error);
        }
    }
    // This must follow the creation of the image texture, or the first picture would have nowhere
    // to go.
    if (Texture2D* target = Target()) decoder_->ShowFrameAt(0, target);
    // Set before the callback, so that a handler may call Play without opening the file again.
    prepared_ = true;
    if (prepareCompleted) prepareCompleted();
}

void VideoPlayer::Fail(const std::string& reason) {
    Log::Warning("video \"{}\" cannot play: {}", url, reason);
    if (decoder_) decoder_->Close();
    failed_ = true;
    // Marking a failed file prepared keeps Play from retrying it; Stop clears both flags.
    prepared_ = true;
    playing_ = false;
    time_ = 0;
    length_ = 0;
    clip_.reset();
    if (loopPointReached) loopPointReached();
}

void VideoPlayer::Play() {
    if (!isActiveAndEnabled()) {
        Log::Warning("video \"{}\": Play on an inactive player is ignored", url);
        return;
    }
    if (prepared_ && !failed_ && !playing_ && length_ > 0 && time_ >= length_) {
        // The decoder cannot go back, so a replay closes the file and prepares it anew.
        Stop();  // played to the end: from the start again
    }
    if (!prepared_) Prepare();
    // A prepareCompleted handler may already have started playback, in which case the sound must
    // not be started twice.
    if (failed_ || playing_) return;
    const bool resuming = time_ > 0;
    playing_ = true;
    AudioSource* source = audio_.Get();
    if (!source || !clip_) return;
    if (resuming && source->clip() == clip_ && source->isPaused()) {
        source->UnPause();
    } else {
        // The source was not paused on this clip, so it gets the clip again and joins at the
        // current time.
        source->SetClip(clip_);
        source->SetTime(static_cast<float>(time_));
        source->Play();
    }
}

void VideoPlayer::Pause() {
    if (!playing_) return;
    playing_ = false;
    // The source may have been given another clip since, and that one must not be paused.
    if (AudioSource* source = audio_.Get(); source && clip_ && source->clip() == clip_) source->Pause();
}

void VideoPlayer::Stop() {
    StopSound();
    playing_ = false;
    prepared_ = false;
    failed_ = false;
    time_ = 0;
    if (decoder_) decoder_->Close();
}

void VideoPlayer::StopSound() {
    if (AudioSource* source = audio_.Get(); source && clip_ && source->clip() == clip_) source->Stop();
}

void VideoPlayer::Update() {
    if (!playing_) return;
    time_ += Time::deltaTime();
    const bool timed = length_ > 0;
    // Clamping keeps time() within length(): at length 10, a step from 9.99 to 10.02 ends at
    // exactly 10.
    if (timed && time_ >= length_) time_ = length_;
    Texture2D* target = Target();
    // Without a known length the pictures themselves tell where the end is.
    if (target || !timed) decoder_->ShowFrameAt(time_, target);
    if (timed ? time_ >= length_ : decoder_->videoEnded()) Finish();
}

void VideoPlayer::Finish() {
    // Cleared before the callback, so a handler can call Play to loop.
    playing_ = false;
    // The time reached becomes the length, which lets Play recognise the end and start over:
    // finishing at 7.2 sets 7.2.
    if (length_ <= 0) length_ = time_;
    if (loopPointReached) loopPointReached();
}

void VideoPlayer::OnDisable() { Stop(); }

}  // namespace engine
