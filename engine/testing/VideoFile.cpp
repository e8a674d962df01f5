/*
 * Encodes flat-colour pictures and an optional sine tone into an mp4 file through FFmpeg.
 * WriteVideo sets up the encoders and their streams, opens the file and writes the header, then
 * sends all pictures, then all sound, and ends with the trailer. Both kinds of frame pass through
 * Writer::Encode, which drains the encoder into the container. Writer owns the FFmpeg objects, so
 * any early return on an error releases them.
 */
#include "engine/testing/VideoFile.h"

#include "engine/core/Log.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
}

#include <cmath>
#include <numbers>
#include <string>

namespace engine::testing {

namespace {

// Owns the container, both encoders, and one packet and one frame that are reused throughout. The
// streams belong to the container and are freed with it.
struct Writer {
    AVFormatContext* oc = nullptr;
    AVCodecContext* video = nullptr;
    AVCodecContext* audio = nullptr;
    AVStream* videoStream = nullptr;
    AVStream* audioStream = nullptr;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    bool opened = false;

    ~Writer() {
        // The file handle hangs off the container, so it must be closed before the container is
        // freed.
        if (oc && opened) avio_closep(&oc->pb);
        avformat_free_context(oc);
        avcodec_free_context(&video);
        avcodec_free_context(&audio);
        av_packet_free(&packet);
        av_frame_free(&frame);
    }

    // Returns false in every case, so a caller can log and leave in one statement.
    bool Fail(const char* what, int rc) {
        char buf[AV_ERROR_MAX_STRING_SIZE] = {};
        av_strerror(rc, buf, sizeof buf);
        Log::Error("test video: {}: {}", what, buf);
        return false;
    }

    // Sends one frame (null: the end) and writes every packet that comes out.
    bool Encode(AVCodecContext* ctx, AVStream* st, AVFrame* f) {
        int rc = avcodec_send_frame(ctx, f);
        if (rc < 0) return Fail("encode", rc);
        // An encoder may hold frames back and later release several packets at once. EAGAIN means
        // it wants another frame, EOF that it has been flushed; both are normal ends of this loop.
        while ((rc = avcodec_receive_packet(ctx, packet)) == 0) {
            // Without a duration the container ends the file at the last picture's start.
            if (packet->duration == 0 && ctx->codec_type == AVMEDIA_TYPE_VIDEO) packet->duration = 1;
            // Writing the header may change the stream's time base, so it is read here for each
            // packet. Picture 3 at 1/10 s becomes 3072 if the stream counts in 1/10240 s.
            av_packet_rescale_ts(packet, ctx->time_base, st->time_base);
            packet->stream_index = st->index;
            // The muxer takes over the packet's data and leaves the packet blank, ready for the
            // next receive.
            rc = av_interleaved_write_frame(oc, packet);
            if (rc < 0) return Fail("write", rc);
        }
        return rc == AVERROR(EAGAIN) || rc == AVERROR_EOF ? true : Fail("encode", rc);
    }

