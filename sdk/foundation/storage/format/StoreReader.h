#pragma once

#include "sdk/foundation/storage/format/ObjectGraph.h"

namespace ZandrelGames::KoppleModule::nrbf {

/// Makes a store's values of an object graph. It follows the registered types, not the graph, so no cycle can hold it.
class StoreReader {
public:
    /// Throws `FormatError` unless the stream holds a dictionary of values of `types`.
    static StoredValues Read(std::string_view stream, const StoredTypes& types);

private:
    struct Pair {
        std::string key;
        const Slot& value;
    };

    StoreReader(std::string_view stream, const StoredTypes& types) : m_graph(stream), m_types(types) {}

    StoredValue ReadAny(const Slot& slot);
    engine::Value ReadAs(const Slot& slot, const StoredType& type);
    std::string ReadText(const Slot& slot);
    engine::ValueMap ReadRecord(const Node& node, const StoredType& type);
    engine::ValueList ReadList(const Node& node, const StoredType& element);
    std::vector<Pair> ReadPairs(const Node& dictionary);
    const Node& FollowArray(const Slot& slot) const;
    void Spend(std::size_t bytes);

    ObjectGraph m_graph;
    const StoredTypes& m_types;
    std::size_t m_spent = 0;
};

}  // namespace ZandrelGames::KoppleModule::nrbf
