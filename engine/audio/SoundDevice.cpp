/*
 * Plays clips through OpenAL on a fixed pool of sources, here called channels. Opening a device
 * adopts it with a context into a Connection, which the run's SoundDevice then owns. Start takes
 * an idle channel from the released list, attaches the clip's buffer and plays it; Stop and
 * Release put the channel back. Buffers are loaded on first use, kept by clip path and freed with
 * the device.
 */
#include "engine/audio/SoundDevice.h"

#include "engine/core/Log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>

namespace engine {

namespace {

constexpr int kChannelCount = 48;
/// Slower than this is a rumble of single samples, so it is not heard at all.
constexpr float kLowestPitch = 0.05f;

bool IsSounding(SoundDevice::Channel channel) {
    ALint state = AL_STOPPED;
    alGetSourcei(channel, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

}  // namespace

// Owns the OpenAL device and context. Members are destroyed in reverse order, so the context goes
// before the device it belongs to; swapping the two declarations would break that.
struct SoundDevice::Connection {
    struct Close {
        void operator()(ALCdevice* device) const { alcCloseDevice(device); }
        void operator()(ALCcontext* context) const {
            // A context must not be current while it is destroyed.
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
    };

    std::unique_ptr<ALCdevice, Close> device;
    std::unique_ptr<ALCcontext, Close> context;

    static bool Adopt(ALCdevice* device, const ALCint* attributes) {
        if (!device) return false;
        auto connection = std::make_unique<Connection>();
        // Ownership is taken before the context is created, so a failure there still closes the
        // device.
        connection->device.reset(device);
        connection->context.reset(alcCreateContext(device, attributes));
        if (!connection->context) return false;
        PerRun<SoundDevice>::Emplace(std::move(connection));
        return true;
    }
};

bool SoundDevice::Open() {
    if (Connection::Adopt(alcOpenDevice(nullptr), nullptr)) return true;
    Log::Info("No sound device: playing without sound.");
    return false;
}

bool SoundDevice::OpenOffline() {
    // clang-format off
    constexpr ALCint kAttributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                      ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                      ALC_FREQUENCY, kOfflineSampleRate, 0};
    // clang-format on
    return Connection::Adopt(alcLoopbackOpenDeviceSOFT(nullptr), kAttributes);
}

SoundDevice* SoundDevice::Current() {
    return PerRun<SoundDevice>::Peek();
}

SoundDevice::SoundDevice(std::unique_ptr<Connection> connection)
    : m_connection(std::move(connection)), m_channels(kChannelCount) {
    // The al calls below act on the current context, so this must come first.
    alcMakeContextCurrent(m_connection->context.get());
    alGenSources(kChannelCount, m_channels.data());
    // Positions are then relative to the listener, which matches the offsets in Voicing; the
    // OpenAL listener itself stays where it is.
    for (const Channel channel : m_channels) alSourcei(channel, AL_SOURCE_RELATIVE, AL_TRUE);
    m_released = m_channels;
}

// The body runs before m_connection is destroyed, so the context still exists here. Sources go
// first, because OpenAL refuses to delete a buffer that is attached to one.
SoundDevice::~SoundDevice() {
    alDeleteSources(kChannelCount, m_channels.data());
    for (const auto& [path, buffer] : m_buffers) alDeleteBuffers(1, &buffer);
}

std::vector<Vec2> SoundDevice::Record(float seconds) {
    // One Vec2 holds one stereo frame of two floats, the format OpenOffline asks for. Half a
    // second gives 22050 frames.
    std::vector<Vec2> frames(RoundToInt(seconds * kOfflineSampleRate));
    alcRenderSamplesSOFT(m_connection->device.get(), frames.data(), static_cast<ALCsizei>(frames.size()));
    return frames;
}

void SoundDevice::SetAudible(bool audible) {
    alListenerf(AL_GAIN, audible ? 1 : 0);
}

std::optional<SoundDevice::Channel> SoundDevice::Start(const AudioClip& clip, float fromSecond,
                                                       const Voicing& voicing) {
    const ALuint buffer = BufferOf(clip);
    // A clip without a buffer must not take a channel, as nothing would give it back.
    const std::optional<Channel> channel = buffer ? TakeIdleChannel() : std::nullopt;
    if (!channel) return std::nullopt;
    alSourcei(*channel, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(*channel, AL_SEC_OFFSET, fromSecond);
    // Set before playing, or the first samples would sound with the settings left by the channel's
    // previous clip.
    Adjust(*channel, voicing);
    alSourcePlay(*channel);
    return channel;
}

void SoundDevice::Adjust(Channel channel, const Voicing& voicing) {
    alSourcef(channel, AL_GAIN, voicing.pitch < kLowestPitch ? 0 : voicing.gain);
    alSourcef(channel, AL_PITCH, voicing.pitch);
    alSourcei(channel, AL_LOOPING, voicing.loop);
    alSourcef(channel, AL_REFERENCE_DISTANCE, voicing.minDistance);
    // OpenAL's space is right-handed.
    alSource3f(channel, AL_POSITION, voicing.offset.x, voicing.offset.y, -voicing.offset.z);
}

void SoundDevice::Stop(Channel channel) {
    alSourceStop(channel);
    Release(channel);
}

void SoundDevice::Release(Channel channel) {
    // A channel left looping would play on and so would not become idle again.
    alSourcei(channel, AL_LOOPING, AL_FALSE);
    m_released.push_back(channel);
}

std::optional<SoundDevice::Channel> SoundDevice::TakeIdleChannel() {
    // Released channels may still be playing out their last samples, so those are passed over.
    const auto idle = std::ranges::find_if_not(m_released, IsSounding);
    if (idle == m_released.end()) return std::nullopt;
    const Channel channel = *idle;
    m_released.erase(idle);
    return channel;
}

unsigned SoundDevice::BufferOf(const AudioClip& clip) {
    // The 0 entered here stays if reading fails, so a spoilt clip is read and logged once and
    // later calls return 0 at once.
    const auto [entry, isNew] = m_buffers.try_emplace(clip.Path(), 0);
    ALuint& buffer = entry->second;
    if (!isNew) return buffer;
    if (const std::optional<Wave> wave = clip.ReadSamples()) {
        const auto bytes = static_cast<ALsizei>(wave->samples.size() * sizeof(std::int16_t));
        alGenBuffers(1, &buffer);
        alBufferData(buffer, AL_FORMAT_MONO16, wave->samples.data(), bytes, wave->sampleRate);
    } else {
        Log::Error("Cannot read the sound " + clip.Path());
    }
    return buffer;
}

}  // namespace engine
