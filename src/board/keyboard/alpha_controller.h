#pragma once

#include "board/field/vector_zero_cell.h"
#include "board/keyboard/pref_alphacell.h"
#include "board/touch/tap_controller.h"
#include "engine/scene/template.h"
#include "ui/panels/mono_panel.h"

namespace lt {

/// The letter keyboard. The finger may slide over the keys; the one that it is lifted from counts. Whoever opens the
/// keyboard closes it, from the callbacks.
class AlphaController : public MonoPanel {
public:
    using ButtonClickedEvent = Signal<>;
    using ButtonMovedEvent = Signal<>;
    using LetterResponse = std::function<void(std::string)>;

    static inline Ref<AlphaController> Instance;
    static Ref<AlphaController> Build() { return Instance; }

    Ref<Node> AlphaLayer; ///< as high as the keys need, and at most as high as its parent
    Ref<Node> Content;
    Template<lt::pref_alphacell> pref_alphacell;
    Ref<TapController> tapController;
    int offsetcontent = 15;
    float offsetLetter = 0;

    std::vector<Ref<lt::pref_alphacell>> celllist; ///< in the alphabet's order
    Ref<lt::pref_alphacell> tempcell;              ///< under the finger
    Ref<Node> lookbutton;                          ///< its raised preview
    Vec2i counletters{8, 4};                       ///< the longest row, and the rows
    VectorZeroCell temp_zerocell;

    /// Builds the keys for the present language and options, and opens. `responseOnMove` gets the letter under the
    /// finger, or an empty text off the keys.
    void SetBoard(LetterResponse responseOnClick, LetterResponse responseOnMove, std::function<void()> responseback);
    void Rescale();
    void onCompletedResultat(const TapController::ResultatTap& resultat);
    ButtonClickedEvent& onClick() { return m_OnClick; }
    ButtonMovedEvent& onMove() { return m_OnMove; }
    /// False as soon as it begins to leave.
    bool isOpen() const { return _open; }

    void ActionShowPanel() override;
    void ActionHidePanel() override;
    void ActionForceShowPanel() override;
    void ActionForceHidePanel() override;

protected:
    void awake() override;

private:
    using Key = lt::pref_alphacell;

    void buildKeys();
    Key& makeKey(Node& parent, const std::string& letter, Color color);
    void ComposedCells(const TapController::ResultatTap& resultat);
    void raise(const Signal<>& event) const;
    void showPreview(const Key& key);
    void DestroyLookButton();
    void close();

    ButtonClickedEvent m_OnClick;
    ButtonMovedEvent m_OnMove;
    bool _open = false;
};

} // namespace lt
