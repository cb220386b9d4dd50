// Turns a clip as it is authored, in poses, into a clip as it is played, in tracks.
#include "engine/animation/clips/AnimationClip.h"

#include <algorithm>

namespace engine {
namespace {

// Measured in the clip's own span from 0 to 1, not in seconds. A key at 0.50005 thus takes the
// place of one at 0.5.
constexpr float kSameMoment = 1e-4f;
constexpr float kHalfCycle = 0.5f;

struct KeyPose {
    float at = 0;
    std::optional<Ease> ease;
    Asset<AnimationClip> from;
    ValueMap pose;

    static void Describe(Fields<KeyPose>& fields) {
        fields.Add("at", &KeyPose::at);
        fields.Add("ease", &KeyPose::ease);
        fields.Add("from", &KeyPose::from);
        fields.Add("pose", &KeyPose::pose);
    }

    void OnLoaded(const LoadContext& context) const {
        if (at < 0 || at > 1) context.Fail("\"at\" must lie between 0 and 1");
    }
};

// The file form extends the playable clip, so that `Load` can fill both at once and then keep only
// the base part. `tracks` is not a field of the file; it is built from `layers`, `pose` and
// `keys`.
struct ClipFile : AnimationClip {
    std::vector<Asset<AnimationClip>> layers;
    ValueMap pose;
    std::vector<KeyPose> keys;
    bool symmetric = false;
    bool mirrored = false;

    static void Describe(Fields<ClipFile>& fields) {
        fields.Add("length", &ClipFile::length);
        fields.Add("loop", &ClipFile::loop);
        fields.Add("additive", &ClipFile::additive);
        fields.Add("stride", &ClipFile::stride);
        fields.Add("rootMotion", &ClipFile::rootMotion);
        fields.Add("events", &ClipFile::events);
        fields.Add("layers", &ClipFile::layers);
        fields.Add("pose", &ClipFile::pose);
        fields.Add("keys", &ClipFile::keys);
        fields.Add("symmetric", &ClipFile::symmetric);
        fields.Add("mirrored", &ClipFile::mirrored);
    }

