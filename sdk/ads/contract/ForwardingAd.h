#pragma once

#include "sdk/ads/contract/IAd.h"

namespace ZandrelGames::OrvexModule {

/// An ad whose state is another's, looked up on every use: false or null while there is none.
template <class TAd>
class ForwardingAd : public TAd {
public:
    bool Enabled() const override { return Current() && Current()->Enabled(); }
    bool IsLoaded() const override { return Current() && Current()->IsLoaded(); }
    bool IsLoading() const override { return Current() && Current()->IsLoading(); }
    bool IsShowing() const override { return Current() && Current()->IsShowing(); }

    AdDataPtr Data() const final { return Current() ? Current()->Data() : nullptr; }
    AdRevenuePtr RevenueData() const final { return Current() ? Current()->RevenueData() : nullptr; }
    AdErrorPtr ErrorData() const final { return Current() ? Current()->ErrorData() : nullptr; }

protected:
    virtual TAd* Current() const = 0;
};

}  // namespace ZandrelGames::OrvexModule
