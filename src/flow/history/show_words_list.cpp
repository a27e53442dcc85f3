/*
 * Builds the rows of the history and keeps them in step with the game's list of words.
 * UpdateHistory compares the entries and the look that the present rows were written with against
 * the new ones, then either appends rows or rebuilds them all. Subclasses place each row and can
 * give the depth from which the content's height follows. ShowWordInList marks a row and works out
 * the scroll position, but leaves the movement to its caller.
 */
#include "flow/history/show_words_list.h"

#include "base/unicode.h"
#include "flow/parts.h"
#include "flow/screen/accent.h"
#include "model/config/core_config_controller.h"
#include "model/core_controller.h"
#include "text/language.h"
#include "text/localization_text.h"
#include "text/rich_tags_text.h"
#include "ui/themes/theme_followers.h"

#include <fmt/core.h>

namespace lt {
namespace {

// An entry whose index finds no player gets a fixed localized text. A name is escaped, so that
// characters in it can't act as tags.
std::string playerLine(const ComposedWord& entry) {
    const Player* player = CoreController::CoreBuild().playersController.GetPlayerByIndex(entry.PlayerIndex);
    return player ? RichTagsText::TagAlignCenter(escapeRichText(player->pname)) : LocalizationText::index3_11();
}

std::string_view insertedLetterColor() {
    const std::string_view color = Themes::GetCurretTheme().insertLetterHexColor;
    return standsOut(Color::parse(color).value()) ? color : spareAccent;
}

// Cuts the word by letters into the part before the inserted one, that letter and the rest, and
// escapes each piece on its own so that the colour tag stays intact. For CAT with index 1 the
// pieces are C, A and T; the last asks for more letters than are left and takes what remains.
std::string markedWord(const ComposedWord& entry) {
    const int inserted = entry.insertLetter.indexinword;
    if (!configuration().markinsertletter || inserted < 0)
        return escapeRichText(entry.word);
    const auto piece = [&](int first, int count) { return escapeRichText(letterRange(entry.word, first, count)); };
    return piece(0, inserted) + RichTagsText::TagColor(piece(inserted, 1), insertedLetterColor()) +
           piece(inserted + 1, letterCount(entry.word));
}

std::string wordLine(const ComposedWord& entry) {
    // In a narrow column a long word's length may move to a second line, so that the word shrinks less.
    constexpr int longWord = 8;
    // A zero-width space: it can't be seen, yet a line may break at it.
    constexpr const char* mayBreak = "\u200B";
    const int length = letterCount(entry.word);
    return (entry.composetype == ComposeWordType::skip ? ">>>" : markedWord(entry)) +
           (length >= longWord ? mayBreak : "") + CoreConfigController::CoreBuild().ShowLenghtWord(length);
}

/// All that a row's texts depend on beside its entry.
std::string rowLook() {
    std::string look = fmt::format("{} {} {} {}|", configuration().markinsertletter, configuration().showlenghtwords,
                                   Language::selectlang, insertedLetterColor());
    // A renamed player or a changed order alters this string, which makes UpdateHistory write all
    // rows anew.
    for (const Player& player : parts::game().players.playerslist)
        look += player.pname + '|';
    return look;
}

void write(Label& label, const std::string& text) {
    label.setText(text);
    label.setColor(DinamicTextColorByConfig::ColorCurrent());
    label.node().add<DinamicTextColorByConfig>();
}

} // namespace

void ShowWordsList::UpdateHistory(const std::vector<ComposedWord>& composedWords, const Action& action) {
    std::string look = rowLook();
    // Rows may stay only if the look is the same, each stored entry has its row and the stored
    // entries open the new list. The size test has to precede std::equal, which reads as many
    // elements from composedWords as _entries holds. With A B stored, A B C adds one row, while A
    // C rebuilds both.
    const bool onlyGrew = look == _look && _entries.size() == historeLabelsList.size() &&
                          _entries.size() <= composedWords.size() &&
                          std::equal(_entries.begin(), _entries.end(), composedWords.begin());
    if (!onlyGrew) {
        // Virtual, so that a subclass also drops its own references to the rows destroyed here.
        ClearHistory();
        _entries.clear();
        _look = std::move(look);
    }
    for (size_t entry = _entries.size(); entry < composedWords.size(); ++entry) {
        addRow(composedWords[entry], action);
        _entries.push_back(composedWords[entry]);
    }
    fitContent();
}

void ShowWordsList::addRow(const ComposedWord& entry, const Action& action) {
    HistoreLabel& row = prefhistoreLabel.instantiate(*ScrollHistory->content);
    // Taken before the row joins the list, so the first row gets 0; place relies on this number.
    row.index = static_cast<int>(historeLabelsList.size());
    row.Word = entry.word;
    write(*row.Sign, playerLine(entry));
    write(*row.Label, wordLine(entry));
    // The entry is captured by value, since the handler outlives this call and the list that the
    // entry came from may change.
    row.button->onClick.set([action, entry] { action(entry); });
    place(row, entry);
    historeLabelsList.emplace_back(row);
}

void ShowWordsList::fitContent() {
    ScrollHistory->content->setHeight(std::max(pitch() * depth(), ScrollHistory->viewport->size().y));
}

bool ShowWordsList::ShowWordInList(std::optional<ComposedWord> composedWord, Vec2& wordpos) {
    current_composedWord = std::move(composedWord);
    ClearMarkWord();
    // An entry's own index serves as the position of its row. No entry gives -1, which, like an
    // index past the last row, leaves nothing marked.
    const int index = current_composedWord ? current_composedWord->index : -1;
    if (index < 0 || index >= std::ssize(historeLabelsList))
        return false;

    const HistoreLabel& row = *historeLabelsList[index];
    highlight(row.Marker->node().setActive(true));
    // Rows hang down from the top with a negative y, so its absolute value is the distance from
    // there. A row at -400 with a height of 40 has its centre at 420; a viewport of 200 and a
    // content of 1000 give min(320, 800) = 320. The outer max holds the first rows at 0.
    const float centre = std::abs(row.node().anchoredPosition().y) + row.node().size().y / 2;
    const float viewHeight = ScrollHistory->viewport->size().y;
    wordpos = {0, std::max(std::min(centre - viewHeight / 2, ScrollHistory->content->size().y - viewHeight), 0.f)};
    return true;
}

void ShowWordsList::ClearMarkWord() {
    for (const auto& row : historeLabelsList)
        row->Marker->node().setActive(false);
}

// Here a theme without an edge scales the background away and turns DinamicVisibleEdge on, while
// an edged theme does the reverse. The full panel, in contrast, shows its background in both.
void ShowWordsList::SetBGColorShortPanel() {
    const bool edged = Themes::GetCurretTheme().isEdge;
    BG->setColor(ColorController::THEMEBGCOLORbeige);
    BG->node().setScale(edged ? Vec2{1, 1} : Vec2{});
    DinamicVisibleEdge::SetShow(!edged);
}

void ShowWordsList::SetBGColorFullPanel() {
    const Themes::Theme& theme = Themes::GetCurretTheme();
    BG->setColor(theme.isEdge ? ColorController::THEMEBGCOLORbeige : theme.BGRGBAColor);
    BG->node().setScale({1, 1});
    DinamicVisibleEdge::SetShow(false);
}

} // namespace lt
