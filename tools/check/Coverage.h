#pragma once

#include "tools/check/Report.h"

#include <map>
#include <set>

namespace check {

/// What the levels use between them, so that every kind of soldier, vehicle, hazard, receiver, camera path, time of
/// day, aim and passing move that the game has is met somewhere in the campaign.
class Coverage {
public:
    /// A level, built, and the templates that its file and theirs name.
    void NoteLevel(SceneObject& level, const std::set<std::string>& templates);
    /// Anything else that is built, whose receivers the levels should use too.
    void NoteOther(const std::string& path, SceneObject& root);
    void Require(Report& report) const;

private:
    std::set<std::string> m_templates;
    std::set<std::string> m_components;
    /// Those in the levels' own trees, and those of each other file.
    std::set<std::string> m_receivers;
    std::map<std::string, std::set<std::string>> m_receiversOf;
    std::set<std::string> m_cases;
};

}  // namespace check
