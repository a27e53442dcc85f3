#pragma once

#include "engine/controls/scroll_view.h"
#include "engine/scene/template.h"
#include "flow/history/histore_label.h"
#include "model/game/game.h"

#include <optional>

namespace lt {

/// The rows of the history. A subclass decides where they stand and how the marked one lights up.
class ShowWordsList : public Component {
public:
    using Action = std::function<void(const ComposedWord&)>;

    std::optional<ComposedWord> current_composedWord; ///< the entry shown last
    Ref<ScrollView> ScrollHistory;
    Template<HistoreLabel> prefhistoreLabel; ///< its height is the row pitch
    Ref<Image> BG;
    std::vector<Ref<HistoreLabel>> historeLabelsList;

    /// Gives every entry its row; a tap on one calls `action` with its entry. A list that has only grown since the
    /// last call, shown in the same way, gets rows for its new entries alone.
    void UpdateHistory(const std::vector<ComposedWord>& composedWords, const Action& action);
    /// Marks the entry's row. True when it has one: `wordpos` then is the content position that centres it.
    bool ShowWordInList(std::optional<ComposedWord> composedWord, Vec2& wordpos);
    virtual void ClearHistory() { destroyNodes(historeLabelsList); }
    void ClearMarkWord();
    virtual void Prepare() {}
    void SetBGColorShortPanel();
    void SetBGColorFullPanel();
    /// The content holds every row and fills the viewport.
    void fitContent();

protected:
    void onDestroy() override { ClearHistory(); }

    /// Places the newest row, which is not yet in `historeLabelsList`.
    virtual void place(HistoreLabel& row, const ComposedWord& entry) = 0;
    /// How many rows lie under each other.
    virtual size_t depth() const { return historeLabelsList.size(); }
    virtual void highlight(Node& marker) = 0;

    float pitch() const { return prefhistoreLabel.size.y; }

private:
    void addRow(const ComposedWord& entry, const Action& action);

    /// What the rows show: an entry each, and the options, language and names that they were written with.
    std::vector<ComposedWord> _entries;
    std::string _look;
};

} // namespace lt
