/*
 * Turns RGBA pictures, and optionally float sound, into a video file through FFmpeg. openWriter
 * hands out a writer only after open has set up the container, the encoders and the header. Each
 * picture or block of sound is then converted, sent to its encoder and drained as packets into the
 * one shared container. finish flushes both encoders, writes the trailer and frees everything, so
 * pictures must come between a successful open and finish.
 */
#include "engine/video/ffmpeg/FfmpegCodecs.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <algorithm>

namespace engine::video::ffmpeg {
namespace {

class FfmpegWriter final : public FrameWriter {
public:
    // A writer dropped without finish still gets its trailer here. After an explicit finish the
    // flag is already false, and the second release finds only null pointers.
    ~FfmpegWriter() override {
        if (_headerWritten) finish();
        release();
    }

    bool open(const std::string& path, int32_t width, int32_t height, int32_t framesPerSecond, int32_t soundFrequency,
              int32_t soundChannels, std::string& error);
    bool write(const uint8_t* rgba, int32_t pitch) override;
    bool writeSound(const float* samples, int32_t frames) override;
    bool finish() override;

private:
    AVFormatContext* _format = nullptr;
    AVCodecContext* _codec = nullptr;
    // Both streams are owned by _format and go away with it, so release does not free them itself.
    AVStream* _stream = nullptr;
    AVFrame* _frame = nullptr;
    AVPacket* _packet = nullptr;
    SwsContext* _scaler = nullptr;
    AVCodecContext* _sound = nullptr;
    AVStream* _soundStream = nullptr;
    AVFrame* _soundFrame = nullptr;
    // Counts sample frames, not single values: a stereo block of 1024 frames adds 1024. It is the
    // timestamp of the next block, in units of 1/sample rate.
    int64_t _soundWritten = 0;
    // Number of pictures sent so far, used as the next timestamp in units of one picture: at 25
    // pictures a second, picture 50 is shown at 2 s.
    int64_t _written = 0;
    // True only between a written header and finish. A trailer may not be written without a
    // header, so both finish and the destructor depend on this flag.
    bool _headerWritten = false;

