/*
 * Holds an ad's loads back while it is blocked and folds them into one load on release. Blocks do
 * not nest: one UnblockLoad undoes several BlockLoad calls.
 */
#include "sdk/ads_applovin/LoadBlock.h"

#include "sdk/ads_applovin/ServiceAccess.h"

namespace ZandrelGames::OrvexModule::Services::Applovin {

void LoadBlock::BlockLoad() {
    m_blocked = true;
    Trace(m_texts.blocked);
}

void LoadBlock::UnblockLoad() {
    // Cleared before Load, which asks HoldsBackLoad and would otherwise be held back again.
    m_blocked = false;
    Trace(m_texts.unblocked);
    if (!std::exchange(m_requested, false)) return;
    Trace(m_texts.resumed);
    m_ad->Load();
}

bool LoadBlock::HoldsBackLoad() {
    if (!m_blocked) return false;
    m_requested = true;
    Trace(m_texts.heldBack);
    return true;
}

}  // namespace ZandrelGames::OrvexModule::Services::Applovin
