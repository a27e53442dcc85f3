#pragma once

#include "menus/scores/menu_score_controller.h"

namespace lt {

/// The score panel: it opens whenever a table is asked for.
class MenuScores : public MenuScoreController {
public:
    void ActionHidePanel() override;
    void ActionForceHidePanel() override;
    void ActionBack() override { ActionHidePanel(); }

    void ShowLocalStatisticsSingle() override;
    void ShowLocalStatisticsFriends() override;
    void ShowOnlineStatistics() override;
    void ShowResult() override;
};

} // namespace lt
