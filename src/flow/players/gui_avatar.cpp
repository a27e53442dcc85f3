/*
 * Puts a picture into a badge's icon: a texture is first cut to a circle, then passed to the
 * sprite overload, which can fade it in.
 */
#include "flow/players/gui_avatar.h"

#include "engine/devices/art.h"
#include "engine/devices/devices.h"
#include "ui/tweens/fade_tweens.h"

namespace lt {

void GUIAvatar::SetAvatarIcon(std::shared_ptr<const Picture> texture, bool smooth) {
    if (!texture)
        return;
    texture2D = std::move(texture);
    // The parameter has been moved from by now, so the circle is cut from the member.
    timesprite = {.picture = devices().art.rounded(texture2D)};
    SetAvatarIcon(timesprite, smooth);
}

void GUIAvatar::SetAvatarIcon(const Sprite& sprite, bool smooth) {
    if (!sprite)
        return;
    if (smooth) {
        auto& fade = icon->node().getOrAdd<AnimateBaseFaderInGUI>();
        fade.Timer = 0.2f;
        fade.RunAnimateBegin();
    }
    icon->setSprite(sprite);
}

} // namespace lt
