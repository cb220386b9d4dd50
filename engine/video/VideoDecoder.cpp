/*
 * Decodes a video's pictures in order, holding the current one and the one after it. The
 * constructor opens the input, then the codec, then reads these two, each step building on the
 * last. `AdvanceTo` moves on by time, `Picture` converts the current picture to RGBA, and `Rewind`
 * starts over. Beneath them `Decode` takes pictures from the codec and calls `FeedCodec` whenever
 * it wants more data. FFmpeg's failures leave as `ffmpeg::Error`.
 */
#include "engine/video/VideoDecoder.h"

namespace engine {

using ffmpeg::Check;

namespace {
constexpr int kLongestSide = 4096;
constexpr int kBytesPerPixel = 4;
constexpr double kShortestPictureSeconds = 1.0 / 60;
}  // namespace

VideoDecoder::VideoDecoder(const std::filesystem::path& file) {
    av_log_set_level(AV_LOG_QUIET);
    OpenInput(file);
    OpenCodec();
    ReadFirstPictures();
}

void VideoDecoder::OpenInput(const std::filesystem::path& file) {
    // Videos are downloaded. Left to itself, FFmpeg would follow a playlist in one to other files and hosts.
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    av_dict_set(&options, "format_whitelist", "mp4,webm", 0);
    AVFormatContext* input = nullptr;
    // The prefix keeps a colon in the path from being read as the end of a protocol's name.
    const int result = avformat_open_input(&input, ("file:" + file.string()).c_str(), nullptr, &options);
    // FFmpeg leaves the unused options here even on failure, so they are freed before `Check` can
    // throw.
    av_dict_free(&options);
    Check(result);
    m_input.reset(input);
}

void VideoDecoder::OpenCodec() {
    const AVCodec* codec = nullptr;
    m_stream = m_input->streams[Check(av_find_best_stream(m_input.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0))];
    m_codec.reset(avcodec_alloc_context3(codec));
    Check(avcodec_parameters_to_context(m_codec.get(), m_stream->codecpar));
    // Limits only the area, which 8192 by 1024 would pass; `ReadFirstPictures` checks the sides.
    m_codec->max_pixels = std::int64_t{kLongestSide} * kLongestSide;
    Check(avcodec_open2(m_codec.get(), codec, nullptr));
}

void VideoDecoder::ReadFirstPictures() {
    if (!Decode(*m_current)) throw ffmpeg::Error("it has no pictures");
    if (Width() > kLongestSide || Height() > kLongestSide) throw ffmpeg::Error("its pictures are too large");
    // `SecondOf` already subtracts the stored start, so this adds only the difference: with 1.5
    // stored, rewinding to a picture stamped 1.5 adds 0.
    m_firstSecond += SecondOf(*m_current);
    m_hasNext = Decode(*m_next);
}

bool VideoDecoder::AdvanceTo(double second) {
    bool moved = false;
    // Skips pictures that are already over: at 0.1, with pictures at 0.04, 0.08 and 0.12, it stops
    // on 0.08 and keeps 0.12 as the next.
    while (m_hasNext && SecondOf(*m_next) <= second) {
        std::swap(m_current, m_next);
        m_hasNext = Decode(*m_next);
        moved = true;
    }
    return moved;
}

std::optional<double> VideoDecoder::End() const {
    // The end is known only once the last picture is current.
    if (m_hasNext) return std::nullopt;
    const AVRational rate = av_guess_frame_rate(m_input.get(), m_stream, nullptr);
    const double lastPictureSeconds = rate.num > 0 ? av_q2d(av_inv_q(rate)) : 0;
    // A last picture at 2 seconds and 25 pictures a second give 2.04. An unknown rate counts as
    // the shortest duration.
    return std::max(SecondOf(*m_current), 0.0) + std::max(lastPictureSeconds, kShortestPictureSeconds);
}

void VideoDecoder::Rewind() {
    Check(av_seek_frame(m_input.get(), m_stream->index, 0, AVSEEK_FLAG_BACKWARD));
    // Drops pictures from before the seek and ends the draining state, in which the codec takes no
    // more packets.
    avcodec_flush_buffers(m_codec.get());
    ReadFirstPictures();
}

std::span<const std::uint8_t> VideoDecoder::Picture(int width, int height) {
    const auto format = static_cast<AVPixelFormat>(m_current->format);
    // The call reuses or frees the old scaler, so ownership is released to it and taken back with
    // the result.
    m_scaler.reset(sws_getCachedContext(m_scaler.release(), Width(), Height(), format, width, height, AV_PIX_FMT_RGBA,
                                        SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!m_scaler) throw ffmpeg::Error("its pictures cannot be converted");
    const int rowBytes = width * kBytesPerPixel;
    const std::size_t bytes = static_cast<std::size_t>(rowBytes) * height;
    // The converter writes whole vectors, past the end of the last row.
    m_pixels.resize(bytes + AV_INPUT_BUFFER_PADDING_SIZE);
    std::uint8_t* const planes[4] = {m_pixels.data()};
    const int strides[4] = {rowBytes};
    Check(sws_scale(m_scaler.get(), m_current->data, m_current->linesize, 0, Height(), planes, strides));
    // Leaves out the padding. The view lasts until the next call, which may resize or overwrite
    // the pixels.
    return {m_pixels.data(), bytes};
}

bool VideoDecoder::Decode(AVFrame& frame) {
    int result = 0;
    while ((result = avcodec_receive_frame(m_codec.get(), &frame)) == AVERROR(EAGAIN)) FeedCodec();
    if (result == AVERROR_EOF) return false;
    Check(result);
    return true;
}

void VideoDecoder::FeedCodec() {
    av_packet_unref(m_packet.get());
    const int result = av_read_frame(m_input.get(), m_packet.get());
    if (result == AVERROR_EOF) {
        // An empty packet makes the codec hand out the pictures it still holds, and then report
        // the end.
        Check(avcodec_send_packet(m_codec.get(), nullptr));
        return;
    }
    Check(result);
    // Packets of other streams, such as sound, are dropped; `Decode` then simply asks again.
    if (m_packet->stream_index == m_stream->index) Check(avcodec_send_packet(m_codec.get(), m_packet.get()));
}

double VideoDecoder::SecondOf(const AVFrame& frame) const {
    return static_cast<double>(frame.best_effort_timestamp) * av_q2d(m_stream->time_base) - m_firstSecond;
}

}  // namespace engine
