#pragma once

#include "engine/graphics/label.h"
#include "ui/effects/bg_tiled_game.h"

namespace lt {

/// The parts of the shine that celebrates a gain of coins.
class bigstar : public Component {
public:
    Ref<Label> text;    ///< the gain
    Ref<Label> subtext; ///< the total
    Ref<Node> AddTips;  ///< flies to `BigstarImage`
    Ref<Node> BigstarImage;
};

/// The way to the decorative effects.
class EffectSimple : public Component {
public:
    static inline Ref<EffectSimple> Instance;
    static Ref<EffectSimple> Build() { return Instance; }

    Template<bigstar> PrefShine;
    Ref<lt::BGTiledGame> BGTiledGame;

    /// Shows a gain of `str` coins, which makes `substr` in all, on the panel unless that is inactive.
    void ActiveShopShine(Node& thisparent, int str, int substr);
    /// A wave from the cell, if the user wants waves.
    void RunTilesCirscle(const Node& cell);

protected:
    void awake() override { Instance = this; }
};

} // namespace lt
