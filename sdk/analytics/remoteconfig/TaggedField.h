#pragma once

#include "sdk/analytics/remoteconfig/IRemoteSettingsService.h"
#include "sdk/analytics/remoteconfig/RemoteAsset.h"

namespace ZandrelGames::SolvaneModule {

/// One remote field of an asset. It speaks in the cache's encoding: a scalar as itself, an enumeration as its number,
/// and anything else as JSON text.
class TaggedField {
public:
    TaggedField(RemoteAsset asset, const engine::Field& field) : m_asset(std::move(asset)), m_field(&field) {}

    const std::string& Name() const { return m_field->Name(); }
    const std::string& Key() const { return m_field->RemoteKey(); }
    /// The key, unless that is blank.
    std::string CacheId() const;
    bool IsJson() const;
    /// Kept as its number, which only an int may give back.
    bool IsEnumeration() const;
    RemoteType Type() const;

    engine::Value ExtractValue() const;
    /// A provider's value as the field would hold it; throws when it cannot. JSON text is passed unchecked.
    engine::Value Narrow(const engine::Value& value) const;
    /// Throws, leaving the field as it was, when the value is not of the field's kind or does not suit it. Empty JSON
    /// text changes nothing.
    void Apply(const engine::Value& value) const;

private:
    engine::Value Current() const { return m_field->Save(m_asset.object.get()); }
    void LoadInto(void* object, const engine::Value& value) const;

    RemoteAsset m_asset;
    const engine::Field* m_field;
};

}  // namespace ZandrelGames::SolvaneModule
