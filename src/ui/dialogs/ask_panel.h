#pragma once

#include "ui/dialogs/ask_items.h"
#include "ui/widgets/my_input_field.h"
#include "ui/widgets/rating_star_controller.h"

namespace lt {

/// Makes the scene's questions. There is one at a time: a new one destroys the last without calling its callbacks.
/// Callbacks may be empty. Keep a question as a `Ref<AskItems>`.
class AskPanel : public Component {
public:
    static inline Ref<AskPanel> Instance;
    static Ref<AskPanel> Build() { return Instance; }

    Ref<Node> canvas;
    Template<AskItems> prefaskItems;
    Ref<Node> Content;
    Template<MyInputField> prefMyInputField;
    Template<ratingstarcontroller> prefMyRatingStars;
    Template<Image> prefAskIcon;
    Template<prefButton_Ask> prefButton;
    std::vector<Ref<AskItems>> askItemslist;

    /// The general form; the others fill in a `Question` from their arguments.
    AskItems& MakeAskPanel(Question question);
    AskItems& MakeAskPanel(std::string _title, std::string _button_cancel, bool canceledBG);
    AskItems& MakeAskPanel(std::string mytag, std::string _title, std::string _button_cancel, bool canceledBG);
    AskItems& MakeAskPanel(Question::Response response, Question::Cancel cancel, std::string _title,
                           std::string _button_cancel, Question::Captions _button_answer, bool canceledBG);
    AskItems& MakeAskPanel(std::string mytag, Question::Response response, Question::Cancel cancel, std::string _title,
                           std::string _button_cancel, Question::Captions _button_answer, bool canceledBG);
    AskItems& MakeAskPanel(std::string mytag, Question::Response response, Question::Cancel cancel, std::string _title,
                           std::string _button_cancel, Question::Captions _button_answer, Question::Extras addedother,
                           bool canceledBG);
    AskItems& MakeAskPanel(std::string mytag, Question::Response response, Question::Cancel cancel, std::string _title,
                           std::string _button_cancel, Question::Buttons button_answer_other,
                           Question::Extras addedother, bool canceledBG);

    void DestroyAllAsk() { destroyNodes(askItemslist); }
    /// Tags separated by "|"; an empty piece stands for the untagged questions.
    void DestroyAskByTag(std::string_view collecttag);
    Ref<AskItems> GetItemByTag(std::string_view mytag) const;

    // Parts for the next question, which takes them over.

    /// Without a `fontStyle` the caption has the template's weight.
    prefButton_Ask& PrepareButton(const std::string& str, std::optional<FontWeight> fontStyle = {});
    /// Without a sprite the icon is the template's.
    Image& PrepareIcon(const Sprite& sprite = {});
    ratingstarcontroller& PrepareRatigStarsForAlert();
    /// An input for a word's description. `action` learns whether the text is long enough: once before this returns
    /// (false), and then at every change.
    MyInputField& PrepareInputForAlert(const std::string& inputstring, std::function<void(bool)> action);

protected:
    void awake() override { Instance = this; }
};

} // namespace lt
