#pragma once

#include "engine/scene/template.h"

namespace lt {

class AnimationCurves;
class AskPanel;
class EffectSimple;
class Image;
class PanelWaiter;
class PopupMessage;
class PopupMessageCloud;
class prefButton_Ask;
class ratingstarcontroller;

// What every screen shares. Each `build` adds a child to `parent` and runs inside a template.

/// The curves, the sound and the maker of speech bubbles. They come first, since other components use them as they
/// wake.
void buildServices(Node& parent);
/// The coin shine, and the lights that run over `tiles` (from `style::backdrop`) whenever those are shown.
EffectSimple& buildEffects(Node& parent, Image& tiles);
/// Above the screens.
AskPanel& buildQuestions(Node& parent);
/// Above the questions.
PopupMessage& buildToasts(Node& parent, Node& gameScreen);
/// A spinner over all of `parent`, hidden at first. It stops the pointer.
PanelWaiter& buildWaiter(Node& parent, const std::string& name);
/// The same without the shade, for one area of a screen.
PanelWaiter& waiterInPlace(Node& parent, const std::string& name);

// Parts of the above, and for other screens.

AnimationCurves& addCurves(Node& node);
PopupMessageCloud& addBubbles(Node& node);
/// A soft shadow behind the node, whose parent has no layout.
void addShadow(Node& node);
/// Its height includes the gap to the next one.
Template<prefButton_Ask> answerButtonTemplate();
/// Five empty stars of that size, centred in their node.
Template<ratingstarcontroller> ratingStarsTemplate(float starSize);

} // namespace lt
