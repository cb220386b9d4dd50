/*
 * Loads, saves, copies and remaps objects through the entries that their class lists, without
 * knowing the C++ types. A field upcasts the object's address to the declaring class, lets its
 * locator find the member, and passes that address to the functions of its type. Callers must
 * therefore pass the address of exactly the class whose schema they use.
 */
#include "engine/assets/Schema.h"

#include <algorithm>

namespace engine {
namespace {

/// The last entry of that name, so that a class hides what it inherits.
template <class Entry>
const Entry* FindNamed(const std::vector<Entry>& entries, std::string_view name) {
    const auto found = std::ranges::find(entries.rbegin(), entries.rend(), name, &Entry::Name);
    return found == entries.rend() ? nullptr : &*found;
}

}  // namespace

void* UpcastChain::Apply(void* object) const {
    // The order matters: each step takes the pointer that the one before it returned.
    for (const Step step : m_steps) object = step(object);
    return object;
}

Field& Field::Remote(std::string_view key) {
    m_remoteKey = key;
    return *this;
}

void Field::Load(void* object, const Value& value, const LoadContext& context) const {
    m_type->load(Locate(object), value, context);
}

Value Field::Save(const void* object) const {
    return m_type->save(Locate(object));
}

Operation::Call Operation::Bind(const Value& arguments, const LoadContext& context) const {
    // Arguments are read here, so bad ones fail at binding and not at the call. The result
    // captures this operation, which must outlive it.
    return [this, call = m_binder(arguments, context)](void* object) { call(m_upcasts.Apply(object)); };
}

Schema::Schema() = default;
Schema::Schema(Schema&&) noexcept = default;
Schema::~Schema() = default;

const Field* Schema::FindField(std::string_view name) const {
    return FindNamed(m_fields, name);
}

const Operation* Schema::FindOperation(std::string_view name) const {
    return FindNamed(m_operations, name);
}

void Schema::Load(void* object, const Value& value, const LoadContext& context) const {
    if (!value.IsMap()) context.Fail("expected an object");
    for (const auto& [name, member] : value.AsMap()) {
        const Field* field = FindField(name);
        if (!field) context.Member(name).Fail("unknown field");
        // Fields are set as they are read, so those before a failing one keep their new values.
        field->Load(object, member, context.Member(name));
    }
}

ValueMap Schema::Save(const void* object) const {
    ValueMap saved;
    for (const Field& field : m_fields) saved.Set(field.Name(), field.Save(object));
    return saved;
}

void Schema::Copy(void* object, const void* source) const {
    // Goes through the whole list, so inherited fields hidden by name are copied too.
    for (const Field& field : m_fields) field.m_type->copy(field.Locate(object), field.Locate(source));
}

void Schema::Remap(void* object, const CloneMap& clones) const {
    for (const Field& field : m_fields) field.m_type->remap(field.Locate(object), clones);
}

Field& Schema::AddField(std::string_view name, const FieldType& type, Field::Locator locate, std::ptrdiff_t member) {
    // The reference holds only until another field is added, since the vector may then reallocate.
    return m_fields.emplace_back(name, type, locate, member);
}

void Schema::AddOperation(std::string_view name, Operation::Binder binder) {
    m_operations.emplace_back(name, std::move(binder));
}

// Call this before adding the class's own entries, because lookup takes the last of a name. The
// new step goes first: with C extending B extending A, a field of A goes from B-to-A to C-to-B,
// B-to-A.
void Schema::Inherit(const Schema& base, UpcastChain::Step upcast) {
    for (const Field& field : base.m_fields) m_fields.emplace_back(field).m_upcasts.Prepend(upcast);
    for (const Operation& operation : base.m_operations) m_operations.emplace_back(operation).m_upcasts.Prepend(upcast);
}

}  // namespace engine
