/*
 * Lays out a store's values as an NRBF object graph in one growing buffer. WriteStore checks the
 * types of the top-level values and hands them to a GraphWriter, which writes the root dictionary.
 * Numbers and strings go in place; a record, list, dictionary or array leaves only its id there,
 * and its body joins a queue that WriteRoot empties in order. Ids, class descriptions and the
 * library are shared by the whole stream, so one GraphWriter writes one stream.
 */
#include "sdk/foundation/storage/format/StoreWriter.h"

#include "sdk/foundation/storage/format/Nrbf.h"
#include "sdk/foundation/storage/format/StreamNames.h"

#include <deque>

namespace ZandrelGames::KoppleModule::nrbf {

namespace {

using Shape = StoredType::Shape;

constexpr std::size_t kFirstCapacity = 256;
constexpr std::int32_t kNoHeaders = -1;

class ByteWriter {
public:
    // Appends the bytes of each argument as they lie in memory, from left to right. The argument's
    // type therefore sets the width of the field, and a literal of another width would shift
    // whatever follows.
    template <class... Numbers>
    void Write(Numbers... numbers) {
        (Append({reinterpret_cast<const char*>(&numbers), sizeof numbers}), ...);
    }

    void WriteCount(std::size_t count) { Write(static_cast<std::int32_t>(count)); }

    // The length in bytes comes first, seven bits at a time from the lowest, with the top bit set
    // while more follow. A length of 300 gives 0xAC, then 0x02; an empty string is a single zero
    // byte.
    void WriteString(std::string_view text) {
        std::size_t length = text.size();
        for (; length >= 0x80; length >>= 7) Write(static_cast<std::uint8_t>(length | 0x80));
        Write(static_cast<std::uint8_t>(length));
        Append(text);
    }

    void WritePrimitiveType(const StoredType& type) { Write(kPrimitiveCodes.at(static_cast<int>(type.shape))); }

    void WritePrimitive(const StoredType& type, const engine::Value& value) {
        switch (type.shape) {
            case Shape::Boolean: return Write<std::uint8_t>(value.AsBool());
            case Shape::Int32: return Write(value.AsInt());
            case Shape::Single: return Write(value.AsFloat());
            case Shape::Double: return Write(value.AsDouble());
            case Shape::DateTime: return WriteDateTime(value.AsDateTime());
            case Shape::TimeSpan: return Write(value.AsTimeSpan().Ticks());
            // A primitive shape without a case above goes out as a long, so a new one of another
            // width needs its own case.
            default: return Write(value.AsLong());
        }
    }

    std::string TakeBuffer() {
        // Pads with zeros, as the capacity is never below the bytes written. The buffer is moved
        // out, so this call comes last.
        m_bytes.resize(m_capacity);
        return std::move(m_bytes);
    }

private:
    void WriteDateTime(engine::DateTime date) {
        Write(static_cast<std::uint64_t>(date.Ticks()) | static_cast<std::uint64_t>(date.Kind()) << kDateTimeKindShift);
    }

    void Append(std::string_view bytes) {
        m_bytes += bytes;
        // From 256, a total of 300 bytes gives 512, while a total of 2000 reached in one append
        // gives 2000.
        if (m_bytes.size() > m_capacity) m_capacity = std::max(2 * m_capacity, m_bytes.size());
    }

    std::string m_bytes;
    std::size_t m_capacity = kFirstCapacity;
};

/// How a class declares a member, or an array its elements.
struct Declaration {
    BinaryType type;
    std::string className;
    const StoredType* primitive = nullptr;
};

struct Member {
    std::string_view name;
    Declaration declaration;
};

// Must agree with the isBare that WriteValue gets: a required primitive is declared by its own
// type and written bare, while an optional one is declared as a nullable class, so that null can
// take its place. For other shapes isOptional changes nothing.
Declaration Declare(const StoredType* type, bool isOptional = false) {
    if (!type) return {BinaryType::Object};
    if (type->IsPrimitive()) {
        if (isOptional) return {BinaryType::SystemClass, OptionalName(*type)};
        return {.type = BinaryType::Primitive, .primitive = type};
    }
    if (type->shape == Shape::String) return {BinaryType::String};
    return {type->shape == Shape::Record ? BinaryType::Class : BinaryType::SystemClass, NameOf(type)};
}

Declaration DeclareArray(const StoredType& element) {
    if (element.IsPrimitive()) return {.type = BinaryType::PrimitiveArray, .primitive = &element};
    if (element.shape == Shape::String) return {BinaryType::StringArray};
    return {BinaryType::Class, element.name + "[]"};
}

/// A reader sizes its hash table by this, and expects a prime.
std::size_t HashSizeFor(std::size_t entries) {
    if (entries == 0) return 0;
    // Tries each size in turn. For 8 entries, 8 stops at divisor 2, 9 at 3 and 10 at 2, but 11
    // only at itself, so 11 is returned. One or two entries give 3.
    for (std::size_t size = std::max<std::size_t>(entries, 3);; ++size) {
        std::size_t divisor = 2;
        while (size % divisor != 0) ++divisor;
        if (divisor == size) return size;
    }
}

/// Writes each object as a record of its own, after the one that first refers to it.
class GraphWriter {
public:
    std::string WriteRoot(const StoredValues& values) {
        const std::int32_t root = NewId();
        m_out.Write(Record::SerializedStreamHeader, root, kNoHeaders, kMajorVersion, kMinorVersion);
        WriteDictionary(root, nullptr, {values.begin(), values.end()});
        // A body may queue more while it runs. A deque keeps references to its elements valid when
        // it grows at the end, and the front is removed only after its call returns.
        for (; !m_pending.empty(); m_pending.pop_front()) m_pending.front()();
        m_out.Write(Record::MessageEnd);
        return m_out.TakeBuffer();
    }

private:
    using Pairs = std::vector<std::pair<std::string, StoredValue>>;

