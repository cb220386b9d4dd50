#pragma once

#include "engine/assets/LoadContext.h"
#include "engine/core/Value.h"

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// For each entity of a tree that is being cloned, its clone.
using CloneMap = std::map<EntityId, Entity*>;

/// How the fields of one C++ type are read, written and cloned; made from its `Codec`.
struct FieldType {
    void (*load)(void* field, const Value& value, const LoadContext& context);
    Value (*save)(const void* field);
    void (*copy)(void* field, const void* source);
    void (*remap)(void* field, const CloneMap& clones);
    bool (*refersTo)(const void* field, EntityId target);
};

/// The way from an object to the base class that declares one of its fields or operations.
class UpcastChain {
public:
    using Step = void* (*)(void* derived);

    void Prepend(Step step) { m_steps.insert(m_steps.begin(), step); }
    void* Apply(void* object) const;

private:
    std::vector<Step> m_steps;
};

/// One authored field of a class. `object` always points at the class whose schema the field came from.
class Field {
public:
    using Locator = void* (*)(void* owner, std::ptrdiff_t member);

    Field(std::string_view name, const FieldType& type, Locator locate, std::ptrdiff_t member)
        : m_name(name), m_type(&type), m_locate(locate), m_member(member) {}

    /// Lets the remote configuration set this field under `key`.
    Field& Remote(std::string_view key);

    const std::string& Name() const { return m_name; }
    /// `kFieldType` of its C++ type, so that types compare by address.
    const FieldType& Type() const { return *m_type; }
    /// Empty unless the field is a remote setting.
    const std::string& RemoteKey() const { return m_remoteKey; }

    /// Throws `AssetError` when the value does not suit the field.
    void Load(void* object, const Value& value, const LoadContext& context) const;
    Value Save(const void* object) const;
    /// Whether the field is a `Ref` to that entity, or a list that holds one.
    bool RefersTo(const void* object, EntityId target) const { return m_type->refersTo(Locate(object), target); }

private:
    friend class Schema;

    void* Locate(const void* object) const { return m_locate(m_upcasts.Apply(const_cast<void*>(object)), m_member); }

    std::string m_name;
    std::string m_remoteKey;
    const FieldType* m_type;
    Locator m_locate;
    std::ptrdiff_t m_member;
    UpcastChain m_upcasts;
};

/// A member function that data may call by name.
class Operation {
public:
    using Call = std::function<void(void* object)>;
    using Binder = std::function<Call(const Value& arguments, const LoadContext& context)>;

    Operation(std::string_view name, Binder binder) : m_name(name), m_binder(std::move(binder)) {}

    const std::string& Name() const { return m_name; }
    /// Reads the arguments now (one value, or a list for several) and returns the call to make later.
    Call Bind(const Value& arguments, const LoadContext& context) const;

private:
    friend class Schema;

    std::string m_name;
    Binder m_binder;
    UpcastChain m_upcasts;
};

/// What a class's `Describe` lists: its authored fields and the operations that data may call.
class Schema {
public:
    Schema();
    Schema(Schema&&) noexcept;
    ~Schema();

    std::span<const Field> Fields() const { return m_fields; }
    const Field* FindField(std::string_view name) const;
    const Operation* FindOperation(std::string_view name) const;

    /// Sets the fields that `value` names and leaves the others. An unknown name is an `AssetError`.
    void Load(void* object, const Value& value, const LoadContext& context) const;
    ValueMap Save(const void* object) const;
    void Copy(void* object, const void* source) const;
    /// Points the references that lead into a cloned tree at the clones.
    void Remap(void* object, const CloneMap& clones) const;

    Field& AddField(std::string_view name, const FieldType& type, Field::Locator locate, std::ptrdiff_t member);
    void AddOperation(std::string_view name, Operation::Binder binder);
    void Inherit(const Schema& base, UpcastChain::Step upcast);

private:
    std::vector<Field> m_fields;
    std::vector<Operation> m_operations;
};

}  // namespace engine
