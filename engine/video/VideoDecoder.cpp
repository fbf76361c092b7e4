#include "engine/video/VideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace engine {

struct VideoDecoder::Impl {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    mutable SwsContext* scaler = nullptr;
    // The scaler's own output: rows padded to whole 64-byte blocks with a spare row, since its vector
    // code may write past the end of a row whose width is not a multiple of its block.
    mutable std::vector<uint8_t> scaled;
    int stream = -1;
    double fps = 0;
    double timeBase = 0;
    int64_t startPts = 0;
    int64_t frames = 0;
    int64_t index = -1;
    bool drained = false;
    bool haveFrame = false;
    std::string error;

    void release() {
        sws_freeContext(scaler);
        scaler = nullptr;
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
        stream = -1;
        frames = 0;
        index = -1;
        haveFrame = false;
        drained = false;
    }

    int64_t indexOf(const AVFrame* f, int64_t fallback) const {
        const int64_t pts = f->best_effort_timestamp;
        if (pts == AV_NOPTS_VALUE || fps <= 0) return fallback;
        return std::llround(static_cast<double>(pts - startPts) * timeBase * fps);
    }

    bool rewind() {
        if (av_seek_frame(format, stream, startPts, AVSEEK_FLAG_BACKWARD) < 0) {
            avformat_seek_file(format, stream, INT64_MIN, startPts, startPts, 0);
        }
        avcodec_flush_buffers(codec);
        drained = false;
        index = -1;
        haveFrame = false;
        return true;
    }
};

VideoDecoder::VideoDecoder() : _impl(std::make_unique<Impl>()) {}
VideoDecoder::~VideoDecoder() { _impl->release(); }

