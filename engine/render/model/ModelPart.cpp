/*
 * Reads, checks and shapes one entry of a model. The `Describe` methods tie field names to
 * members, `OnLoaded` rejects input that the later steps could not handle, and `MakeShape` and
 * `Placements` then answer separately what the part looks like and where it stands. Shapes other
 * than rods are built upright, with their height along Y; `AxisSwap` turns the finished solid, and
 * its inverse in `MakeUprightShape` prepares sizes for that turn, so the two must stay in step.
 */
#include "engine/render/model/ModelPart.h"

namespace engine {
namespace {

constexpr int kDefaultSides = 10;
constexpr int kDefaultRodSides = 6;
constexpr int kMostSides = 128;
constexpr int kMostRepeats = 1000;

Mat4 Translation(Vec3 offset) {
    return ComposeMatrix(offset, kIdentity, kOne);
}

Mat4 FromAxes(Vec3 x, Vec3 y, Vec3 z) {
    return {Vec4(x, 0), Vec4(y, 0), Vec4(z, 0), Vec4(kZero, 1)};
}

}  // namespace

void PartStyle::Describe(Fields<PartStyle>& fields) {
    fields.Add("color", &PartStyle::color);
    fields.Add("emissive", &PartStyle::emissive);
    fields.Add("smooth", &PartStyle::smooth);
    fields.Add("shade", &PartStyle::shade);
    fields.Add("vary", &PartStyle::vary);
    fields.Add("bevel", &PartStyle::bevel);
    fields.Add("sides", &PartStyle::sides);
    fields.Add("material", &PartStyle::material);
    fields.Add("bone", &PartStyle::bone);
    fields.Add("uvScale", &PartStyle::uvScale);
}

PartStyle PartStyle::Inheriting(const PartStyle& outer) const {
    // Tests whether a value was given, not what it is: a part's `smooth` of false or `shade` of 0
    // still overrides the group's.
    const auto pick = [&](auto field) { return this->*field ? this->*field : outer.*field; };
    // The values are matched to the members by position. Several share a type, so a swap of two
    // would still compile; keep this in the order of declaration.
    return {pick(&PartStyle::color), pick(&PartStyle::emissive), pick(&PartStyle::smooth), pick(&PartStyle::shade),
            pick(&PartStyle::vary),  pick(&PartStyle::bevel),    pick(&PartStyle::sides),  pick(&PartStyle::material),
            pick(&PartStyle::bone),  pick(&PartStyle::uvScale)};
}

void PartRepeat::Describe(Fields<PartRepeat>& fields) {
    fields.Add("count", &PartRepeat::count);
    fields.Add("step", &PartRepeat::step);
    fields.Add("turn", &PartRepeat::turn);
    fields.Add("scale", &PartRepeat::scale);
}

void ModelPart::Describe(Fields<ModelPart>& fields) {
    fields.Extends<PartStyle>();
    fields.Add("box", &ModelPart::box);
    fields.Add("wedge", &ModelPart::wedge);
    fields.Add("sphere", &ModelPart::sphere);
    fields.Add("dome", &ModelPart::dome);
    fields.Add("cylinder", &ModelPart::cylinder);
    fields.Add("cone", &ModelPart::cone);
    fields.Add("capsule", &ModelPart::capsule);
    fields.Add("torus", &ModelPart::torus);
    fields.Add("lathe", &ModelPart::lathe);
    fields.Add("extrude", &ModelPart::extrude);
    fields.Add("rod", &ModelPart::rod);
    fields.Add("model", &ModelPart::model);
    fields.Add("parts", &ModelPart::parts);
    fields.Add("colors", &ModelPart::colors);
    fields.Add("depth", &ModelPart::depth);
    fields.Add("radius", &ModelPart::radius);
    fields.Add("taper", &ModelPart::taper);
    fields.Add("lean", &ModelPart::lean);
    fields.Add("axis", &ModelPart::axis);
    fields.Add("base", &ModelPart::base);
    fields.Add("jitter", &ModelPart::jitter);
    fields.Add("seed", &ModelPart::seed);
    fields.Add("fitUv", &ModelPart::fitUv);
    fields.Add("at", &ModelPart::at);
    fields.Add("turn", &ModelPart::turn);
    fields.Add("scale", &ModelPart::scale);
    fields.Add("copies", &ModelPart::copies);
    fields.Add("repeat", &ModelPart::repeat);
    fields.Add("mirror", &ModelPart::mirror);
}

void ModelPart::OnLoaded(const LoadContext& context) const {
    if (CountShapes() + !model.empty() + !parts.empty() != 1) {
        context.Fail("expected exactly one shape, \"model\" or \"parts\"");
    }
    if (lathe.size() == 1 || rod.size() == 1 || (!extrude.empty() && extrude.size() < 3))
        context.Fail("too few points");
    if (sides && (*sides < 3 || *sides > kMostSides)) context.Fail(Format("expected 3 to {0} \"sides\"", kMostSides));
    if (repeat.count < 1 || repeat.count > kMostRepeats)
        context.Fail(Format("expected 1 to {0} repeats", kMostRepeats));
    if (material && *material < 0) context.Fail("\"material\" cannot be negative");
    // `Placements` uses each letter of `mirror` as an index, counted from 'x', so another letter
    // would reach outside the matrix.
    if (axis.size() > 1 || (axis + mirror).find_first_not_of("xyz") != std::string::npos) {
        context.Fail("axes are named x, y and z");
    }
}

std::optional<Solid> ModelPart::MakeShape(const PartStyle& style) const {
    if (CountShapes() == 0) return std::nullopt;
    const int sideCount = style.sides.value_or(rod.empty() ? kDefaultSides : kDefaultRodSides);
    // A rod's points already lie in the part's own space, so it skips lean, base and axis; only
    // `taper.x` counts, for the radius at its end.
    if (!rod.empty()) return Solid::Rod(rod, radius, radius * taper.x, sideCount);

    Solid shape = MakeUprightShape(style.bevel.value_or(0), sideCount);
    // The order matters: taper and base work along Y, so the turn to the chosen axis comes last. A
    // box 2 high reaches from -1 to 1, and `base` lifts it to 0 to 2.
    shape.Taper(taper, lean);
    if (base) shape.Transform(Translation(kUp * -shape.GetBounds().min.y));
    shape.Transform(AxisSwap());
    return shape;
}

std::vector<ModelPart::Placement> ModelPart::Placements() const {
    std::vector<Placement> placements;
    const Mat4 step = ComposeMatrix(repeat.step, repeat.turn, repeat.scale);
    for (const Vec3& offset : copies.empty() ? std::vector{kZero} : copies) {
        Mat4 matrix = ComposeMatrix(at, turn, scale);
        // The step multiplies from the left and so acts in the group's space: an `at` of (1, 0, 0)
        // with a step of (2, 0, 0) gives x = 1, 3 and 5 for three repeats. The offset of a copy is
        // added after that.
        for (int i = 0; i < repeat.count; ++i, matrix = step * matrix)
            placements.push_back({Translation(offset) * matrix});
    }
    for (const char mirrorAxis : mirror) {
        Mat4 flip(1);
        flip[mirrorAxis - 'x'] *= -1;
        // Runs over a copy, since the loop appends to `placements`. A second axis mirrors the
        // results of the first too, so "xz" makes four of each placement.
        for (const Placement& original : std::vector(placements)) {
            placements.push_back({flip * original.matrix, original.swapsSides != (mirrorAxis == 'x')});
        }
    }
    return placements;
}

int ModelPart::CountShapes() const {
    return box.has_value() + wedge.has_value() + sphere.has_value() + dome.has_value() + cylinder.has_value() +
           cone.has_value() + capsule.has_value() + torus.has_value() + !lathe.empty() + !extrude.empty() +
           !rod.empty();
}

// Exchanging two axes mirrors a solid, so the result has to go through `Solid::Transform`, which
// turns the faces round again.
Mat4 ModelPart::AxisSwap() const {
    const bool isOutline = !extrude.empty();
    // An outline along X is a side view: its first coordinate runs forward and its second up.
    if (axis == "x") return isOutline ? FromAxes(kForward, kRight, kUp) : FromAxes(kUp, kRight, kForward);
    if (axis == "z" || (axis.empty() && isOutline)) return FromAxes(kRight, kForward, kUp);
    return Mat4(1);
}

Solid ModelPart::MakeUprightShape(float bevelWidth, int sideCount) const {
    // The transpose undoes the swap, so a stated size still holds after the turn: a box of (1, 2,
    // 3) along X is built as (2, 1, 3) and then turned to (1, 2, 3).
    const auto upright = [swap = glm::transpose(AxisSwap())](Vec3 size) { return Vec3(swap * Vec4(size, 0)); };
    if (box) return Solid::Box(upright(*box), bevelWidth);
    if (wedge) return Solid::Wedge(upright(*wedge));
    if (sphere) return Solid::Sphere(upright(*sphere), sideCount);
    if (dome) return Solid::Dome(upright(*dome), sideCount);
    if (cylinder) return Solid::Cylinder(cylinder->x, cylinder->y, bevelWidth, sideCount);
    if (cone) return Solid::Cone(cone->x, cone->y, sideCount);
    if (capsule) return Solid::Capsule(capsule->x, capsule->y, sideCount);
    if (torus) return Solid::Torus(torus->x, torus->y, sideCount);
    if (!lathe.empty()) return Solid::Lathe(lathe, sideCount);
    return Solid::Extrusion(extrude, depth, bevelWidth);
}

}  // namespace engine
