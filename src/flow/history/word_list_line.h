/*
 * Declares the single-column layout, which keeps the inherited depth of one line for each row.
 */
#pragma once

#include "flow/history/show_words_list.h"

namespace lt {

/// One striped column.
class WordListLine : public ShowWordsList {
protected:
    void place(HistoreLabel& row, const ComposedWord& entry) override;
    void highlight(Node& marker) override;
};

} // namespace lt
