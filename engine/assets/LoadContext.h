#pragma once

#include "engine/core/Entity.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

class SceneObject;

/// An asset is missing or invalid. The message names the file and the place in it.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The place in a document that is being read. Contexts live on the stack, each inside the one it was made from, and
/// only view the names they are given.
class LoadContext {
public:
    /// `anchor` is the object from which references are looked up; data assets have none.
    explicit LoadContext(std::string_view place, SceneObject* anchor = nullptr) : m_name(place), m_anchor(anchor) {}

    LoadContext Member(std::string_view name) const { return {*this, name, -1}; }
    LoadContext Element(std::size_t index) const { return {*this, {}, static_cast<long>(index)}; }

    SceneObject* Anchor() const { return m_anchor; }
    std::string Place() const;

    /// Throws the `AssetError` for this place.
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    LoadContext(const LoadContext& outer, std::string_view name, long index)
        : m_outer(&outer), m_name(name), m_index(index), m_anchor(outer.m_anchor) {}

    const LoadContext* m_outer = nullptr;
    std::string_view m_name;
    long m_index = -1;
    SceneObject* m_anchor;
};

}  // namespace engine
