/*
 * Adds to and queries the list of played words in the current game, which it reaches through the
 * root controller at each call instead of keeping its own copy. Words, skips and the starting word
 * all enter through append, which numbers them by position. The starting word therefore has to be
 * added first to become entry 0.
 */
#include "model/game/core_composed_word_controller.h"

#include "model/core_controller.h"

#include <algorithm>

namespace lt {

std::vector<ComposedWord>& CoreComposedWordController::played() const {
    return coreController.game.composedWordlist;
}

void CoreComposedWordController::append(ComposedWord entry) {
    entry.index = static_cast<int>(played().size());
    played().push_back(std::move(entry));
}

void CoreComposedWordController::AddWord(std::string word, std::vector<int> composed, int playerindex,
                                         std::string insertletter, int indexinword) {
    append({.PlayerIndex = playerindex,
            .word = std::move(word),
            .composed = std::move(composed),
            .insertLetter = {std::move(insertletter), indexinword}});
}

void CoreComposedWordController::AddEmptyWord(int playerindex) {
    append({.PlayerIndex = playerindex, .composetype = ComposeWordType::skip});
}

void CoreComposedWordController::AddFirstWord() {
    append(startingWord(coreController.game.gameSettings));
}

// A linear search for the exact text. Skips are in the list too, with an empty word.
const ComposedWord* CoreComposedWordController::GetComposeByWord(std::string_view innerword) const {
    const auto found = std::ranges::find(played(), innerword, &ComposedWord::word);
    return found == played().end() ? nullptr : &*found;
}

const ComposedWord& CoreComposedWordController::GetLastCompose() const {
    // On an empty list the subtraction wraps to a huge index, so at throws.
    return played().at(played().size() - 1);
}

int CoreComposedWordController::GetResultWord(int playerindex) const {
    // The starting word belongs to player -1 and so scores for no seat, and a skip adds nothing.
    return pointsOf(played(), playerindex);
}

std::vector<std::string> CoreComposedWordController::GetWordListByPlayer(int playerindex) const {
    std::vector<std::string> words;
    for (const ComposedWord& entry : played())
        if (entry.PlayerIndex == playerindex && entry.composetype == ComposeWordType::word)
            words.push_back(entry.word);
    return words;
}

int CoreComposedWordController::GetIndexInsertCell(const ComposedWord& composedWord) {
    const int position = composedWord.insertLetter.indexinword;
    // The letter's position in the word is also its position in composed: with cells 7, 12, 13 and
    // position 1 the result is 12. The sign is tested first because at would throw on -1.
    return position < 0 ? -1 : composedWord.composed.at(position);
}

} // namespace lt
