/*
 * Reads pictures and sound out of video files with FFmpeg. Opening a reader picks the video
 * stream, starts its decoder, counts the packets and returns to the start. next feeds packets to
 * the decoder until a picture comes out, seek jumps to an earlier key picture and decodes forward
 * through next, and copyRgba scales the picture last received. Each jump must flush the decoder
 * and reset _index, _haveFrame and _drained together. decodeAudio shares none of this: it opens
 * the file for itself and decodes the sound in one pass.
 */
#include "engine/video/ffmpeg/FfmpegCodecs.h"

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

namespace engine::video::ffmpeg {
namespace {

// Owns its FFmpeg objects and frees them in release. width and height read _codec unchecked, so a
// reader is usable only after open has succeeded; openReader hands out no other.
class FfmpegReader final : public FrameReader {
public:
    ~FfmpegReader() override { release(); }

    bool open(const std::string& path, std::string& error);

    int32_t width() const override { return _codec->width; }
    int32_t height() const override { return _codec->height; }
    double frameRate() const override { return _fps; }
    int64_t frameCount() const override { return _frames; }
    int64_t frameIndex() const override { return _index; }
    bool next() override;
    bool seek(int64_t frame) override;
    void copyRgba(uint8_t* pixels, int32_t pitch, int32_t width, int32_t height) const override;

private:
    AVFormatContext* _format = nullptr;
    AVCodecContext* _codec = nullptr;
    AVFrame* _frame = nullptr;
    AVPacket* _packet = nullptr;
    mutable SwsContext* _scaler = nullptr;
    // The scaler's own output: rows padded to whole 64-byte blocks with a spare row, since its vector
    // code may write past the end of a row whose width is not a multiple of its block.
    mutable std::vector<uint8_t> _scaled;
    int _stream = -1;
    double _fps = 0;
    double _timeBase = 0;
    // The stream's first timestamp, which need not be 0; picture indices are counted from it.
    int64_t _startPts = 0;
    int64_t _frames = 0;
    int64_t _index = -1;
    // Set once the decoder has been told that no more packets follow. Only a flush lets it take
    // packets again.
    bool _drained = false;
    bool _haveFrame = false;

    // Also works on a reader that failed halfway through open, since these calls accept null.
    // sws_freeContext alone takes the pointer by value, so that field is cleared by hand.
    void release() {
        sws_freeContext(_scaler);
        _scaler = nullptr;
        av_packet_free(&_packet);
        av_frame_free(&_frame);
        avcodec_free_context(&_codec);
        avformat_close_input(&_format);
    }

    // A picture 3600 ticks after the start, at 1/90000 second a tick and 25 pictures a second, has
    // index 1. Rounding absorbs timestamps that a coarse time base has shifted slightly. Without a
    // timestamp the caller's guess is used.
    int64_t indexOf(const AVFrame* f, int64_t fallback) const {
        const int64_t pts = f->best_effort_timestamp;
        if (pts == AV_NOPTS_VALUE || _fps <= 0) return fallback;
        return std::llround(static_cast<double>(pts - _startPts) * _timeBase * _fps);
    }

