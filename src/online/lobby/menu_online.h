#pragma once

#include "engine/scene/template.h"
#include "model/game/game.h"
#include "model/online/replies.h"
#include "model/storage/core_set_settings_controller.h"
#include "ui/panels/mono_panel.h"

#include <map>

namespace lt {

class AskItems;
class ButtonSelector;
class Label;
class MenuOnlineItem;
class MenuScoreItem;
class PanelWaiter;
class ScrollView;
class Toggle;
struct Sprite;

/// The lobby: logs in, lists the open tables, and shows the waiting room. It also owns the dialog about a player, in
/// games of every type.
class MenuOnline : public MonoPanel {
public:
    static inline Ref<MenuOnline> Instance;

    CoreSetSettingsController& coreSettingsController = CoreSetSettingsController::CoreBuild();
    Ref<Button> MakeGame;
    Ref<Toggle> OnlyFriend;
    Ref<Label> sign;
    Ref<PanelWaiter> TableListWaiter;
    std::vector<Ref<MenuOnlineItem>> listitem;
    Template<MenuOnlineItem> pref_item;
    Ref<ScrollView> scrollRect;
    Ref<MenuScoreItem> localitem;
    Ref<Button> button_menuaccount;
    Ref<PanelWaiter> GroupeLoginWaiter;
    Ref<ButtonSelector> buttonSelector;
    Ref<MenuOnlineItem> menuOnlineItem; ///< the row over the waiting dialog
    /// The local player's, by online score name; filled after a registered login.
    std::map<std::string, PlayerStatistics> fullplayerStatistics;
    bool isregistered = false;
    int selectedindex = -1; ///< the seat whose dialog is open
    Ref<AskItems> infoaskItem;

    void ActionShowPanel() override;
    void ActionBack() override;
    void ShowAwatingPlayers();
    static void NetworkCheck();

    void SetSelectedPlayerPanel(const Player& player) { ShowPlayerInfo(player.index); }
    void ShowPlayerInfo(int index);
    /// Refreshes the dialog if it is open for that seat.
    void UpdatePlayerInfo(int index);

protected:
    void awake() override;
    void start() override;

private:
    // Entering and the account
    void SetConfig();
    void PreConnectHideItems();
    void ConnectReadyItems(bool registered);
    void PostConnectShowItems();
    void NetActionReceive(std::string_view code);
    void enterRegistered();
    void enterAsGuest();
    void fetchOwnStatistics();
    void showOwnAvatar(const Sprite& avatar);
    void leaveForAccountPage();
    void showOldVersion();
    void leaveAfterFailure(bool connectionLost);
    static std::string failureMessage(bool connectionLost, bool byAnother, bool inGame);
    void ButtonMenuAccount();
    void ActionLogout();

    // The tables
    void NetActionLobbyList(NetGamesListLobby lobby);
    void NetActionOnLobbyWait(NetTable table);
    void SetSelectorFieldSize(const NetGamesListLobby& lobby);
    static void SetFriendsInListTables(NetTable::NetData& table);
    void CheckList(NetGamesListLobby& lobby);
    void AddList(const NetTable::NetData& table);
    bool passesFilters(const NetTable::NetData& table, const GameSettings& settings) const;
    void ClearList();
    void awaitNewList();
    void CheckEmptyListOnline();
    void showSign(const std::string& text);
    void SetLocalItem();
    void join(const std::string& game_id, const GameSettings& settings);
    static void ActionMakeGame();
    void ActionOnlyFriends(bool on);

    // The player dialog
    struct Answer {
        std::string caption;
        std::function<void()> action;
    };
    static std::vector<Answer> answersFor(const Player& player);
    void IndicatorMessage(bool unread, const Player& player);
    static bool ShowisFriends(const Player& player);
    static bool ShowisLikes(const Player& player);
    static bool ShowisClaim(const Player& player);
    static void QuestAddFriend(const Player& player);
    static void QuestClaim(const Player& player);

    /// Widths from 0, with room to spare beyond the largest board.
    static constexpr int buttonsInRow = static_cast<int>(CoreSetSettingsController::fieldssizelist.size()) + 3;
};

} // namespace lt
