#include "engine/video/VideoWriter.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <algorithm>

namespace engine {

struct VideoWriter::Impl {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVStream* stream = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    SwsContext* scaler = nullptr;
    AVCodecContext* sound = nullptr;
    AVStream* soundStream = nullptr;
    AVFrame* soundFrame = nullptr;
    int64_t soundWritten = 0;
    int64_t written = 0;
    bool headerWritten = false;
    std::string error;

    bool drain(AVCodecContext* from, AVStream* into) {
        while (true) {
            const int r = avcodec_receive_packet(from, packet);
            if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return true;
            if (r < 0) return false;
            av_packet_rescale_ts(packet, from->time_base, into->time_base);
            packet->stream_index = into->index;
            const int w = av_interleaved_write_frame(format, packet);
            av_packet_unref(packet);
            if (w < 0) return false;
        }
    }
    void release() {
        sws_freeContext(scaler);
        scaler = nullptr;
        av_packet_free(&packet);
        av_frame_free(&frame);
        av_frame_free(&soundFrame);
        avcodec_free_context(&codec);
        avcodec_free_context(&sound);
        soundStream = nullptr;
        soundWritten = 0;
        if (format) {
            if (format->pb) avio_closep(&format->pb);
            avformat_free_context(format);
            format = nullptr;
        }
        stream = nullptr;
        headerWritten = false;
        written = 0;
    }
};

VideoWriter::VideoWriter() : _impl(std::make_unique<Impl>()) {}
VideoWriter::~VideoWriter() { close(); }
const std::string& VideoWriter::error() const { return _impl->error; }

bool VideoWriter::open(const std::string& path, int32_t width, int32_t height, int32_t framesPerSecond,
                       int32_t soundFrequency, int32_t soundChannels) {
    close();
    Impl& w = *_impl;
    auto fail = [&](const std::string& why) {
        w.error = why;
        w.release();
        return false;
    };
    if (width <= 0 || height <= 0 || width % 2 || height % 2 || framesPerSecond <= 0) {
        return fail("A video needs an even, positive size and a positive frame rate.");
    }
    if (avformat_alloc_output_context2(&w.format, nullptr, nullptr, path.c_str()) < 0 || !w.format) {
        return fail("No video container for the file name: " + path);
    }
    const AVCodec* encoder = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    if (!encoder) return fail("No MPEG-4 encoder is available.");
    w.stream = avformat_new_stream(w.format, nullptr);
    w.codec = avcodec_alloc_context3(encoder);
    if (!w.stream || !w.codec) return fail("The video encoder cannot be made.");
    w.codec->width = width;
    w.codec->height = height;
    w.codec->time_base = {1, framesPerSecond};
    w.codec->framerate = {framesPerSecond, 1};
    w.codec->pix_fmt = AV_PIX_FMT_YUV420P;
    w.codec->gop_size = 12;
    w.codec->max_b_frames = 0;
    w.codec->bit_rate = 2000000;
    if (w.format->oformat->flags & AVFMT_GLOBALHEADER) w.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (avcodec_open2(w.codec, encoder, nullptr) < 0) return fail("The video encoder cannot be started.");
    if (avcodec_parameters_from_context(w.stream->codecpar, w.codec) < 0) return fail("The video stream cannot be set up.");
    w.stream->time_base = w.codec->time_base;
    w.stream->avg_frame_rate = {framesPerSecond, 1};
    if (soundFrequency > 0) {
        const AVCodec* pcm = avcodec_find_encoder(AV_CODEC_ID_PCM_S16LE);
        if (!pcm || soundChannels < 1 || soundChannels > 2) return fail("Sound needs one or two channels.");
        if (avformat_query_codec(w.format->oformat, AV_CODEC_ID_PCM_S16LE, FF_COMPLIANCE_NORMAL) != 1) {
            return fail("This container cannot hold the sound: " + path);
        }
        w.soundStream = avformat_new_stream(w.format, nullptr);
        w.sound = avcodec_alloc_context3(pcm);
        if (!w.soundStream || !w.sound) return fail("The sound encoder cannot be made.");
        w.sound->sample_rate = soundFrequency;
        w.sound->sample_fmt = AV_SAMPLE_FMT_S16;
        av_channel_layout_default(&w.sound->ch_layout, soundChannels);
        w.sound->time_base = {1, soundFrequency};
        if (avcodec_open2(w.sound, pcm, nullptr) < 0) return fail("The sound encoder cannot be started.");
        if (avcodec_parameters_from_context(w.soundStream->codecpar, w.sound) < 0) return fail("The sound stream cannot be set up.");
        w.soundStream->time_base = w.sound->time_base;
        w.soundFrame = av_frame_alloc();
    }
    if (!(w.format->oformat->flags & AVFMT_NOFILE) && avio_open(&w.format->pb, path.c_str(), AVIO_FLAG_WRITE) < 0) {
        return fail("The video file cannot be written: " + path);
    }
    if (avformat_write_header(w.format, nullptr) < 0) return fail("The video file's header cannot be written: " + path);
    w.headerWritten = true;
    w.frame = av_frame_alloc();
    w.packet = av_packet_alloc();
    w.frame->format = w.codec->pix_fmt;
    w.frame->width = width;
    w.frame->height = height;
    if (av_frame_get_buffer(w.frame, 0) < 0) return fail("No memory for a video picture.");
    w.scaler = sws_getContext(width, height, AV_PIX_FMT_RGBA, width, height, AV_PIX_FMT_YUV420P, SWS_BILINEAR,
                              nullptr, nullptr, nullptr);
    if (!w.scaler) return fail("The picture converter cannot be made.");
    return true;
}

bool VideoWriter::write(const uint8_t* rgba, int32_t pitch) {
    Impl& w = *_impl;
    if (!w.codec || !rgba) return false;
    if (av_frame_make_writable(w.frame) < 0) return false;
    const uint8_t* planes[4] = {rgba, nullptr, nullptr, nullptr};
    const int strides[4] = {pitch, 0, 0, 0};
    sws_scale(w.scaler, planes, strides, 0, w.codec->height, w.frame->data, w.frame->linesize);
    w.frame->pts = w.written++;
    if (avcodec_send_frame(w.codec, w.frame) < 0) return false;
    return w.drain(w.codec, w.stream);
}

bool VideoWriter::writeSound(const float* samples, int32_t frames) {
    Impl& w = *_impl;
    if (!w.sound || !samples || frames <= 0) return false;
    const int channels = w.sound->ch_layout.nb_channels;
    av_frame_unref(w.soundFrame);
    w.soundFrame->format = AV_SAMPLE_FMT_S16;
    w.soundFrame->sample_rate = w.sound->sample_rate;
    w.soundFrame->nb_samples = frames;
    av_channel_layout_copy(&w.soundFrame->ch_layout, &w.sound->ch_layout);
    if (av_frame_get_buffer(w.soundFrame, 0) < 0) return false;
    auto* out = reinterpret_cast<int16_t*>(w.soundFrame->data[0]);
    for (int64_t i = 0; i < static_cast<int64_t>(frames) * channels; ++i) {
        const float v = std::clamp(samples[i], -1.0f, 1.0f);
        out[i] = static_cast<int16_t>(v * 32767.0f);
    }
    w.soundFrame->pts = w.soundWritten;
    w.soundWritten += frames;
    if (avcodec_send_frame(w.sound, w.soundFrame) < 0) return false;
    return w.drain(w.sound, w.soundStream);
}

bool VideoWriter::close() {
    Impl& w = *_impl;
    if (!w.codec) {
        w.release();
        return false;
    }
    bool ok = true;
    if (w.headerWritten) {
        avcodec_send_frame(w.codec, nullptr);
        ok = w.drain(w.codec, w.stream);
        if (w.sound) {
            avcodec_send_frame(w.sound, nullptr);
            ok = w.drain(w.sound, w.soundStream) && ok;
        }
        ok = av_write_trailer(w.format) == 0 && ok;
    }
    w.release();
    return ok;
}

}  // namespace engine
