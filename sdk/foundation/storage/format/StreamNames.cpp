/*
 * Spells the .NET type names that a stream carries, and strips them for comparison. Argument and
 * NameOf call each other, so the name of a list of lists nests as deep as its type does.
 */
#include "sdk/foundation/storage/format/StreamNames.h"

namespace ZandrelGames::KoppleModule::nrbf {

namespace {

constexpr std::string_view kSystemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

std::string Argument(const StoredType* type) {
    const bool isRecord = type && type->shape == StoredType::Shape::Record;
    // An argument bears its library within its own brackets; a null type counts as one of the
    // system's.
    return engine::Format("[{0}, {1}]", NameOf(type), isRecord ? kRecordLibrary : kSystemLibrary);
}

std::string KeyArgument() {
    return Argument(&StoredTypeOf<std::string>());
}

std::string Collection(std::string_view name, const std::string& arguments) {
    return engine::Format("System.Collections.Generic.{0}[{1}]", name, arguments);
}

}  // namespace

std::string NameOf(const StoredType* type) {
    if (!type) return "System.Object";
    switch (type->shape) {
        case StoredType::Shape::Record: return type->name;
        case StoredType::Shape::List: return Collection("List`1", Argument(type->element));
        case StoredType::Shape::Dictionary: return DictionaryName(type->element);
        // Takes the .NET name from the enumerator, so renaming one would change the stream.
        default: return "System." + engine::EnumName(type->shape);
    }
}

std::string OptionalName(const StoredType& type) {
    return "System.Nullable`1[" + Argument(&type) + "]";
}

std::string DictionaryName(const StoredType* element) {
    return Collection("Dictionary`2", KeyArgument() + "," + Argument(element));
}

std::string PairName(const StoredType* element) {
    return Collection("KeyValuePair`2", KeyArgument() + "," + Argument(element));
}

std::string ComparerName() {
    return Collection("GenericEqualityComparer`1", KeyArgument());
}

std::string WithoutLibraries(std::string_view name) {
    std::string bare;
    bool inLibrary = false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // A comma begins a library unless a bracket follows, when it separates two arguments.
        // "[[System.String, mscorlib],[System.Object, mscorlib]]" becomes
        // "[[System.String],[System.Object]]": the closing bracket ends the skip before it is
        // copied.
        if (name[i] == ',' && !name.substr(i + 1).starts_with('[')) inLibrary = true;
        if (name[i] == ']') inLibrary = false;
        if (!inLibrary) bare += name[i];
    }
    return bare;
}

}  // namespace ZandrelGames::KoppleModule::nrbf
