#include "ui/tweens/animate_image_gui.h"

#include "base/random.h"

namespace lt {

void AnimateImageGUI::RunAnimate(std::vector<Sprite> frames) {
    constexpr double frameSeconds = 0.1;
    cancelInvoke("AnimateImage");
    spriteIcon = node().get<Image>();
    spriteslist = std::move(frames);
    indexframe = 0;
    if (spriteslist.empty())
        return;
    AnimateImage();
    invokeRepeating("AnimateImage", frameSeconds, frameSeconds, [this] { AnimateImage(); });
}

void AnimateImageGUI::AnimateImage() {
    if (!awaiting) {
        awaiting = randomInt(0, random - 1) == 0;
        return;
    }
    // The step after the last frame returns to the first, so that the last one is seen too.
    if (indexframe >= std::ssize(spriteslist)) {
        indexframe = 0;
        awaiting = false;
        spriteIcon->setSprite(spriteslist.front());
        return;
    }
    spriteIcon->setSprite(spriteslist[indexframe++]);
}

} // namespace lt
