/*
 * Builds the game's own advertisements: a full-screen card and a banner strip. Each entry of
 * `allPitches` becomes a card with a coloured poster, a headline and a detail line, and
 * `fullScreenCard` stacks these between a header and the countdown. The `HouseCard` component
 * receives the nodes that change while it is shown. The full-screen card is built at once and kept
 * hidden, whereas the strip is handed over only as a template.
 */
#include "screens/coins/house_cards.h"

#include "base/unicode.h"
#include "coins/ads/house/house_ads.h"
#include "coins/ads/house/house_card.h"
#include "model/config/color_controller.h"
#include "screens/style.h"

namespace lt {

using namespace style;

namespace {

constexpr Color night = Color::rgb(0x1d3a58);

/// One of the game's own features.
struct Pitch {
    std::string glyph;
    Color color;
    Text word; ///< spelt in tiles: as many letters in both languages
    Text headline;
    Text detail;
};

// An entry added here gets its card without further work, since `fullScreenCard` goes through the
// whole list. Both texts of its `word` need the same number of letters, because they share one row
// of tiles.
std::vector<Pitch> allPitches() {
    return {
        {"smart_toy",
         blue,
         {"РОБОТ", "ROBOT"},
         {"Обыграйте робота", "Outwit the robot"},
         {"Выберите его уровень сами\nили включите «Авто».", "Choose its level yourself,\nor leave that to Auto."}},
        {"groups",
         berry,
         {"ДРУЗЬЯ", "FAMILY"},
         {"Один экран на всех", "One screen, ten players"},
         {"Передавайте игру по кругу: за столом хватит места десятерым.",
          "Pass the game round the table and see who knows the longest words."}},
        {"public",
         Color::rgb(0x23795f),
         {"ОНЛАЙН", "ONLINE"},
         {"Найдите соперника", "Find your match"},
         {"Откройте стол, позовите друзей и поднимайтесь в рейтинге.",
          "Open a table, bring your friends and climb the ratings."}},
        {"open_with",
         Color::rgb(0x5b4699),
         {"ТРОПА", "TRAIL"},
         {"Срежьте угол", "Cut the corners"},
         {"Включите диагонали, и слова пойдут в восемь сторон.",
          "Switch diagonals on, and words run in eight directions."}},
    };
}

Node& demoTag(Node& parent, const Text& text, Vec2 size, float fontSize) {
    // Half the height as corner radius gives round ends at both sizes in use, 56 and 40 units
    // high.
    Node& tag = plate(parent.addChild("demoTag").setSizeDelta(size), gold, size.y / 2).node();
    label(tag, "Label", text, sized(valueText, fontSize)).node().stretch(Insets::symmetric(12, 0));
    return tag;
}

void letterTiles(Node& parent, const Text& word) {
    constexpr float side = 80;
    Node& tiles = parent.addChild("tiles").band(anchor::bottom, 40, side);
    line(tiles, 8).alignment = anchor::center;
    // The English word sets the number of tiles for both languages, so a longer Russian word would
    // lose its end. Letters are counted, not bytes, since a Cyrillic letter takes two bytes in
    // UTF-8.
    const int count = letterCount(word.english);
    for (int i = 0; i < count; ++i) {
        // Only the last tile gets the target colour, like the end of a path. For ROBOT the count
        // is 5, and i = 4 is the first index at which i + 1 < 5 fails.
        const Color color = i + 1 < count ? ColorController::CELLPath : ColorController::CELLTarget;
        Node& tile = card(tiles.addChild("tile").setSizeDelta({side, side}), color, gap).node();
        label(tile, "letter", {letterAt(word.russian, i), letterAt(word.english, i)}, titleText).node().stretch();
    }
}

void poster(Node& parent, const Pitch& pitch) {
    constexpr float discSize = 216;
    // Only the height is given; the width is left to the column that holds the poster.
    Node& node = plate(parent.addChild("poster").setSizeDelta({0, 496}), pitch.color).node();
    // Raised to make room for the tiles. The centre lies 496 / 2 + 56 = 304 units above the lower
    // edge, so the disc ends at 304 − 108 = 196, and the tiles, at 40 to 120, stay clear of it.
    Node& emblem = node.addChild("emblem").setAnchoredPosition({0, 56});
    picture(emblem, "rays", Sprite::load("Art/rays"), 384);
    icon(card(emblem.addChild("disc").setSizeDelta({discSize, discSize}), paper, discSize / 2).node(), pitch.glyph, 136,
         pitch.color);
    letterTiles(node, pitch.word);
}

Node& pitchCard(Node& parent, const Pitch& pitch) {
    Node& node = column(parent, gap, {24, 24, 24, 40});
    card(node, paper, 40);
    poster(node, pitch);
    label(node, "headline", pitch.headline, titleText).setMargin({.top = gap});
    label(node, "detail", pitch.detail, colored(bodyText, softInk));
    return node;
}

Node& countdown(Node& parent, HouseCard& house) {
    Node& node = fixedHeight(row(parent, 24), controlHeight);
    Node& disc = plate(node.addChild("disc").setSizeDelta({touchSize, touchSize}), paper, touchSize / 2).node();
    // The label starts empty, and `HouseCard` gets the pointer through which to fill it in.
    house.secondsLeft = label(disc, "secondsLeft", {}, titleText);
    house.secondsLeft->node().stretch();

    // The column takes the width that the disc leaves, and with it the track of the progress bar.
    Node& words = grow(column(node, 12));
    const TextStyle look = leftAligned(colored(sized(captionText, 28), paper));
    // The two notes are separate labels, handed over as nodes, so that either can be shown or
    // hidden without a change of text.
    house.rewardNote =
        label(words, "rewardNote", {"Досмотрите, чтобы получить награду", "Watch to the end for your reward"}, look)
            .node();
    house.closingNote =
        label(words, "closingNote", {"Скоро вернёмся к игре", "Back to the game in a moment"}, look).node();
    Node& track = plate(words.addChild("track").setSizeDelta({0, gap}), paper.withAlpha(0.25f), gap / 2).node();
    // Stretched over its track, so the bar is full until something resizes it.
    house.progress = plate(track.addChild("progress").stretch(), gold, gap / 2);
    return node;
}

HouseCard& fullScreenCard(Node& parent) {
    auto& house = panel<HouseCard>(parent, "HouseCard");
    // Hidden from the start. The dark image is on the panel itself and not in the safe area, so it
    // also covers the edges that the content avoids.
    house.Panel->setActive(false).add<Image>(Sprite{}, night);
    Node& safe = house.Panel->addChild("safe").add<SafeAreaCover>().node();
    // On a wide screen the content stops at `columnWidth`, while the background goes on to the
    // edges.
    Node& content = column(safe, gap, Insets::all(margin)).stretch().setMaxWidth(columnWidth);

    Node& header = row(content);
    demoTag(header, {"Демонстрация рекламы", "Demonstration ad"}, {360, 56}, 26);
    // Pushes the close button to the far end of the header.
    spacer(header);
    house.Button_back = roundButton(header, "Button_closead", "close");
    // This spacer and the one after the pitches share the free height, which keeps the pitch
    // midway between header and countdown.
    spacer(content);
    for (const Pitch& pitch : allPitches())
        house.pitches.push_back(pitchCard(content, pitch));
    spacer(content);
    // The field and the function have the same name; the function also sets the `secondsLeft`, the
    // notes and the `progress` of the same card.
    house.countdown = countdown(content, house);
    house.Button_collect = button(content, "Button_collect", {"Забрать награду", "Collect your reward"});
    // Relies on `button` having put an `Image` on the node.
    house.Button_collect->node().get<Image>()->setColor(gold);
    return house;
}

Template<> stripTemplate() {
    // The function captures nothing, so the template can be used at a later time, and more than
    // once.
    return {"banner", {}, [](Node& node) -> Node& {
                node.add<Image>(Sprite{}, night);
                Node& content = row(node, gap, Insets::symmetric(24, 0)).stretch().setMaxWidth(columnWidth);
                picture(content, "icon", Sprite::load("Icons/app"), 56);
                const Text pitch{"Играйте с друзьями за одним экраном", "Play with friends on one screen"};
                // The text takes the room between the icon and the tag, which puts the tag at the
                // right end.
                grow(label(content, "pitch", pitch, leftAligned(colored(sized(captionText, 28), paper))).node());
                demoTag(content, {"Демо", "Demo"}, {104, 40}, 22);
                return node;
            }};
}

} // namespace

void houseCards(Node& parent) {
    Node& holder = parent.addChild("HouseAds").stretch();
    auto& house = holder.add<HouseAds>();
    house.bannerArea = holder.addChild("bannerArea").add<SafeAreaCover>().node();
    house.strip = stripTemplate();
    house.card = fullScreenCard(holder);
}

} // namespace lt
