/*
 * Opens a media file and keeps its demuxer, its picture decoder and one picture of lookahead in
 * State, which exists only after a successful open. ShowFrameAt pulls packets through ReceiveNext
 * until the held picture lies in the future, then scales the last one due into the texture.
 * Decoding only moves forward, so going back to the start means calling Open again. DecodeAudio
 * runs the sound track through a second demuxer and decoder and a resampler in one blocking call.
 */
#include "engine/video/VideoDecoder.h"

#include "engine/render/Texture.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>

namespace engine {

namespace {

std::string AvError(int code) {
    char buf[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, buf, sizeof buf);
    return buf;
}

// Reasons are reported through our own log; the library's own lines would only repeat them.
void QuietLibraryLog() {
    // The level is global to the library, so setting it once covers every decoder.
    static bool done = false;
    if (!done) {
        av_log_set_level(AV_LOG_QUIET);
        done = true;
    }
}

// The FFmpeg free functions take the address of a pointer and null it. Here that is the deleter's
// own parameter, and unique_ptr does not call a deleter for null.
struct FormatCloser {
    void operator()(AVFormatContext* f) const { avformat_close_input(&f); }
};
struct CodecCloser {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FrameCloser {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketCloser {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct SwrCloser {
    void operator()(SwrContext* s) const { swr_free(&s); }
};
using FormatPtr = std::unique_ptr<AVFormatContext, FormatCloser>;
using CodecPtr = std::unique_ptr<AVCodecContext, CodecCloser>;
using FramePtr = std::unique_ptr<AVFrame, FrameCloser>;
using PacketPtr = std::unique_ptr<AVPacket, PacketCloser>;
using SwrPtr = std::unique_ptr<SwrContext, SwrCloser>;

FormatPtr OpenFormat(const std::string& path, std::string* error) {
    AVFormatContext* raw = nullptr;
    int rc = avformat_open_input(&raw, path.c_str(), nullptr, nullptr);
    // On failure avformat_open_input has already freed the context, so there is nothing to close
    // yet. Ownership starts below, which lets a failed stream probe close the file by itself.
    if (rc < 0) {
        if (error) *error = "cannot open: " + AvError(rc);
        return nullptr;
    }
    FormatPtr fmt(raw);
    rc = avformat_find_stream_info(fmt.get(), nullptr);
    if (rc < 0) {
        if (error) *error = "cannot read the streams: " + AvError(rc);
        return nullptr;
    }
    return fmt;
}

// Builds a decoder from the parameters stored in the stream. The result has its own copy of them,
// but the stream must be alive during the call.
CodecPtr OpenCodec(const AVStream* stream, std::string* error) {
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!codec) {
        if (error) *error = std::string("no decoder for ") + avcodec_get_name(stream->codecpar->codec_id);
        return nullptr;
    }
    CodecPtr ctx(avcodec_alloc_context3(codec));
    if (!ctx || avcodec_parameters_to_context(ctx.get(), stream->codecpar) < 0) {
        if (error) *error = "cannot set up the decoder";
        return nullptr;
    }
    // Both fields must be set before avcodec_open2. The time base tells the decoder the unit of
    // the packet timestamps.
    ctx->thread_count = 1;  // decoding stays on the main thread
    ctx->pkt_timebase = stream->time_base;
    int rc = avcodec_open2(ctx.get(), codec, nullptr);
    if (rc < 0) {
        if (error) *error = "cannot open the decoder: " + AvError(rc);
        return nullptr;
    }
    return ctx;
}

}  // namespace

struct VideoDecoder::State {
    std::string path;
    FormatPtr fmt;
    CodecPtr video;
    int videoIndex = -1;
    int audioIndex = -1;
    double timeBase = 0;
    double duration = 0;
    FramePtr next;      // decoded, not yet due
    bool nextValid = false;
    double nextAt = 0;
    FramePtr shown;     // the last picture due
    PacketPtr packet;
    SwsContext* sws = nullptr;
    bool flushed = false;  // end of file reached and the decoder drained
    bool ended = false;

    // `sws` is a raw pointer because Draw hands it to sws_getCachedContext, which may free and
    // replace it. Freeing null is allowed.
    ~State() { sws_freeContext(sws); }

