#pragma once

#include "engine/Engine.h"

#include <string>
#include <vector>

namespace check {

/// The faults found so far, each with the file that it is in.
class Report {
public:
    void BeginFile(const std::string& path) { m_file = path + ".json"; }

    /// Notes `fault` unless `holds`, and returns `holds`.
    bool Require(bool holds, std::string_view fault) {
        if (!holds) m_faults.push_back(Format("{0}: {1}", m_file, fault));
        return holds;
    }

    bool Require(bool holds, const SceneObject& where, std::string_view fault) {
        return holds || Require(false, Format("{0} {1}", where.Path(), fault));
    }

    const std::vector<std::string>& Faults() const { return m_faults; }

private:
    std::string m_file;
    std::vector<std::string> m_faults;
};

}  // namespace check
