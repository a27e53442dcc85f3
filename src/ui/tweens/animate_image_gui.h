#pragma once

#include "engine/graphics/image.h"

namespace lt {

/// A flip-book on the node's image: it plays its frames once, and again now and then.
class AnimateImageGUI : public Component {
public:
    std::vector<Sprite> spriteslist;
    Ref<Image> spriteIcon;
    int random = 10; ///< a tick between bursts has one chance in this many of starting the next
    int indexframe = 0;
    bool awaiting = true; ///< a burst is playing

    void RunAnimate(std::vector<Sprite> frames);

private:
    void AnimateImage();
};

} // namespace lt
