/*
 * Converts the download record to and from JSON, with each map stored as two lists matched by
 * index. Reading never reports a bad form; it yields an empty map, and images and videos are
 * judged separately.
 */
#include "sdk/services/crosspromo/models/ModuleData.h"

#include "engine/core/Json.h"

namespace ZandrelGames::CrestelModule::Models {

using engine::Value;
using engine::ValueList;
using engine::ValueMap;

FileMap ReadFileMap(const Value& stored) {
    if (!stored["m_keys"].IsList() || !stored["m_values"].IsList()) return {};
    const ValueList& urls = stored["m_keys"].AsList();
    const ValueList& paths = stored["m_values"].AsList();
    // With three URLs and two paths the pairing can't be relied on, so the whole map is dropped.
    if (urls.size() != paths.size()) return {};
    FileMap files;
    // For a repeated URL the last path wins.
    for (std::size_t i = 0; i < urls.size(); ++i) files[urls[i].ToString()] = paths[i].ToString();
    return files;
}

Value WriteFileMap(const FileMap& files) {
    ValueList urls;
    ValueList paths;
    for (const auto& [url, path] : files) {
        urls.emplace_back(url);
        paths.emplace_back(path);
    }
    return ValueMap{{"m_keys", urls}, {"m_values", paths}};
}

ModuleData ModuleData::FromJson(std::string_view json) {
    const Value stored = engine::TryParseJson(json).value_or(Value());
    return {ReadFileMap(stored["images"]), ReadFileMap(stored["videos"])};
}

std::string ModuleData::ToJson() const {
    return engine::ToJson(ValueMap{{"images", WriteFileMap(images)}, {"videos", WriteFileMap(videos)}});
}

}  // namespace ZandrelGames::CrestelModule::Models
