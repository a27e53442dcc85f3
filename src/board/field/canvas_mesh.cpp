/*
 * Draws the mesh that update last took over, in one colour and with an optional picture, or
 * nothing if an index is out of range or a triangle incomplete.
 */
#include "board/field/canvas_mesh.h"

#include "engine/graphics/painter.h"

namespace lt {

void CanvasMesh::draw(Painter& painter) {
    const auto isVertex = [this](int index) { return index >= 0 && index < std::ssize(mesh.vertices); };
    if (mesh.triangles.size() % 3 != 0 || !std::ranges::all_of(mesh.triangles, isVertex))
        return;

    std::vector<Vertex> vertices;
    // Vertices without a matching entry in `uv` get {0, 0}.
    for (size_t i = 0; i < mesh.vertices.size(); ++i)
        vertices.push_back({mesh.vertices[i], _color, i < mesh.uv.size() ? mesh.uv[i] : Vec2{}});
    const Vec2i pixels = Material ? resolution(painter, Material.size() * painter.frame().toWorld.scale()) : Vec2i{};
    painter.usePicture(Material.picture, pixels);
    painter.triangles(vertices, mesh.triangles);
}

} // namespace lt