    std::int32_t NewId() { return ++m_lastId; }

    // The body runs after the caller has returned, so writeLater must own what it uses, and the
    // types it points to must outlive WriteRoot.
    void WriteReference(std::function<void(std::int32_t id)> writeLater) {
        const std::int32_t id = NewId();
        m_out.Write(Record::MemberReference, id);
        m_pending.emplace_back([id, writeLater = std::move(writeLater)] { writeLater(id); });
    }

    /// `isBare` when the declaration says that a primitive is always there, and of which type.
    void WriteValue(const StoredValue& value, bool isBare) {
        const StoredType* type = value.Type();
        if (!type || value.Content().IsNone()) {
            m_out.Write(Record::ObjectNull);
        } else if (type->IsPrimitive()) {
            // Where any value or none may stand, the reader can't tell the type from the
            // declaration, so a type code goes before the number.
            if (!isBare) {
                m_out.Write(Record::MemberPrimitiveTyped);
                m_out.WritePrimitiveType(*type);
            }
            m_out.WritePrimitive(*type, value.Content());
        } else if (type->shape == Shape::String) {
            m_out.Write(Record::BinaryObjectString, NewId());
            m_out.WriteString(value.Content().AsString());
        } else {
            WriteReference([this, value](std::int32_t id) { WriteObject(id, *value.Type(), value.Content()); });
        }
    }

    void WriteObject(std::int32_t id, const StoredType& type, const engine::Value& content) {
        if (type.shape == Shape::Record) return WriteRecord(id, type, content);
        if (type.shape == Shape::List) return WriteList(id, type, content);
        Pairs pairs;
        for (const auto& [key, value] : content.AsMap()) pairs.emplace_back(key, StoredValue(*type.element, value));
        WriteDictionary(id, type.element, std::move(pairs));
    }

    void WriteRecord(std::int32_t id, const StoredType& type, const engine::Value& content) {
        std::vector<Member> members;
        for (const auto& member : type.members)
            members.push_back({member.name, Declare(member.type, member.isOptional)});
        WriteClass(id, {BinaryType::Class, type.name}, members);
        // Values follow in the order of the declarations, which is the sole link between a value
        // and its name.
        for (const auto& member : type.members) WriteValue({*member.type, content[member.name]}, !member.isOptional);
    }

    void WriteList(std::int32_t id, const StoredType& type, const engine::Value& content) {
        const Declaration number = Declare(&StoredTypeOf<int>());
        WriteClass(id, Declare(&type),
                   {{"_items", DeclareArray(*type.element)}, {"_size", number}, {"_version", number}});
        WriteReference([this, element = type.element, content](std::int32_t arrayId) {
            WriteArrayStart(arrayId, content.AsList().size(), Declare(element));
            for (const engine::Value& item : content.AsList()) WriteValue({*element, item}, true);
        });
        // These two are _size and _version, in the order declared above. The array has no spare
        // slots, so its length equals _size.
        m_out.WriteCount(content.AsList().size());
        m_out.WriteCount(content.AsList().size());
    }

    void WriteDictionary(std::int32_t id, const StoredType* element, Pairs pairs) {
        if (pairs.size() > kMaxDictionaryEntries) throw FormatError("a dictionary has too many entries");
        const Declaration number = Declare(&StoredTypeOf<int>());
        const Declaration comparer{BinaryType::SystemClass, ComparerName()};
        std::vector<Member> members{{"Version", number}, {"Comparer", comparer}, {"HashSize", number}};
        if (!pairs.empty()) members.push_back({"KeyValuePairs", {BinaryType::SystemClass, PairName(element) + "[]"}});

        WriteClass(id, {BinaryType::SystemClass, DictionaryName(element)}, members);
        // The count serves as Version. It and HashSize must be written before pairs is moved into
        // the queued function below.
        m_out.WriteCount(pairs.size());
        WriteReference([this, comparer](std::int32_t comparerId) { WriteClass(comparerId, comparer, {}); });
        m_out.WriteCount(HashSizeFor(pairs.size()));
        if (pairs.empty()) return;
        WriteReference(
            [this, element, all = std::move(pairs)](std::int32_t array) { WritePairs(array, element, all); });
    }

