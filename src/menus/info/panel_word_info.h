#pragma once

#include "model/game/game.h"
#include "ui/panels/mono_panel.h"

namespace lt {

class AskItems;

/// Explains words, in a message tagged "info".
class PanelWordInfo : public MonoPanel {
public:
    static inline Ref<PanelWordInfo> Instance;
    static Ref<PanelWordInfo> Build() { return Instance; }

    /// `text` is rich text.
    AskItems& ShowWordInfo(const std::string& text);
    /// Who played it in the current game, the word and its description.
    void ShowWordInfo(const ComposedWord& word);
    /// With no entry the message has only its button.
    void ShowWordInfo(const ComposedWord* word);

    /// Rich text for a plain word: the word, its length if lengths are shown, and its description.
    static std::string describe(const std::string& word);

protected:
    void awake() override;
};

} // namespace lt
