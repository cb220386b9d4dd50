#pragma once

namespace Models {

class StartMenuModel {
public:
    /// Closes the menu, which comes back when the shop closes.
    void OpenShop();
    /// The menu stays open beneath it.
    void OpenDailyReward();
    /// Starts the game and closes the menu for the rest of the session.
    void Close();

private:
    static void StartGame();
};

}  // namespace Models
