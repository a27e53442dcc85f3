#pragma once

#include "engine/scene/node.h"

namespace lt {

class PopupMessage;

/// Keeps the toasts off what the moment needs: they hang from `usualTop` below the top of this node while the game
/// screen shows, and from `menuTop` over the title of any other screen, unless the box of a question would lie under
/// them; then they stand above the box where there is room, else below it.
/// `PopupMessage::content` must be a child of this node that it may move.
class ToastPlace : public Component {
public:
    Ref<PopupMessage> toasts;
    Ref<Node> gameScreen;
    float usualTop = 0;
    float menuTop = 0;
    float margin = 16; ///< between the toasts and the box, or the node's top

protected:
    void update(float) override;

private:
    float top() const;
};

} // namespace lt
