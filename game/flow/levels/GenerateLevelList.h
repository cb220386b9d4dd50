#pragma once

#include "game/flow/utilities/Latest.h"

namespace Miscellaneous {

/// Collects the names of level templates, to fill the level manager's lists from.
class GenerateLevelList : public engine::Component {
public:
    std::vector<std::string> _levelNameList;
    std::vector<std::string> _loopedLevelNameList;

    static void Describe(engine::Fields<GenerateLevelList>& fields);
    static Ref<GenerateLevelList> Instance() { return game::Latest<GenerateLevelList>::Get(); }

    /// Appends to both lists.
    void GenerateList(const std::vector<Template>& levels, const std::vector<Template>& loopedLevels);

protected:
    void Awake() override { game::Latest<GenerateLevelList>::Set(this); }
};

}  // namespace Miscellaneous
