/*
 * Turns an NRBF stream back into a store's values. The constructor parses the stream into a graph;
 * Read then checks that the root is a dictionary from strings to any values and walks its pairs.
 * ReadAny picks the registered type that the stream names, and from there ReadAs recurses by that
 * type through ReadRecord, ReadList and ReadPairs. ReadAs and ReadText charge what they build to
 * one running total, and a mismatch throws FormatError.
 */
#include "sdk/foundation/storage/format/StoreReader.h"

#include "sdk/foundation/storage/format/Nrbf.h"
#include "sdk/foundation/storage/format/StreamNames.h"

namespace ZandrelGames::KoppleModule::nrbf {

namespace {

/// Many references may lead to one object, and each makes a copy: a small stream could fill the memory that way.
constexpr std::size_t kMaxBytesBuilt = 32 << 20;

const Slot& Member(const Node& node, std::string_view name) {
    const Slot* slot = node.FindMember(name);
    if (!slot) throw FormatError(engine::Format("an object lacks the member {0}", name));
    return *slot;
}

// A node without a layout, such as an array, fails just like one of another class.
void RequireClass(const Node& node, const std::string& name) {
    const std::string wanted = WithoutLibraries(name);
    if (!node.layout || WithoutLibraries(node.layout->name) != wanted) throw FormatError("expected a " + wanted);
}

}  // namespace

StoredValues StoreReader::Read(std::string_view stream, const StoredTypes& types) {
    StoreReader reader(stream, types);
    const Node& root = reader.m_graph.Root();
    RequireClass(root, DictionaryName(nullptr));
    StoredValues values;
    // A key that occurs twice keeps its last value.
    for (const Pair& pair : reader.ReadPairs(root)) values[pair.key] = reader.ReadAny(pair.value);
    return values;
}

StoredValue StoreReader::ReadAny(const Slot& slot) {
    if (!slot.reference) return slot.primitive;
    const Node& node = m_graph.Follow(slot);
    if (node.text) return StoredValue::Of(ReadText(slot));
    const StoredType* type = node.layout ? m_types.Find(node.layout->name) : nullptr;
    if (!type) throw FormatError("a value is of a type that is not registered");
    return {*type, ReadAs(slot, *type)};
}

engine::Value StoreReader::ReadAs(const Slot& slot, const StoredType& type) {
    // Charged for each value, even a null string or a number, so a shared list of small items
    // counts again each time it is copied.
    Spend(sizeof(engine::ValueMap::Entry));
    if (type.IsPrimitive()) {
        // Types are compared by address, so a primitive type must exist as a single instance.
        // Nothing is converted: an Int32 where a Double belongs throws.
        if (slot.primitive.Type() != &type) throw FormatError("expected a " + NameOf(&type));
        return slot.primitive.Content();
    }
    // A null string in a list or dictionary becomes empty; in a record, ReadRecord catches the
    // null first.
    if (type.shape == StoredType::Shape::String) return slot.IsNull() ? std::string() : ReadText(slot);

    const Node& node = m_graph.Follow(slot);
    RequireClass(node, NameOf(&type));
    if (type.shape == StoredType::Shape::Record) return ReadRecord(node, type);
    if (type.shape == StoredType::Shape::List) return ReadList(node, *type.element);
    engine::ValueMap map;
    for (const Pair& pair : ReadPairs(node)) map.Set(pair.key, ReadAs(pair.value, *type.element));
    return map;
}

std::string StoreReader::ReadText(const Slot& slot) {
    const std::optional<std::string>& text = m_graph.Follow(slot).text;
    if (!text) throw FormatError("expected a string");
    Spend(text->size());
    return *text;
}

// A member that the stream lacks takes its default, and one that the record lacks is passed over, so that records can
// gain and lose fields from one version to the next.
engine::ValueMap StoreReader::ReadRecord(const Node& node, const StoredType& type) {
    engine::ValueMap record;
    for (const StoredType::Member& member : type.members) {
        const Slot* slot = node.FindMember(member.name);
        if (slot && !slot->IsNull()) {
            record.Set(member.name, ReadAs(*slot, *member.type));
        } else {
            // Null in an optional member stays none; null in another member, or no slot at all,
            // gives the default.
            record.Set(member.name, slot && member.isOptional ? engine::Value() : member.defaultValue);
        }
    }
    return record;
}

engine::ValueList StoreReader::ReadList(const Node& node, const StoredType& element) {
    const std::vector<Slot>& items = FollowArray(Member(node, "_items")).slots;
    const int size = ReadAs(Member(node, "_size"), StoredTypeOf<int>()).AsInt();
    // The array may have spare slots: with four slots and a size of 3, only the first three are
    // read.
    if (size < 0 || size > std::ssize(items)) throw FormatError("a list is longer than its array");
    engine::ValueList list;
    for (int i = 0; i < size; ++i) list.push_back(ReadAs(items[i], element));
    return list;
}

std::vector<StoreReader::Pair> StoreReader::ReadPairs(const Node& dictionary) {
    std::vector<Pair> pairs;
    const Slot* array = dictionary.FindMember("KeyValuePairs");
    // The writer leaves this member out of an empty dictionary, so its absence is no error.
    if (!array) return pairs;
    const std::vector<Slot>& elements = FollowArray(*array).slots;
    if (elements.size() > kMaxDictionaryEntries) throw FormatError("a dictionary has too many entries");
    for (const Slot& element : elements) {
        const Node& pair = m_graph.Follow(element);
        // The pair refers to a slot inside m_graph, so it must not outlive the reader.
        pairs.push_back({ReadText(Member(pair, "key")), Member(pair, "value")});
    }
    return pairs;
}

const Node& StoreReader::FollowArray(const Slot& slot) const {
    const Node& node = m_graph.Follow(slot);
    if (node.text || node.layout) throw FormatError("expected an array");
    return node;
}

void StoreReader::Spend(std::size_t bytes) {
    m_spent += bytes;
    if (m_spent > kMaxBytesBuilt) throw FormatError("the values are too large");
}

}  // namespace ZandrelGames::KoppleModule::nrbf
