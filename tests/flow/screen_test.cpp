/*
 * Checks how the game screen is laid out and what its badges, word history and player cards show.
 * The tests start games through the fixture and then read rectangles, texts and links from the
 * scene. A change made directly to the configuration or the word list does not show by itself as a
 * move does, so those tests ask for a refresh. The helpers look their nodes up on each call and so
 * follow a list that has been rebuilt.
 */
#include "flow/flow_fixture.h"
#include "flow/screen/panel_safe_area.h"
#include "ui/labels/rich_link_detector.h"

namespace lt {
namespace {

using namespace parts;
using testing::ElementsAre;
using testing::HasSubstr;
using GameScreen = FlowFixture;

const ShowWordsList& list() {
    return *history().currentshowWordsList;
}

// Row 0 is the starting word, so the first move stands in row 1.
Node& rowAt(int index) {
    return list().historeLabelsList.at(index)->node();
}

std::vector<float> badgePlaces() {
    std::vector<float> places;
    for (const auto& badge : strip().itemlist)
        places.push_back(badge->node().anchoredPosition().x);
    return places;
}

TEST_F(GameScreen, ItsPartsStackWithoutOverlapInAnyWindow) {
    start({});
    for (const float banner : {0.f, 100.f}) {
        for (const Vec2 window : {Vec2{720, 1280}, Vec2{480, 800}, Vec2{1280, 800}, Vec2{720, 1700}}) {
            SCOPED_TRACE(testing::Message() << window.x << "x" << window.y << ", banner " << banner);
            // The window and the banner's offset are set before the layout is made again, as it
            // depends on both.
            scene().resize(window);
            PanelSafeArea::Instanse->OffsetAds(-banner);
            GUIController::Instance->ReMakeGui();
            wait(0.1);

            // Goes through the parts from the bottom up. Each must begin where the one below it
            // ended, to within half a unit, so a gap fails as well as an overlap.
            float floor = 0;
            for (const auto& part : {buttonBar().panel, board().FieldLayer, topBar().MiddleBar, topBar().panel_state}) {
                const Rect rect = part->worldRect();
                EXPECT_NEAR(rect.min.y, floor, 0.5) << part->name;
                EXPECT_TRUE(rect.min.x >= 0 && rect.max.x <= window.x) << part->name;
                floor = rect.max.y;
            }
            // With a banner of 100 in a window 1280 high, the stack may reach 1180 at most.
            EXPECT_LE(floor, window.y - banner);
            EXPECT_NEAR(board().FieldLayer->size().x, board().FieldLayer->size().y, 0.5);
            const Rect words = history().ScrollHistory->node().worldRect();
            // The history lies between the two badges and touches neither.
            EXPECT_LE(strip().itemlist[0]->node().worldRect().max.x, words.min.x);
            EXPECT_GE(strip().itemlist[1]->node().worldRect().min.x, words.max.x);
        }
    }
}

TEST_F(GameScreen, BadgesSpreadOverTheStripOrScrollToTheTurn) {
    start({.type = GameType::friends});
    EXPECT_THAT(badgePlaces(), ElementsAre(0, 520));
    start({.type = GameType::friends, .players = 3, .firstturn = 1});
    // Three badges stand 240 apart. Two are pushed to the ends instead, at 0 and 520.
    EXPECT_THAT(badgePlaces(), ElementsAre(20, 260, 500));
    tap("Button_ready");
    EXPECT_EQ(topBar().info->text(), "(2/3) Your turn");

    start({.type = GameType::friends, .players = 4});
    const Rect viewport = parts::strip().ScrollPlayers->viewport->worldRect();
    for (const auto& badge : parts::strip().itemlist) {
        const Rect place = badge->node().worldRect();
        EXPECT_TRUE(place.min.x >= viewport.min.x && place.max.x <= viewport.max.x) << "four badges fit, none cut";
    }

    start({.type = GameType::friends, .players = 10, .firstturn = 6});
    // Ten badges do not fit, so the strip scrolls until that of seat 6, whose turn it is, has its
    // centre at 360. The history is hidden.
    EXPECT_NEAR(strip().itemlist[6]->node().worldRect().center().x, 360, 0.5);
    EXPECT_FALSE(history().ScrollHistory->node().activeSelf());
}

TEST_F(GameScreen, TheHistoryHasFourViews) {
    struct View {
        std::vector<int> lines; ///< of TAPE, the skip and PAPER
        TextAlign firstPlayersText;
    };
    // The numbers count row heights below the starting word. In the middle two views TAPE and the
    // skip share a line, one player on each side; in the last view the sides remain but every word
    // has its own line.
    const std::vector<View> views{{{1, 2, 3}, TextAlign::center},
                                  {{1, 1, 2}, TextAlign::right},
                                  {{1, 1, 2}, TextAlign::left},
                                  {{1, 2, 3}, TextAlign::right}};
    for (int view = 0; view < std::ssize(views); ++view) {
        SCOPED_TRACE(view);
        configuration().selectWordsList = view;
        // Starts anew for each view, which also shows whether the rows of the former view were
        // removed.
        start({.type = GameType::friends});
        play(tape);
        skip();
        play(paper);

        for (int row = 1; row <= 3; ++row)
            EXPECT_EQ(rowAt(row).anchoredPosition().y, -rowAt(0).size().y * views[view].lines[row - 1]);
        // Only the first view has a single column. In the others the first player's rows end
        // before the second player's begin.
        EXPECT_EQ(rowAt(1).worldRect().max.x <= rowAt(2).worldRect().min.x + 0.5, view > 0);
        const auto& rows = list().historeLabelsList;
        EXPECT_EQ(rows[1]->Label->style().align, views[view].firstPlayersText);
        // The inserted letter is coloured, and the number in brackets is the word's points.
        EXPECT_EQ(rows[1]->Label->text(), "TAP<color=#ff0000>E</color>(4)");
        EXPECT_EQ(rows[2]->Label->text(), ">>>(0)");
        // Four rows, for the starting word and three moves, and a divider where there are two
        // columns.
        EXPECT_EQ(history().ScrollHistory->content->children().size(), view > 0 ? 5u : 4u)
            << "rows or a divider were left behind";
    }
}

TEST_F(GameScreen, ANewWordAddsItsRowAndAnyOtherChangeWritesEveryRowAnew) {
    start({.type = GameType::friends});
    play(tape);
    // Copies the handles, so that the rows of one moment can be compared with later ones.
    const auto rowsNow = [] { return std::vector(list().historeLabelsList); };
    const auto before = rowsNow();
    play(paper);
    wait(0.1);
    // Must hold before the next line, which reads as many rows from the list as were there before.
    ASSERT_EQ(list().historeLabelsList.size(), 3u);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), list().historeLabelsList.begin()));

    configuration().showlenghtwords = false;
    GameController::Instance->OnceReceiveFromServer();
    EXPECT_EQ(list().historeLabelsList[1]->Label->text(), "TAP<color=#ff0000>E</color>");

    // The handle to a row turns empty when the row is destroyed, which is how the last check tells
    // a rewritten list from a shortened one.
    const auto grown = rowsNow();
    parts::game().composedWordlist.pop_back();
    GameController::Instance->OnceReceiveFromServer();
    wait(0.1);
    EXPECT_EQ(list().historeLabelsList.size(), 2u);
    EXPECT_FALSE(grown[1]) << "a shorter list is written anew";
}

