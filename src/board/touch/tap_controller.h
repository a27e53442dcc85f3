#pragma once

#include "engine/input/pointer_listener.h"
#include "engine/scene/node.h"

namespace lt {

class pref_cell;

/// Turns the pointer over its node into one stream of results. A finger that slides a little while it settles is
/// reported as if it had stayed where it went down. Positions are screen pixels.
class TapController : public Component, public PointerListener {
public:
    enum class Phase { Began, Moved, Ended, Double, Exit };

    struct ResultatTap {
        Phase action;
        Vec2 tapposnooffset; ///< the position to hit-test
        Vec2 startposition;
        Vec2 deltaposition; ///< the settling slide, undone in every later position
        /// Where the finger has been since the last result, if it left the dead zone before that was over.
        std::vector<Vec2> passed;
    };

    /// Shared by all controllers and changed in place: read it during the call.
    static inline ResultatTap resultatTap{};

    float distoffset = 150; ///< the radius of the dead zone
    bool isTap = false;
    int waitcount = 0; ///< movements swallowed since the press
    Signal<const ResultatTap&> onCompletedResultat;

    /// Ends the press as if the finger had been lifted.
    void TapEnded();
    /// Forgets the press and raises nothing.
    void UnTap() { isTap = false; }
    /// Makes the dead zone a quarter of `target`, as large as that is on screen now.
    void fitDeadZoneTo(const Node& target);

    /// Topmost first.
    static std::vector<Node*> RaycastMouse(Vec2 pos);
    /// Inside the circle inscribed in the cell.
    static bool CheckCastMouse(Vec2 pos, const pref_cell& item);
    static pref_cell* PosCastMouse(Vec2 pos, const std::vector<Ref<pref_cell>>& celllist);
    /// Inside the cell's square, its border excluded.
    static bool CheckCastMouseCorner(Vec2 pos, const pref_cell& item);
    static pref_cell* PosCastMouseCorner(Vec2 pos, const std::vector<Ref<pref_cell>>& celllist);

    void onPointerDown(Vec2 position) override;
    void onPointerMove(Vec2 position) override;
    void onPointerUp(Vec2 /*position*/) override { TapEnded(); }
    bool keepsDrag() const override { return true; }

protected:
    void awake() override;

private:
    void settle(Vec2 position);
    void report(Phase phase, Vec2 position);
};

} // namespace lt
