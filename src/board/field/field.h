#pragma once

#include "board/field/pref_cell.h"
#include "board/field/vector_zero_cell.h"
#include "board/markers/marker.h"
#include "board/markers/pref_arrow.h"
#include "board/touch/tap_controller.h"
#include "model/game/game.h"

namespace lt {

class AskItems;
class DirectionIndicator;
class HandOfFate;
class ShadowField;
class WordMaker;

/// The board, and the move that the local player makes on it. Its letters always come from the played words; only
/// the pending cell differs from them. Each group of operations below has its own source file.
class Field : public Component {
public:
    using Cell = lt::pref_cell;
    using MarkCellType = lt::MarkCellType;
    using UseLayerArrow = lt::UseLayerArrow;

    /// The move being made.
    struct FieldTurn {
        Ref<Cell> insertcell;                 ///< the pending cell: the empty one chosen for the new letter
        std::vector<Ref<Cell>> compostletter; ///< the traced path
    };

    static inline Ref<Field> Instance;
    static Ref<Field> Build() { return Instance; }
    /// The one way in for a move, whoever makes it: the player, the robot or a hint.
    static inline Signal<const ComposedWord&> TurnAccepted;

    // Wired by the scene. The layers inside `Content` share its centre and its units.

    Ref<Node> FieldLayer; ///< the frame: size it to the room available, then call `Rescale`
    Ref<Image> BackGroundField;
    Ref<Node> LineLayer;
    Ref<Node> Content;
    Ref<Node> MarkEmptyLayer, ArrowDownLayer, MarkLayer, InsertLayer, ArrowUpLayer, CellLayer;
    Vec2 padding{5, 5};
    Template<Cell> pref_cell;
    Template<> prefLine;
    std::vector<Ref<Marker>> pref_Mark; ///< a hidden specimen of every style, in the order of the player's choice
    Ref<Marker> pref_Mark_empty;
    std::vector<Template<lt::prefArrow>> prefArrow;
    Ref<lt::ShadowField> ShadowField;
    Ref<HandOfFate> handOfFate;
    Ref<WordMaker> wordMaker;
    Ref<DirectionIndicator> directionIndicator;

    // The grid (field_grid.cpp)

    std::vector<Ref<Cell>> celllist; ///< row by row from the top
    std::vector<std::string> letters_temp;
    Vec2i fieldsize;
    bool diagonal = false;
    std::vector<Ref<Node>> listLines;
    Vec2 ContentScale;
    VectorZeroCell temp_zerocell;

    /// Builds an empty board for the current game's settings.
    void SetBoard();
    /// Fits the cells into `FieldLayer`, and then shrinks that around them.
    void Rescale();
    void UpdateLine();
    void UpdateLettersList(const Game& game);
    void DropLettersCellsField();
    Cell* GetGuiCellByIndex(int index) const;
    /// What every cell shows, as the word search takes it.
    std::vector<std::string> cellLabels() const;
    /// The pending cell counts as empty.
    bool isFullField() const;
    /// By the board's own test: circles where diagonal moves must slip between the cells, otherwise squares.
    bool hits(Vec2 position, const Cell& cell) const;
    /// Starts a wave of hops over the board and returns its length in seconds.
    float JumpAllLetters();

    // Around a move (field_turn.cpp). Whatever clears the path also ends the drag, the choice of a letter and the
    // question that belong to it.

    bool fieldIsActive = false;
    FieldTurn fieldTurn;

    void BlockField();
    void UnBlockField() { fieldIsActive = true; }
    /// The add-word question says how long the move still lasts: the clock runs on while it is open.
    void ShowTimeLeft();
    /// Offline, a word that was traced in time waits for the add-word question's answer, even once the time is up:
    /// adding it plays it, and a cancel with no time left ends the turn.
    bool AwaitsAddWordAnswer() const;
    /// Shows the current game's letters, with nothing of a move on them.
    void PrepareField();
    /// Drops the path and keeps the pending cell with its letter.
    void ClearTurn();
    /// Drops the pending cell too.
    void ClearAllMark();
    /// Replays a played word.
    void ShowFieldTurn(const ComposedWord& composedWord);
    Cell* GetTargetInPath() const;
    bool CheckCellInPatchMark(const Cell& pref_Cell) const;
    ComposedWord ComposedWordWordByPath() const;

    // Tracing (field_tracing.cpp)

    Ref<Cell> tempcell; ///< the cell that the trace handled last

    void ToShift(const TapController::ResultatTap& resultat);

    // Markers and arrows (field_markers.cpp)

    std::vector<Ref<Marker>> currentmarkerslist; ///< the styles offered on this board
    std::vector<Ref<Marker>> GetmarCellList;     ///< along the path
    Ref<Marker> Targetcell;
    Ref<Marker> Insertcell;
    std::vector<Ref<Marker>> insertedcelllist; ///< on the empty cells that can take a letter
    std::vector<Ref<lt::prefArrow>> arrowlist;
    std::optional<Template<lt::prefArrow>> prefarrow;
    Ref<Node> ArrowLayer;

    void PrepareMark();
    /// The configured position in `currentmarkerslist`, or 0 when there is no such.
    int currentMarkerIndex() const;
    const Marker& GetCurrentMarker() const { return *currentmarkerslist.at(currentMarkerIndex()); }
    Marker& InstantiateMark(const Marker& mark, Node& layer, const Cell& cell, const std::string& str,
                            MarkCellType markCellType);
    void AddMarkCell(Cell& pref_Cell, MarkCellType markCellType, float timer);
    void DestroyLastMarkCell();
    void ClearMarkCells();
    void ClearInsertMarkCell() { destroyNode(Targetcell); }
    void AddArrow();
    void DestroyLastArrow();
    void ClearArrow() { destroyNodes(arrowlist); }
    static void LetterOnTap(Node& _outchipgui, const Label& label);
    void MarkLetterCanStand();
    void ClearMarInsertedCells() { destroyNodes(insertedcelllist); }
    void VisibleMarkLetterCanStand(bool visible);

protected:
    void awake() override;

private:
    // The grid
    void addCell(Vec2i place);
    void MakeLines(float waitingline, int countcells, float sizefield, float direct, bool edgeline);
    /// Nothing outside the board, and nothing that the board's rule does not count as a neighbour.
    Cell* neighbourOf(const Cell& cell, Vec2i offset) const;

    // Around a move
    void PreTurn();
    void dropPendingCell();
    void showPathWord();

    // Tracing
    void PrepareAction();
    /// Steps on every cell between the last position and this one.
    void followFinger(Vec2 to);
    void ComposedCells(Vec2 position);
    bool onlyGrazes(Vec2 position, const Cell& cell) const;
    bool BackCell(int indexcell);
    void extendPath(Cell& cell);
    void TouchAroundCell(const Cell& cell);

    // From the release to the accepted word (field_submission.cpp)
    void ComposedResult();
    void askForLetter();
    void showPendingLetter(const std::string& letter);
    void FieldDone(const ComposedWord& composeWord);
    void refusePlayedWord(const ComposedWord& played);
    void refuseUnknownWord(const ComposedWord& composeWord);
    void askToAddWord(const ComposedWord& composeWord);
    void addWord(const ComposedWord& composeWord, const std::string& description);
    void closeAddWordQuestion();
    std::string addWordTitle() const;

    // Markers
    void playStep() const;

    Vec2 _finger; ///< how far the stroke has been followed
    Ref<AskItems> _addWordQuestion;
    std::string _addWordTitle;
};

} // namespace lt
