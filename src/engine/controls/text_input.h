#pragma once

#include "engine/controls/control.h"
#include "engine/input/input.h"

namespace lt {

class Label;

/// Editable plain text. A click focuses it; Enter, a press elsewhere, the back key or being hidden ends the editing.
class TextInput : public Control {
public:
    /// Covers a parent that clips, and is slid inside it to keep the caret in sight. Give it `Overflow::spill` for a
    /// single line, `Overflow::wrap` and top alignment for several.
    Ref<Label> textLabel;
    /// Optional; shown while the text is empty.
    Ref<Label> placeholder;
    int characterLimit = 0; ///< letters that the user may enter; 0 for any number
    bool multiline = false; ///< Enter makes a new line
    bool masked = false;

    /// After every change, by the user or by `setText`. A handler may set the text again.
    Signal<std::string> onValueChanged;
    Signal<std::string> onEndEdit;

    const std::string& text() const { return _text; }
    void setText(const std::string& text);
    void setTextWithoutNotify(const std::string& text);

    void focus();
    bool focused() const;

    // Driven by `Input`.
    void beginEditing();
    void endEditing();
    void insert(std::string_view typed);
    void key(Key key);

protected:
    void awake() override { refresh(); }
    void activate(Vec2 position) override;
    void onDisable() override;

private:
    void replace(int first, int count, const std::string& with);
    void moveCaret(int position);
    std::string shownText() const;
    void refresh();
    void placeCaret();

    std::string _text;
    int _caret = 0; ///< in letters
    Ref<Node> _caretNode;
};

} // namespace lt
