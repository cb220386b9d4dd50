// A remote level list: any text gives a list of names, empty for one that is malformed.
#include "game/flow/levels/LevelLists.h"
#include "tools/fuzz/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Managers::ParseLevelList(fuzz::Text(data, size), "LevelList");
    return 0;
}
