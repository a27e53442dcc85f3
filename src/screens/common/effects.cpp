/*
 * Prepares the coin shine and the running lights. These are stored as templates, so nothing of
 * them is on screen once buildEffects returns. BGTiledGame is put on the node of the tiles and
 * EffectSimple on a node of its own, which keeps a link to the former and therefore comes second.
 */
#include "screens/common/common.h"
#include "screens/style.h"
#include "ui/effects/effect_simple.h"
#include "ui/widgets/waiter.h"

namespace lt {

using namespace style;

namespace {

/// A great coin before turning rays, with the total on a pill below it and the gain flying in.
Template<bigstar> shine() {
    return {"shine", {400, 400}, [](Node& node) -> bigstar& {
                auto& parts = floating(node).add<bigstar>();
                // Added first, so the rays lie behind the coin; at 560 they reach well past its
                // 224 and past the node's own 400.
                picture(node, "rays", Sprite::load("Art/rays"), 560).node().add<Awaiting>().delay = 0.1f;
                parts.BigstarImage = picture(node, "BigstarImage", Sprite::load("Art/coin"), 224).node();

                const auto pill = [&node](const std::string& name, Color color, float y) -> Node& {
                    return card(node.addChild(name).pin(anchor::center, {0, y}, {200, touchSize}), color, touchSize / 2)
                        .node();
                };
                parts.subtext = label(pill("total", paper, -144), "subtext", {}, titleText);
                parts.subtext->node().stretch(Insets::symmetric(gap, 0));
                // The gain starts over the middle of the coin, 144 above the total.
                parts.AddTips = pill("AddTips", gold, 0);
                parts.text = label(*parts.AddTips, "text", {}, titleText);
                parts.text->node().stretch(Insets::symmetric(gap, 0));
                return parts;
            }};
}

// The name is both the node's name and the art file, as in "band" and "Art/band". It is captured
// by value because the template runs later, when the caller's temporary string is gone. The image
// lets the pointer through, so a passing light never blocks a tap.
Template<Image> light(const std::string& name, Vec2 size) {
    return {name, size, [name](Node& node) -> Image& {
                auto& image = node.add<Image>(Sprite::load("Art/" + name));
                image.raycastTarget = false;
                return image;
            }};
}

} // namespace

EffectSimple& buildEffects(Node& parent, Image& tiles) {
    auto& lights = tiles.node().add<BGTiledGame>();
    lights.subtiled = tiles;
    lights.shinetiled_pref = light("band", {3200, 360});
    lights.circleShined_pref = light("wave", {});

    auto& effects = parent.addChild("effects").add<EffectSimple>();
    effects.PrefShine = shine();
    effects.BGTiledGame = lights;
    return effects;
}

} // namespace lt
