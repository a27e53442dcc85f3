#pragma once

#include "engine/scene/component.h"
#include "model/game/players.h"

namespace lt {

class GUIPlayer;
class Image;
class Label;
class ratingstarcontroller;

/// One player's row of a score table.
class MenuScoreItem : public Component {
public:
    Ref<GUIPlayer> gUIPlayer;
    Ref<Label> Info; ///< its node carries a `RichLinkDetector`
    Ref<Label> Place;
    Ref<lt::ratingstarcontroller> ratingstarcontroller;
    Ref<Label> Result; ///< on a ribbon, its parent, which is hidden until `showResult`
    Ref<Image> BG;
    Ref<Image> medal; ///< behind the place; hidden until `showPlace`

    /// Shows the player's badge, statistics and rating.
    void UpdtePlayerItem(const Player& player);
    /// The name takes its room.
    void hideGameScore();
    void showPlace(int place);
    /// An empty text hides the ribbon.
    void showResult(const std::string& text);
    /// Sets the row off as the user's own.
    void highlight();
};

} // namespace lt
