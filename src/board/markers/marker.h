#pragma once

#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/scene/template.h"
#include "model/config/color_controller.h"

namespace lt {

class AnimateBaseFaderInGUI;
class AnimateBaseFillGUI;
class AnimateBaseScaleGUI;
class AnimateBaseSizeRectGUI;
class pref_cell;

enum class MarkCellType {
    Patch,  ///< a cell of the path
    Insert, ///< the cell of the path that takes the new letter
    Empty,  ///< an empty cell that can take a letter
    Target, ///< the pending cell, in the path or not
};

/// What is drawn on one cell, in one of the styles that the player can choose.
class Marker : public Component {
public:
    /// The boards that a style serves.
    enum class TypeTurn { nondiagonal, diagoal, both };
    using List = std::vector<Ref<Marker>>;

    // The style
    Template<Marker> copies; ///< of a specimen: makes the markers of its style
    TypeTurn typeTurn = TypeTurn::both;
    int UseTypeArrow = -1; ///< into the board's arrow templates; negative for no arrows
    Sprite mark_insert;
    Sprite mark_patch;
    Sprite emblem; ///< stands for the style in a menu, tinted with `GetPatchColor`
    Ref<Image> PatchImage;
    Ref<Image> InsertImage;
    Ref<Label> label;

    // Given by the board
    int indexcell = 0;
    lt::MarkCellType MarkCellType = lt::MarkCellType::Patch;
    Ref<Node> MarkLayer;
    Ref<Node> InsertLayer;
    float timer = 0; ///< of the size tweens

    /// Draws the marker in that role, after the path markers of `markerlist`.
    virtual void ToMark(lt::MarkCellType markCellType, const List& markerlist) = 0;
    /// The effect of being taken away; the caller destroys the marker.
    virtual void UnMark() = 0;
    /// Ends the running tweens at their end state.
    virtual void StopAnimate() = 0;
    virtual Color GetPatchColor() const { return ColorController::CELLPath; }

    /// Lays the marker's letter over the cell's own, so that it hops with it.
    void putLetterOn(pref_cell& cell);

    // With smooth animation switched off, these leave the finished picture.
    static void RunAnimateScale(AnimateBaseScaleGUI& scaleGUI);
    void RunAnimateSize(AnimateBaseSizeRectGUI& sizeGUI) const;
    static void RunAnimateFill(AnimateBaseFillGUI& fillGUI);
    static void RunAnimateFadeIn(AnimateBaseFaderInGUI& fadeGUI);

protected:
    /// Takes along the parts that were moved to other layers.
    void onDestroy() override;

private:
    Ref<pref_cell> _lettered;
};

} // namespace lt