    // The next picture in presentation order into `next`; false at the end.
    bool ReceiveNext() {
        // The decoder is asked for a picture first and fed only when it answers EAGAIN, since one
        // packet may yield no picture or several. Any other error, end of stream included, sets
        // `ended` for good.
        while (!ended) {
            int rc = avcodec_receive_frame(video.get(), next.get());
            if (rc == 0) {
                int64_t ts = next->best_effort_timestamp;
                if (ts == AV_NOPTS_VALUE) ts = next->pts;
                const AVStream* st = fmt->streams[videoIndex];
                // Some files start their timestamps above zero, so the stream's start is taken
                // off. With a time base of 1/90000, ts 183000 and start 3000 give 180000, which is
                // 2 seconds.
                if (ts != AV_NOPTS_VALUE && st->start_time != AV_NOPTS_VALUE) ts -= st->start_time;
                // A picture without a timestamp keeps the previous time and so becomes due
                // together with the picture before it.
                nextAt = ts == AV_NOPTS_VALUE ? nextAt : static_cast<double>(ts) * timeBase;
                return true;
            }
            if (rc != AVERROR(EAGAIN)) {
                ended = true;
                break;
            }
            // After the null packet the decoder takes no more input, so a further EAGAIN is
            // treated as the end instead of looping forever.
            if (flushed) {
                ended = true;
                break;
            }
            rc = av_read_frame(fmt.get(), packet.get());
            if (rc < 0) {
                // A null packet puts the decoder in drain mode. The loop then goes on to collect
                // the pictures it still holds back for reordering.
                avcodec_send_packet(video.get(), nullptr);
                flushed = true;
                continue;
            }
            if (packet->stream_index == videoIndex) avcodec_send_packet(video.get(), packet.get());
            // Packets of other streams are dropped here too. Each one read must be unreferenced
            // before the packet is used again.
            av_packet_unref(packet.get());
        }
        return false;
    }

