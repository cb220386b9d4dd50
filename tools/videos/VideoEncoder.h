#pragma once

#include "engine/render/Bitmap.h"
#include "engine/video/Ffmpeg.h"

#include <filesystem>

namespace videos {

/// Writes an MP4 file with the one encoder that every FFmpeg has. Failures throw `engine::ffmpeg::Error`.
class VideoEncoder {
public:
    VideoEncoder(const std::filesystem::path& file, int width, int height, int picturesPerSecond);

    void Add(const engine::Bitmap& picture);
    /// Without this the file cannot be played.
    void Finish();

private:
    struct CloseOutput {
        void operator()(AVFormatContext* output) const;
    };

    void Encode(const AVFrame* frame);

    std::unique_ptr<AVFormatContext, CloseOutput> m_output;
    engine::ffmpeg::Owned<AVCodecContext> m_codec;
    engine::ffmpeg::Owned<SwsContext> m_converter;
    AVStream* m_stream = nullptr;
    int m_pictureCount = 0;
};

}  // namespace videos
