#include "screens/board/compass.h"

#include "board/feedback/direction_indicator.h"
#include "screens/style.h"

namespace lt {

using namespace style;

namespace {

constexpr float dialSize = 72;

/// The picture is the whole dial with only its right arm; turning it gives the others. A trace of the arm stays when
/// the arm is hidden.
Image& arm(Node& parent, const std::string& name, const std::string& art, float degrees) {
    const Sprite sprite = Sprite::load("Board/" + art);
    picture(parent, "trace", sprite, dialSize, paper.withAlpha(0.16f)).node().setRotation(degrees);
    Image& image = picture(parent, name, sprite, dialSize);
    image.node().setRotation(degrees);
    return image;
}

} // namespace

DirectionIndicator& compass(Node& parent) {
    Node& node = parent.addChild("directionIndicator").setSizeDelta({touchSize, touchSize});
    auto& made = node.add<DirectionIndicator>();
    made.button = pressable(node);
    picture(node, "dial", Sprite::load("Board/compass_dial"), dialSize);
    made.right = arm(node, "right", "compass_arm", 0);
    made.up = arm(node, "up", "compass_arm", 90);
    made.left = arm(node, "left", "compass_arm", 180);
    made.down = arm(node, "down", "compass_arm", 270);
    made.Diagonal = node.addChild("Diagonal");
    made.ur = arm(*made.Diagonal, "ur", "compass_tip", 45);
    made.ul = arm(*made.Diagonal, "ul", "compass_tip", 135);
    made.dl = arm(*made.Diagonal, "dl", "compass_tip", 225);
    made.dr = arm(*made.Diagonal, "dr", "compass_tip", 315);
    made.center = arm(node, "center", "compass_centre", 0);
    return made;
}

} // namespace lt
