#pragma once

#include "board/markers/marker.h"

namespace lt {

/// The ghost that fades where a marker was taken away.
class pref_unmark : public Component {
public:
    std::vector<Ref<Image>> image;

    void SetColor(Color color);
};

/// What the four path styles share: the mark of the new letter, and the ghost.
class PathMarker : public Marker {
public:
    Template<pref_unmark> prefUnMark;

    void ToMark(lt::MarkCellType markCellType, const List& markerlist) final;
    void UnMark() final;
    void StopAnimate() override {}

protected:
    /// `previous` is nothing for the path's first cell.
    virtual void drawPatch(const Marker* previous) = 0;
    virtual Vec2 ghostSize() const { return node().size(); }

private:
    Node& drawInsert(Color color);
};

/// One joined trail. Each cell's piece grows out of the last cell's centre, and the outlines of all the pieces lie
/// under all the patches, so that only the trail's edge shows.
class pref_mark : public PathMarker {
public:
    Ref<Node> DirectPoint;
    Ref<Node> ScalePoint;
    Ref<Image> SubPatchImage; ///< the outline
    Sprite mark_full_outline;
    Sprite mark_cotinues; ///< flat on the left, round on the right
    Sprite mark_cotinues_outline;
    Sprite mark_slanted; ///< for a diagonal step: narrow, to stay clear of the two cells that it passes between
    Sprite mark_slanted_outline;

    void StopAnimate() override;

protected:
    void drawPatch(const Marker* previous) override;
    void onDestroy() override;

private:
    void beginTrail();
    void continueTrail(Vec2 step);
};

/// Beads that pop up.
class pref_mark1 : public PathMarker {
public:
    Ref<Node> point;

protected:
    void drawPatch(const Marker* previous) override;
    Vec2 ghostSize() const override { return node().size() * point->scale(); }
};

/// Tiles that are painted in two coats.
class pref_mark2 : public PathMarker {
public:
    Ref<Image> SubPatchImage; ///< the second coat

    Color GetPatchColor() const override { return ColorController::SmoothGreen; }

protected:
    void drawPatch(const Marker* previous) override;
};

/// Stones that fade in.
class pref_mark3 : public PathMarker {
public:
    Color GetPatchColor() const override { return ColorController::VeryLightGray; }

protected:
    void drawPatch(const Marker* previous) override;
};

/// Only a label, for an empty cell that can take a letter.
class pref_mark_empty : public Marker {
public:
    void ToMark(lt::MarkCellType, const List&) override {}
    void UnMark() override {}
    void StopAnimate() override {}
};

} // namespace lt
