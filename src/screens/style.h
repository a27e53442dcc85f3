#pragma once

#include "engine/controls/button.h"
#include "engine/controls/scroll_view.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/layout/stack_layout.h"
#include "engine/scene/template.h"

namespace lt {
class MonoPanel;
class MyDropdown;
class MyInputField;
class toggle_menu;
} // namespace lt

// The vocabulary from which every screen is assembled. A builder that takes a `parent` adds a child with its usual
// size, which a layout or the caller then places; one that takes a `node` dresses that node. Builders run inside a
// template. A node that a component holds in a field is named after that field.
namespace lt::style {

inline constexpr Color ink = Color::rgb(0x323232);
inline constexpr Color softInk = Color::rgb(0x6b7280); ///< secondary text on a card
inline constexpr Color paper = colors::white;
inline constexpr Color mist = Color::rgb(0xe8edf4); ///< quiet surfaces on a card
inline constexpr Color fog = Color::rgb(0xc6ccd6);  ///< tracks, rules and what is switched off
inline constexpr Color blue = Color::rgb(0x2c557e); ///< the one primary action of a screen, and icons
inline constexpr Color gold = Color::rgb(0xf6b92b);
inline constexpr Color berry = Color::rgb(0xa3224c);
inline constexpr Color dim = colors::black.withAlpha(0.55f);

// Canvas units, in steps of 8.
inline constexpr float gap = 16;
inline constexpr float margin = 32;
inline constexpr float radius = 24;
inline constexpr float touchSize = 88;
inline constexpr float controlHeight = 104;
/// A wide window gets a centred column of this width.
inline constexpr float columnWidth = 768;
/// Marks the columns that keep to the safe area and clear of the banner.
inline constexpr const char* safeAreaTag = "safearea";

/// A fixed label's two texts. It follows the language; leave it empty for a label that code fills.
struct Text {
    std::string russian;
    std::string english;
};

// Text. The first three keep to one line and shrink to fit it.
inline constexpr TextStyle titleText{
    .fontSize = 48, .weight = FontWeight::bold, .color = ink, .overflow = Overflow::ellipsis, .minFontSize = 28};
inline constexpr TextStyle valueText{
    .fontSize = 38, .weight = FontWeight::bold, .color = ink, .overflow = Overflow::ellipsis, .minFontSize = 20};
inline constexpr TextStyle captionText{.fontSize = 24,
                                       .weight = FontWeight::semibold,
                                       .color = softInk,
                                       .overflow = Overflow::ellipsis,
                                       .minFontSize = 20};
inline constexpr TextStyle buttonText{.fontSize = 36, .weight = FontWeight::semibold, .color = ink, .minFontSize = 20};
inline constexpr TextStyle bodyText{.fontSize = 32, .weight = FontWeight::medium, .color = ink, .minFontSize = 20};

TextStyle leftAligned(TextStyle text);
TextStyle colored(TextStyle text, Color color);
TextStyle sized(TextStyle text, float fontSize);

Label& label(Node& parent, const std::string& name, const Text& text, const TextStyle& look = bodyText);
/// For a label straight on the background: it takes the theme's text colour.
Label& themed(Label& label);
/// Over a group of rows on the background.
Label& heading(Node& parent, const Text& text);

// Surfaces. All are white, so that an image's colour tints them.

/// An ink outline and a soft drop.
Sprite cardSprite(float cornerRadius = radius);
/// Flat, without an outline.
Sprite plateSprite(float cornerRadius = radius);
/// Only an outline.
Sprite ringSprite(float cornerRadius, float thickness);
/// Dark, with a light rim and a deep drop: for what floats over a screen for a moment. A colour tints the rim.
Sprite slateSprite(float cornerRadius);

Image& card(Node& node, Color color = paper, float cornerRadius = radius);
Image& plate(Node& node, Color color, float cornerRadius = radius);
/// A sprite that keeps its proportions and lets the pointer through.
Image& picture(Node& parent, const std::string& name, const Sprite& sprite, float size, Color color = colors::white);
/// A glyph of the icon font, by its name there.
Image& icon(Node& parent, const std::string& glyph, float size = 48, Color color = blue);
/// The theme's colour and its tiles, over all of `node`; it stops the pointer. Returns the tiles.
Image& backdrop(Node& node);

// Arrangement

VerticalLayout& stack(Node& node, float spacing = gap, Insets padding = {});
HorizontalLayout& line(Node& node, float spacing = gap, Insets padding = {});
Node& column(Node& parent, float spacing = gap, Insets padding = {});
Node& row(Node& parent, float spacing = gap, Insets padding = {});
/// Takes a share of the room that its neighbours leave.
Node& grow(Node& node, float share = 1);
Node& spacer(Node& parent, float share = 1);
Node& fixedWidth(Node& node, float width);
Node& fixedHeight(Node& node, float height);
/// The parent's layout leaves it where its anchors put it.
Node& floating(Node& node);
/// Covers the parent, at most `columnWidth` wide, inside the safe area.
Node& safeColumn(Node& parent);
/// Covers the parent and scrolls, with a shade at each edge beyond which there is more. The caller places the content.
ScrollView& scrollArea(Node& parent, const std::string& name);
/// A scroll area whose content stacks its children between the page's margins.
ScrollView& scrollColumn(Node& parent, const std::string& name, float spacing = gap);

// Controls. All click when pressed.

/// Makes any node a button.
Button& pressable(Node& node);
/// A card with a caption, centred, or after an icon. It carries a `button_menu` that names its parts.
Button& button(Node& parent, const std::string& name, const Text& text, const std::string& glyph = {});
Button& primaryButton(Node& parent, const std::string& name, const Text& text, const std::string& glyph = {});
/// Turns one of these two into the other.
void setPrimary(Button& button, bool primary);
/// A square card with an icon.
Button& iconButton(Node& parent, const std::string& name, const std::string& glyph, Color color = blue);
Button& roundButton(Node& parent, const std::string& name, const std::string& glyph, Color color = ink);
toggle_menu& toggleRow(Node& parent, const std::string& name, const Text& text);

/// What a field's caption stands on.
enum class Ground { background, card };
/// A caption over a card. `MyDropdown::node()` is the two together; `name` goes to the card.
MyDropdown& dropdown(Node& parent, const std::string& name, const Text& caption, Ground ground = Ground::background);
/// A dropdown whose options may carry its `indicator`, which only its list shows, after their texts.
MyDropdown& markedDropdown(Node& parent, const std::string& name);
/// A caption over a line of text, with a placeholder.
MyInputField& input(Node& parent, const std::string& name, const Text& caption, Ground ground = Ground::background);

// Screens

/// A panel's component on its always active holder, with a `Panel` that covers it.
template <class T>
T& panel(Node& parent, const std::string& name) {
    Node& holder = parent.addChild(name).stretch();
    auto& made = holder.add<T>();
    made.Panel = holder.addChild("Panel").stretch();
    return made;
}

/// A whole screen on the backdrop.
struct Page {
    Node& column; ///< the safe column, for anything that floats
    Label& title;
    Node& body;   ///< between the title and the footer, without a layout
    Node& footer; ///< a row that starts with the panel's `Button_back`; the primary action grows beside it
};
Page page(MonoPanel& owner, const Text& title);

/// A card that slides up over the dimmed screen, as high as its content. A tap beside it is the panel's back button.
struct Sheet {
    Label& title;
    Node& body; ///< stacks its children
};
Sheet sheet(MonoPanel& owner, const Text& title);

} // namespace lt::style
