/*
 * Finds files under the configured roots, turns JSON into documents and shares what has been
 * loaded. A typed request reaches FindOrRead, which answers from the cache or calls the reader;
 * for a JSON asset the reader gets its document from ReadJson, and a base named by "extends" comes
 * back in through Find. All state sits in one Store per run, whose list of roots is empty until
 * Configure fills it, so nothing is found before that.
 */
#include "engine/assets/Assets.h"

#include "engine/core/Files.h"
#include "engine/core/Json.h"

#include <algorithm>
#include <set>

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Marks a file as being read for as long as it lives, to catch one that leads back to itself.
class ReadInProgress {
public:
    ReadInProgress(std::vector<std::string>& stack, const std::string& path) : m_stack(stack) {
        // Throwing before the push keeps the stack balanced, because the destructor does not run
        // for an object whose constructor threw.
        if (std::ranges::count(stack, path) > 0) LoadContext(path).Fail("includes itself");
        stack.push_back(path);
    }
    ReadInProgress(const ReadInProgress&) = delete;
    ~ReadInProgress() { m_stack.pop_back(); }

private:
    std::vector<std::string>& m_stack;
};

// Works on a copy, as the document may belong to a cached asset that others share.
Value Without(const Value& document, std::string_view key) {
    ValueMap rest = document.AsMap();
    rest.Remove(key);
    return rest;
}

}  // namespace

// Documents and assets have separate stacks because ReadJson is also called directly, for example
// by blueprints, without passing through FindOrRead.
struct Assets::Store {
    AssetSettings settings;
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<void>> cache;
    std::map<std::string, Builder, std::less<>> builders;
    std::vector<std::string> assetsBeingRead;
    std::vector<std::string> documentsBeingRead;
    bool releaseAsked = false;

    static Store& Get() { return PerRun<Store>::Get(); }
};

AssetSettings AssetSettings::Packaged() {
    const fs::path build = ProgramFolder().parent_path();
    return {.roots = {build / "assets", build / "generated"}};
}

// Assets already in the cache stay as they were built; new roots and overrides affect later reads
// only.
void Assets::Configure(AssetSettings settings) {
    Store::Get().settings = std::move(settings);
}

std::optional<fs::path> Assets::Locate(std::string_view fileName) {
    if (!StaysInsideFolder(fileName)) return std::nullopt;
    for (const fs::path& root : Store::Get().settings.roots) {
        std::error_code error;
        // The overload with an error code lets a root that cannot be examined count as "not here",
        // so the search goes on to the next.
        if (fs::is_regular_file(root / fileName, error)) return root / fileName;
    }
    return std::nullopt;
}

std::optional<std::string> Assets::ReadBytes(std::string_view fileName) {
    const std::optional<fs::path> file = Locate(fileName);
    return file ? ReadFile(*file) : std::nullopt;
}

std::optional<Value> Assets::ReadJson(const std::string& path) {
    const std::string file = path + ".json";
    const std::optional<std::string> text = ReadBytes(file);
    if (!text) return std::nullopt;

    const ReadInProgress reading(Store::Get().documentsBeingRead, file);
    const LoadContext context(file);
    try {
        Value document = Extended(ParseJson(*text), context);
        // Overrides go on after "extends" is resolved, so they win over both files. A base is read
        // through here too, so an override of it reaches the documents that extend it.
        for (const AssetOverride& change : Store::Get().settings.overrides) {
            if (change.path == path) document = Merged(document, change.patch);
        }
        return document;
    } catch (const ValueError& error) {
        context.Fail(error.what());
    }
}

Value Assets::Extended(const Value& document, const LoadContext& context) {
    if (document["extends"].IsNone()) return document;
    const auto path = FromValue<std::string>(document["extends"], context.Member("extends"));
    const Asset<Value> base = Find<Value>(path);
    if (!base) context.Member("extends").Fail(Format("no such asset: \"{0}\"", path));
    // With a base {"x": 1, "y": 3}, the document {"extends": "A", "x": 2} becomes {"x": 2, "y":
    // 3}. The base has had its own "extends" worked in already, so chains resolve from the bottom
    // up.
    return Merged(*base, Without(document, "extends"));
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view extension) {
    if (!StaysInsideFolder(folder)) return {};
    // The set sorts the paths and merges a file that exists under several roots into one entry.
    std::set<std::string> paths;
    for (const fs::path& root : Store::Get().settings.roots) {
        std::error_code missing;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder, missing)) {
            if (entry.path().extension() != extension) continue;
            // Relative to the root and not to the folder, so that the result can be passed to
            // Find: "Config/StandIns.json" gives "Config/StandIns".
            paths.insert(entry.path().lexically_relative(root).replace_extension().generic_string());
        }
    }
    return {paths.begin(), paths.end()};
}

void Assets::ReleaseUnused() {
    Store::Get().releaseAsked = true;
}

void Assets::ReleaseUnusedIfAsked() {
    Store& store = Store::Get();
    // Clears the request as it reads it, so one call to ReleaseUnused causes one sweep. A use
    // count of 1 below means that the cache is the sole owner.
    if (!std::exchange(store.releaseAsked, false)) return;
    // Again and again, because an asset that goes may have been the last to hold another.
    while (std::erase_if(store.cache, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) continue;
}

std::shared_ptr<void> Assets::FindOrRead(std::type_index type, const std::string& path, const Reader& read) {
    Store& store = Store::Get();
    const auto key = std::pair(path, type);
    if (const auto cached = store.cache.find(key); cached != store.cache.end()) return cached->second;

    const ReadInProgress reading(store.assetsBeingRead, path);
    std::shared_ptr<void> asset = read();
    // A missing asset is not remembered, so the next request looks for it again; a reader that
    // throws leaves no entry either.
    if (asset) store.cache[key] = asset;
    return asset;
}

void Assets::AddType(std::string_view name, Builder builder) {
    Store::Get().builders[std::string(name)] = builder;
}

Asset<DataAsset> Assets::BuildRegistered(const Value& document, const LoadContext& context) {
    const auto& builders = Store::Get().builders;
    const auto builder = builders.find(document["type"].ToString());
    if (builder == builders.end()) context.Member("type").Fail(Format("unknown class \"{0}\"", document["type"]));
    // "type" has to go, because the builder calls FromDocument, which would come straight back
    // here if it still found one.
    return builder->second(Without(document, "type"), context);
}

}  // namespace engine
