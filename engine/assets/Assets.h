#pragma once

#include "engine/assets/Describe.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

/// A shared, loaded asset; empty when there is none. As a field it is authored as a path, or in place as an object.
template <class T>
using Asset = std::shared_ptr<T>;

/// The base of data assets that know their own name or come in several classes. A file picks a class that was added
/// with `Assets::RegisterType` through its member "type".
class DataAsset {
public:
    virtual ~DataAsset() = default;

    /// Empty for one that was authored in place.
    const std::string& AssetPath() const { return m_assetPath; }
    /// The last piece of the path.
    std::string AssetName() const { return m_assetPath.substr(m_assetPath.rfind('/') + 1); }

private:
    friend class Assets;

    std::string m_assetPath;
};

/// A change to one asset's JSON, from the command line.
struct AssetOverride {
    std::string path;
    Value patch;
};

struct AssetSettings {
    /// Searched in order.
    std::vector<std::filesystem::path> roots;
    std::vector<AssetOverride> overrides;

    /// The folders that the build puts beside the programs.
    static AssetSettings Packaged();
};

/// The packaged assets, by path without the extension: "Config/StandIns". Each is loaded once and shared.
///
/// An asset is a JSON file read through its class's `Codec`; the member "extends" lays it over another file. A class
/// that is stored otherwise has `static Asset<T> LoadAsset(const std::string& path)`, which returns none when there is
/// no such file and throws `AssetError` when it is invalid.
class Assets {
public:
    static void Configure(AssetSettings settings);

    /// None when there is no such asset; throws `AssetError` when it is invalid.
    template <class T>
    static Asset<T> Find(const std::string& path) {
        if constexpr (std::derived_from<T, DataAsset> && !kStoredOtherwise<T>) {
            return Downcast<T>(Cached<DataAsset>(path, &ReadDataAsset<T>), LoadContext(path));
        } else {
            return Cached<T>(path, &Read<T>);
        }
    }

    /// Throws `AssetError` when it is missing too.
    template <class T>
    static Asset<T> Load(const std::string& path) {
        Asset<T> asset = Find<T>(path);
        if (!asset) LoadContext(path).Fail("no such asset");
        return asset;
    }

    /// For a class that has one asset: loads it on first use and holds it until the application quits.
    template <class T>
    static T& LoadForRun(const std::string& path) {
        Asset<T>& held = PerRun<Asset<T>>::Get();
        if (!held) held = Load<T>(path);
        return *held;
    }

    /// A new asset, not cached, from a document.
    template <class T>
    static Asset<T> FromDocument(const Value& document, const LoadContext& context) {
        if constexpr (std::derived_from<T, DataAsset>) {
            if (!document["type"].IsNone()) return Downcast<T>(BuildRegistered(document, context), context);
        }
        if constexpr (std::is_abstract_v<T>) {
            context.Fail("expected a \"type\"");
        } else if constexpr (requires(T& asset) { Codec<T>::Load(asset, document, context); }) {
            auto asset = std::make_shared<T>();
            LoadValue(*asset, document, context);
            return asset;
        } else {
            context.Fail("expected the path of an asset");
        }
    }

    template <std::derived_from<DataAsset> T>
    static void RegisterType() {
        AddType(TypeName<T>(), [](const Value& document, const LoadContext& context) -> Asset<DataAsset> {
            return FromDocument<T>(document, context);
        });
    }

    /// Where a packaged file is, by its name with the extension. A name that leaves the asset folders finds nothing.
    static std::optional<std::filesystem::path> Locate(std::string_view fileName);
    static std::optional<std::string> ReadBytes(std::string_view fileName);
    /// The document "PATH.json", with what it extends and its overrides applied.
    static std::optional<Value> ReadJson(const std::string& path);
    /// `document` laid over the file that its "extends" names, if it has one.
    static Value Extended(const Value& document, const LoadContext& context);
    /// The paths of the files with that extension in and below a folder, sorted, without the extension.
    static std::vector<std::string> List(std::string_view folder, std::string_view extension = ".json");

    /// Drops the assets that nothing refers to any more, at the end of the frame.
    static void ReleaseUnused();
    static void ReleaseUnusedIfAsked();

private:
    using Builder = Asset<DataAsset> (*)(const Value& document, const LoadContext& context);
    using Reader = std::function<std::shared_ptr<void>()>;

    template <class T>
    static constexpr bool kStoredOtherwise = requires(const std::string& path) { T::LoadAsset(path); };

    template <class T>
    static Asset<T> Read(const std::string& path) {
        if constexpr (kStoredOtherwise<T>) {
            return T::LoadAsset(path);
        } else {
            const std::optional<Value> document = ReadJson(path);
            const std::string file = path + ".json";
            return document ? FromDocument<T>(*document, LoadContext(file)) : nullptr;
        }
    }

    template <class T>
    static Asset<DataAsset> ReadDataAsset(const std::string& path) {
        Asset<DataAsset> asset = Read<T>(path);
        if (asset) asset->m_assetPath = path;
        return asset;
    }

    template <class T>
    static Asset<T> Cached(const std::string& path, Asset<T> (*read)(const std::string&)) {
        return std::static_pointer_cast<T>(FindOrRead(typeid(T), path, [&] { return read(path); }));
    }

    template <class T>
    static Asset<T> Downcast(const Asset<DataAsset>& asset, const LoadContext& context) {
        Asset<T> typed = std::dynamic_pointer_cast<T>(asset);
        if (asset && !typed) context.Fail("is no " + std::string(TypeName<T>()));
        return typed;
    }

    static std::shared_ptr<void> FindOrRead(std::type_index type, const std::string& path, const Reader& read);
    static void AddType(std::string_view name, Builder builder);
    static Asset<DataAsset> BuildRegistered(const Value& document, const LoadContext& context);

    struct Store;
};

template <class T>
struct Codec<Asset<T>> {
    static void Load(Asset<T>& target, const Value& value, const LoadContext& context) {
        if (value.IsNone()) {
            target = nullptr;
        } else if (value.IsString()) {
            target = Assets::Find<T>(value.AsString());
            if (!target) context.Fail("no such asset: \"" + value.AsString() + "\"");
        } else {
            target = Assets::FromDocument<T>(Assets::Extended(value, context), context);
        }
    }
};

}  // namespace engine
