#pragma once

#include "flow/history/show_words_list.h"

#include <array>

namespace lt {

/// The history of played words: short between the badges of two players, or opened over the playing area.
class GUIComposedWordList : public Component {
public:
    static inline Ref<GUIComposedWordList> Instance;
    static Ref<GUIComposedWordList> Build() { return Instance; }

    std::array<Template<ShowWordsList>, 2> showWordsLists; ///< one column, and two
    Ref<ShowWordsList> currentshowWordsList;
    Ref<ScrollView> ScrollHistory;
    Ref<Node> m_Blocker; ///< catches the tap that closes the full panel
    Vec2 ScrollHistory_padding{5, 5};
    Ref<Image> BG;

    /// Chooses the layout for the current game.
    void Prepare();
    void UpdateHistoryList();
    /// Replays the entry on the board, marks it in the list and puts it on the word label.
    void ShowWord(const ComposedWord& word);
    /// Shows the newest entry in that way, if there is a game.
    void showLastWord();
    void ShowWordInList(const std::optional<ComposedWord>& word);
    void ClearAllMarkWord();

    void ShowFullPanelWordList();
    void ShowShortPanelWordList();
    /// Explains a word whose link was tapped anywhere. `namepanel` is plain text.
    void ProLinkAction(const std::string& namepanel, const std::string& linkId);

protected:
    void awake() override { Instance = this; }
    void start() override;
    void onDisable() override;
    void onDestroy() override { destroyNode(m_Blocker); }

private:
    void TapWordListener(const ComposedWord& word);
    void resize(float height);
    void placeShortPanel();
    void makeBlocker();
    void markCurrentWord();

    RoutineHandle _scrolling;
};

} // namespace lt
