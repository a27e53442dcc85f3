#pragma once

#include "engine/controls/scroll_view.h"
#include "ui/dialogs/pref_button_ask.h"
#include "ui/dialogs/question.h"
#include "ui/panels/mono_panel.h"

namespace lt {

/// One question on screen: a box (`SubPanel`) with a text area above a button area, over a dim background.
class AskItems : public MonoPanel {
public:
    Ref<Node> canvas;
    std::vector<Ref<prefButton_Ask>> buttonslist; ///< the answers, then the cancel button
    Ref<ScrollView> ScrollButton;
    std::vector<Ref<Node>> addedother;
    Ref<ScrollView> ScrollLabel;
    Ref<lt::Label> Label; ///< its node carries a `RichLinkDetector`
    Template<> prefbuttonBG;
    Ref<Node> _buttonBG;
    std::string mytag;
    float MaxHeightPanelAsk = 0; ///< 0 for the height of the container
    /// Questions with these tags stand at the foot of the container, not in its middle, so that the screen of which
    /// they speak stays in sight above them.
    std::vector<std::string> tagsAtFoot;

    /// For `AskPanel`, which has turned every caption into one of `question.readyAnswers` or into `cancelButton`.
    void SetAskPanel(const Question& question, const Ref<prefButton_Ask>& cancelButton);
    /// For `AskPanel`: the dim starts where the replaced question's stands, so that the screen does not flash.
    void continueDimOf(const AskItems& earlier);

    /// Empty when there is no such button.
    Ref<prefButton_Ask> GetButton(int index) const;
    Ref<prefButton_Ask> GetCancelButton() const { return GetButton(static_cast<int>(buttonslist.size()) - 1); }
    void SetTitle(const std::string& _title);
    void Show() { ActionShowPanel(); }
    void Hide();
    void Responded(const Question::Response& response, int index);
    void ActionCancel(const Question::Cancel& cancel);

protected:
    void awake() override;
    void onDestroy() override { destroyNode(_buttonBG); }

private:
    void showBackground();
    void bindCancel(Button& button, const Question& question);
    void layOut();
    float stackButtons();
    void stackText();
    void setViewportMargins();

    float _firstDim = 0;
};

} // namespace lt