bool VideoDecoder::open(const std::string& path) {
    close();
    Impl& d = *_impl;
    d.error.clear();
    auto fail = [&](const std::string& why) {
        d.error = why;
        d.release();
        return false;
    };
    if (avformat_open_input(&d.format, path.c_str(), nullptr, nullptr) < 0) return fail("The video file cannot be opened: " + path);
    if (avformat_find_stream_info(d.format, nullptr) < 0) return fail("The video file has no readable streams: " + path);
    const AVCodec* decoder = nullptr;
    d.stream = av_find_best_stream(d.format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (d.stream < 0 || !decoder) return fail("The file holds no video that can be decoded: " + path);
    AVStream* s = d.format->streams[d.stream];
    d.codec = avcodec_alloc_context3(decoder);
    if (!d.codec || avcodec_parameters_to_context(d.codec, s->codecpar) < 0 || avcodec_open2(d.codec, decoder, nullptr) < 0) {
        return fail("The video's decoder cannot be started: " + path);
    }
    if (d.codec->width <= 0 || d.codec->height <= 0) return fail("The video has no picture size: " + path);
    AVRational rate = s->avg_frame_rate.num > 0 ? s->avg_frame_rate : s->r_frame_rate;
    d.fps = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 25.0;
    d.timeBase = av_q2d(s->time_base);
    d.startPts = s->start_time != AV_NOPTS_VALUE ? s->start_time : 0;
    d.frame = av_frame_alloc();
    d.packet = av_packet_alloc();

    // Counting the stream's packets gives the exact number of pictures.
    int64_t count = 0;
    while (av_read_frame(d.format, d.packet) >= 0) {
        if (d.packet->stream_index == d.stream) ++count;
        av_packet_unref(d.packet);
    }
    d.frames = count > 0 ? count : s->nb_frames;
    d.rewind();
    return true;
}

void VideoDecoder::close() { _impl->release(); }
bool VideoDecoder::isOpen() const { return _impl->codec != nullptr; }
const std::string& VideoDecoder::error() const { return _impl->error; }
int32_t VideoDecoder::width() const { return _impl->codec ? _impl->codec->width : 0; }
int32_t VideoDecoder::height() const { return _impl->codec ? _impl->codec->height : 0; }
double VideoDecoder::frameRate() const { return _impl->fps; }
int64_t VideoDecoder::frameCount() const { return _impl->frames; }
double VideoDecoder::duration() const { return _impl->fps > 0 ? static_cast<double>(_impl->frames) / _impl->fps : 0; }
int64_t VideoDecoder::frameIndex() const { return _impl->index; }

bool VideoDecoder::next() {
    Impl& d = *_impl;
    if (!d.codec) return false;
    while (true) {
        const int received = avcodec_receive_frame(d.codec, d.frame);
        if (received == 0) {
            d.index = d.indexOf(d.frame, d.index + 1);
            d.haveFrame = true;
            return true;
        }
        if (received != AVERROR(EAGAIN)) return false;  // the end, or a broken stream
        if (d.drained) return false;
        if (av_read_frame(d.format, d.packet) < 0) {
            avcodec_send_packet(d.codec, nullptr);
            d.drained = true;
            continue;
        }
        if (d.packet->stream_index == d.stream) {
            const int sent = avcodec_send_packet(d.codec, d.packet);
            if (sent < 0 && sent != AVERROR(EAGAIN)) {
                av_packet_unref(d.packet);
                return false;
            }
        }
        av_packet_unref(d.packet);
    }
}

bool VideoDecoder::seek(int64_t frame) {
    Impl& d = *_impl;
    if (!d.codec || frame < 0 || (d.frames > 0 && frame >= d.frames)) return false;
    // Near ahead: decoding on is quicker than going back to a key picture.
    if (!d.haveFrame || frame <= d.index || frame - d.index > 60) {
        // Back to the key picture before it, then forward.
        const int64_t target = d.startPts + std::llround(static_cast<double>(frame) / d.fps / d.timeBase);
        if (av_seek_frame(d.format, d.stream, target, AVSEEK_FLAG_BACKWARD) < 0) d.rewind();
        avcodec_flush_buffers(d.codec);
        d.drained = false;
        d.haveFrame = false;
        d.index = -1;
    }
    while (!d.haveFrame || d.index < frame) {
        if (!next()) return d.haveFrame;
    }
    return true;
}

void VideoDecoder::copyRgba(uint8_t* pixels, int32_t pitch, int32_t width, int32_t height) const {
    const Impl& d = *_impl;
    if (!d.haveFrame || !pixels || width <= 0 || height <= 0) return;
    d.scaler = sws_getCachedContext(d.scaler, d.frame->width, d.frame->height, static_cast<AVPixelFormat>(d.frame->format),
                                    width, height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!d.scaler) return;
    const size_t row = static_cast<size_t>(width) * 4;
    const size_t padded = (row + 63) / 64 * 64;
    d.scaled.resize(padded * static_cast<size_t>(height + 1));
    uint8_t* planes[4] = {d.scaled.data(), nullptr, nullptr, nullptr};
    int strides[4] = {static_cast<int>(padded), 0, 0, 0};
    sws_scale(d.scaler, d.frame->data, d.frame->linesize, 0, d.frame->height, planes, strides);
    for (int32_t y = 0; y < height; ++y) {
        std::memcpy(pixels + static_cast<size_t>(y) * static_cast<size_t>(pitch), d.scaled.data() + static_cast<size_t>(y) * padded,
                    std::min(row, static_cast<size_t>(pitch)));
    }
}

bool VideoDecoder::decodeAudio(const std::string& path, int32_t& channels, int32_t& frequency,
                               std::vector<float>& samples, std::string& error) {
    samples.clear();
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwrContext* resampler = nullptr;
    AVFrame* frame = av_frame_alloc();
    AVPacket* packet = av_packet_alloc();
    bool ok = false;
    do {
        if (avformat_open_input(&format, path.c_str(), nullptr, nullptr) < 0) {
            error = "The video file cannot be opened: " + path;
            break;
        }
        if (avformat_find_stream_info(format, nullptr) < 0) {
            error = "The video file has no readable streams: " + path;
            break;
        }
        const AVCodec* decoder = nullptr;
        const int stream = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
        if (stream < 0 || !decoder) {
            error.clear();  // a silent video
            break;
        }
        codec = avcodec_alloc_context3(decoder);
        if (!codec || avcodec_parameters_to_context(codec, format->streams[stream]->codecpar) < 0 ||
            avcodec_open2(codec, decoder, nullptr) < 0 || codec->sample_rate <= 0) {
            error = "The video's sound cannot be decoded: " + path;
            break;
        }
        channels = std::min(std::max(codec->ch_layout.nb_channels, 1), 2);
        frequency = codec->sample_rate;
        AVChannelLayout out;
        av_channel_layout_default(&out, channels);
        if (swr_alloc_set_opts2(&resampler, &out, AV_SAMPLE_FMT_FLT, frequency, &codec->ch_layout, codec->sample_fmt,
                                codec->sample_rate, 0, nullptr) < 0 ||
            swr_init(resampler) < 0) {
            error = "The video's sound cannot be converted: " + path;
            break;
        }
        auto take = [&]() {
            while (avcodec_receive_frame(codec, frame) == 0) {
                const int room = swr_get_out_samples(resampler, frame->nb_samples);
                const size_t at = samples.size();
                samples.resize(at + static_cast<size_t>(room) * static_cast<size_t>(channels));
                auto* out = reinterpret_cast<uint8_t*>(samples.data() + at);
                const int made = swr_convert(resampler, &out, room, const_cast<const uint8_t**>(frame->extended_data),
                                             frame->nb_samples);
                samples.resize(at + static_cast<size_t>(std::max(made, 0)) * static_cast<size_t>(channels));
            }
        };
        while (av_read_frame(format, packet) >= 0) {
            if (packet->stream_index == stream && avcodec_send_packet(codec, packet) >= 0) take();
            av_packet_unref(packet);
        }
        avcodec_send_packet(codec, nullptr);
        take();
        ok = !samples.empty();
        if (!ok) error = "The video's sound holds no samples: " + path;
    } while (false);
    swr_free(&resampler);
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&codec);
    avformat_close_input(&format);
    return ok;
}

}  // namespace engine
