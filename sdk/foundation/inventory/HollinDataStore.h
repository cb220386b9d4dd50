/*
 * Lets Hollin open its storage without knowing where it lies. Hollin calls the chosen store while
 * initializing and owns the result.
 */
#pragma once

#include "sdk/foundation/framework/Singleton.h"
#include "sdk/foundation/storage/Kopple.h"

namespace ZandrelGames::HollinModule {

/// Says where the inventory is kept.
class IHollinDataStore {
public:
    virtual ~IHollinDataStore() = default;

    // Must not return null, because Hollin loads through the result at once.
    virtual std::unique_ptr<KoppleModule::Kopple> GetKopple(KoppleModule::KoppleErrorHandler error) = 0;
};

/// The preference "hollin".
class DefaultDataStore final : public IHollinDataStore, public Nubrel::Singleton<DefaultDataStore> {
public:
    std::unique_ptr<KoppleModule::Kopple> GetKopple(KoppleModule::KoppleErrorHandler error) override;
};

}  // namespace ZandrelGames::HollinModule
