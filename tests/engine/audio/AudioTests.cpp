/*
 * Plays a generated one-second tone and checks both what a source reports and what is really
 * mixed. The first fixture has no device, so its tests cover timing, clip changes and loading
 * through IsPlaying and exceptions alone. The second opens an offline device and a listener, then
 * records the output and compares peak levels per ear. Expected times and levels follow from the
 * tone's known length and constant loudness.
 */
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundDevice.h"
#include "engine/core/Clock.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class AudioTest : public tests::EngineTest {
protected:
    void OnLaunch() override {
        Wave tone;
        // As many samples as the sample rate make exactly one second. That second holds 441 whole
        // waves, so a loop joins without a jump, and the peak is a little under half of full
        // scale.
        for (int i = 0; i < tone.sampleRate; ++i) {
            tone.samples.push_back(static_cast<std::int16_t>(16000 * std::sin(2 * kPi * 441 * i / tone.sampleRate)));
        }
        m_toneFile = tone.Encode();
        WriteAsset("Sounds/Second.wav", m_toneFile);
    }

    // The extra fields are pasted in after the clip, so a non-empty string must begin with a
    // comma.
    static AudioSource& Source(const std::string& fields = "") {
        return *Build(R"({"components": {"AudioSource": {"clip": "Sounds/Second")" + fields + "}}}")
                    .GetComponent<AudioSource>();
    }

    std::string m_toneFile;
};

TEST_F(AudioTest, PlaysForItsLengthOverItsPitchWithNoDeviceAndNoGameTime) {
    Time::SetScale(0);
    // The tone lasts 1 / pitch seconds: 0.5 at pitch 2 and 2 at pitch 0.5, even when muted. Each
    // is checked 0.05 s before and after its end.
    for (const auto& [fields, seconds] :
         {std::pair{"", 1.0f}, {R"(, "pitch": 2)", 0.5f}, {R"(, "pitch": 0.5, "mute": true)", 2.0f}}) {
        AudioSource& source = Source(fields);
        source.Play();
        RunFor(seconds - 0.05f);
        EXPECT_TRUE(source.IsPlaying()) << fields;
        RunFor(0.1f);
        EXPECT_FALSE(source.IsPlaying()) << fields;
    }
}

TEST_F(AudioTest, ALoopEndsWithItsRoundOnceItNoLongerLoops) {
    AudioSource& source = Source(R"(, "loop": true, "playOnAwake": true)");
    // Stops halfway through the fourth round, which ends at 4.0 s. The source must therefore still
    // play at 3.9 s and be silent at 4.1 s.
    RunFor(3.5f);
    source.SetLoop(false);
    RunFor(0.4f);
    EXPECT_TRUE(source.IsPlaying());
    RunFor(0.2f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, OneShotsOutliveAChangeOfClipButNotAStop) {
    AudioSource& source = Source();
    // Keeps the clip in hand, because the source lets go of it below.
    const Asset<AudioClip> clip = source.Clip();
    source.Play();
    source.SetClip(nullptr);
    EXPECT_FALSE(source.IsPlaying());

    source.PlayOneShot(clip);
    source.SetClip(clip);
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, AHiddenOrDestroyedSourceIsHarmless) {
    AudioSource& source = Source(R"(, "loop": true, "playOnAwake": true)");
    source.Object().SetActive(false);
    source.Play();
    source.PlayOneShot(source.Clip());
    EXPECT_FALSE(source.IsPlaying());

    source.Object().SetActive(true);
    // Neither call above took effect while hidden; the source plays again because playOnAwake
    // applies on every activation.
    EXPECT_TRUE(source.IsPlaying());
    Destroy(source.Object());
    RunFrames(3);
}

TEST_F(AudioTest, ASpoiltFileIsAnAssetError) {
    std::string stereo = m_toneFile;
    // Byte 22 of a WAVE header is the low byte of the channel count, so this turns the mono file
    // into one that claims two channels.
    stereo[22] = 2;
    for (const std::string& bytes : {std::string(), std::string(100, 'x'), m_toneFile.substr(0, 1000), stereo}) {
        WriteAsset("Sounds/Bad.wav", bytes);
        EXPECT_THROW(Assets::Find<AudioClip>("Sounds/Bad"), AssetError);
    }
    // A missing file is no error here: Find gives null, and it throws for files that exist but
    // cannot be read.
    EXPECT_EQ(Assets::Find<AudioClip>("Sounds/Missing"), nullptr);
}

/// Listens to what OpenAL really mixes.
class AudibleTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        ASSERT_TRUE(SoundDevice::OpenOffline());
        m_listener = SceneObject::Create("Ears").AddComponent<AudioListener>();
    }

    /// The peaks on the left and the right, once a change has settled.
    Vec2 Listen() {
        Vec2 peak(0);
        for (int frame = 0; frame < 4; ++frame) {
            RunFrames(1);
            // Starts again in each frame, so only the fourth frame's peak is returned; the first
            // three are recorded just to let the change settle.
            peak = Vec2(0);
            for (const Vec2& sample : SoundDevice::Current()->Record(Clock::kVirtualFrameSeconds)) {
                peak = glm::max(peak, glm::abs(sample));
            }
        }
        return peak;
    }

    Ref<AudioListener> m_listener;
};

