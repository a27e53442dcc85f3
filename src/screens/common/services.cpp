#include "screens/common/common.h"
#include "ui/sound/audio_controller.h"
#include "ui/tweens/animation_curves.h"

namespace lt {

AnimationCurves& addCurves(Node& node) {
    auto& curves = node.add<AnimationCurves>();
    // Keys are time, value and the two tangents. All leave at speed, so that a tap is answered at once.
    curves.SlowDown.keys = {{0, 0, 3, 3}, {1, 1}};
    curves.MiniSpring.keys = {{0, 0, 4, 4}, {0.6f, 1.06f}, {1, 1}};
    curves.Spring.keys = {{0, 0, 5, 5}, {0.48f, 1.12f}, {0.78f, 0.98f}, {1, 1}};
    curves.BigSpring.keys = {{0, 0, 7, 7}, {0.36f, 1.3f}, {0.62f, 0.9f}, {0.83f, 1.03f}, {1, 1}};
    return curves;
}

void buildServices(Node& parent) {
    Node& node = parent.addChild("services");
    addCurves(node);
    node.add<AudioController>();
    addBubbles(node);
}

} // namespace lt
