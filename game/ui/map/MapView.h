#pragma once

#include "engine/Engine.h"

namespace Views {

/// The level map, shown between levels. It is no screen of the registry: the screen manager holds it.
class MapView : public engine::Component {
public:
    /// The map is the page to return to from the shop and the league.
    bool mapState = false;

    /// Lays out the page of that level index. The continue button calls `onContinueClicked`.
    void Initialize(int lastPlayedLevel, Action onContinueClicked) {
        m_playedLevel = lastPlayedLevel;
        m_continueCallback = std::move(onContinueClicked);
    }

private:
    int m_playedLevel = 0;
    Action m_continueCallback;
};

}  // namespace Views