    // The context comes back unopened, because size, format and rates must be set before
    // avcodec_open2. Null means this FFmpeg has no such encoder.
    AVCodecContext* OpenEncoder(AVCodecID id, AVStream** st) {
        const AVCodec* codec = avcodec_find_encoder(id);
        if (!codec) return nullptr;
        AVCodecContext* ctx = avcodec_alloc_context3(codec);
        ctx->thread_count = 1;
        *st = avformat_new_stream(oc, nullptr);
        // Such a container keeps the codec headers in its own header instead of in the packets;
        // the encoder must know this before it is opened.
        if (oc->oformat->flags & AVFMT_GLOBALHEADER) ctx->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        return ctx;
    }
};

// BT.601 studio range, as the MPEG-4 encoder expects.
void FillYuv(AVFrame* f, Color c) {
    // Channels are expected in 0..1. White gives y = 235 and black y = 16, both with u = v = 128.
    const float r = c.r * 255, g = c.g * 255, b = c.b * 255;
    const auto y = static_cast<uint8_t>(std::lround(16 + 0.257 * r + 0.504 * g + 0.098 * b));
    const auto u = static_cast<uint8_t>(std::lround(128 - 0.148 * r - 0.291 * g + 0.439 * b));
    const auto v = static_cast<uint8_t>(std::lround(128 + 0.439 * r - 0.368 * g - 0.071 * b));
    for (int row = 0; row < f->height; ++row) {
        // linesize may be larger than the width because of alignment padding, so rows are found by
        // it.
        for (int x = 0; x < f->width; ++x) f->data[0][row * f->linesize[0] + x] = y;
    }
    // 4:2:0 stores one u and one v for each 2x2 block: a 64x48 picture has 32x24 of each.
    for (int row = 0; row < f->height / 2; ++row) {
        for (int x = 0; x < f->width / 2; ++x) {
            f->data[1][row * f->linesize[1] + x] = u;
            f->data[2][row * f->linesize[2] + x] = v;
        }
    }
}

}  // namespace

bool WriteVideo(const std::filesystem::path& path, const VideoContent& content) {
    // This level is shared by the whole process and stays set after the return; errors are
    // reported through Fail instead.
    av_log_set_level(AV_LOG_QUIET);
    Writer w;
    const std::string file = path.string();
    int rc = avformat_alloc_output_context2(&w.oc, nullptr, "mp4", file.c_str());
    if (rc < 0) return w.Fail("container", rc);

    w.video = w.OpenEncoder(AV_CODEC_ID_MPEG4, &w.videoStream);
    if (!w.video) return w.Fail("no MPEG-4 encoder", AVERROR_ENCODER_NOT_FOUND);
    w.video->width = content.width;
    w.video->height = content.height;
    // One tick per picture, so a picture's index serves directly as its timestamp.
    w.video->time_base = {1, content.fps};
    w.video->framerate = {content.fps, 1};
    w.video->pix_fmt = AV_PIX_FMT_YUV420P;
    w.video->gop_size = content.fps;
    // Without B-frames, packets leave the encoder in display order.
    w.video->max_b_frames = 0;
    // Asks for a constant quantiser instead of a target bit rate; global_quality takes it in
    // lambda units.
    w.video->flags |= AV_CODEC_FLAG_QSCALE;
    w.video->global_quality = FF_QP2LAMBDA * 2;
    if ((rc = avcodec_open2(w.video, w.video->codec, nullptr)) < 0) return w.Fail("open MPEG-4", rc);
    // Copied after opening, since only then has the encoder filled in its header data.
    avcodec_parameters_from_context(w.videoStream->codecpar, w.video);
    w.videoStream->time_base = w.video->time_base;

    // The sound stream has to exist before the header is written, because the header describes the
    // tracks.
    if (content.audioSeconds > 0) {
        w.audio = w.OpenEncoder(AV_CODEC_ID_AAC, &w.audioStream);
        if (!w.audio) return w.Fail("no AAC encoder", AVERROR_ENCODER_NOT_FOUND);
        w.audio->sample_fmt = AV_SAMPLE_FMT_FLTP;
        w.audio->sample_rate = 44100;
        w.audio->bit_rate = 96000;
        av_channel_layout_default(&w.audio->ch_layout, 2);
        w.audio->time_base = {1, 44100};
        if ((rc = avcodec_open2(w.audio, w.audio->codec, nullptr)) < 0) return w.Fail("open AAC", rc);
        avcodec_parameters_from_context(w.audioStream->codecpar, w.audio);
        w.audioStream->time_base = w.audio->time_base;
    }

    if ((rc = avio_open(&w.oc->pb, file.c_str(), AVIO_FLAG_WRITE)) < 0) return w.Fail("open file", rc);
    w.opened = true;
    if ((rc = avformat_write_header(w.oc, nullptr)) < 0) return w.Fail("header", rc);

    AVFrame* f = w.frame;
    for (size_t i = 0; i < content.frames.size(); ++i) {
        // The encoder may still hold a reference to the last picture, so each one gets a new
        // buffer. The unref also clears the format and size, which is why they are set again.
        av_frame_unref(f);
        f->format = AV_PIX_FMT_YUV420P;
        f->width = content.width;
        f->height = content.height;
        if ((rc = av_frame_get_buffer(f, 0)) < 0) return w.Fail("picture buffer", rc);
        FillYuv(f, content.frames[i]);
        f->pts = static_cast<int64_t>(i);
        if (!w.Encode(w.video, w.videoStream, f)) return false;
    }
    // A null frame flushes the pictures still held in the encoder.
    if (!w.Encode(w.video, w.videoStream, nullptr)) return false;

    if (w.audio) {
        const int64_t total = std::llround(content.audioSeconds * 44100);
        // Opening the encoder sets frame_size; zero means it accepts any length. At 1024 samples a
        // chunk, 0.1 s is 4410 samples: four full chunks and a last one of 314.
        const int chunk = w.audio->frame_size > 0 ? w.audio->frame_size : 1024;
        for (int64_t at = 0; at < total; at += chunk) {
            av_frame_unref(f);
            f->format = w.audio->sample_fmt;
            f->sample_rate = 44100;
            f->nb_samples = static_cast<int>(std::min<int64_t>(chunk, total - at));
            av_channel_layout_copy(&f->ch_layout, &w.audio->ch_layout);
            if ((rc = av_frame_get_buffer(f, 0)) < 0) return w.Fail("sound buffer", rc);
            for (int s = 0; s < f->nb_samples; ++s) {
                // Time counts from the start of the track, not of the chunk, so the sine runs on
                // without a click at chunk borders.
                const double t = static_cast<double>(at + s) / 44100;
                const auto v = static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * content.toneHz * t));
                // The format is planar: each channel has its own array.
                reinterpret_cast<float*>(f->data[0])[s] = v;
                reinterpret_cast<float*>(f->data[1])[s] = v;
            }
            f->pts = at;
            if (!w.Encode(w.audio, w.audioStream, f)) return false;
        }
        if (!w.Encode(w.audio, w.audioStream, nullptr)) return false;
    }
    // The trailer completes the index that players need, and must be written while the file is
    // still open.
    if ((rc = av_write_trailer(w.oc)) < 0) return w.Fail("trailer", rc);
    return true;
}

}  // namespace engine::testing
