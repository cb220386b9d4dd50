#pragma once

#include "engine/video/Ffmpeg.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace engine {

/// The pictures of an MP4 or WebM file, in order. Whatever cannot be read throws `ffmpeg::Error`.
class VideoDecoder {
public:
    /// Opens the file at its first picture.
    explicit VideoDecoder(const std::filesystem::path& file);

    int Width() const { return m_current->width; }
    int Height() const { return m_current->height; }

    /// Moves on to the picture that shows at that second. Returns whether that is another one.
    bool AdvanceTo(double second);
    /// The video's length, once its last picture is reached.
    std::optional<double> End() const;
    void Rewind();

    /// The current picture as RGBA rows from the top, valid until the next call.
    std::span<const std::uint8_t> Picture(int width, int height);

private:
    void OpenInput(const std::filesystem::path& file);
    void OpenCodec();
    void ReadFirstPictures();
    bool Decode(AVFrame& frame);
    void FeedCodec();
    double SecondOf(const AVFrame& frame) const;

    ffmpeg::Owned<AVFormatContext> m_input;
    ffmpeg::Owned<AVCodecContext> m_codec;
    ffmpeg::Owned<AVPacket> m_packet{av_packet_alloc()};
    ffmpeg::Owned<AVFrame> m_current{av_frame_alloc()};
    ffmpeg::Owned<AVFrame> m_next{av_frame_alloc()};
    ffmpeg::Owned<SwsContext> m_scaler;
    AVStream* m_stream = nullptr;
    double m_firstSecond = 0;
    bool m_hasNext = false;
    std::vector<std::uint8_t> m_pixels;
};

}  // namespace engine
