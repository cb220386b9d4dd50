/*
 * Reads an emitter's authored settings and checks them. `Describe` ties authored names to fields,
 * the `Spread` codec turns a range into its two limits, and `OnLoaded` checks the filled emitter
 * as a whole. `Swarm` relies on these checks and does not repeat them.
 */
#include "engine/particles/Emitter.h"

#include "engine/render/Material.h"
#include "engine/render/model/Model.h"

namespace engine {

void Codec<Spread>::Load(Spread& target, const Value& value, const LoadContext& context) {
    const auto limits = FromValue<Vec2>(value, context);
    // Equal limits pass and give a fixed value, as [2, 2] does.
    if (limits.x > limits.y) context.Fail("expected [min, max]");
    target = {limits.x, limits.y};
}

void Emitter::Describe(Fields<Emitter>& fields) {
    fields.Add("model", &Emitter::model);
    fields.Add("material", &Emitter::material);
    fields.Add("facing", &Emitter::facing);

    fields.Add("delay", &Emitter::delay);
    fields.Add("duration", &Emitter::duration);
    fields.Add("burst", &Emitter::burst);
    fields.Add("perSecond", &Emitter::perSecond);
    fields.Add("perUnit", &Emitter::perUnit);
    fields.Add("chain", &Emitter::chain);
    fields.Add("maxParticles", &Emitter::maxParticles);

    fields.Add("offset", &Emitter::offset);
    fields.Add("box", &Emitter::box);
    fields.Add("radius", &Emitter::radius);
    fields.Add("direction", &Emitter::direction);
    fields.Add("angle", &Emitter::angle);
    fields.Add("attached", &Emitter::attached);

    fields.Add("lifetime", &Emitter::lifetime);
    fields.Add("speed", &Emitter::speed);
    fields.Add("drag", &Emitter::drag);
    fields.Add("acceleration", &Emitter::acceleration);
    fields.Add("spin", &Emitter::spin);

    fields.Add("size", &Emitter::size);
    fields.Add("proportions", &Emitter::proportions);
    fields.Add("sizeOverLife", &Emitter::sizeOverLife);
    fields.Add("colors", &Emitter::colors);
    fields.Add("colorOverLife", &Emitter::colorOverLife);
    fields.Add("towardCamera", &Emitter::towardCamera);
    fields.Add("clearOfCamera", &Emitter::clearOfCamera);
}

void Emitter::OnLoaded(const LoadContext& context) {
    // `Swarm` uses this as an axis and a heading, so its length must not matter: (0, 5, 0) becomes
    // (0, 1, 0).
    direction = Normalized(direction);
    if (direction == kZero) context.Member("direction").Fail("expected a direction");
    // `Swarm::Add` divides by the chain's length, and at the limit it removes the oldest particle,
    // which a limit of 0 would not provide.
    if (chain < 1 || maxParticles < 1) context.Fail("chain and maxParticles must be at least 1");
    // Each particle picks its color by a random index into this list.
    if (colors.empty()) context.Member("colors").Fail("expected at least one");
    // The lower limit of the lifetime is enough, as the codec refuses an upper one below it.
    if (std::min({delay, perSecond, perUnit, drag, lifetime.min}) < 0) {
        context.Fail("delay, rates, drag and lifetime cannot be negative");
    }
}

}  // namespace engine
