#pragma once

#include "sdk/ads/Orvex.h"
#include "sdk/foundation/framework/ModuleDebugger.h"

#include <map>

namespace ZandrelGames::OrvexModule {

/// Shows each format's state, settings and last records, and loads and shows it under a test tag.
class OrvexDebugger final : public Nubrel::ModuleDebugger<OrvexDebugger, Orvex> {
private:
    /// One format's rows. Their names begin with `prefix`, and their sort priorities count from `base`.
    struct Section {
        IAd& ad;
        std::string prefix;
        int base;
    };

    struct LastRecords {
        AdDataPtr data;
        AdRevenuePtr revenue;
    };

    void InitializeRequiredParameters() override;
    void InitializeOptionalParameters() override;
    void KeepLastRecords(IAd& ad);

    void AddGeneralRows();
    void AddBannerRows();
    void AddInterstitialRows();
    void AddRewardedVideoRows();
    void AddAppOpenRows();
    void AddMrecRows();

    template <class TAd>
    void AddControllerRows(const std::string& format, const AdController<TAd>& controller, int base);
    void AddStateRows(const Section& section, int priority);
    void AddCapRows(const Section& section, const IAdCapHandler& cap);
    void AddRecordRows(const Section& section);
    /// Without `show`, the button shows the ad with no callbacks.
    void AddButtons(const Section& section, Action show = {});
    void AddViewButtons(const Section& section, IAdPartialScreen& view);

    template <class Getter>
    void AddRow(std::string name, int priority, Getter getter) {
        AddOptionalView<std::invoke_result_t<Getter>>(std::move(name), std::move(getter), {}, priority);
    }

    template <class T>
    void AddSetting(std::string name, int priority, T OrvexConfig::*setting) {
        AddRow(std::move(name), priority, [setting] { return Orvex::Config().*setting; });
    }

    std::map<const IAd*, LastRecords> m_last;
    std::string m_testTag;
};

}  // namespace ZandrelGames::OrvexModule
