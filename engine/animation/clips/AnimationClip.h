#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/Ease.h"

#include <string>
#include <vector>

namespace engine {

/// One animated property of one object below a player: "Head", "Hips:offset", "Panel:CanvasGroup.alpha".
struct Channel {
    enum class Property { Rotation, Position, Offset, Scale, Active, Field };

    /// Empty for the player's own object.
    std::string object;
    Property property = Property::Rotation;
    std::string component;
    std::string field;

    static Channel Parse(std::string_view text, const LoadContext& context);
    /// The same channel on the other side of the body.
    Channel Mirrored() const;

    bool operator==(const Channel&) const = default;
};

/// The keys of one channel, over a clip's progress from 0 to 1.
struct Track {
    struct Key {
        float at = 0;
        Vec4 value{};
        /// Shapes the way to this key. Without it the track is a smooth curve through its keys.
        std::optional<Ease> ease;
        Vec4 slope{};
    };

    Channel channel;
    std::vector<Key> keys;
    /// Set for a value that cannot be blended, such as a switch or a text; a key's x is then an index into it.
    std::vector<Value> choices;

    /// Up to four numbers from a number, a list or a colour; none from anything else.
    static std::optional<Vec4> NumbersOf(const Value& value);

    /// Works out the curve once all keys are there. A loop is closed onto its first key.
    void Finish(bool loop);
    Vec4 Sample(float at) const;
};

/// Calls an operation on the player's object, or else on the nearest one above it that has it.
struct AnimationEvent {
    float at = 0;
    std::string call;
    Value with;

    static void Describe(Fields<AnimationEvent>& fields);
};

/// Key poses and events. docs/animation.md describes the files.
struct AnimationClip {
    /// In seconds.
    float length = 1;
    bool loop = false;
    /// Its values are added to the pose beneath instead of replacing it.
    bool additive = false;
    /// The ground that one cycle of a gait covers; 0 for what is done on the spot.
    float stride = 0;
    /// How far the clip has carried its object, by progress.
    Keyed<Vec3> rootMotion;
    std::vector<Track> tracks;
    /// In rising order.
    std::vector<AnimationEvent> events;

    /// Where in the keys the clip is after playing that many times its length.
    float Progress(double cycles) const;
    Vec3 RootMotionAfter(double cycles) const;
};

template <>
struct Codec<AnimationClip> {
    static void Load(AnimationClip& target, const Value& value, const LoadContext& context);
};

}  // namespace engine
