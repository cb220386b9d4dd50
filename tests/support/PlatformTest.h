#pragma once

#include "tests/support/EngineTest.h"

namespace tests {

/// An `EngineTest` with a data folder of its own and the stand-ins behind their ports.
class PlatformTest : public EngineTest {
protected:
    void OnLaunch() override;

    std::filesystem::path DataPath() const { return m_folder.Path() / "data"; }
    /// What has reached that vendor since the test began, or only its calls of one name.
    std::vector<engine::Value> CallsTo(std::string_view vendor, std::string_view call = {}) const;

    std::vector<engine::Value> m_calls;
};

}  // namespace tests
