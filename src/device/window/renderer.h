#pragma once

#include "device/window/texture_cache.h"
#include "engine/graphics/draw_list.h"

struct SDL_Vertex;
struct SDL_Window;

namespace lt {

/// Draws into a window through the best renderer that SDL has, or the one that SDL_RENDER_DRIVER names.
class Renderer {
public:
    explicit Renderer(SDL_Window* window);
    ~Renderer();

    /// In pixels.
    Vec2i size() const;
    void setVerticalSync(bool on);
    /// After the graphics device lost its textures.
    void reset() { _textures.clear(); }

    void draw(const DrawList& list);
    /// What was drawn; call it before `present`, or in its place.
    Bitmap capture();
    void present();

private:
    void drawBatch(const DrawList& list, const DrawBatch& batch, float height);
    /// After a frame that has dropped textures, trims the heap.
    void frameDone();

    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> _renderer;
    bool _software;
    TextureCache _textures;
    size_t _spareReleases = 0; ///< the count of the last frame drawn
    bool _releaseHeap = false;
    std::vector<SDL_Vertex> _vertices;
};

} // namespace lt
