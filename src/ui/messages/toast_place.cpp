/*
 * Works out on every update how far below this node's top the toasts must start, and stretches
 * `content` anew only when that has changed. The question's box is measured in world units and
 * converted to this node's own.
 */
#include "ui/messages/toast_place.h"

#include "ui/dialogs/ask_panel.h"
#include "ui/messages/popup_message.h"

namespace lt {

namespace {

/// The box of the question being shown, in world units, if there is one.
std::optional<Rect> questionBox() {
    if (!AskPanel::Instance)
        return std::nullopt;
    for (const auto& question : AskPanel::Instance->askItemslist)
        if (question && !question->node().dying() && question->Panel->activeInHierarchy())
            return question->SubPanel->worldRect();
    return std::nullopt;
}

} // namespace

void ToastPlace::update(float) {
    if (!toasts || !toasts->content)
        return;
    if (const float wanted = top(); toasts->content->offsetMax().y != -wanted)
        toasts->content->stretch({.top = wanted});
}

float ToastPlace::top() const {
    const float usualTop = gameScreen && gameScreen->activeInHierarchy() ? this->usualTop : menuTop;
    const std::optional<Rect> box = questionBox();
    if (!box)
        return usualTop;
    const float scale = node().worldScale().y;
    // Nothing can be converted at scale 0, so the question is ignored.
    if (scale <= 0)
        return usualTop;
    const float stack = toasts->stackHeight();
    const float ceiling = node().worldRect().max.y;
    const float boxTop = (ceiling - box->max.y) / scale;
    if (usualTop + stack + margin <= boxTop)
        return usualTop;
    // With a stack of 100 and a margin of 16, a box 150 down leaves room, as 132 <= 150, and the
    // top becomes 34.
    if (stack + 2 * margin <= boxTop)
        return boxTop - margin - stack;
    // `slot` adds `offsetup` itself, so it is taken off here.
    return (ceiling - box->min.y) / scale + margin - toasts->offsetup;
}

} // namespace lt
