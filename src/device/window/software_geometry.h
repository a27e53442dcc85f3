#pragma once

#include <SDL_render.h>
#include <span>

namespace lt {

/// `SDL_RenderGeometry` for the software renderer, whose triangles lose the last row and column of a texture: upright
/// quads of one colour, which is nearly all that we draw, are copied as rectangles instead.
void renderSoftwareGeometry(SDL_Renderer* renderer, SDL_Texture* texture, std::span<const SDL_Vertex> vertices,
                            std::span<const int> indices);

} // namespace lt
