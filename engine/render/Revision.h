#pragma once

#include <cstdint>
#include <memory>

namespace engine {

/// Lets the renderer mirror a texture or mesh on the GPU without the original knowing: it tells which one it is, how
/// often it has changed and when it is gone. A copy is another thing.
class Revision {
public:
    Revision() = default;
    Revision(const Revision&) {}
    Revision& operator=(const Revision& other) {
        if (&other != this) Advance();
        return *this;
    }

    void Advance() { ++*m_number; }
    std::uint64_t Number() const { return *m_number; }
    const void* Identity() const { return m_number.get(); }
    std::weak_ptr<const void> Lifetime() const { return m_number; }

private:
    std::shared_ptr<std::uint64_t> m_number = std::make_shared<std::uint64_t>(1);
};

}  // namespace engine
