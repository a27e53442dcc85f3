/*
 * Makes the templates for a player's badge and for the winner's mark. The badge is a card with an
 * avatar, a name, a score and small marks that start hidden, and each part is stored in a field of
 * GUIPlayer so that it can be shown or changed later. Sizes and insets are shared constants,
 * because the marks and the winner's mark are placed by calculation around the avatar's ring.
 */
#include "screens/game/badge.h"

#include "flow/players/gui_player.h"
#include "flow/players/oscillator.h"
#include "screens/style.h"

namespace lt {
namespace {

using namespace style;

constexpr float ringSize = 120;
constexpr float pictureSize = 96;
constexpr float avatarTop = 12;
constexpr float markSize = 40;
constexpr float markInset = 8;

// The 96 picture inside the 120 ring leaves 12 units all round. The marker is 7 thick, so 5 units
// stay clear between it and the picture.
GUIAvatar& avatarView(Node& face) {
    Node& node = face.addChild("avatar").pin(anchor::top, {0, -avatarTop}, {ringSize, ringSize});
    auto& avatar = node.add<GUIAvatar>();
    avatar.icon = picture(node, "icon", Sprite::load("Icons/userempty"), pictureSize);
    avatar.marker = node.addChild("marker").stretch().setActive(false).add<Image>(ringSprite(ringSize / 2, 7), berry);
    return avatar;
}

/// A hidden disc at one side of the avatar, in the upper row or the lower.
Node& mark(Node& face, const std::string& name, Vec2 corner, int row, Color color) {
    // Moves the mark inwards from its corner, to the right from the left side and to the left from
    // the right. The upper row starts 8 below the top and the lower one 8 + 84 = 92 below, so a
    // lower mark ends at 132, level with the foot of the ring at 12 + 120.
    const Vec2 position{corner == anchor::topLeft ? markInset : -markInset,
                        -markInset - row * (ringSize - markSize + 4)};
    Node& node = face.addChild(name).pin(corner, position, {markSize, markSize}).setActive(false);
    plate(node, color, markSize / 2);
    return node;
}

Label& markText(Node& disc, const std::string& name, Color color) {
    Label& text = label(disc, name, {}, colored(sized(valueText, 24), color));
    text.node().stretch();
    return text;
}

Node& withGlyph(Node& disc, const std::string& glyph, Color color) {
    icon(disc, glyph, 26, color);
    return disc;
}

/// Marks that share a place never show together: a robot has no chat, and nobody is their own friend.
void addMarks(GUIPlayer& badge, Node& face) {
    badge.skipturn = mark(face, "skipturn", anchor::topRight, 0, gold);
    badge.skipturntext = markText(*badge.skipturn, "skipturntext", ink);
    badge.level = mark(face, "level", anchor::topRight, 1, blue);
    badge.leveltext = markText(*badge.level, "leveltext", paper);
    badge.friendMark = withGlyph(mark(face, "friend", anchor::topLeft, 0, gold), "people", ink);
    badge.Iam = withGlyph(mark(face, "Iam", anchor::topLeft, 0, blue), "home", paper);

    badge.iconmessage = withGlyph(mark(face, "iconmessage", anchor::topRight, 1, berry), "chat_bubble", paper);
    // The pulse needs the pivot in the middle, but moving the pivot alone would shift the mark.
    // Half its size is taken off to make up for that: (-8, -92) becomes (-28, -112), and the mark
    // stays where it was.
    badge.iconmessage->setPivot(anchor::center)
        .setAnchoredPosition(badge.iconmessage->anchoredPosition() - Vec2{markSize, markSize} / 2);
    auto& pulse = badge.iconmessage->add<Oscillator>();
    pulse.amplitude = 0.15f;
    pulse.frequency = 4;

    // Widened from 40 to 76 after it is pinned by its left corner, so it grows to the right and
    // becomes a pill with the same round ends.
    badge.LikersBG = mark(face, "LikersBG", anchor::topLeft, 1, berry).setSizeDelta({76, markSize});
    icon(*badge.LikersBG, "favorite", 22, paper).node().setAnchoredPosition({-20, 0});
    badge.Likercount = markText(*badge.LikersBG, "Likercount", paper);
    // The left margin keeps the count clear of the heart. Of the 76 units 42 remain, so the font
    // may shrink to 14 to fit a long number.
    badge.Likercount->setMargin({.left = 28, .right = 6});
    badge.Likercount->setMinFontSize(14);
}

} // namespace

Template<GUIPlayer> badgeTemplate() {
    return {"badge", badgeSize, [](Node& node) -> GUIPlayer& {
                auto& badge = node.pin(anchor::topLeft, {}, badgeSize).add<GUIPlayer>();
                Node& face = node.addChild("button_tapicon").stretch();
                badge.button_tapicon = pressable(face);
                // A badge that cannot be pressed must not look faded, so the disabled tint changes
                // nothing.
                badge.button_tapicon->disabledTint = colors::white;
                // The card is paper in every theme, also under the translucent grey of a player who has left.
                card(face);
                // Inset by 3 with a radius smaller by 3, so its corners run parallel to the card's
                // and the card's outline stays visible when BG is recoloured.
                badge.BG = plate(face.addChild("BG").stretch(Insets::all(3)), paper, radius - 3);

                badge.avatar = avatarView(face);
                badge.pname = label(face, "pname", {}, colored(sized(captionText, 26), ink));
                badge.pname->node().band(anchor::bottom, 60, 40, 8);
                badge.score = label(face, "score", {}, sized(valueText, 44));
                badge.score->setText("0");
                badge.score->node().band(anchor::bottom, 4, 62, 8);
                // Comes after the avatar, so that the marks lie on top of the picture and the
                // ring.
                addMarks(badge, face);
                // A second button over the lower part of the badge, added after the face and so
                // above it: taps on the name and score go here, the others to button_tapicon.
                badge.buttonpname = pressable(node.addChild("buttonpname").band(anchor::bottom, 12, touchSize));
                return badge;
            }};
}

Template<> winnerMarkTemplate() {
    constexpr Vec2 size{66, 55};
    // On top of the avatar's ring, clear of the marks in the badge's upper corners, and inside the badge clear of its
    // outline.
    constexpr float insideOutline = 8;
    // Measured upwards from the avatar's centre, so the mark has to be created under the avatar:
    // 60 + 12 - 8 - 27.5 = 36.5. Its top is then at 64, which is 4 above the ring and 8 below the
    // top of the badge.
    constexpr float height = ringSize / 2 + avatarTop - insideOutline - size.y / 2;
    return {"winnermark", size, [size](Node& node) -> Node& {
                node.pin(anchor::center, {0, height}, size);
                node.add<Image>(Sprite::load("Art/winner")).raycastTarget = false;
                return node;
            }};
}

} // namespace lt
