/*
 * Lets an ad that stands above others pass their events on to its own listeners, and gives it the
 * load blocking of LoadBlock. A tier registers with each ad it wants heard; from then on an event
 * of that ad goes first to BeforeRelay and then out through the tier's event of the same kind. The
 * subscriptions are kept by source, so a tier can drop one ad without losing the rest.
 */
#pragma once

#include "sdk/ads/contract/ForwardingAd.h"
#include "sdk/ads_applovin/LoadBlock.h"

#include <map>

namespace ZandrelGames::OrvexModule::Services::Applovin {

enum class AdEvent {
    FailedToLoad,
    Loaded,
    LoadedStatusChanged,
    Shown,
    Clicked,
    AdDataObtained,
    RevenueDataObtained,
    ErrorDataObtained,
    FailedToShow,
    Closed,
    Hidden,
    Destroyed,
};

/// An upper tier of a stack: it raises the events of ads below it as its own.
template <class TAd>
class AdTier : public ForwardingAd<TAd>, public LoadBlock {
protected:
    explicit AdTier(LoadBlockTexts texts = {}) : LoadBlock(this, std::move(texts)) {}

    /// A full-screen tier's `Shown` carries its own `Data`, whichever ad showed.
    void RegisterEvents(TAd& source) {
        // Relays are added to those already held for this source, so registering twice without
        // UnregisterEvents in between would raise each event twice.
        engine::Subscriptions& relays = m_relays[&source];
        relays += Relay(source.FailedToLoad, this->FailedToLoad, AdEvent::FailedToLoad);
        relays += Relay(source.Loaded, this->Loaded, AdEvent::Loaded);
        relays += Relay(source.LoadedStatusChanged, this->LoadedStatusChanged, AdEvent::LoadedStatusChanged);
        relays += Relay(source.Clicked, this->Clicked, AdEvent::Clicked);
        relays += Relay(source.AdDataObtained, this->AdDataObtained, AdEvent::AdDataObtained);
        relays += Relay(source.RevenueDataObtained, this->RevenueDataObtained, AdEvent::RevenueDataObtained);
        relays += Relay(source.ErrorDataObtained, this->ErrorDataObtained, AdEvent::ErrorDataObtained);
        // The branch not taken is not instantiated, so each may name events that only its own
        // interface has.
        if constexpr (std::is_same_v<TAd, IAdFullScreen>) {
            relays += Relay(source.FailedToShow, this->FailedToShow, AdEvent::FailedToShow);
            relays += Relay(source.Closed, this->Closed, AdEvent::Closed);
            relays += source.Shown.Add([this](const AdDataPtr&) {
                BeforeRelay(AdEvent::Shown);
                this->Shown.Raise(this->Data());
            });
        } else {
            relays += Relay(source.Shown, this->Shown, AdEvent::Shown);
            relays += Relay(source.Hidden, this->Hidden, AdEvent::Hidden);
            relays += Relay(source.Destroyed, this->Destroyed, AdEvent::Destroyed);
        }
    }

    void UnregisterEvents(TAd& source) { m_relays.erase(&source); }
    void UnregisterAllEvents() { m_relays.clear(); }

    // Runs before the tier's listeners hear of the event, so what an override does, such as
    // MultiFullScreenAd's load on Closed, comes ahead of their reaction.
    virtual void BeforeRelay(AdEvent /*event*/) {}

private:
    template <class... Args>
    engine::Subscription Relay(engine::Event<Args...>& from, engine::Event<Args...>& to, AdEvent event) {
        return from.Add([this, &to, event](Args... args) {
            BeforeRelay(event);
            to.Raise(args...);
        });
    }

    std::map<const TAd*, engine::Subscriptions> m_relays;
};

}  // namespace ZandrelGames::OrvexModule::Services::Applovin
