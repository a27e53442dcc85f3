#pragma once

#include "model/game/game.h"

#include <string_view>

namespace lt {

class CoreController;

/// The current game's list of played words. References into it last until the next entry is added.
class CoreComposedWordController {
public:
    explicit CoreComposedWordController(CoreController& root) : coreController(root) {}

    void AddWord(std::string word, std::vector<int> composed, int playerindex, std::string insertletter,
                 int indexinword);
    /// Records a skip.
    void AddEmptyWord(int playerindex);
    void AddFirstWord();

    /// Null when the word has not been played. The starting word counts as played.
    const ComposedWord* GetComposeByWord(std::string_view innerword) const;
    /// Needs a game that is set up.
    const ComposedWord& GetLastCompose() const;
    /// The total length of the player's words.
    int GetResultWord(int playerindex) const;
    /// In play order, without skips.
    std::vector<std::string> GetWordListByPlayer(int playerindex) const;
    /// The cell of the inserted letter; -1 for the starting word and for a skip.
    static int GetIndexInsertCell(const ComposedWord& composedWord);

    CoreController& coreController;

private:
    std::vector<ComposedWord>& played() const;
    void append(ComposedWord entry);
};

} // namespace lt
