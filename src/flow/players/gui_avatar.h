#pragma once

#include "engine/graphics/image.h"

namespace lt {

/// A badge's picture, with the ring that marks the turn.
class GUIAvatar : public Component {
public:
    Ref<Image> marker; ///< shown and hidden through its node
    Ref<Image> icon;
    Sprite timesprite; ///< `texture2D` cut to a circle
    std::shared_ptr<const Picture> texture2D;

    /// A downloaded picture. Both forms do nothing without a picture; `smooth` fades it in.
    void SetAvatarIcon(std::shared_ptr<const Picture> texture, bool smooth);
    void SetAvatarIcon(const Sprite& sprite, bool smooth);
};

} // namespace lt
