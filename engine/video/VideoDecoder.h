#pragma once
// One video file read through FFmpeg on the calling thread: picture frames in presentation order
// converted to RGBA on demand, and the first audio track decoded whole into device samples.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Texture2D;

class VideoDecoder {
public:
    VideoDecoder();
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    // False with the reason when the file cannot be read or holds neither pictures nor sound.
    bool Open(const std::string& path, std::string* error);
    void Close();

    // Seconds, from the container (or the longest stream when it does not say); 0 when unknown.
    double duration() const;
    bool hasVideo() const;
    bool hasAudio() const;
    int width() const;
    int height() const;

    // Decodes on to the last picture due at `seconds` and draws it into `target` (scaled to the
    // texture's size); pictures passed on the way are skipped unconverted. False when no new
    // picture was due.
    bool ShowFrameAt(double seconds, Texture2D* target);
    // True once every picture has been decoded.
    bool videoEnded() const;

    // The first audio track as interleaved 16-bit stereo at `rate`; empty without one.
    bool DecodeAudio(int rate, std::vector<int16_t>* out, std::string* error);

private:
    struct State;
    std::unique_ptr<State> s_;
};

}  // namespace engine
