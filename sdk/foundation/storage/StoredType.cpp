/*
 * Builds the run-time descriptions of the types a store can keep and finds them by name. Scalars
 * come from one static table, records from matching the fields of a schema against known field
 * types. StoredTypes then indexes lists, maps and records by name, so a type must be added before
 * Find can return it.
 */
#include "sdk/foundation/storage/StoredType.h"

#include "sdk/foundation/storage/format/StreamNames.h"

#include <algorithm>

namespace ZandrelGames::KoppleModule {

namespace {

template <class T>
StoredFieldType Optional() {
    // The description is that of the bare T; only the flag tells that the field may be empty.
    return {&engine::kFieldType<std::optional<T>>, &StoredTypeOf<T>(), true};
}

std::vector<StoredFieldType> ScalarFieldTypes() {
    // std::uint64_t is not in this list, so a record with such a field must name it in its Parts.
    std::vector<StoredFieldType> types = StoredParts<bool, std::int32_t, std::int64_t, float, double, engine::DateTime,
                                                     engine::TimeSpan, std::string>::List();
    types.push_back(Optional<std::string>());
    types.push_back(Optional<engine::TimeSpan>());
    return types;
}

}  // namespace

const StoredType& StoredType::Scalar(Shape shape) {
    static const StoredType kScalars[] = {{Shape::Boolean},  {Shape::Int32},    {Shape::Int64},
                                          {Shape::UInt64},   {Shape::Single},   {Shape::Double},
                                          {Shape::DateTime}, {Shape::TimeSpan}, {Shape::String}};
    // The shape is the index, so the table must follow the enumeration's order, and a shape past
    // String would read beyond it.
    return kScalars[static_cast<int>(shape)];
}

StoredType DescribeRecord(std::string_view name, const engine::Schema& schema, const engine::Value& defaults,
                          std::span<const StoredFieldType> parts) {
    std::vector<StoredFieldType> known = ScalarFieldTypes();
    known.insert(known.end(), parts.begin(), parts.end());

    StoredType record{StoredType::Shape::Record, std::string(name)};
    for (const engine::Field& field : schema.Fields()) {
        const auto type = std::ranges::find(known, &field.Type(), &StoredFieldType::field);
        if (type == known.end()) {
            throw std::logic_error(engine::Format("the type of {0}.{1} is not among its Parts", name, field.Name()));
        }
        record.members.push_back({field.Name(), type->stored, type->isOptional, defaults[field.Name()]});
    }
    return record;
}

StoredTypes::StoredTypes() {
    using std::string;
    using Containers = StoredParts<std::vector<bool>, std::vector<int>, std::vector<string>, std::map<string, bool>,
                                   std::map<string, int>, std::map<string, string>>;
    for (const StoredFieldType& container : Containers::List()) Add(*container.stored);
}

const StoredType* StoredTypes::Find(std::string_view streamName) const {
    const auto found = m_byName.find(nrbf::WithoutLibraries(streamName));
    return found == m_byName.end() ? nullptr : found->second;
}

void StoredTypes::Add(const StoredType& type) {
    // Find strips the libraries too, so the keys agree. Only the address is kept, so the
    // description must outlive the map; a second type of the same name replaces the first.
    m_byName[nrbf::WithoutLibraries(nrbf::NameOf(&type))] = &type;
}

}  // namespace ZandrelGames::KoppleModule
