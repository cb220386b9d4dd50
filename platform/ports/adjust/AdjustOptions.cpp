/*
 * Ties the attribution SDK's options to their keys in a described asset. A member without a line
 * in `Describe` is not part of that description and keeps its initializer until code sets it.
 */
#include "platform/ports/adjust/AdjustOptions.h"

namespace platform {

void AdjustOptions::Describe(engine::Fields<AdjustOptions>& fields) {
    // The texts here and in the next line begin with a capital, unlike the rest; they are the
    // keys, so their spelling has to match the configuration exactly.
    fields.Add("AdjustLogLevel", &AdjustOptions::AdjustLogLevel);
    fields.Add("Environment", &AdjustOptions::Environment);
    fields.Add("eventBuffering", &AdjustOptions::eventBuffering);
    fields.Add("sendInBackground", &AdjustOptions::sendInBackground);
    fields.Add("launchDeferredDeeplink", &AdjustOptions::launchDeferredDeeplink);
    fields.Add("needsCost", &AdjustOptions::needsCost);
    fields.Add("coppaCompliant", &AdjustOptions::coppaCompliant);
    fields.Add("linkMe", &AdjustOptions::linkMe);
    fields.Add("defaultTracker", &AdjustOptions::defaultTracker);
    fields.Add("urlStrategy", &AdjustOptions::urlStrategy);
    fields.Add("startDelay", &AdjustOptions::startDelay);
    fields.Add("secretId", &AdjustOptions::secretId);
    fields.Add("info1", &AdjustOptions::info1);
    fields.Add("info2", &AdjustOptions::info2);
    fields.Add("info3", &AdjustOptions::info3);
    fields.Add("info4", &AdjustOptions::info4);
    fields.Add("preinstallTracking", &AdjustOptions::preinstallTracking);
    fields.Add("preinstallFilePath", &AdjustOptions::preinstallFilePath);
    fields.Add("playStoreKidsApp", &AdjustOptions::playStoreKidsApp);
    fields.Add("adServicesInfoReading", &AdjustOptions::adServicesInfoReading);
    fields.Add("idfaInfoReading", &AdjustOptions::idfaInfoReading);
    // `facebookAppId` has no line in this list because its value comes from another SDK's
    // settings; whoever builds the options has to fill it in separately.
    fields.Add("skAdNetworkHandling", &AdjustOptions::skAdNetworkHandling);
}

}  // namespace platform
