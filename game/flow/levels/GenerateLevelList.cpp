/*
 * Takes the names from two lists of level templates, ordinary and looped, and keeps them in two
 * fields, with GenerateList also registered as an operation.
 */
#include "game/flow/levels/GenerateLevelList.h"

namespace Miscellaneous {

void GenerateLevelList::Describe(engine::Fields<GenerateLevelList>& fields) {
    fields.Add("_levelNameList", &GenerateLevelList::_levelNameList);
    fields.Add("_loopedLevelNameList", &GenerateLevelList::_loopedLevelNameList);
    fields.Operation("GenerateList", &GenerateLevelList::GenerateList);
}

void GenerateLevelList::GenerateList(const std::vector<Template>& levels, const std::vector<Template>& loopedLevels) {
    // Nothing is cleared first, so a second run with the same levels lists their names twice.
    for (const Template& level : levels) _levelNameList.push_back(level.Name());
    for (const Template& level : loopedLevels) _loopedLevelNameList.push_back(level.Name());
}

}  // namespace Miscellaneous
