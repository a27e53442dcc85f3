#pragma once

#include "flow/history/show_words_list.h"

namespace lt {

/// A column for each of two players, under the starting word.
class WordListTwins : public ShowWordsList {
public:
    Template<> prefLayerLiner;
    Ref<Node> LayerLiner; ///< the divider between the columns
    std::vector<Ref<HistoreLabel>> historeLabelsListLeft;
    std::vector<Ref<HistoreLabel>> historeLabelsListRight;

    void Prepare() override;
    void ClearHistory() override;

protected:
    void onDestroy() override;
    void place(HistoreLabel& row, const ComposedWord& entry) override;
    size_t depth() const override;
    void highlight(Node& marker) override;
};

} // namespace lt
