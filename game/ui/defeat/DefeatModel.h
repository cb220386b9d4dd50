#pragma once

#include "engine/Engine.h"
#include "sdk/foundation/framework/Subject.h"

namespace Models {

class DefeatModel {
public:
    /// The seconds for which the offer to continue stands.
    static constexpr float duration = 10;

    /// Input is blocked while a video is asked for.
    Subject<bool> Locked{false};
    /// A video was asked for and has not ended yet.
    Subject<bool> VideoPending{false};
    Subject<bool> CanWatchAd{false};
    /// A video has earned extra rockets, which the next level load hands out.
    bool AdSuccess = false;
    Action closeAction;

    void InitializeAdState();
    void DisposeAdState() { CanWatchAd.SetValue(false); }

    /// Starts a showing, which is left once: by the first of the three ways below that succeeds.
    void BeginShowing();
    void Retry();
    /// A retry with extra rockets, for a video.
    void Continue();
    /// On to the next level, for a video.
    void Skip();
    /// The popup comes back when the shop closes.
    void OpenShop();

private:
    void AskForVideo(const std::string& tag, Action onWatched);
    void Leave();
    void RestartWithRockets();
    void SkipButton();
    void RunCloseAction();

    bool m_left = true;
};

}  // namespace Models
