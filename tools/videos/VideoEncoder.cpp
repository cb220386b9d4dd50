/*
 * Turns a series of RGBA pictures into MPEG-4 video in an MP4 file. The constructor opens the
 * encoder and writes the file header; each Add converts one picture to YUV and passes it through
 * Encode, which writes whatever packets are ready. Finish must come last, once.
 */
#include "tools/videos/VideoEncoder.h"

namespace videos {

using engine::ffmpeg::Check;
using engine::ffmpeg::Owned;

namespace {
/// From 2, the finest, to 31.
constexpr int kQuantiser = 3;
}  // namespace

// Also runs when the constructor throws before the file is opened; avio_closep accepts the null
// pb.
void VideoEncoder::CloseOutput::operator()(AVFormatContext* output) const {
    avio_closep(&output->pb);
    avformat_free_context(output);
}

VideoEncoder::VideoEncoder(const std::filesystem::path& file, int width, int height, int picturesPerSecond)
    : m_codec(avcodec_alloc_context3(avcodec_find_encoder(AV_CODEC_ID_MPEG4))) {
    m_codec->width = width;
    m_codec->height = height;
    m_codec->pix_fmt = AV_PIX_FMT_YUV420P;
    m_codec->time_base = {1, picturesPerSecond};
    m_codec->qmin = m_codec->qmax = kQuantiser;
    // MP4 keeps the codec headers in the file header, so this must be set before the codec is
    // opened.
    m_codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    Check(avcodec_open2(m_codec.get(), nullptr, nullptr));
    m_converter.reset(sws_getContext(width, height, AV_PIX_FMT_RGBA, width, height, m_codec->pix_fmt, SWS_BILINEAR,
                                     nullptr, nullptr, nullptr));

    AVFormatContext* output = nullptr;
    Check(avformat_alloc_output_context2(&output, nullptr, "mp4", nullptr));
    m_output.reset(output);
    m_stream = avformat_new_stream(output, nullptr);
    Check(avcodec_parameters_from_context(m_stream->codecpar, m_codec.get()));
    // The prefix keeps a colon in the path from being read as a protocol name.
    Check(avio_open(&output->pb, ("file:" + file.string()).c_str(), AVIO_FLAG_WRITE));
    Check(avformat_write_header(output, nullptr));
}

void VideoEncoder::Add(const engine::Bitmap& picture) {
    const Owned<AVFrame> frame(av_frame_alloc());
    frame->width = m_codec->width;
    frame->height = m_codec->height;
    frame->format = m_codec->pix_fmt;
    // Counted in ticks of 1/picturesPerSecond: at 25, picture 50 shows at two seconds.
    frame->pts = m_pictureCount++;
    Check(av_frame_get_buffer(frame.get(), 0));
    const std::uint8_t* const planes[4] = {picture.bytes.data()};
    const int strides[4] = {picture.width * picture.BytesPerPixel()};
    Check(sws_scale(m_converter.get(), planes, strides, 0, picture.height, frame->data, frame->linesize));
    Encode(frame.get());
}

void VideoEncoder::Finish() {
    // A null frame drains the pictures the encoder still holds, which must precede the trailer.
    Encode(nullptr);
    Check(av_write_trailer(m_output.get()));
}

void VideoEncoder::Encode(const AVFrame* frame) {
    Check(avcodec_send_frame(m_codec.get(), frame));
    const Owned<AVPacket> packet(av_packet_alloc());
    while (avcodec_receive_packet(m_codec.get(), packet.get()) == 0) {
        packet->duration = 1;
        // The muxer may choose its own tick: from 1/25 to 1/12800, a duration of 1 becomes 512.
        av_packet_rescale_ts(packet.get(), m_codec->time_base, m_stream->time_base);
        Check(av_interleaved_write_frame(m_output.get(), packet.get()));
    }
}

}  // namespace videos
