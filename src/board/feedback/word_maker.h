#pragma once

#include "engine/graphics/label.h"
#include "model/game/game.h"

namespace lt {

/// The label over the board with the word being traced or shown. Its node is hidden while there is no word, and its
/// width limits the label's.
class WordMaker : public Component {
public:
    Ref<Label>
        text; ///< its parent takes the final width at once, so that the word does not shrink while `Marker` springs
    Ref<Label> lettercounter; ///< on an image that turns red at the length limit
    Ref<Node> Marker;         ///< the background: an image and a button
    float padding = 0;
    std::optional<ComposedWord> composedWord; ///< what a tap explains, whatever is shown

    void setLabel(const ComposedWord& word);
    /// Also makes it the word that a tap explains.
    void setLabelForWithAction(const ComposedWord& _composedWord);

protected:
    void awake() override;

private:
    void appear();
    void fitBackground();
    void showCount(int letters);
    void ShowJump();
    void explainWord();
};

} // namespace lt
