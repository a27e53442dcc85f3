/*
 * Walks the index list from the front and turns six indices that form an upright quad of one
 * colour into a rectangle copy, or a fill when there is no texture. Whatever else comes up goes to
 * SDL_RenderGeometry one triangle at a time, so shapes are still drawn in the order of their
 * indices. The quad test also settles which corners are the upper left and the lower right, and
 * the copy relies on that.
 */
#include "device/window/software_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace lt {
namespace {

/// Of a quad's corners, which run counter-clockwise from the lower left.
constexpr std::array quadOrder{0, 1, 2, 0, 2, 3};

// Rounds both edges and takes the size from their difference, so that rectangles with a common
// edge meet without gap or overlap: 10.4 to 20.6 starts at 10 with width 11, and a neighbour from
// 20.6 starts at 21.
SDL_Rect between(SDL_FPoint upperLeft, SDL_FPoint lowerRight, SDL_Point scale = {1, 1}) {
    const auto whole = [](float value, int factor) { return static_cast<int>(std::lround(value * factor)); };
    const SDL_Point start{whole(upperLeft.x, scale.x), whole(upperLeft.y, scale.y)};
    return {start.x, start.y, whole(lowerRight.x, scale.x) - start.x, whole(lowerRight.y, scale.y) - start.y};
}

// Compares the indices relative to the first, so 8, 9, 10, 8, 10, 11 matches, with its corners at
// vertices 8 to 11.
bool beginsWithUprightQuad(std::span<const SDL_Vertex> vertices, std::span<const int> indices) {
    const auto fromFirst = [&](int index) { return index - indices[0]; };
    if (indices.size() < quadOrder.size() || !std::ranges::equal(indices.first<6>(), quadOrder, {}, fromFirst))
        return false;
    const auto corners = vertices.subspan(indices[0], 4);
    const auto upright = [&](SDL_FPoint SDL_Vertex::*point) {
        const SDL_FPoint a = corners[0].*point, b = corners[1].*point, c = corners[2].*point, d = corners[3].*point;
        // Here y grows downwards, so the fourth corner lies above the first. Rotated, mirrored and
        // empty quads fail and are drawn as triangles.
        return a.y == b.y && b.x == c.x && c.y == d.y && d.x == a.x && a.x < b.x && d.y < a.y;
    };
    const auto likeFirst = [&](const SDL_Vertex& one) {
        return !SDL_memcmp(&one.color, &corners[0].color, sizeof one.color);
    };
    return upright(&SDL_Vertex::position) && upright(&SDL_Vertex::tex_coord) && std::ranges::all_of(corners, likeFirst);
}

void copyQuad(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex& upperLeft, const SDL_Vertex& lowerRight) {
    const SDL_Color color = upperLeft.color;
    const SDL_Rect target = between(upperLeft.position, lowerRight.position);
    if (SDL_RectEmpty(&target))
        return;
    if (!texture) {
        SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
        SDL_RenderFillRect(renderer, &target);
        return;
    }
    SDL_Point size;
    SDL_QueryTexture(texture, nullptr, nullptr, &size.x, &size.y);
    const SDL_Rect texels = between(upperLeft.tex_coord, lowerRight.tex_coord, size);
    // A narrow span can round to nothing, but the copy needs at least one texel: 0.999 to 1 of a
    // texture 64 wide rounds to start 64 and width 0, and becomes texel 63 with width 1.
    const SDL_Rect source{std::min(texels.x, size.x - 1), std::min(texels.y, size.y - 1), std::max(texels.w, 1),
                          std::max(texels.h, 1)};
    // The modulation stays with the texture, so it is set for each copy, white included.
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    SDL_RenderCopy(renderer, texture, &source, &target);
}

} // namespace

void renderSoftwareGeometry(SDL_Renderer* renderer, SDL_Texture* texture, std::span<const SDL_Vertex> vertices,
                            std::span<const int> indices) {
    // A pass takes six indices or three, so a quad that follows a lone triangle is still found.
    // One or two left over are ignored.
    while (indices.size() >= 3) {
        const bool quad = beginsWithUprightQuad(vertices, indices);
        if (quad)
            copyQuad(renderer, texture, vertices[indices[0] + 3], vertices[indices[0] + 1]);
        else
            SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                               3);
        indices = indices.subspan(quad ? quadOrder.size() : 3);
    }
}

} // namespace lt
