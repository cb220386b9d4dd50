#pragma once

#include "sdk/ads/contract/IAd.h"

#include <string>

namespace ZandrelGames::OrvexModule::Services::Applovin {

/// An ad object whose loads can be held back.
class IApplovinAd {
public:
    virtual ~IApplovinAd() = default;

    virtual void BlockLoad() = 0;
    /// Loads once if any load was asked for meanwhile.
    virtual void UnblockLoad() = 0;
};

/// The debug lines of a `LoadBlock`; each may be empty.
struct LoadBlockTexts {
    std::string blocked;
    std::string heldBack;
    std::string unblocked;
    std::string resumed;
};

/// The one implementation of `IApplovinAd`. The ad's `Load` begins by asking `HoldsBackLoad`.
class LoadBlock : public IApplovinAd {
public:
    void BlockLoad() final;
    void UnblockLoad() final;

protected:
    explicit LoadBlock(IAd* ad, LoadBlockTexts texts = {}) : m_ad(ad), m_texts(std::move(texts)) {}

    /// While blocked: remembers the request and returns true.
    bool HoldsBackLoad();

private:
    IAd* m_ad;
    LoadBlockTexts m_texts;
    bool m_blocked = false;
    bool m_requested = false;
};

}  // namespace ZandrelGames::OrvexModule::Services::Applovin
