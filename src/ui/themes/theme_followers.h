#pragma once

#include "base/color.h"
#include "engine/scene/node.h"

namespace lt {

/// Takes its look from the theme when it starts, and whenever its own class's `SetColor` is raised, shown or not.
template <class Self>
class ThemeFollower : public Component {
public:
    static inline Signal<> SetColor;

    /// Stops following, so that the node keeps a colour that its owner sets.
    void DestroyThis() { destroy(); }

protected:
    void awake() override {
        listen(SetColor, [this] {
            if (!dying())
                follow();
        });
    }
    void start() override { follow(); }
    virtual void follow() = 0;
};

/// Gives its node's label or image the colour `Self::ColorCurrent()`.
template <class Self>
class ColorFollower : public ThemeFollower<Self> {
protected:
    void follow() override { paint(this->node(), Self::ColorCurrent()); }
};

/// Colours the node's label or image, if it has one.
void paint(Node& node, Color color);

/// The background; it blends into a new theme's colour.
class DinamicBGColor : public ThemeFollower<DinamicBGColor> {
public:
    static Color ColorCurrent();

protected:
    void start() override { paint(node(), ColorCurrent()); }
    void follow() override;
};

/// An edge panel: it springs up in an edged theme and shrinks to nothing in a plain one.
class DinamicBGColorByConfig : public ThemeFollower<DinamicBGColorByConfig> {
protected:
    void follow() override;
    void onDisable() override;
};

/// The mark of an empty cell.
class DinamicCellEmptyColorByConfig : public ColorFollower<DinamicCellEmptyColorByConfig> {
public:
    static Color ColorCurrent();
};

/// A letter of the board.
class DinamicCellTextColorByConfig : public ColorFollower<DinamicCellTextColorByConfig> {
public:
    static Color ColorCurrent();
};

/// A line of the board's grid.
class DinamicLineFieldColorByConfig : public ColorFollower<DinamicLineFieldColorByConfig> {
public:
    static Color ColorCurrent() { return DinamicCellTextColorByConfig::ColorCurrent(); }
};

/// Text straight on the background.
class DinamicTextColor : public ColorFollower<DinamicTextColor> {
public:
    static Color ColorCurrent();
};

/// Text on an edge panel, which in a plain theme lies on the background.
class DinamicTextColorByConfig : public ColorFollower<DinamicTextColorByConfig> {
public:
    static Color ColorCurrent();
};

/// A line of the lists of played words.
class DinamicLineWordsColorByConfig : public ColorFollower<DinamicLineWordsColorByConfig> {
public:
    static Color ColorCurrent() { return DinamicTextColorByConfig::ColorCurrent(); }
};

/// An edge decoration of the lists of played words, shown until `SetShow` says otherwise.
class DinamicVisibleEdge : public Component {
public:
    static inline Signal<bool> SetShow;

protected:
    void awake() override {
        listen(SetShow, [this](bool show) { node().setActive(show); });
    }
};

} // namespace lt
