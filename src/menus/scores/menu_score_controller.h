#pragma once

#include "engine/scene/template.h"
#include "model/game/game.h"
#include "ui/panels/mono_panel.h"

#include <array>

namespace lt {

class Label;
class MenuBaseScores;
class MyDropdown;
class PanelWaiter;
class ScrollView;
class toggle_menu;

/// Fills the score panel with one of four tables: the best results with the robot, with friends and online, and the
/// result of a game.
class MenuScoreController : public MonoPanel {
public:
    enum class ScoreType { game, local, online };
    /// The order of `menuBaseScores`.
    enum Source { friendsSource, robotSource, onlineSource, resultSource, sourceCount };

    Ref<ScrollView> scrollRect;
    Ref<Label> sign;           ///< says that the table is empty
    Ref<Node> labelscoreboard; ///< the choices above the rows
    Ref<Label> label;          ///< the title
    Ref<MyDropdown> SelectFieldSize;
    Ref<toggle_menu> ToggleDiagonal;
    bool isDiagonal = false;
    int indexfieldsize = 0;
    Ref<toggle_menu> RobotInScore;
    Ref<Button> buttonmenu;
    Ref<lt::PanelWaiter> PanelWaiter;
    Ref<Button> Button_fortuna;
    Template<> pref_winnericon;
    ScoreType scoreType = ScoreType::game;
    GameType localgametype = GameType::single;
    std::vector<Player> resultplayerslist;
    std::array<Template<MenuBaseScores>, sourceCount> menuBaseScores;
    Ref<MenuBaseScores> currentmenuBaseScores;

    virtual void ShowLocalStatisticsSingle();
    virtual void ShowLocalStatisticsFriends();
    virtual void ShowOnlineStatistics();
    virtual void ShowResultDelay(float seconds);
    /// Also ends the telling of a result whose table will not come.
    virtual void StopDelay();
    virtual void ShowResult();
    /// Best first, each with a result.
    virtual void SetPlayerListResult(std::vector<Player> ranked) { resultplayerslist = std::move(ranked); }

protected:
    void start() override;
    /// A list that is still on its way will not be shown.
    void dropPendingAnswer() { ++_request; }
    /// The result table, if it was one, has been closed.
    void resultClosed();

private:
    void showBest(Source source, const std::string& kind);
    void useSource(Source source);
    void setChoosable(bool choosable);
    void chooseDiagonal(bool diagonal);
    void loadSize(int index);
    void showRows(std::vector<Player> players);
    void showSign(const std::string& text);
    /// The spin of the wheel that a game earned is told once its end has been told, up to the closing of the result
    /// table, so that it reads alone.
    void tellSpinEarned();

    int _request = 0; ///< the number of the only request whose answer is wanted
    bool _spinUntold = false;
    bool _tellingResult = false; ///< from the end of a game to the closing of its result table
};

} // namespace lt
