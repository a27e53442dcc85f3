#pragma once

#include "engine/scene/node.h"

namespace lt {

class prefButton_Ask;

/// All that makes up a question. Name the fields that you need:
///
///     AskPanel::Build()->MakeAskPanel({.mytag = "skip", .title = text, .answers = {yes}, .cancelCaption = no,
///                                      .canceledBG = true, .response = [this](int) { skip(); }});
struct Question {
    using Response = std::function<void(int)>;
    using Cancel = std::function<void()>;
    using Captions = std::vector<std::string>;
    using Buttons = std::vector<Ref<prefButton_Ask>>;
    using Extras = std::vector<Ref<Node>>;

    std::string mytag{};
    std::string title{};         ///< rich text
    Extras addedother{};         ///< shown under the title, each at its own height
    Buttons readyAnswers{};      ///< from `AskPanel::PrepareButton`; they come first
    Captions answers{};          ///< an empty caption makes no button and takes no index
    std::string cancelCaption{}; ///< empty for no cancel button
    bool canceledBG = false;     ///< a press on the background, or the back key, cancels
    Response response{};         ///< gets the answer's index; it may ask the next question
    Cancel cancel{};
};

} // namespace lt
