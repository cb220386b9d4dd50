#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>

namespace engine {

class Texture;
class VideoDecoder;

/// Plays the pictures of a video file into a texture, in real time whatever the time scale. It stops when disabled.
class VideoPlayer : public Component {
public:
    /// Both come in a later frame than the call that caused them, even if the player is inactive by then.
    Event<> PrepareCompleted;
    Event<const std::string&> ErrorReceived;

    VideoPlayer();
    ~VideoPlayer() override;
    static void Describe(Fields<VideoPlayer>& fields);

    /// A file's path, a "file://" URL, or the name of a packaged file. Another one stops the player.
    const std::string& Url() const { return m_url; }
    void SetUrl(std::string url);
    bool IsLooping() const { return m_looping; }
    void SetLooping(bool looping) { m_looping = looping; }
    const Asset<Texture>& TargetTexture() const { return m_target; }
    /// One from `Texture::Create`; the pictures are scaled to its size.
    void SetTargetTexture(Asset<Texture> target);

    /// Opens the video, unless it is open or being opened.
    void Prepare();
    bool IsPrepared() const { return m_decoder != nullptr; }
    /// The size of the pictures; 0 until prepared.
    int Width() const;
    int Height() const;

    /// Prepares first, if need be.
    void Play();
    /// Closes the video: it must be prepared again.
    void Stop();
    bool IsPlaying() const { return m_playWanted && IsPrepared(); }
    /// Seconds from the start of the video.
    double Position() const { return m_position; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Open();
    void Advance(double seconds);
    void ShowPicture();
    void Fail(const std::string& problem);

    std::string m_url;
    Asset<Texture> m_target;
    std::unique_ptr<VideoDecoder> m_decoder;
    double m_position = 0;
    /// Counts the stops, so that a preparation can tell that it was called off.
    int m_session = 0;
    bool m_looping = false;
    bool m_playOnAwake = false;
    bool m_preparing = false;
    bool m_playWanted = false;
    bool m_targetIsStale = false;
};

}  // namespace engine