    void OnLoaded(const LoadContext& context) const {
        if (length <= 0) context.Fail("\"length\" must be above 0");
        // `Load` reads through each layer's pointer without a check of its own.
        if (std::ranges::count(layers, nullptr) > 0) context.Fail("a layer must be a clip");
        const auto isOutside = [](const AnimationEvent& event) { return event.at < 0 || event.at > 1; };
        if (std::ranges::any_of(events, isOutside)) context.Fail("an event's \"at\" must lie between 0 and 1");
    }
};

// Adds an empty track when the channel has none yet. The reference points into the vector, so it
// holds only until a later call adds another track.
Track& TrackOf(std::vector<Track>& tracks, const Channel& channel) {
    const auto found = std::ranges::find(tracks, channel, &Track::channel);
    return found != tracks.end() ? *found : tracks.emplace_back(Track{channel, {}, {}});
}

/// Keeps the keys in order; one at the same moment is replaced.
void SetKey(Track& track, const Track::Key& key) {
    // Erasing comes first, so the newest key wins and the insertion below finds a list that is
    // still sorted.
    std::erase_if(track.keys, [&](const Track::Key& other) { return std::abs(other.at - key.at) < kSameMoment; });
    track.keys.insert(std::ranges::upper_bound(track.keys, key.at, {}, &Track::Key::at), key);
}

// The key holds the position of the choice in `choices`, so the third choice is stored as 2. When
// a key is replaced, its old choice stays in the list, because removing it would shift the numbers
// that other keys hold.
void SetChoice(Track& track, float at, Value choice) {
    track.choices.push_back(std::move(choice));
    SetKey(track, {at, Vec4(static_cast<float>(track.choices.size() - 1)), {}, {}});
}

void AddValue(Track& track, const KeyPose& key, const Value& value, const LoadContext& context) {
    using Property = Channel::Property;
    const Property property = track.channel.property;
    const std::optional<Vec4> numbers = Track::NumbersOf(value);
    // The converted values are dropped here and below; the conversion serves as a check that the
    // value suits the property.
    if (property == Property::Active) {
        FromValue<bool>(value, context);
    } else if (property != Property::Field) {
        FromValue<Vec3>(value, context);
    }
    // The first key settles whether a track holds numbers or choices. A number meeting a track
    // with choices fails, and so does a choice meeting a track without them.
    if (!track.keys.empty() && numbers.has_value() != track.choices.empty()) {
        context.Fail("mixes numbers with other values");
    }
    if (numbers) {
        SetKey(track, {key.at, *numbers, key.ease, {}});
    } else {
        SetChoice(track, key.at, value);
    }
}

// The start of the `from` clip goes in first and the key's own pose second, so a channel named in
// both takes the value from `pose`. The ease is this key's, not the one in the source clip.
void AddKeyPose(std::vector<Track>& tracks, const KeyPose& key, const LoadContext& context) {
    for (const Track& source : key.from ? std::span<const Track>(key.from->tracks) : std::span<const Track>()) {
        Track& track = TrackOf(tracks, source.channel);
        const Vec4 value = source.Sample(0);
        if (source.choices.empty()) {
            SetKey(track, {key.at, value, key.ease, {}});
        } else {
            // The sampled number counts within the source's list, so the choice itself is copied
            // and gets a new number in this track.
            SetChoice(track, key.at, source.choices[static_cast<std::size_t>(value.x)]);
        }
    }
    for (const auto& [name, value] : key.pose) {
        const LoadContext at = context.Member(name);
        AddValue(TrackOf(tracks, Channel::Parse(name, at)), key, value, at);
    }
}

// A mirror across the plane X = 0. Angles of (10, 20, 30) become (10, -20, -30), and a position
// only changes the sign of its X. Other properties stay as they are.
Vec4 MirrorFactors(Channel::Property property) {
    switch (property) {
        case Channel::Property::Rotation: return {1, -1, -1, 1};
        case Channel::Property::Position:
        case Channel::Property::Offset: return {-1, 1, 1, 1};
        default: return Vec4(1);
    }
}

Track Mirrored(Track track) {
    const Vec4 factors = MirrorFactors(track.channel.property);
    track.channel = track.channel.Mirrored();
    for (Track::Key& key : track.keys) {
        key.value *= factors;
        // A curve that is negated also has its slopes negated, or it would bend the wrong way
        // between keys.
        key.slope *= factors;
    }
    return track;
}

/// Repeats every key half a cycle later, on the other side.
void AddOtherSide(std::vector<Track>& tracks) {
    // Walks a copy, because `TrackOf` may grow `tracks` during the loop, and because keys added
    // here must not be mirrored in their turn.
    for (const Track& authored : std::vector<Track>(tracks)) {
        // Keys with choices hold list positions, which mean nothing in another track.
        if (!authored.choices.empty()) continue;
        const Track mirror = Mirrored(authored);
        for (Track::Key key : mirror.keys) {
            // Wraps past the end of the cycle: a key at 0.2 lands at 0.7, one at 0.75 at 0.25.
            key.at = Repeat(key.at + kHalfCycle, 1);
            SetKey(TrackOf(tracks, mirror.channel), key);
        }
    }
}

std::vector<Track> OwnTracks(const ClipFile& file, const LoadContext& context) {
    std::vector<Track> tracks;
    // `pose` acts as a key at 0 without an ease. An entry of `keys` that is also at 0 replaces it,
    // channel by channel.
    AddKeyPose(tracks, {0, {}, {}, file.pose}, context.Member("pose"));
    const LoadContext keysContext = context.Member("keys");
    for (std::size_t i = 0; i < file.keys.size(); ++i) AddKeyPose(tracks, file.keys[i], keysContext.Element(i));
    if (file.symmetric) AddOtherSide(tracks);
    // Finishing waits until each track has all of its keys, those of the other side included.
    for (Track& track : tracks) track.Finish(file.loop);
    return tracks;
}

}  // namespace

void Codec<AnimationClip>::Load(AnimationClip& target, const Value& value, const LoadContext& context) {
    ClipFile file = FromValue<ClipFile>(value, context);
    for (const Asset<AnimationClip>& layer : file.layers) {
        // A track is replaced whole, not merged key by key. A later layer wins over an earlier
        // one, and the clip's own tracks win over them all.
        for (const Track& track : layer->tracks) TrackOf(file.tracks, track.channel) = track;
    }
    for (const Track& track : OwnTracks(file, context)) TrackOf(file.tracks, track.channel) = track;
    // Mirroring comes after the merge, so it turns the layers' tracks as well as the clip's own.
    if (file.mirrored) std::ranges::transform(file.tracks, file.tracks.begin(), Mirrored);
    // Events at the same moment keep the order that they have in the file.
    std::ranges::stable_sort(file.events, {}, &AnimationEvent::at);
    target = std::move(static_cast<AnimationClip&>(file));
}

}  // namespace engine
