/*
 * Builds the pill that shows the word, with its text and a round letter counter at the right end.
 * `Marker` is both the drawn pill and the area that takes the tap.
 */
#include "screens/board/word_label.h"

#include "board/feedback/word_maker.h"
#include "screens/style.h"

namespace lt {

using namespace style;

namespace {

constexpr float pillHeight = 72;
constexpr float counterSize = 48;

Label& letterCounter(Node& pill) {
    Node& disc = pill.addChild("counter").pin(anchor::right, {-12, 0}, {counterSize, counterSize});
    disc.add<Image>(Sprite::load("Board/counter"));
    Label& count = label(disc, "lettercounter", {}, sized(valueText, 24));
    count.node().stretch();
    return count;
}

} // namespace

WordMaker& wordLabel(Node& parent) {
    Node& node = parent.addChild("wordMaker").setSizeDelta({520, touchSize});
    auto& word = node.add<WordMaker>();

    // The pill is drawn lower than the area that takes the tap.
    Sprite pill = cardSprite(pillHeight / 2);
    // With a touch of 88 units this takes (88 − 72) / 2 = 8 off the top and the bottom, so 72 are
    // drawn.
    pill.bleed.top -= (touchSize - pillHeight) / 2;
    pill.bleed.bottom -= (touchSize - pillHeight) / 2;
    // Anchored from bottom to top, so a height of 0 means the full height of the parent; only the
    // width is fixed.
    word.Marker = node.addChild("Marker").setAnchors(anchor::bottom, anchor::top).setSizeDelta({160, 0});
    word.Marker->add<Image>(pill);
    pressable(*word.Marker);

    word.text = label(word.Marker->addChild("line").setSizeDelta({160, pillHeight}), "text", {}, valueText);
    // The counter takes 12 + 48 = 60 units at the right end, and the margin of 88 leaves 28
    // between it and the text.
    word.text->node().stretch({.left = 48, .right = counterSize + 40});
    word.lettercounter = letterCounter(*word.Marker);
    return word;
}

} // namespace lt
