#pragma once

#include "sdk/foundation/framework/SingletonBehaviour.h"
#include "sdk/foundation/framework/Subject.h"

namespace ZandrelGames::Nubrel {

/// Follows whether the application is in the background or has lost the focus.
class PauseStateManager : public SingletonBehaviour<PauseStateManager> {
public:
    /// The load-time hook, after the first scene.
    static void Inject() { Instance(); }

    static Subject<bool>& Paused();

    /// The getter decides whether leaving the foreground counts as a pause; by default it does. Throws
    /// `std::invalid_argument` for an empty one.
    void SetExternalPauseStateGetter(std::function<bool()> externalPauseStateGetter);

private:
    void OnApplicationFocus(bool focused) override { OnApplicationPause(!focused); }
    void OnApplicationPause(bool paused) override { Paused().SetValue(paused && m_countsAsPause()); }

    std::function<bool()> m_countsAsPause = [] { return true; };
};

}  // namespace ZandrelGames::Nubrel
