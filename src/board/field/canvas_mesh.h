#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/graphics/graphic.h"
#include "engine/graphics/sprite.h"

namespace lt {

/// Free triangles in the node's own units. It takes up the arrays anew in every frame.
class CanvasMesh : public Graphic {
public:
    Sprite Material; ///< nothing for plain colour
    std::vector<Vec2> newVertices;
    std::vector<Vec2> newUV;
    std::vector<int> newTriangles; ///< three indices into the vertices each

    void draw(Painter& painter) override;

protected:
    void update(float /*seconds*/) override { change(mesh, {newVertices, newUV, newTriangles}); }

private:
    struct Mesh {
        std::vector<Vec2> vertices;
        std::vector<Vec2> uv;
        std::vector<int> triangles;

        bool operator==(const Mesh&) const = default;
    };

    Mesh mesh;
};

} // namespace lt
