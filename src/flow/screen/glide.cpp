/*
 * Moves a scroll view's content, either at once to bring it back within its borders or over
 * several frames towards a target.
 */
#include "flow/screen/glide.h"

#include "engine/scene/scene.h"

namespace lt {

void SetContentInViewBorder(ScrollView& view) {
    const Vec2 spare = view.content->size() - view.viewport->size();
    Vec2 position = view.content->anchoredPosition();
    // An axis without spare length is left alone. Content 500 wide in a viewport of 300 may stand
    // from -200 to 0; vertically the signs are turned round, from 0 to the spare height.
    if (spare.x > 0)
        position.x = std::clamp(position.x, -spare.x, 0.f);
    if (spare.y > 0)
        position.y = std::clamp(position.y, 0.f, spare.y);
    view.content->setAnchoredPosition(position);
    view.stopMovement();
}

Routine glide(Ref<Node> content, Vec2 target, float seconds) {
    co_await waitFixedTick();
    for (float elapsed = 0; elapsed < seconds;) {
        // Starts from where the content is now, not from where it began, so the steps build on
        // each other and the motion is not linear.
        content->setAnchoredPosition(lerp(content->anchoredPosition(), target, elapsed / seconds));
        elapsed += scene().deltaTime();
        co_await waitEndOfFrame();
    }
    // The loop ends with a share below 1, so the exact target has to be set here. With zero
    // seconds this is the whole move.
    content->setAnchoredPosition(target);
}

} // namespace lt