TEST_F(AudibleTest, VolumeMuteListenerAndPauseReachTheOutput) {
    AudioSource& source = Source(R"(, "loop": true, "playOnAwake": true)");
    const float full = Listen().x;
    EXPECT_GT(full, 0.2f);
    source.SetVolume(0.5f);
    EXPECT_NEAR(Listen().x, full / 2, 0.01f);

    // Each entry silences the output when given true and undoes that when given false, so every
    // one starts from the same half volume.
    const std::function<void(bool)> silencers[] = {
        [&](bool silent) { source.SetMute(silent); },
        [&](bool silent) { source.SetPitch(silent ? 0 : 1); },
        [&](bool silent) { silent ? source.Stop() : source.Play(); },
        [&](bool silent) { m_listener->SetEnabled(!silent); },
        [&](bool silent) { Application::SetFocused(!silent); },
    };
    for (const auto& silence : silencers) {
        silence(true);
        EXPECT_LT(Listen().x, 0.001f);
        silence(false);
        EXPECT_NEAR(Listen().x, full / 2, 0.01f);
    }
}

TEST_F(AudibleTest, ASpatialSourceIsHeardFromItsSideAndFadesWithDistance) {
    AudioSource& source = Source(R"(, "loop": true, "playOnAwake": true, "spatial": true, "minDistance": 10)");
    source.Object().SetPosition({10, 0, 0});
    const Vec2 close = Listen();
    // The source lies on the positive x side, so the right ear, held in y, must be clearly louder.
    EXPECT_GT(close.y, 2 * close.x);

    source.Object().SetPosition({40, 0, 0});
    m_listener->Object().SetEulerAngles({0, 180, 0});
    // At four times the minimum distance the level falls to 10 / 40, a quarter. The listener has
    // turned around, so the left ear now hears what the right one did.
    EXPECT_NEAR(Listen().x, close.y / 4, 0.01f);
}

TEST_F(AudibleTest, ChannelsComeBackAfterMoreSoundsThanThereAreChannels) {
    AudioSource& source = Source();
    // Very quiet, and meant to exceed the number of channels; the 56 frames that follow let them
    // run out.
    for (int i = 0; i < 200; ++i) source.PlayOneShot(source.Clip(), 0.001f);
    for (int i = 0; i < 14; ++i) Listen();
    EXPECT_LT(Listen().x, 0.001f);
    AudioSource::PlayClipAtPoint(source.Clip(), kZero);
    // A new sound at full volume can be heard only if a finished one gave its channel back.
    EXPECT_GT(Listen().x, 0.2f);
}

}  // namespace
}  // namespace engine