    void rewind() {
        if (av_seek_frame(_format, _stream, _startPts, AVSEEK_FLAG_BACKWARD) < 0) {
            // The second try accepts any position up to the start, however early.
            avformat_seek_file(_format, _stream, INT64_MIN, _startPts, _startPts, 0);
        }
        // Without the flush the decoder would still hand out pictures from the old position, and
        // after draining it would refuse new packets.
        avcodec_flush_buffers(_codec);
        _drained = false;
        _index = -1;
        _haveFrame = false;
    }
};

bool FfmpegReader::open(const std::string& path, std::string& error) {
    auto fail = [&](const std::string& why) {
        error = why;
        return false;
    };
    if (avformat_open_input(&_format, path.c_str(), nullptr, nullptr) < 0) return fail("The video file cannot be opened: " + path);
    if (avformat_find_stream_info(_format, nullptr) < 0) return fail("The video file has no readable streams: " + path);
    const AVCodec* decoder = nullptr;
    _stream = av_find_best_stream(_format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (_stream < 0 || !decoder) return fail("The file holds no video that can be decoded: " + path);
    AVStream* s = _format->streams[_stream];
    _codec = avcodec_alloc_context3(decoder);
    if (!_codec || avcodec_parameters_to_context(_codec, s->codecpar) < 0 || avcodec_open2(_codec, decoder, nullptr) < 0) {
        return fail("The video's decoder cannot be started: " + path);
    }
    if (_codec->width <= 0 || _codec->height <= 0) return fail("The video has no picture size: " + path);
    // The average rate comes first, then the stream's base rate, and 25 when neither is usable, so
    // _fps is above 0 once open succeeds.
    AVRational rate = s->avg_frame_rate.num > 0 ? s->avg_frame_rate : s->r_frame_rate;
    _fps = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 25.0;
    _timeBase = av_q2d(s->time_base);
    _startPts = s->start_time != AV_NOPTS_VALUE ? s->start_time : 0;
    _frame = av_frame_alloc();
    _packet = av_packet_alloc();

    // Counting the stream's packets gives the exact number of pictures.
    int64_t count = 0;
    // This reads the whole file once without decoding it, so opening takes longer for larger
    // files. It ends at the end of the file, which is why rewind must follow.
    while (av_read_frame(_format, _packet) >= 0) {
        if (_packet->stream_index == _stream) ++count;
        av_packet_unref(_packet);
    }
    // The container's own count is only a fallback and may be 0 for unknown; seek then skips its
    // upper limit.
    _frames = count > 0 ? count : s->nb_frames;
    rewind();
    return true;
}

// Asks the decoder for a picture before reading more, since it may still hold some from earlier
// packets. EAGAIN means that it needs another packet.
bool FfmpegReader::next() {
    while (true) {
        const int received = avcodec_receive_frame(_codec, _frame);
        if (received == 0) {
            _index = indexOf(_frame, _index + 1);
            _haveFrame = true;
            return true;
        }
        if (received != AVERROR(EAGAIN)) return false;  // the end, or a broken stream
        if (_drained) return false;
        if (av_read_frame(_format, _packet) < 0) {
            // A null packet makes the decoder release the pictures it holds back for reordering;
            // without it the last ones would be lost.
            avcodec_send_packet(_codec, nullptr);
            _drained = true;
            continue;
        }
        if (_packet->stream_index == _stream) {
            const int sent = avcodec_send_packet(_codec, _packet);
            if (sent < 0 && sent != AVERROR(EAGAIN)) {
                av_packet_unref(_packet);
                return false;
            }
        }
        // Packets of other streams pass through here too, and each must be released before the
        // next read.
        av_packet_unref(_packet);
    }
}

// Stops at the first picture whose index is at or past the target. If the stream ends earlier it
// still succeeds with the last picture decoded, so callers should read frameIndex for the place
// reached.
bool FfmpegReader::seek(int64_t target) {
    if (target < 0 || (_frames > 0 && target >= _frames)) return false;
    // Near ahead: decoding on is quicker than going back to a key picture.
    if (!_haveFrame || target <= _index || target - _index > 60) {
        // Back to the key picture before it, then forward.
        const int64_t pts = _startPts + std::llround(static_cast<double>(target) / _fps / _timeBase);
        if (av_seek_frame(_format, _stream, pts, AVSEEK_FLAG_BACKWARD) < 0) rewind();
        avcodec_flush_buffers(_codec);
        _drained = false;
        _haveFrame = false;
        _index = -1;
    }
    while (!_haveFrame || _index < target) {
        if (!next()) return _haveFrame;
    }
    return true;
}

void FfmpegReader::copyRgba(uint8_t* pixels, int32_t pitch, int32_t width, int32_t height) const {
    if (!_haveFrame || !pixels || width <= 0 || height <= 0) return;
    // The context is reused while sizes and format stay the same and replaced when they change.
    // The source values come from the frame itself, as they describe the data being read.
    _scaler = sws_getCachedContext(_scaler, _frame->width, _frame->height, static_cast<AVPixelFormat>(_frame->format),
                                     width, height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!_scaler) return;
    const size_t row = static_cast<size_t>(width) * 4;
    // A width of 100 needs 400 bytes a row, which is rounded up to 448.
    const size_t padded = (row + 63) / 64 * 64;
    _scaled.resize(padded * static_cast<size_t>(height + 1));
    uint8_t* planes[4] = {_scaled.data(), nullptr, nullptr, nullptr};
    int strides[4] = {static_cast<int>(padded), 0, 0, 0};
    sws_scale(_scaler, _frame->data, _frame->linesize, 0, _frame->height, planes, strides);
    for (int32_t y = 0; y < height; ++y) {
        // Only the visible bytes are copied, leaving the padding behind. A pitch smaller than the
        // row cuts the row short instead of running into the next one.
        std::memcpy(pixels + static_cast<size_t>(y) * static_cast<size_t>(pitch), _scaled.data() + static_cast<size_t>(y) * padded,
                    std::min(row, static_cast<size_t>(pitch)));
    }
}

}  // namespace

std::unique_ptr<FrameReader> openReader(const std::string& path, std::string& error) {
    auto reader = std::make_unique<FfmpegReader>();
    if (!reader->open(path, error)) return nullptr;
    return reader;
}

// Each failure breaks out of the do block to the shared release at the end, where whatever was not
// yet made is still null.
bool decodeAudio(const std::string& path, int32_t& channels, int32_t& frequency, std::vector<float>& samples,
                 std::string& error) {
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
            // The empty text lets the caller tell a file without sound from one whose sound fails.
            error.clear();  // a silent video
            break;
        }
        codec = avcodec_alloc_context3(decoder);
        if (!codec || avcodec_parameters_to_context(codec, format->streams[stream]->codecpar) < 0 ||
            avcodec_open2(codec, decoder, nullptr) < 0 || codec->sample_rate <= 0) {
            error = "The video's sound cannot be decoded: " + path;
            break;
        }
        // Six channels are mixed down to 2, and a reported count of 0 is treated as 1.
        channels = std::min(std::max(codec->ch_layout.nb_channels, 1), 2);
        frequency = codec->sample_rate;
        AVChannelLayout out;
        av_channel_layout_default(&out, channels);
        // The sample rate is the same on both sides; only the sample format and channel layout are
        // converted.
        if (swr_alloc_set_opts2(&resampler, &out, AV_SAMPLE_FMT_FLT, frequency, &codec->ch_layout, codec->sample_fmt,
                                codec->sample_rate, 0, nullptr) < 0 ||
            swr_init(resampler) < 0) {
            error = "The video's sound cannot be converted: " + path;
            break;
        }
        // Takes every frame the decoder has ready. `samples` first grows to the most the converter
        // may produce and is then cut to what it made, so a failed conversion adds nothing. The
        // output pointer is taken after the growth, which may move the buffer.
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
            // A packet the decoder refuses is skipped, and the rest of the sound is still read.
            if (packet->stream_index == stream && avcodec_send_packet(codec, packet) >= 0) take();
            av_packet_unref(packet);
        }
        // Ends the input, so that the last take collects the frames still held in the decoder.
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

}  // namespace engine::video::ffmpeg