    void Draw(Texture2D* target) {
        const int w = target->width();
        const int h = target->height();
        if (w <= 0 || h <= 0) return;
        // The context is reused while the sizes and the pixel format stay the same, and rebuilt
        // when the picture or the texture changes.
        sws = sws_getCachedContext(sws, shown->width, shown->height, static_cast<AVPixelFormat>(shown->format), w, h,
                                   AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!sws) return;
        std::vector<uint8_t> rgba(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
        uint8_t* dst[4] = {rgba.data(), nullptr, nullptr, nullptr};
        // RGBA is a single packed plane, so only the first stride is set: a width of 640 gives
        // 2560 bytes per row.
        int stride[4] = {w * 4, 0, 0, 0};
        sws_scale(sws, shown->data, shown->linesize, 0, shown->height, dst, stride);
        target->SetPixels(std::move(rgba));
    }
};

VideoDecoder::VideoDecoder() = default;
// Defined here because unique_ptr needs the complete State to delete it, and the header only
// declares it.
VideoDecoder::~VideoDecoder() = default;

// The new state is built in a local and stored only at the end. Since the old file is closed
// first, a failed open leaves the decoder closed.
bool VideoDecoder::Open(const std::string& path, std::string* error) {
    Close();
    QuietLibraryLog();
    auto s = std::make_unique<State>();
    s->path = path;
    s->fmt = OpenFormat(path, error);
    if (!s->fmt) return false;
    // The search returns a negative error code when there is no such stream, so either index may
    // stay below zero.
    s->videoIndex = av_find_best_stream(s->fmt.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    s->audioIndex = av_find_best_stream(s->fmt.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (s->videoIndex < 0 && s->audioIndex < 0) {
        if (error) *error = "no picture or sound in the file";
        return false;
    }
    if (s->videoIndex >= 0) {
        const AVStream* st = s->fmt->streams[s->videoIndex];
        s->video = OpenCodec(st, error);
        if (!s->video) return false;
        s->timeBase = av_q2d(st->time_base);
        // These are allocated only for a file with pictures. ReceiveNext relies on them and is
        // reached only behind the hasVideo check in ShowFrameAt.
        s->next.reset(av_frame_alloc());
        s->shown.reset(av_frame_alloc());
        s->packet.reset(av_packet_alloc());
    }
    if (s->fmt->duration != AV_NOPTS_VALUE && s->fmt->duration > 0) {
        // The container's duration is in microseconds: 12500000 gives 12.5 seconds. The fallback
        // below uses each stream's own time base.
        s->duration = static_cast<double>(s->fmt->duration) / AV_TIME_BASE;
    } else {
        for (unsigned i = 0; i < s->fmt->nb_streams; ++i) {
            const AVStream* st = s->fmt->streams[i];
            if (st->duration != AV_NOPTS_VALUE) {
                s->duration = std::max(s->duration, static_cast<double>(st->duration) * av_q2d(st->time_base));
            }
        }
    }
    s_ = std::move(s);
    return true;
}

void VideoDecoder::Close() { s_.reset(); }

double VideoDecoder::duration() const { return s_ ? s_->duration : 0; }
bool VideoDecoder::hasVideo() const { return s_ && s_->video; }
bool VideoDecoder::hasAudio() const { return s_ && s_->audioIndex >= 0; }
int VideoDecoder::width() const { return hasVideo() ? s_->video->width : 0; }
int VideoDecoder::height() const { return hasVideo() ? s_->video->height : 0; }
// The file may be exhausted while a last picture still waits for its time, and that does not count
// as ended.
bool VideoDecoder::videoEnded() const { return !hasVideo() || (s_->ended && !s_->nextValid); }

bool VideoDecoder::ShowFrameAt(double seconds, Texture2D* target) {
    if (!hasVideo()) return false;
    State& s = *s_;
    bool advanced = false;
    while (true) {
        if (!s.nextValid) {
            if (!s.ReceiveNext()) break;
            s.nextValid = true;
        }
        // The first picture not yet due stays in `next` for a later call. With pictures at 0, 0.04
        // and 0.08, asking for 0.05 shows the one at 0.04 and holds 0.08. The small tolerance
        // absorbs rounding in the caller's summed clock.
        if (s.nextAt > seconds + 1e-6) break;
        // av_frame_move_ref overwrites its destination, so the old picture must be released first.
        // The move passes on the buffers without copying pixels.
        av_frame_unref(s.shown.get());
        av_frame_move_ref(s.shown.get(), s.next.get());
        s.nextValid = false;
        advanced = true;
    }
    // Without a target the pictures are still decoded and consumed, which lets a caller run
    // towards videoEnded.
    if (advanced && target) s.Draw(target);
    return advanced;
}

bool VideoDecoder::DecodeAudio(int rate, std::vector<int16_t>* out, std::string* error) {
    out->clear();
    if (!hasAudio()) return true;
    // A reader of its own, so the picture reader keeps its place.
    FormatPtr fmt = OpenFormat(s_->path, error);
    if (!fmt) return false;
    // The index found by Open is valid for this second reader because it opens the same path.
    const int index = s_->audioIndex;
    CodecPtr ctx = OpenCodec(fmt->streams[index], error);
    if (!ctx) return false;

    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    AVChannelLayout in = ctx->ch_layout;
    // A stream that names no channels is treated as stereo.
    if (in.nb_channels <= 0) av_channel_layout_default(&in, 2);
    SwrContext* rawSwr = nullptr;
    int rc = swr_alloc_set_opts2(&rawSwr, &stereo, AV_SAMPLE_FMT_S16, rate, &in, ctx->sample_fmt, ctx->sample_rate, 0,
                                 nullptr);
    SwrPtr swr(rawSwr);
    if (rc < 0 || swr_init(swr.get()) < 0) {
        if (error) *error = "cannot convert the sound: " + AvError(rc);
        return false;
    }
    PacketPtr packet(av_packet_alloc());
    FramePtr frame(av_frame_alloc());
    auto convert = [&](const AVFrame* f) {
        const int inCount = f ? f->nb_samples : 0;
        // An upper bound that includes samples buffered in the resampler. The output grows by it,
        // two values per stereo sample, and is then cut to what was made: room 1120 and made 1100
        // leave 2200 new values.
        const int room = swr_get_out_samples(swr.get(), inCount);
        if (room <= 0) return;
        const size_t at = out->size();
        out->resize(at + static_cast<size_t>(room) * 2);
        uint8_t* dst[1] = {reinterpret_cast<uint8_t*>(out->data() + at)};
        const int made = swr_convert(swr.get(), dst, room, f ? const_cast<const uint8_t**>(f->extended_data) : nullptr,
                                     inCount);
        out->resize(at + static_cast<size_t>(std::max(made, 0)) * 2);
    };
    auto drain = [&] {
        while (avcodec_receive_frame(ctx.get(), frame.get()) == 0) {
            convert(frame.get());
            av_frame_unref(frame.get());
        }
    };
    while (av_read_frame(fmt.get(), packet.get()) >= 0) {
        // Emptying the decoder after each packet makes room for the next one. A packet it refuses
        // is skipped and the rest of the track goes on.
        if (packet->stream_index == index && avcodec_send_packet(ctx.get(), packet.get()) == 0) drain();
        av_packet_unref(packet.get());
    }
    // The order matters: the decoder's delayed frames must pass through the resampler before the
    // null frame flushes the resampler's own tail.
    avcodec_send_packet(ctx.get(), nullptr);
    drain();
    convert(nullptr);
    return true;
}

}  // namespace engine
