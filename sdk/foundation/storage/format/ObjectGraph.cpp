/*
 * Parses an MS-NRBF stream into a map of nodes keyed by object id, and resolves the references
 * between them. Parser walks the records recursively through ByteReader, which checks each read
 * against the bytes left. A nested object becomes a node of its own and leaves only its id in the
 * parent's slot, so a reference may point to an object that comes later. Follow looks ids up on
 * demand, and a missing target shows only then. Damage found while parsing throws out of the
 * constructor, so no half-read graph remains.
 */
#include "sdk/foundation/storage/format/ObjectGraph.h"

#include "sdk/foundation/storage/format/Nrbf.h"

#include <algorithm>
#include <cstring>

namespace ZandrelGames::KoppleModule::nrbf {

namespace {

// Each level of nesting is a level of recursion in Parser, so this bounds the stack; depths 0 to
// 31 pass.
constexpr int kMaxDepth = 32;
constexpr std::size_t kMaxMembers = 256;
constexpr std::size_t kMaxNameLength = 2048;
/// Every slot takes a byte of the stream, except the runs of nulls in a list's spare capacity.
constexpr std::size_t kSpareSlots = 65'536;

void Require(bool condition, const char* problem) {
    if (!condition) throw FormatError(problem);
}

class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : m_rest(bytes) {}

    template <class T>
    T Read() {
        T value;
        // Take checks the length before anything is copied. The copy is needed because values in
        // the stream are not aligned.
        std::memcpy(&value, Take(sizeof value).data(), sizeof value);
        return value;
    }

    std::size_t ReadCount() {
        const auto count = Read<std::int32_t>();
        // A negative count would become a huge one when converted to std::size_t.
        Require(count >= 0, "a count is negative");
        return count;
    }

    /// The length comes first, seven bits to a byte.
    std::string ReadString() {
        std::uint64_t length = 0;
        for (int shift = 0;; shift += 7) {
            // At most five bytes are read, the last at shift 28. The bytes 0x85 0x01 give 5 + (1
            // << 7) = 133.
            Require(shift <= 28, "a string's length does not end");
            const auto byte = Read<std::uint8_t>();
            length |= std::uint64_t{byte & 0x7Fu} << shift;
            if (byte < 0x80) return std::string(Take(length));
        }
    }

    const StoredType& ReadPrimitiveType() {
        const auto* code = std::ranges::find(kPrimitiveCodes, Read<std::uint8_t>());
        Require(code != kPrimitiveCodes.end(), "a primitive is of a kind that stores do not keep");
        // The index of the code is the shape: 8 stands at index 1, which is Shape::Int32.
        return StoredType::Scalar(static_cast<StoredType::Shape>(code - kPrimitiveCodes.begin()));
    }

    StoredValue ReadPrimitive(const StoredType& type) {
        switch (type.shape) {
            case StoredType::Shape::Boolean: return {type, Read<std::uint8_t>() != 0};
            case StoredType::Shape::Int32: return {type, Read<std::int32_t>()};
            case StoredType::Shape::Single: return {type, Read<float>()};
            case StoredType::Shape::Double: return {type, Read<double>()};
            case StoredType::Shape::DateTime: return {type, ReadDateTime()};
            case StoredType::Shape::TimeSpan: return {type, engine::TimeSpan(Read<std::int64_t>())};
            default: return {type, Read<std::int64_t>()};
        }
    }

private:
    std::string_view Take(std::uint64_t count) {
        Require(count <= m_rest.size(), "the stream ends too soon");
        const std::string_view taken = m_rest.substr(0, count);
        m_rest.remove_prefix(count);
        return taken;
    }

    engine::DateTime ReadDateTime() {
        const auto bits = Read<std::uint64_t>();
        // The mask clears the two kind bits, so ticks cannot be negative and only the upper bound
        // needs a check.
        const auto ticks = static_cast<std::int64_t>(bits & ((std::uint64_t{1} << kDateTimeKindShift) - 1));
        Require(ticks <= engine::DateTime::MaxValue().Ticks(), "a date lies beyond the calendar");
        // The fourth kind is a local time in the hour that the end of summer time repeats.
        const auto kind = static_cast<engine::DateTimeKind>(bits >> kDateTimeKindShift);
        return engine::DateTime(ticks, std::min(kind, engine::DateTimeKind::Local));
    }