    // Pairs are values, not objects: they lie inside their array, under negative ids.
    void WritePairs(std::int32_t id, const StoredType* element, const Pairs& pairs) {
        const Declaration pair{BinaryType::SystemClass, PairName(element)};
        const std::vector<Member> members{{"key", {BinaryType::String}}, {"value", Declare(element)}};
        WriteArrayStart(id, pairs.size(), pair);
        for (const auto& [key, value] : pairs) {
            // Negating a fresh id keeps it distinct from the others, as one counter serves both
            // kinds.
            WriteClass(-NewId(), pair, members);
            WriteValue(StoredValue::Of(key), false);
            // A typed dictionary declares the type of its values, so numbers go bare; in the
            // store's own dictionary each number carries its type.
            WriteValue(value, element != nullptr);
        }
    }

    void WriteArrayStart(std::int32_t id, std::size_t length, const Declaration& element) {
        // A library record can't stand inside another record, so it has to go out before the array
        // starts.
        NameLibraryFor(element);
        if (element.type == BinaryType::Primitive || element.type == BinaryType::String) {
            m_out.Write(element.primitive ? Record::ArraySinglePrimitive : Record::ArraySingleString, id);
            m_out.WriteCount(length);
        } else {
            m_out.Write(Record::BinaryArray, id, kSingleDimensionArray, std::int32_t{1});
            m_out.WriteCount(length);
            m_out.Write(element.type);
        }
        WriteDetail(element);
    }

    /// Spells the class out the first time, and afterwards names the object that did.
    void WriteClass(std::int32_t id, const Declaration& self, const std::vector<Member>& members) {
        // try_emplace keeps the first id, and later objects of the class point to it: if object 5
        // described the class, object 9 writes just the record code, 9 and 5 ahead of its values.
        const auto [model, isNew] = m_classes.try_emplace({self.className, members.size()}, id);
        if (!isNew) return m_out.Write(Record::ClassWithId, id, model->second);

        NameLibraryFor(self);
        for (const Member& member : members) NameLibraryFor(member.declaration);
        const bool isOurs = self.type == BinaryType::Class;
        m_out.Write(isOurs ? Record::ClassWithMembersAndTypes : Record::SystemClassWithMembersAndTypes, id);
        m_out.WriteString(self.className);
        m_out.WriteCount(members.size());
        // The format wants all names, then all types, then all details, so these loops can't be
        // merged.
        for (const Member& member : members) m_out.WriteString(member.name);
        for (const Member& member : members) m_out.Write(member.declaration.type);
        for (const Member& member : members) WriteDetail(member.declaration);
        if (isOurs) m_out.Write(m_libraryId);
    }

    void WriteDetail(const Declaration& declaration) {
        if (declaration.primitive) m_out.WritePrimitiveType(*declaration.primitive);
        if (!declaration.className.empty()) m_out.WriteString(declaration.className);
        if (declaration.type == BinaryType::Class) m_out.Write(m_libraryId);
    }

    void NameLibraryFor(const Declaration& declaration) {
        // Written once, for the first declaration of type Class; later calls do nothing.
        if (declaration.type != BinaryType::Class || m_libraryId != 0) return;
        m_libraryId = NewId();
        m_out.Write(Record::BinaryLibrary, m_libraryId);
        m_out.WriteString(kRecordLibrary);
    }

    ByteWriter m_out;
    std::deque<std::function<void()>> m_pending;
    /// By name and member count, as an empty dictionary has one member fewer.
    std::map<std::pair<std::string, std::size_t>, std::int32_t> m_classes;
    std::int32_t m_lastId = 0;
    std::int32_t m_libraryId = 0;
};

}  // namespace

std::string WriteStore(const StoredValues& values, const StoredTypes& types) {
    for (const auto& [key, value] : values) {
        const StoredType* type = value.Type();
        // Relies on the order of Shape: what comes after String needs a registered type, because
        // ReadAny finds such types by name. Values nested inside aren't checked here.
        if (type && type->shape > Shape::String && !types.Find(NameOf(type))) {
            throw FormatError(engine::Format("the type of \"{0}\" is not registered", key));
        }
    }
    return GraphWriter().WriteRoot(values);
}

}  // namespace ZandrelGames::KoppleModule::nrbf
