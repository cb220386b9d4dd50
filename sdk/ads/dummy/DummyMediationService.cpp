/*
 * Initializes the dummy ads and reports the outcome that the configuration asks for, inside the
 * same call.
 */
#include "sdk/ads/dummy/DummyMediationService.h"

namespace ZandrelGames::OrvexModule::Services::Dummy {

const DummyMediationServiceConfig& DummyMediationService::ServiceConfig() const {
    return ZGUtility::Config<DummyMediationServiceConfig>();
}

void DummyMediationService::OnInitialize(ResultCallback setResult) {
    for (IAd* ad : std::initializer_list<IAd*>{&m_banner, &m_interstitial, &m_rewardedVideo, &m_appOpen, &m_mrec}) {
        ad->Initialize();
    }
    if (setResult) {
        // The ads are initialized by now either way, so a configured failure changes only the
        // reported result.
        setResult(ServiceConfig().InitializeSuccessfully ? InitializationResult::Initialized
                                                         : InitializationResult::FailedToInitialize);
    }
}

}  // namespace ZandrelGames::OrvexModule::Services::Dummy
