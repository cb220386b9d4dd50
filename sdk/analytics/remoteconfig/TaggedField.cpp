/*
 * Translates between an asset's field and the form in which the cache and the providers hold its
 * value. The kind of a field is judged from the value it currently saves, not from a stored flag.
 */
#include "sdk/analytics/remoteconfig/TaggedField.h"

#include "engine/core/Json.h"

namespace ZandrelGames::SolvaneModule {

using engine::Value;

std::string TaggedField::CacheId() const {
    return engine::Trim(Key()).empty() ? engine::Format("{0}_{1}", m_asset.className, Name()) : Key();
}

bool TaggedField::IsJson() const {
    const Value value = Current();
    return !value.Is(Value::Kind::Bool) && !value.IsNumber() && !value.IsString();
}

// Field types are compared by address: an Int whose type is not the int32 descriptor counts as an
// enumeration.
bool TaggedField::IsEnumeration() const {
    return Current().Is(Value::Kind::Int) && &m_field->Type() != &engine::kFieldType<std::int32_t>;
}

RemoteType TaggedField::Type() const {
    const Value value = Current();
    if (value.Is(Value::Kind::Bool)) return RemoteType::Boolean;
    // Integers are tested before numbers in general, which would report them as fractions. JSON
    // fields fall through to Text.
    if (value.IsInteger()) return RemoteType::WholeNumber;
    return value.IsNumber() ? RemoteType::Fraction : RemoteType::Text;
}

Value TaggedField::ExtractValue() const {
    return IsJson() ? engine::ToJson(Current()) : Current();
}

Value TaggedField::Narrow(const Value& value) const {
    if (IsJson()) return value;
    // Loading and saving again gives the value the field's own kind, which Apply insists on,
    // without touching the live object.
    LoadInto(m_asset.scratch.get(), value);
    return m_field->Save(m_asset.scratch.get());
}

void TaggedField::Apply(const Value& value) const {
    // Loading its own text back would lose what JSON cannot hold, such as the assets that a record refers to.
    if (value == ExtractValue()) return;
    if (IsJson() && value.ToString().empty()) return;
    if (!IsJson() && value.GetKind() != Current().GetKind())
        throw engine::ValueError(Format("{0} is kept as {1}, not {2}", Name(), Current().GetKind(), value.GetKind()));
    const Value decoded = IsJson() ? engine::ParseJson(value.AsString()) : value;
    // If the value does not suit the field, this load throws before the live object is reached.
    LoadInto(m_asset.scratch.get(), decoded);
    LoadInto(m_asset.object.get(), decoded);
}

void TaggedField::LoadInto(void* object, const Value& value) const {
    m_field->Load(object, value, engine::LoadContext(Key()));
}

}  // namespace ZandrelGames::SolvaneModule
