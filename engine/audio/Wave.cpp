/*
 * Writes and reads WAVE files of one fixed layout: a 44-byte header followed by 16-bit mono
 * samples. Header::For is the single definition of that layout; Encode writes what it builds, and
 * ReadHeader accepts a file only if its header equals what For would build from the same rate and
 * count. Read and ReadLength both go through that check, so they agree on which files are valid.
 */
#include "engine/audio/Wave.h"

#include <bit>
#include <cstddef>
#include <fstream>

namespace engine {

namespace {

static_assert(std::endian::native == std::endian::little, "headers and samples are copied as they lie in memory");

constexpr std::uint32_t kBytesPerSample = sizeof(std::int16_t);

// The fields lie in file order and leave no padding, so the struct is copied to and from the file
// whole. Adding or reordering fields changes the format.
struct Header {
    char riff[4] = {'R', 'I', 'F', 'F'};
    std::uint32_t bytesAfterThis = 0;
    char waveAndFormat[8] = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    std::uint32_t formatBytes = 16;
    std::uint16_t encoding = 1;
    std::uint16_t channels = 1;
    std::uint32_t sampleRate = 0;
    std::uint32_t bytesPerSecond = 0;
    std::uint16_t bytesPerFrame = kBytesPerSample;
    std::uint16_t bitsPerSample = 8 * kBytesPerSample;
    char data[4] = {'d', 'a', 't', 'a'};
    std::uint32_t dataBytes = 0;

    static Header For(std::uint32_t sampleRate, std::uint32_t sampleCount) {
        // For 44100 samples at 44100 a second this is 88200; bytesAfterThis is then 36 more,
        // 88236, as it leaves out the first 8 bytes of the header.
        const std::uint32_t dataBytes = sampleCount * kBytesPerSample;
        return {
            .bytesAfterThis = static_cast<std::uint32_t>(sizeof(Header) - offsetof(Header, waveAndFormat) + dataBytes),
            .sampleRate = sampleRate,
            .bytesPerSecond = sampleRate * kBytesPerSample,
            .dataBytes = dataBytes};
    }

    std::uint32_t SampleCount() const { return dataBytes / kBytesPerSample; }
    bool operator==(const Header&) const = default;
};

std::optional<Header> ReadHeader(std::istream& stream, const std::filesystem::path& file) {
    Header header;
    if (!stream.read(reinterpret_cast<char*>(&header), sizeof header)) return std::nullopt;
    std::error_code error;
    // With the error code, a failed size query does not throw; it yields a huge value that does
    // not match.
    const bool isWhole = std::filesystem::file_size(file, error) == sizeof header + header.dataBytes;
    // This also catches odd sizes: 5 data bytes count as 2 samples, for which the rebuilt header
    // says 4.
    const bool isOurs = header == Header::For(header.sampleRate, header.SampleCount());
    // Refusing a rate of 0 here keeps ReadLength from dividing by it.
    if (!isWhole || !isOurs || header.sampleRate == 0 || header.dataBytes == 0) return std::nullopt;
    return header;
}

}  // namespace

std::string Wave::Encode() const {
    const Header header = Header::For(sampleRate, samples.size());
    std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
    bytes.append(reinterpret_cast<const char*>(samples.data()), header.dataBytes);
    return bytes;
}

std::optional<Wave> Wave::Read(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    const std::optional<Header> header = ReadHeader(stream, file);
    if (!header) return std::nullopt;
    Wave wave{static_cast<int>(header->sampleRate), std::vector<std::int16_t>(header->SampleCount())};
    // The stream already stands just past the header, at the first sample.
    if (!stream.read(reinterpret_cast<char*>(wave.samples.data()), header->dataBytes)) return std::nullopt;
    return wave;
}

std::optional<float> Wave::ReadLength(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    const std::optional<Header> header = ReadHeader(stream, file);
    if (!header) return std::nullopt;
    return static_cast<float>(header->SampleCount()) / static_cast<float>(header->sampleRate);
}

}  // namespace engine
