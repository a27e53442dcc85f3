#pragma once

#include "engine/controls/scroll_view.h"
#include "engine/scene/template.h"
#include "flow/players/gui_player.h"
#include "model/core_controller.h"

namespace lt {

/// The strip of badges. It also opens each turn, in the way that the turn player's type needs.
class GUIPlayersController : public Component {
public:
    static inline Ref<GUIPlayersController> Instance;
    static Ref<GUIPlayersController> Build() { return Instance; }

    CoreController& coreController = CoreController::CoreBuild();
    Template<GUIPlayer> prefitem;
    Ref<ScrollView> ScrollPlayers;
    std::vector<Ref<GUIPlayer>> itemlist; ///< in seat order
    Ref<Node> winnermark;
    Sprite roboticon = Sprite::load("Icons/lastic");
    Sprite emptyicon = Sprite::load("Icons/userempty");
    std::vector<Sprite> spriteslistrobot;
    int firstidex = 0; ///< the seat that stands first

    const std::vector<Ref<GUIPlayer>>& GetItemsList() const { return itemlist; }
    /// Empty outside the list.
    Ref<GUIPlayer> GetPlayerByIndex(int index) const;

    void MakePlayers();
    /// Does nothing while the badges are those of another game's size.
    void UpdatePlayers();
    void SetPlayersIcon();
    void ShowPlayerTurn();
    void IndicatorMessage(bool unread, const Player& player) const;

    void RePlaceGUIPlayers();
    /// Scrolls until that seat's badge is as near the middle as it can be.
    void MovingPlaceIconContent(int playerindex);
    void EnabledScrollPlayers(bool on);

    void OpenLocalPlayer();
    /// Hands the board to the turn player.
    void OpenFieldControllPlayer();

    /// The first player with that result, or null. It hides the turn markers up to that seat.
    const Player* GetGameResultPlayer(PlayerGameResult result) const;
    /// The player when it is the device's user, else null. Among friends nobody is.
    const Player* CheckGameResultCurrentPlayer(const Player* player) const;
    void MakePlayerWin();

    /// Rich text, with everything from outside escaped.
    static std::string GeneratePlayerInfo(const Player& player);
    static std::string GeneratePlayerStatistics(const PlayerStatistics& statistics);
    /// "(2/3)"; empty in a game of two.
    std::string getturncountof() const;

protected:
    void awake() override;
    void start() override;
    void onDisable() override;

private:
    /// 1, or what lets all the badges fit the strip when they would only just not.
    float badgeScale(float viewWidth) const;
    void RunAnimePlayersIconsContent(Vec2 to);
    void openOnlineTurn();
    void openRobotTurn();
    void coverBoard();

    RoutineHandle AnimePlayerIcons;
};

} // namespace lt
