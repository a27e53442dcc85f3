/*
 * Keeps a stack of toasts in `messagelist` and a separate one in `Once`, both made by `popUp` at a
 * place that `slot` works out. In the normal run only the front of the stack has a timed fade-out.
 * When a toast's node is destroyed, `PopupDestroy` leads to `closeUp`, which moves the others up
 * and starts the fade of the new front. `isdestroy` marks toasts already told to go, so that this
 * hand-over does not restart their fade.
 */
#include "ui/messages/popup_message.h"

#include "ui/tweens/animation_curves.h"
#include "ui/tweens/fade_tweens.h"
#include "ui/tweens/shape_tweens.h"

namespace lt {

namespace {

constexpr float standSeconds = 1;
constexpr float gap = 5;

} // namespace

void PopupMessage::awake() {
    Instance = this;
    Panel->stretch();
    tsize = prefTextPopup.size;
    listen(OnDestroyPopup::PopupDestroy, [this](Node& toast) { closeUp(toast); });
}

void PopupMessage::SetTextFast(const std::string& text, Color color) {
    // Before `popUp`, so that the new toast is neither counted nor cleared.
    FastClear();
    prefsettext& toast = popUp(text, color);
    messagelist.push_back(toast);

    auto& fadeIn = toast.node().getOrAdd<AnimateBaseFaderInGUI>();
    fadeIn.RunAnimateBegin();
    // Later toasts get no fade-out here; `closeUp` starts it when they reach the front.
    if (messagelist.size() == 1)
        finalFadeOut(toast.node(), fadeIn.Timer + standSeconds).RunAnimateBegin();
}

void PopupMessage::SetOnceFastText(const std::string& text, Color color) {
    destroyNode(Once);
    Once = popUp(text, color);

    auto& fadeIn = Once->node().getOrAdd<AnimateBaseFaderInGUI>();
    fadeIn.RunAnimateContinue();
    finalFadeOut(Once->node(), fadeIn.Timer + standSeconds).RunAnimateContinue();
}

void PopupMessage::FastClear() {
    if (std::ssize(messagelist) <= maxmessage)
        return;
    // With `maxmessage` 2 and three standing, the first two go, with fades of 0.2 and 0.3 seconds,
    // and the third stays.
    for (size_t i = 0; i + 1 < messagelist.size(); ++i) {
        if (std::exchange(messagelist[i]->isdestroy, true))
            continue;
        auto& fade = finalFadeOut(messagelist[i]->node(), standSeconds);
        fade.Timer = 0.2f + 0.1f * static_cast<float>(i);
        fade.RunAnimateBegin();
    }
}

void PopupMessage::FadeAway() {
    constexpr float fadeSeconds = 0.2f;
    // A copy, since a toast that ends during the loop makes `closeUp` erase from `messagelist`.
    std::vector<Ref<prefsettext>> standing = messagelist;
    standing.push_back(Once);
    for (const auto& toast : standing) {
        if (!toast)
            continue;
        toast->isdestroy = true;
        auto& fade = finalFadeOut(toast->node(), 0);
        fade.Timer = fadeSeconds;
        fade.RunAnimateContinue();
    }
}

float PopupMessage::stackHeight() const {
    // The next free slot: with `offsetup` 10 and two toasts 40 high it is 10 + 2 * 45 = 100, the
    // gap after the last included.
    return -slot(messagelist.size() + (Once ? 1 : 0)).y;
}

Vec2 PopupMessage::slot(size_t index) const {
    return {0, -offsetup - (tsize.y + gap) * static_cast<float>(index)};
}

prefsettext& PopupMessage::popUp(const std::string& text, Color color) {
    prefsettext& toast = prefTextPopup.instantiate(*content);
    toast.node().setAnchoredPosition(slot(messagelist.size()));
    toast.SetText(text);
    toast.setBGColor(color);

    auto& pop = toast.node().getOrAdd<AnimateBaseScaleGUI>();
    pop.animationCurve = AnimationCurves::Instance->MiniSpring;
    pop.RunAnimateBegin();
    return toast;
}

void PopupMessage::closeUp(const Node& gone) {
    const bool wasStacked =
        std::erase_if(messagelist, [&](const auto& toast) { return !toast || &toast->node() == &gone; });
    if (!wasStacked || messagelist.empty() || content->dying() || !AnimationCurves::Instance)
        return;

    for (size_t i = 0; i < messagelist.size(); ++i) {
        auto& move = messagelist[i]->node().getOrAdd<AnimateBaseMoveAnchoredGUI>();
        move.To = slot(i);
        move.animationCurve = AnimationCurves::Instance->MiniSpring;
        move.RunAnimateContinue();
    }
    if (prefsettext& oldest = *messagelist.front(); !oldest.isdestroy)
        finalFadeOut(oldest.node(), standSeconds).RunAnimateContinue();
}

} // namespace lt
