/*
 * Makes a uniquely named folder under the system's temporary one and removes it with its contents.
 */
#include "tests/support/TemporaryFolder.h"

#include <cstdlib>
#include <stdexcept>

namespace tests {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "backblast-XXXXXX";
    // `mkdtemp` writes the name it picked over the X's in `pattern`.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    m_path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // Keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

}  // namespace tests
