#pragma once

#include "sdk/foundation/storage/StoredValue.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ZandrelGames::KoppleModule::nrbf {

/// One member or element: a reference to a node, a primitive, or with neither a null.
struct Slot {
    std::optional<std::int32_t> reference;
    StoredValue primitive;

    bool IsNull() const { return !reference && primitive.IsNone(); }
};

struct ClassLayout {
    std::string name;
    std::vector<std::string> memberNames;
    /// For each member, its type when it is written bare, without a record of its own.
    std::vector<const StoredType*> bareTypes;
};

/// A string, an instance of a class or, with neither `text` nor `layout`, an array.
struct Node {
    std::optional<std::string> text;
    std::shared_ptr<const ClassLayout> layout;
    std::vector<Slot> slots;

    /// Null when the class has no such member.
    const Slot* FindMember(std::string_view name) const;
};

/// The objects of a stream as plain data: reading one builds nothing that it names.
class ObjectGraph {
public:
    /// Reads up to the end record. Throws `FormatError` for a stream that is damaged, or that claims more than its
    /// length makes plausible.
    explicit ObjectGraph(std::string_view stream);

    const Node& Root() const { return Follow({m_rootId}); }
    /// Throws `FormatError` unless the slot refers to a node of this graph.
    const Node& Follow(const Slot& slot) const;

private:
    class Parser;

    std::map<std::int32_t, Node> m_nodes;
    std::int32_t m_rootId = 0;
};

}  // namespace ZandrelGames::KoppleModule::nrbf