    std::string_view m_rest;
};

}  // namespace

class ObjectGraph::Parser {
public:
    // The slot budget covers the whole stream: one of 1,000 bytes may claim 66,536 slots in all.
    Parser(ObjectGraph& graph, std::string_view stream)
        : m_graph(graph), m_in(stream), m_slotsLeft(stream.size() + kSpareSlots) {}

    void ReadStream() {
        Require(m_in.Read<Record>() == Record::SerializedStreamHeader, "the stream has no header");
        m_graph.m_rootId = m_in.Read<std::int32_t>();
        m_in.Read<std::int32_t>();  // the id of the headers, which only remote calls have
        Require(m_in.Read<std::int32_t>() == kMajorVersion && m_in.Read<std::int32_t>() == kMinorVersion,
                "the stream is of another version");
        for (Record record = NextRecord(); record != Record::MessageEnd; record = NextRecord()) ReadObject(record, 0);
    }

private:
    /// Passes over libraries, as types are matched by their names alone.
    Record NextRecord() {
        auto record = m_in.Read<Record>();
        for (; record == Record::BinaryLibrary; record = m_in.Read<Record>()) {
            m_in.Read<std::int32_t>();
            m_in.ReadString();
        }
        return record;
    }

    std::int32_t ReadObject(Record record, int depth) {
        Require(depth < kMaxDepth, "objects are nested too deeply");
        const auto id = m_in.Read<std::int32_t>();
        // The node enters the map before its content is read, and nested objects add nodes of
        // their own meanwhile. References into a std::map survive insertions, so the node stays
        // valid throughout.
        const auto [entry, isNew] = m_graph.m_nodes.try_emplace(id);
        Require(isNew, "two objects have one id");
        Node& node = entry->second;
        switch (record) {
            case Record::BinaryObjectString: node.text = m_in.ReadString(); break;
            case Record::ClassWithId: ReadMembers(node, ReadLayoutReference(), depth); break;
            case Record::SystemClassWithMembersAndTypes:
            case Record::ClassWithMembersAndTypes: ReadMembers(node, ReadLayout(record), depth); break;
            // Records that are no object at all also end up here, and ReadArray refuses them.
            default: ReadArray(node, record, depth);
        }
        return id;
    }

    std::shared_ptr<const ClassLayout> ReadLayoutReference() {
        // Only objects met so far can be found, so the class must have been described earlier in
        // the stream. The layout is shared, not copied.
        const Node& model = m_graph.Follow({m_in.Read<std::int32_t>()});
        Require(model.layout != nullptr, "an object takes its class from one that has none");
        return model.layout;
    }

    std::shared_ptr<const ClassLayout> ReadLayout(Record record) {
        auto layout = std::make_shared<ClassLayout>();
        layout->name = m_in.ReadString();
        const std::size_t count = m_in.ReadCount();
        Require(count <= kMaxMembers && layout->name.size() <= kMaxNameLength, "a class is too large");
        std::vector<BinaryType> types;
        // All names come first, then all type codes, then the details of each type, so these loops
        // cannot be merged.
        for (std::size_t i = 0; i < count; ++i) layout->memberNames.push_back(m_in.ReadString());
        for (std::size_t i = 0; i < count; ++i) types.push_back(m_in.Read<BinaryType>());
        for (const BinaryType type : types) layout->bareTypes.push_back(ReadTypeDetail(type));
        if (record == Record::ClassWithMembersAndTypes) m_in.Read<std::int32_t>();  // its library
        return layout;
    }

    /// Returns the type of values that are written bare, and null for the others.
    const StoredType* ReadTypeDetail(BinaryType type) {
        Require(type <= BinaryType::PrimitiveArray, "a member is of an unknown kind");
        if (type == BinaryType::Primitive) return &m_in.ReadPrimitiveType();
        // These details are read only to move past them; leaving one out would put the reads that
        // follow out of step.
        if (type == BinaryType::PrimitiveArray) m_in.ReadPrimitiveType();
        if (type == BinaryType::SystemClass || type == BinaryType::Class) m_in.ReadString();
        if (type == BinaryType::Class) m_in.Read<std::int32_t>();
        return nullptr;
    }

