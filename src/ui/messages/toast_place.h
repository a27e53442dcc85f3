#pragma once

#include "engine/scene/node.h"

namespace lt {

class PopupMessage;

/// Keeps the toasts off the question on screen: they hang from `usualTop` below the top of this node, unless the
/// question's box would lie under them; then they stand above the box where there is room, else below it.
/// `PopupMessage::content` must be a child of this node that it may move.
class ToastPlace : public Component {
public:
    Ref<PopupMessage> toasts;
    float usualTop = 0;
    float margin = 16; ///< between the toasts and the box, or the node's top

protected:
    void update(float) override;

private:
    float top() const;
};

} // namespace lt
