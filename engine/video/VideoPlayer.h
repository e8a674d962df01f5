#pragma once
// Plays a video file on its object: pictures into a texture, the first audio track through an
// audio source. Everything runs in Update on the main thread: each frame the clock advances by
// the game's frame time and the picture due at that time is decoded. Without a target nothing is
// decoded and the player only keeps time, so headless runs cost next to nothing.
//
// A file that cannot be read still "plays": Prepare reports it prepared and at its end at once
// (loopPointReached fires, isPlaying stays false), so a caller waiting for the end goes on.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class AudioClip;
class AudioSource;
class RawImage;
class Texture2D;
class VideoDecoder;

class VideoPlayer : public Behaviour {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    // A file path.
    std::string url;

    // Pictures are drawn into this texture (scaled to its size); it must outlive the player's use.
    void SetTargetTexture(Texture2D* t);
    // Pictures go to a texture of the video's size that the player makes and puts on the image.
    void SetTargetImage(RawImage* image);
    void SetAudioTarget(AudioSource* s);

    // Opens `url` and shows its first picture. Prepared at once; prepareCompleted fires inside.
    void Prepare();
    bool isPrepared() const { return prepared_; }
    // From the start, or on from where a pause left off; prepares first when needed.
    void Play();
    bool isPlaying() const { return playing_; }
    void Pause();
    // Ends playback, silences the sound and closes the file (a new Prepare is needed).
    void Stop();
    double time() const { return time_; }
    double length() const { return length_; }

    std::function<void()> prepareCompleted;
    std::function<void()> loopPointReached;

    void Update() override;
    void OnDisable() override;

    // The clip made from the audio track (null without one), for diagnostics.
    const std::shared_ptr<AudioClip>& audioClip() const { return clip_; }

private:
    Texture2D* Target() const;
    void Fail(const std::string& reason);
    void Finish();
    void StopSound();

    std::unique_ptr<VideoDecoder> decoder_;
    Texture2D* texture_ = nullptr;
    Handle<RawImage> image_;
    std::shared_ptr<Texture2D> imageTexture_;
    Handle<AudioSource> audio_;
    std::shared_ptr<AudioClip> clip_;
    bool prepared_ = false;
    bool playing_ = false;
    bool failed_ = false;
    double time_ = 0;
    double length_ = 0;
};

}  // namespace engine
