/*
 * Checks the on-screen keyboard: its rows, the events it reports, the key preview and the marked
 * vowels. The tests change the configuration first and then call open(), as the keys follow the
 * settings found there. SetBoard's two callbacks write into one list, so the order between
 * movements and clicks can be checked too.
 */
#include "board/board_fixture.h"

namespace lt {
namespace {

using testing::ElementsAre;

class Keyboard : public BoardFixture {
protected:
    void open() {
        keyboard().SetBoard([this](const std::string& letter) { events.push_back("click " + letter); },
                            [this](const std::string& letter) { events.push_back("move " + letter); }, {});
        wait(0.5);
    }
    static std::vector<int> rowLengths() {
        // Keys are grouped by height, and the descending order puts the top row first, as y points
        // up.
        std::map<float, int, std::greater<>> rows;
        for (const auto& key : keyboard().celllist)
            ++rows[key->node().anchoredPosition().y];
        std::vector<int> lengths;
        lengths.reserve(rows.size());
        for (const auto& row : rows)
            lengths.push_back(row.second);
        return lengths;
    }

    std::vector<std::string> events;
};

TEST_F(Keyboard, EveryLayoutFitsTheScreenAndLeavesTheWordInSight) {
    struct Case {
        int language, layout, rowChoice;
        std::vector<int> rows;
    };
    start();
    // Language 1 has 26 keys and language 0 has 32, so each list of rows adds up to one of these:
    // five rows of 5 leave one key for a sixth.
    for (const Case& each : {Case{1, 1, 0, {10, 9, 7}}, Case{0, 1, 4, {11, 11, 10}}, Case{1, 0, 1, {9, 9, 8}},
                             Case{1, 0, 4, {5, 5, 5, 5, 5, 1}}, Case{0, 0, 2, {8, 8, 8, 8}}, Case{0, 0, 0, {16, 16}}}) {
        configuration().systemlanguage = each.language;
        configuration().keyboardlayout = each.layout;
        configuration().indexSelectNumberAlphaRow = each.rowChoice;
        open();
        EXPECT_EQ(rowLengths(), each.rows);
        for (const auto& key : keyboard().celllist) {
            const Rect rect = key->node().worldRect();
            // The intersection equals the key's own rectangle only if the key lies wholly on the
            // canvas; the 0.1 allows for rounding.
            EXPECT_EQ(rect.intersection(scene().canvas().worldRect().grown(0.1f)), rect);
        }
        EXPECT_LT(keyboard().Button_back->node().worldRect().max.y, field().wordMaker->node().worldRect().min.y);
    }
}

TEST_F(Keyboard, ReportsEveryKeyUnderTheFingerAndClicksOnlyWhereItIsLifted) {
    open();
    tap(keyOf("A"));
    // The exchange also empties the list, so the second half of the test starts from nothing.
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("move A", "move A", "click A"));

    press(keyOf("B").node().worldPosition());
    // Three movements away from the keys give two events with an empty letter. Lifting the finger
    // there adds no click and leaves the keyboard open.
    for (int i = 0; i < 3; ++i)
        move({360, 1200});
    EXPECT_FALSE(keyboard().lookbutton);
    release();
    EXPECT_THAT(events, ElementsAre("move B", "move ", "move "));
    EXPECT_TRUE(keyboard().isOpen());
}

TEST_F(Keyboard, ThePreviewStandsAboveItsKeyAndStaysOnScreen) {
    configuration().keyboardlayout = 1;
    open();
    // Q and P stand at the two ends of the top row, where a preview wider than its key would be
    // the first to leave the screen.
    for (const char* letter : {"Q", "P"}) {
        press(keyOf(letter).node().worldPosition());
        wait(0.5);
        const Rect preview = keyboard().lookbutton->worldRect();
        EXPECT_GE(preview.min.y, keyOf(letter).node().worldRect().max.y);
        EXPECT_GE(preview.min.x, -0.1f);
        EXPECT_LE(preview.max.x, scene().screenSize().x + 0.1f);
        release();
    }
}

TEST_F(Keyboard, MarksTheVowelsOnlyWhenAsked) {
    // The marked case comes first, so the second pass also shows that opening again takes the
    // colour away.
    for (const bool mark : {true, false}) {
        configuration().markvowels = mark;
        open();
        std::string marked;
        for (const auto& key : keyboard().celllist)
            if (key->label->color() == ColorController::AlphaMarkVowels)
                marked += key->label->text();
        EXPECT_EQ(marked, mark ? "AEIOUY" : "");
    }
}

} // namespace
} // namespace lt