    void ReadMembers(Node& node, std::shared_ptr<const ClassLayout> layout, int depth) {
        // The layout is set before the members are read, so that a nested object of the same class
        // can already take it from this one.
        node.layout = std::move(layout);
        Spend(node.layout->bareTypes.size());
        for (const StoredType* bareType : node.layout->bareTypes) {
            // Slots are added in the order of the member names, which FindMember relies on.
            node.slots.push_back(bareType ? Slot{.primitive = m_in.ReadPrimitive(*bareType)}
                                          : ReadSlot(NextRecord(), depth));
        }
    }

    void ReadArray(Node& node, Record record, int depth) {
        if (record == Record::BinaryArray) {
            Require(m_in.Read<std::uint8_t>() == kSingleDimensionArray && m_in.ReadCount() == 1,
                    "an array has several dimensions");
        } else {
            Require(record >= Record::ArraySinglePrimitive && record <= Record::ArraySingleString,
                    "a record is unknown or out of place");
        }
        const std::size_t length = m_in.ReadCount();
        Spend(length);
        const StoredType* bareType = nullptr;
        // In a BinaryArray the element type follows the length. Arrays of strings and objects
        // leave the bare type null, as their elements come as records.
        if (record == Record::BinaryArray) bareType = ReadTypeDetail(m_in.Read<BinaryType>());
        if (record == Record::ArraySinglePrimitive) bareType = &m_in.ReadPrimitiveType();

        // One turn may add several slots or, for an empty run, none, so the loop counts slots and
        // not turns.
        while (node.slots.size() < length) {
            if (bareType) {
                node.slots.push_back({.primitive = m_in.ReadPrimitive(*bareType)});
            } else {
                ReadElements(node.slots, length, depth);
            }
        }
    }

    /// One element, or a run of nulls.
    void ReadElements(std::vector<Slot>& slots, std::size_t length, int depth) {
        const Record record = NextRecord();
        if (record != Record::ObjectNullMultiple && record != Record::ObjectNullMultiple256) {
            slots.push_back(ReadSlot(record, depth));
            return;
        }
        const std::size_t nulls = record == Record::ObjectNullMultiple ? m_in.ReadCount() : m_in.Read<std::uint8_t>();
        // The loop in ReadArray keeps the slots below the length, so the subtraction cannot wrap.
        // With a length of 8 and 5 elements read, a run of 3 fits and one of 4 throws.
        Require(nulls <= length - slots.size(), "an array has more elements than it said");
        slots.resize(slots.size() + nulls);
    }

    Slot ReadSlot(Record record, int depth) {
        switch (record) {
            case Record::ObjectNull: return {};
            case Record::MemberReference: return {m_in.Read<std::int32_t>()};
            case Record::MemberPrimitiveTyped: return {.primitive = m_in.ReadPrimitive(m_in.ReadPrimitiveType())};
            default: return {ReadObject(record, depth + 1)};
        }
    }

    // Charges slots to the budget before they are made. Without it, a few bytes could claim a run
    // of two billion nulls and have memory filled for them.
    void Spend(std::size_t slots) {
        Require(slots <= m_slotsLeft, "the stream claims more values than it can hold");
        m_slotsLeft -= slots;
    }

    ObjectGraph& m_graph;
    ByteReader m_in;
    std::size_t m_slotsLeft;
};

const Slot* Node::FindMember(std::string_view name) const {
    if (!layout) return nullptr;
    const auto found = std::ranges::find(layout->memberNames, name);
    // The position among the names is the position among the slots. Of two members with one name,
    // the first wins.
    return found == layout->memberNames.end() ? nullptr : &slots[found - layout->memberNames.begin()];
}

ObjectGraph::ObjectGraph(std::string_view stream) {
    Parser(*this, stream).ReadStream();
}

const Node& ObjectGraph::Follow(const Slot& slot) const {
    // A null or a primitive has no reference and fails like an unknown id. References may form a
    // cycle, which nothing here rules out.
    const auto found = slot.reference ? m_nodes.find(*slot.reference) : m_nodes.end();
    Require(found != m_nodes.end(), "a reference leads nowhere");
    return found->second;
}

}  // namespace ZandrelGames::KoppleModule::nrbf
