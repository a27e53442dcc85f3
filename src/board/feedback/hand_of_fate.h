#pragma once

#include "engine/scene/curve.h"
#include "engine/scene/template.h"
#include "model/game/game.h"

namespace lt {

class pref_cell;

/// The hand that replays a word, marking its cells as it enters them. Enabled only during a replay.
class HandOfFate : public Component {
public:
    Ref<Node> AlphaLyerContent; ///< the hand takes its scale
    Ref<Node> Content;
    Template<> prefHand;
    float normspeed = 0.15f; ///< seconds from cell to cell
    float lowspeed = 0.5f;   ///< the same in the tutorial's repeats
    Curve animationCurve;

    Ref<Node> Hand;
    ComposedWord composedWord;
    std::vector<Ref<pref_cell>> currentPoint;
    int targetFrom = 0;
    int targetTo = 0;
    int countstep = 0; ///< segments completed in this pass
    float Timer = 0.15f;
    float elapsedTime = 0;   ///< in this segment
    Ref<pref_cell> incell;   ///< marked last
    bool repeathand = false; ///< a repeat marks nothing

    /// The caller has cleared the board's path. In the tutorial the replay repeats until it is hidden.
    void ShowTurnHand(const ComposedWord& incomposedWord);
    void HideTurnHand();

protected:
    void awake() override { setEnabled(false); }
    void update(float seconds) override;

private:
    void beginPass(float secondsPerCell);
    void finishSegment();
    void placeHand();
    void mark(pref_cell& cell);
};

} // namespace lt
