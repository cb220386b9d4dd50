/*
 * Pairs plain values with the stored type that fits their kind, and hands content back only when
 * the very same type is asked for. FromScalar picks the type on the way in; ContentAs checks it
 * for As on the way out.
 */
#include "sdk/foundation/storage/StoredValue.h"

#include "sdk/foundation/storage/format/StreamNames.h"

namespace ZandrelGames::KoppleModule {

StoredValue StoredValue::FromScalar(const engine::Value& value) {
    using enum engine::Value::Kind;
    switch (value.GetKind()) {
        // None gets no type, which is what IsNone tests.
        case None: return {};
        case Bool: return {StoredTypeOf<bool>(), value};
        case Int: return {StoredTypeOf<std::int32_t>(), value};
        case Long: return {StoredTypeOf<std::int64_t>(), value};
        case Float: return {StoredTypeOf<float>(), value};
        case Double: return {StoredTypeOf<double>(), value};
        case String: return {StoredTypeOf<std::string>(), value};
        case DateTime: return {StoredTypeOf<engine::DateTime>(), value};
        case TimeSpan: return {StoredTypeOf<engine::TimeSpan>(), value};
        case Short:
        case UInt:
        case ULong: throw engine::ValueError("only signed numbers of 32 or 64 bits are stored");
        default: throw engine::ValueError("a list or a map is stored through its own type");
    }
}

const engine::Value& StoredValue::ContentAs(const StoredType& wanted) const {
    // Comparing addresses is enough, as each type has one description. A value stored as
    // std::int32_t and asked for as std::int64_t throws below, and so does none, whose type is
    // null.
    if (m_type == &wanted) return m_content;
    const auto show = [](const StoredType* type) { return type ? nrbf::WithoutLibraries(nrbf::NameOf(type)) : "none"; };
    throw engine::ValueError(engine::Format("the stored value is {0}, not {1}", show(m_type), show(&wanted)));
}

}  // namespace ZandrelGames::KoppleModule