TEST_F(GameScreen, TheNewestWordScrollsIntoViewAndATapExplainsAnOlderOne) {
    start({.type = GameType::friends});
    for (const auto& word : {tape, paper, apex})
        play(word);
    skip();
    skip();
    // Row 5 is the second skip and the newest entry; its lower edge meets that of the viewport.
    EXPECT_NEAR(rowAt(5).worldRect().min.y, history().ScrollHistory->viewport->worldRect().min.y, 0.5);

    tap(rowAt(1));
    EXPECT_TRUE(sees(CoreController::CoreBuild().wordController.getDictWord("TAPE")));
    EXPECT_TRUE(list().historeLabelsList[1]->Marker->node().activeSelf());
    EXPECT_FALSE(list().historeLabelsList[5]->Marker->node().activeSelf());
}

TEST_F(GameScreen, TheBackKeyClosesTheFullHistoryAndThenOpensTheMenu) {
    start({.type = GameType::friends, .players = 4});
    tap("button_menu");
    tap("Button_history");
    EXPECT_TRUE(sees("This is the initial word"));
    // One press closes both the history and the menu beneath it. The next finds the bare board and
    // opens the menu.
    key(Key::back);
    wait(0.5);
    EXPECT_FALSE(sees("This is the initial word") || screen().find("Button_history"));
    key(Key::back);
    wait(0.5);
    EXPECT_TRUE(screen().find("Button_history"));
}

TEST_F(GameScreen, APlayersCardShowsTheNameAsPlainTextAndLinksTheWords) {
    start({.type = GameType::friends});
    play(tape);
    // The name holds a tag that would underline the rest of the card if it were not escaped.
    player(0).pname = "<u>Ann";
    const RichText card = parseRichText(GUIPlayersController::GeneratePlayerInfo(player(0)));
    EXPECT_EQ(card.plain,
              "<u>Ann\n\nGame score: 4\nSkip: 0\nBest word: TAPE(4)\n\nStatistics\nExp: 0\nWin: 0\nDraw: 0\nElo: 0\n"
              "Best word: ...\n\nPlayer's words\nTAPE(4)");
    EXPECT_EQ(card.spans.back().format.link, "TAPE");
    // A half goes to the even neighbour, so 2.5 shows as 2 and 3.5 as 4.
    EXPECT_THAT(GUIPlayersController::GeneratePlayerStatistics({.elo = 2.5f}), HasSubstr("Elo: <b>2<"));
    EXPECT_THAT(GUIPlayersController::GeneratePlayerStatistics({.elo = 3.5f}), HasSubstr("Elo: <b>4<"));

    // Does what a tap on a word's link does. TAPER is the starting word, so row 0 gets the marker.
    RichLinkDetector::ProLikAction("<u>Ann", "TAPER");
    wait(0.5);
    EXPECT_TRUE(sees("<u>Ann\n\nTAPER(5)"));
    EXPECT_TRUE(list().historeLabelsList[0]->Marker->node().activeSelf());
}

} // namespace
} // namespace lt
