#include "device/window/renderer.h"

#include "device/window/sdl.h"

#include <span>

namespace lt {
namespace {

SDL_Renderer* createRenderer(SDL_Window* window) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer)
        throwSdlError("cannot draw into the window");
    return renderer;
}

SDL_Color toSdl(Color color, bool premultiply) {
    const auto byte = [](float part) { return static_cast<Uint8>(std::clamp(part, 0.f, 1.f) * 255 + 0.5f); };
    const float factor = premultiply ? std::clamp(color.a, 0.f, 1.f) : 1;
    return {byte(color.r * factor), byte(color.g * factor), byte(color.b * factor), byte(color.a)};
}

SDL_Rect toSdl(const Rect& rect, float height) {
    const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
    const int left = whole(rect.min.x);
    const int top = whole(height - rect.max.y);
    return {left, top, whole(rect.max.x) - left, whole(height - rect.min.y) - top};
}

/// The software renderer cuts fractions off, which would cost a picture its last row and column.
void roundToWholePixels(SDL_Vertex& vertex, Vec2i texels) {
    const auto onTexel = [](float part, int count) {
        const auto size = static_cast<float>(std::max(count, 1));
        return std::min((std::round(part * size) + 0.01f) / size, 1.f);
    };
    vertex.position = {std::round(vertex.position.x), std::round(vertex.position.y)};
    vertex.tex_coord = {onTexel(vertex.tex_coord.x, texels.x), onTexel(vertex.tex_coord.y, texels.y)};
}

bool isSoftware(SDL_Renderer* renderer) {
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
    _textures.endFrame();
}

void Renderer::drawBatch(const DrawList& list, const DrawBatch& batch, float height) {
    const SDL_Rect clip = toSdl(batch.clip, height);
    if (batch.indexCount == 0 || SDL_RectEmpty(&clip))
        return;
    SDL_Texture* texture = batch.picture ? _textures.get(batch.picture, batch.pixels) : nullptr;
    _vertices.clear();
    for (const Vertex& vertex : std::span(list.vertices).subspan(batch.firstVertex, batch.vertexCount))
        _vertices.push_back({{vertex.position.x, height - vertex.position.y},
                             toSdl(vertex.color, texture && _textures.premultiplied()),
                             {vertex.uv.x, vertex.uv.y}});
    if (_software)
        for (SDL_Vertex& vertex : _vertices)
            roundToWholePixels(vertex, batch.pixels);
    SDL_RenderSetClipRect(_renderer.get(), &clip);
    SDL_RenderGeometry(_renderer.get(), texture, _vertices.data(), static_cast<int>(_vertices.size()),
                       &list.indices[batch.firstIndex], static_cast<int>(batch.indexCount));
}

Bitmap Renderer::capture() const {
    Bitmap bitmap{size()};
    bitmap.pixels.resize(static_cast<size_t>(bitmap.size.x) * bitmap.size.y);
    if (SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(),
                             bitmap.size.x * 4) != 0)
        throwSdlError("cannot read the window's pixels");
    for (std::uint32_t& pixel : bitmap.pixels)
        pixel |= 0xff000000;
    return bitmap;
}

void Renderer::present() {
    SDL_RenderPresent(_renderer.get());
}

} // namespace lt
