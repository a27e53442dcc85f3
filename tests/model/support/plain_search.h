/*
 * Declares a word search that keeps its own decoded copy of the word list and reuses one grid, so
 * a search overwrites the state of the one before.
 */
#pragma once

#include "model/dictionary/word_list.h"
#include "model/robot/position.h"

#include <optional>

namespace lt {

/// The robot's procedure step by step, with no filters: what WordSearch must agree with, and is measured against.
class PlainSearch {
public:
    explicit PlainSearch(const WordList& words);

    std::optional<ComposedWord> find(const Position& position, int maxlength);

private:
    struct Cell {
        char32_t letter = Position::emptyCell;
        bool free = true;
        bool opening = false;
        // Position in the word of the letter laid here, or -1 for a cell outside the path.
        int path = -1;
    };

    void buildGrid(const Position& position);
    bool inside(int x, int y) const { return x >= 0 && x < _size.x && y >= 0 && y < _size.y; }
    Cell& at(int x, int y) { return _grid[y * _size.x + x]; }
    std::optional<ComposedWord> place(int inserted);
    bool reachesEnd(int x, int y, int deep, int dir);
    void extend(int x, int y, int deep, int dir);
    ComposedWord markedPath(int inserted) const;

    std::vector<std::u32string> _words;
    Vec2i _size;
    std::vector<Vec2i> _steps;
    std::vector<Cell> _grid;
    // Views an element of _words, so that list must not change during a search.
    std::u32string_view _word;
    bool _complete = false;
};

} // namespace lt
