// The remote level lists: any text gives a list of names, empty for one that is malformed.
#include "engine/core/Json.h"
#include "game/flow/levels/LevelLists.h"
#include "tools/fuzz/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    Managers::ParseLevelList(text, "LevelList");
    Managers::ParseLevelList(text, "LoopLevelList");
    return 0;
}

namespace {

/// The remote form of a packaged list.
std::string RemoteList(std::string_view member, const engine::Value& names) {
    engine::ValueList levels;
    for (const engine::Value& name : names.AsList()) {
        levels.push_back(
            engine::ValueMap{{"Name", name}, {"Enabled", true}, {"Order", static_cast<int>(levels.size())}});
    }
    return engine::ToJson(engine::ValueMap{{std::string(member), levels}});
}

}  // namespace

/// The packaged lists, as a remote value would give them.
std::vector<std::string> fuzz::Seeds() {
    const engine::Value managers = engine::ParseJson(Read(Repository() / "assets/Templates/Game/Managers.json"));
    for (const engine::Value& child : managers["children"].AsList()) {
        const engine::Value levels = child["components"]["LevelManager"];
        if (levels.IsNone()) continue;
        return {RemoteList("LevelList", levels["levelNameList"]),
                RemoteList("LoopLevelList", levels["loopedLevelNameList"])};
    }
    throw std::runtime_error("the managers have no level manager");
}
