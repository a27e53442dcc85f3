/*
 * Builds the countdown overlay: a dimming layer, three digit glyphs in the order 3, 2, 1, and a
 * template that makes an empty fitted image of 280 by 280 for a digit.
 */
#include "flow/screen/block_timer_panel.h"
#include "screens/game/game_screen.h"
#include "screens/style.h"

namespace lt {

BlockTimerPanel& blockTimerScreen(Node& parent) {
    auto& overlay = style::panel<BlockTimerPanel>(parent, "BlockTimerPanel");
    overlay.Panel->add<Image>(Sprite{}, style::dim);
    overlay.digits = {Sprite::icon("looks_3"), Sprite::icon("looks_two"), Sprite::icon("looks_one")};
    overlay.prefDigits = {"digit", {280, 280}, [](Node& node) -> Image& {
                              return node.add<Image>(Sprite{}, style::paper, Image::Mode::fitted);
                          }};
    return overlay;
}

} // namespace lt
