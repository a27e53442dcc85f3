/*
 * Builds the rich text that describes one player. GeneratePlayerInfo gathers sections (name,
 * status, standing, statistics, played words) and parts them with blank lines, while the lines
 * inside a section are made by small helpers and parted by single breaks. The statistics block is
 * also available by itself.
 */
#include "base/unicode.h"
#include "flow/players/gui_players_controller.h"
#include "model/config/core_config_controller.h"
#include "text/localization_text.h"
#include "text/rich_tags_text.h"

#include <fmt/core.h>

namespace lt {
namespace {

using Tags = RichTagsText;
using Texts = LocalizationText;

// The value goes in as it is, because standing and bestWord pass text that already holds tags.
std::string fact(const std::string& label, const std::string& value) {
    return label + ": " + Tags::TagBold(value);
}

std::string fact(const std::string& label, int value) {
    return fact(label, std::to_string(value));
}

std::string bestWord(const std::string& word) {
    return fact(Texts::index40_6(), word.empty() ? "..." : Tags::TagLinkExt(word));
}

// The name is escaped before anything is added to it, so a name with tag characters cannot upset
// the centring tag around it. A robot's level follows in brackets; levelrobot must be an index
// into the list of level names.
std::string title(const Player& player) {
    std::string name = escapeRichText(player.pname);
    if (player.playertype == PlayerType::npc)
        name += fmt::format(" ({})", Texts::index31_1().at(configuration().levelrobot));
    return Tags::TagAlignCenter(name);
}

// The condition for red is false at 0 and true from the first skipped turn.
// GameController::scoreWord sets the count back to 0, so the red goes after a played word.
std::string standing(const PlayerGameScore& score) {
    return join({fact(Texts::index40_8(), score.score),
                 fact(Texts::index40_10(), Tags::TagColor(std::to_string(score.skipturn), "red", score.skipturn > 0)),
                 bestWord(score.bestword)},
                "\n");
}

std::string playedWords(const Player& player) {
    // A list of its own, so turning the words into links in place leaves the game's record as it
    // was.
    std::vector<std::string> words =
        CoreController::CoreBuild().composedWordController.GetWordListByPlayer(player.index);
    std::ranges::transform(words, words.begin(), Tags::TagLinkExt);
    return Tags::TagBold(join(words, "\n"));
}

} // namespace

std::string GUIPlayersController::GeneratePlayerInfo(const Player& player) {
    std::vector<std::string> sections{title(player)};
    // A player still in the game gets no status line. Of the others, endgame has its own text and
    // every other status shares the second one.
    if (!player.inGame())
        sections.push_back(toUpper(player.playerGameScore.playerstatus == PlayerStatus::endgame ? Texts::index43_1()
                                                                                                : Texts::index43()));
    sections.push_back(standing(player.playerGameScore));
    sections.push_back(Tags::TagAlignCenter(Texts::index40_9()) + "\n" +
                       GeneratePlayerStatistics(player.playerStatistics));
    sections.push_back(Tags::TagAlignCenter(Texts::index40_9_1()) + "\n" + playedWords(player));
    return join(sections, "\n\n");
}

// With the default rounding, an elo of 1200.5 is shown as 1200 and one of 1201.5 as 1202.
std::string GUIPlayersController::GeneratePlayerStatistics(const PlayerStatistics& statistics) {
    // `lrint` takes a half to the even neighbour.
    return join({fact(Texts::index40_0(), statistics.exp), fact(Texts::index40_1(), statistics.win),
                 fact(Texts::index40_3(), statistics.draw),
                 fact(Texts::index40_4(), std::to_string(std::lrint(statistics.elo))), bestWord(statistics.bestword)},
                "\n");
}

} // namespace lt
