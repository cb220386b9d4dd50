#pragma once

#include "engine/audio/AudioClip.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

/// How one playing clip sounds at this moment.
struct Voicing {
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    /// Where it is as the listener sees it; at the listener for a sound that has no place.
    Vec3 offset = kZero;
    float minDistance = 1;
};

/// Where the sound goes. A run has none until one is opened, and is then simply silent.
class SoundDevice {
public:
    using Channel = unsigned;

    static constexpr int kOfflineSampleRate = 44100;

    /// Opens the machine's sound card for this run. Without one it logs a line and returns false.
    static bool Open();
    /// Opens a device that sounds only through `Record`.
    static bool OpenOffline();
    static SoundDevice* Current();

    struct Connection;
    explicit SoundDevice(std::unique_ptr<Connection> connection);
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice();

    /// The next stretch of an offline device's output, left in x and right in y.
    std::vector<Vec2> Record(float seconds);

    void SetAudible(bool audible);
    /// None when every channel is busy or the clip cannot be read.
    std::optional<Channel> Start(const AudioClip& clip, float fromSecond, const Voicing& voicing);
    void Adjust(Channel channel, const Voicing& voicing);
    void Stop(Channel channel);
    /// Gives a channel back but lets it play to its end, as the device runs a little behind the game.
    void Release(Channel channel);

private:
    std::optional<Channel> TakeIdleChannel();
    unsigned BufferOf(const AudioClip& clip);

    std::unique_ptr<Connection> m_connection;
    std::vector<Channel> m_channels;
    std::vector<Channel> m_released;
    /// By the clip's path; 0 for one that could not be read.
    std::map<std::string, unsigned> m_buffers;
};

}  // namespace engine
