/*
 * Draws a scene's list of batches into the window through SDL, each with its own clip and texture,
 * over a cleared background. The list's y grows upwards and SDL's downwards, so vertices and clips
 * are flipped by the output's height. Presenting or capturing ends the frame, and then memory is
 * given back if drawing had let textures go.
 */
#include "device/window/renderer.h"

#include "base/memory.h"
#include "device/window/sdl.h"
#include "device/window/software_geometry.h"

#include <span>
#include <utility>

namespace lt {
namespace {

SDL_Renderer* createRenderer(SDL_Window* window) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer)
        throwSdlError("cannot draw into the window");
    return renderer;
}

SDL_Color toSdl(Color color, bool premultiply) {
    const auto byte = [](float part) { return static_cast<Uint8>(std::lround(std::clamp(part, 0.f, 1.f) * 255)); };
    // Premultiplied textures need vertex colors of the same kind: red 1 at alpha 0.5 becomes 128,
    // and the alpha itself stays 128.
    const float factor = premultiply ? std::clamp(color.a, 0.f, 1.f) : 1;
    return {byte(color.r * factor), byte(color.g * factor), byte(color.b * factor), byte(color.a)};
}

SDL_Rect toSdl(const Rect& rect, float height) {
    const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
    // Rounds the edges and not the size, so rectangles that share an edge neither overlap nor
    // leave a gap: from 0.5 to 2.4 gives left 1 and width 1.
    const int left = whole(rect.min.x);
    const int top = whole(height - rect.max.y);
    return {left, top, whole(rect.max.x) - left, whole(height - rect.min.y) - top};
}

bool isSoftware(SDL_Renderer* renderer) {
    // A renderer that cannot be queried is treated as not being software.
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && info.flags & SDL_RENDERER_SOFTWARE;
}

} // namespace

Renderer::Renderer(SDL_Window* window)
    : _renderer(createRenderer(window), SDL_DestroyRenderer), _software(isSoftware(_renderer.get())),
      _textures(_renderer.get()) {
    SDL_SetRenderDrawBlendMode(_renderer.get(), SDL_BLENDMODE_BLEND);
}

Renderer::~Renderer() = default;

Vec2i Renderer::size() const {
    Vec2i size;
    SDL_GetRendererOutputSize(_renderer.get(), &size.x, &size.y);
    return size;
}

void Renderer::setVerticalSync(bool on) {
    SDL_RenderSetVSync(_renderer.get(), on);
}

void Renderer::draw(const DrawList& list) {
    const SDL_Color background = toSdl(list.background, false);
    SDL_RenderSetClipRect(_renderer.get(), nullptr);
    SDL_SetRenderDrawColor(_renderer.get(), background.r, background.g, background.b, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(_renderer.get());
    const auto height = static_cast<float>(size().y);
    for (const DrawBatch& batch : list.batches)
        drawBatch(list, batch, height);
    // A number that differs from the last list's asks once for unused textures to go. The batches
    // come first, so this frame's textures have already been requested.
    const bool releasing = std::exchange(_spareReleases, list.spareReleases) != list.spareReleases;
    if (releasing)
        _textures.dropUnused();
    _textures.endFrame();
    // Adds to an earlier request, which stays until a frame is done.
    _releaseHeap |= releasing;
}

void Renderer::drawBatch(const DrawList& list, const DrawBatch& batch, float height) {
    const SDL_Rect clip = toSdl(batch.clip, height);
    // Nothing would show, so no texture is fetched either.
    if (batch.indexCount == 0 || SDL_RectEmpty(&clip))
        return;
    SDL_Texture* texture = batch.picture ? _textures.get(batch.picture, batch.pixels) : nullptr;
    // Cleared and not remade, so its storage serves batch after batch.
    _vertices.clear();
    // The indices count from the batch's first vertex, as only its own slice is handed on.
    for (const Vertex& vertex : std::span(list.vertices).subspan(batch.firstVertex, batch.vertexCount))
        _vertices.push_back({{vertex.position.x, height - vertex.position.y},
                             toSdl(vertex.color, texture && _textures.premultiplied()),
                             {vertex.uv.x, vertex.uv.y}});
    const auto indices = std::span(list.indices).subspan(batch.firstIndex, batch.indexCount);
    SDL_RenderSetClipRect(_renderer.get(), &clip);
    if (_software)
        renderSoftwareGeometry(_renderer.get(), texture, _vertices, indices);
    else
        SDL_RenderGeometry(_renderer.get(), texture, _vertices.data(), static_cast<int>(_vertices.size()),
                           indices.data(), static_cast<int>(indices.size()));
}

// Call it after `draw` and before `present`, after which SDL no longer promises what the buffer
// holds. It ends the frame in place of `present`.
Bitmap Renderer::capture() {
    Bitmap bitmap{size()};
    bitmap.pixels.resize(static_cast<size_t>(bitmap.size.x) * bitmap.size.y);
    if (SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(),
                             bitmap.size.x * 4) != 0)
        throwSdlError("cannot read the window's pixels");
    // Makes each pixel opaque, whatever alpha was read back: 0x00123456 becomes 0xff123456.
    for (std::uint32_t& pixel : bitmap.pixels)
        pixel |= 0xff000000;
    frameDone();
    return bitmap;
}

void Renderer::present() {
    SDL_RenderPresent(_renderer.get());
    frameDone();
}

void Renderer::frameDone() {
    // Much of what the dropped textures held is freed only once the frame has been rendered.
    if (std::exchange(_releaseHeap, false))
        releaseFreeMemory();
}

} // namespace lt