    // Moves every packet the encoder has ready into the file. One input may yield no packet or
    // several, hence the loop.
    bool drain(AVCodecContext* from, AVStream* into) {
        while (true) {
            const int r = avcodec_receive_packet(from, _packet);
            // EAGAIN means the encoder wants more input, and EOF that a flushed encoder is empty.
            // Both are normal ends, not errors.
            if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return true;
            if (r < 0) return false;
            // The muxer may pick another time base than the encoder when the header is written, so
            // timestamps are converted. With 1/25 in and 1/12800 out, timestamp 3 becomes 3 * 512
            // = 1536.
            av_packet_rescale_ts(_packet, from->time_base, into->time_base);
            _packet->stream_index = into->index;
            // The muxer holds packets back as needed to put the two streams in decoding order.
            const int w = av_interleaved_write_frame(_format, _packet);
            av_packet_unref(_packet);
            if (w < 0) return false;
        }
    }
    // Can run at any stage of a failed open and more than once, because the free functions accept
    // null and each pointer is null afterwards.
    void release() {
        sws_freeContext(_scaler);
        _scaler = nullptr;
        av_packet_free(&_packet);
        av_frame_free(&_frame);
        av_frame_free(&_soundFrame);
        avcodec_free_context(&_codec);
        avcodec_free_context(&_sound);
        if (_format) {
            // The output file is closed before the context that holds its handle is freed.
            if (_format->pb) avio_closep(&_format->pb);
            avformat_free_context(_format);
            _format = nullptr;
        }
    }
};

bool FfmpegWriter::open(const std::string& path, int32_t width, int32_t height, int32_t framesPerSecond,
                        int32_t soundFrequency, int32_t soundChannels, std::string& error) {
    // Only reports the reason. What was already allocated stays in the members and is freed by the
    // destructor.
    auto fail = [&](const std::string& why) {
        error = why;
        return false;
    };
    // YUV 4:2:0 keeps one colour sample for each 2x2 block, so 640x480 has 320x240 colour planes;
    // odd sizes are refused.
    if (width <= 0 || height <= 0 || width % 2 || height % 2 || framesPerSecond <= 0) {
        return fail("A video needs an even, positive size and a positive frame rate.");
    }
    if (avformat_alloc_output_context2(&_format, nullptr, nullptr, path.c_str()) < 0 || !_format) {
        return fail("No video container for the file name: " + path);
    }
    const AVCodec* encoder = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    if (!encoder) return fail("No MPEG-4 encoder is available.");
    _stream = avformat_new_stream(_format, nullptr);
    _codec = avcodec_alloc_context3(encoder);
    if (!_stream || !_codec) return fail("The video encoder cannot be made.");
    _codec->width = width;
    _codec->height = height;
    _codec->time_base = {1, framesPerSecond};
    _codec->framerate = {framesPerSecond, 1};
    _codec->pix_fmt = AV_PIX_FMT_YUV420P;
    _codec->gop_size = 12;
    // Without B-frames, packets leave the encoder in the order the pictures went in.
    _codec->max_b_frames = 0;
    _codec->bit_rate = 2000000;
    // Some containers keep the codec setup in their header instead of in the stream. The flag has
    // to be set before the encoder is opened.
    if (_format->oformat->flags & AVFMT_GLOBALHEADER) _codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (avcodec_open2(_codec, encoder, nullptr) < 0) return fail("The video encoder cannot be started.");
    // Copied after avcodec_open2, since opening fills in the setup data that the container header
    // needs.
    if (avcodec_parameters_from_context(_stream->codecpar, _codec) < 0) return fail("The video stream cannot be set up.");
    _stream->time_base = _codec->time_base;
    _stream->avg_frame_rate = {framesPerSecond, 1};
    // A frequency of zero or less makes a silent video: _sound stays null and writeSound returns
    // false.
    if (soundFrequency > 0) {
        const AVCodec* pcm = avcodec_find_encoder(AV_CODEC_ID_PCM_S16LE);
        if (!pcm || soundChannels < 1 || soundChannels > 2) return fail("Sound needs one or two channels.");
        // Only a definite yes (1) is accepted; "no" and "unknown" both end the open.
        if (avformat_query_codec(_format->oformat, AV_CODEC_ID_PCM_S16LE, FF_COMPLIANCE_NORMAL) != 1) {
            return fail("This container cannot hold the sound: " + path);
        }
        _soundStream = avformat_new_stream(_format, nullptr);
        _sound = avcodec_alloc_context3(pcm);
        if (!_soundStream || !_sound) return fail("The sound encoder cannot be made.");
        _sound->sample_rate = soundFrequency;
        _sound->sample_fmt = AV_SAMPLE_FMT_S16;
        av_channel_layout_default(&_sound->ch_layout, soundChannels);
        _sound->time_base = {1, soundFrequency};
        if (avcodec_open2(_sound, pcm, nullptr) < 0) return fail("The sound encoder cannot be started.");
        if (avcodec_parameters_from_context(_soundStream->codecpar, _sound) < 0) return fail("The sound stream cannot be set up.");
        _soundStream->time_base = _sound->time_base;
        _soundFrame = av_frame_alloc();
    }
    // Formats marked NOFILE do their own output and get no file handle.
    if (!(_format->oformat->flags & AVFMT_NOFILE) && avio_open(&_format->pb, path.c_str(), AVIO_FLAG_WRITE) < 0) {
        return fail("The video file cannot be written: " + path);
    }
    // Both streams must exist by now, because the header describes them.
    if (avformat_write_header(_format, nullptr) < 0) return fail("The video file's header cannot be written: " + path);
    _headerWritten = true;
    _frame = av_frame_alloc();
    _packet = av_packet_alloc();
    _frame->format = _codec->pix_fmt;
    _frame->width = width;
    _frame->height = height;
    if (av_frame_get_buffer(_frame, 0) < 0) return fail("No memory for a video picture.");
    // Source and target sizes are equal, so this converts only the pixel format.
    _scaler = sws_getContext(width, height, AV_PIX_FMT_RGBA, width, height, AV_PIX_FMT_YUV420P, SWS_BILINEAR,
                              nullptr, nullptr, nullptr);
    if (!_scaler) return fail("The picture converter cannot be made.");
    return true;
}

bool FfmpegWriter::write(const uint8_t* rgba, int32_t pitch) {
    if (!rgba) return false;
    // The encoder may still hold a reference to the previous picture; the buffer is then copied
    // instead of overwritten.
    if (av_frame_make_writable(_frame) < 0) return false;
    const uint8_t* planes[4] = {rgba, nullptr, nullptr, nullptr};
    // pitch is the length of a row in bytes. RGBA is a single packed plane, so the other entries
    // stay empty.
    const int strides[4] = {pitch, 0, 0, 0};
    sws_scale(_scaler, planes, strides, 0, _codec->height, _frame->data, _frame->linesize);
    _frame->pts = _written++;
    if (avcodec_send_frame(_codec, _frame) < 0) return false;
    return drain(_codec, _stream);
}

bool FfmpegWriter::writeSound(const float* samples, int32_t frames) {
    if (!_sound || !samples || frames <= 0) return false;
    const int channels = _sound->ch_layout.nb_channels;
    // The frame is reused with a fresh buffer for each call, since the block size may change and
    // the encoder may still refer to the old data.
    av_frame_unref(_soundFrame);
    _soundFrame->format = AV_SAMPLE_FMT_S16;
    _soundFrame->sample_rate = _sound->sample_rate;
    _soundFrame->nb_samples = frames;
    av_channel_layout_copy(&_soundFrame->ch_layout, &_sound->ch_layout);
    if (av_frame_get_buffer(_soundFrame, 0) < 0) return false;
    auto* out = reinterpret_cast<int16_t*>(_soundFrame->data[0]);
    // Samples are interleaved, so 3 stereo frames are 6 values. The count is 64-bit to keep the
    // product from overflowing.
    for (int64_t i = 0; i < static_cast<int64_t>(frames) * channels; ++i) {
        // Clamping comes first, as a value outside the int16_t range cannot be converted. 0.5
        // becomes 16383, and 2.0 becomes 32767 like 1.0.
        const float v = std::clamp(samples[i], -1.0f, 1.0f);
        out[i] = static_cast<int16_t>(v * 32767.0f);
    }
    _soundFrame->pts = _soundWritten;
    _soundWritten += frames;
    if (avcodec_send_frame(_sound, _soundFrame) < 0) return false;
    return drain(_sound, _soundStream);
}

bool FfmpegWriter::finish() {
    // The trailer is written once; a second finish has nothing left to end.
    if (!_headerWritten) return false;
    _headerWritten = false;
    // A null frame tells the encoder that no more input follows, so drain then runs to EOF.
    avcodec_send_frame(_codec, nullptr);
    bool ok = drain(_codec, _stream);
    if (_sound) {
        avcodec_send_frame(_sound, nullptr);
        // drain stands before ok so that the sound is flushed even when the video failed. The
        // trailer below follows the same pattern.
        ok = drain(_sound, _soundStream) && ok;
    }
    ok = av_write_trailer(_format) == 0 && ok;
    release();
    return ok;
}

}  // namespace

std::unique_ptr<FrameWriter> openWriter(const std::string& path, int32_t width, int32_t height, int32_t framesPerSecond,
                                        int32_t soundFrequency, int32_t soundChannels, std::string& error) {
    auto writer = std::make_unique<FfmpegWriter>();
    // On failure error holds the reason, and destroying the writer frees whatever open had made.
    if (!writer->open(path, width, height, framesPerSecond, soundFrequency, soundChannels, error)) return nullptr;
    return writer;
}

}  // namespace engine::video::ffmpeg
