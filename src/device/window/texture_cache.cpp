/*
 * Rasterizes pictures on demand into static textures and keeps them by the picture's address and
 * pixel size. Each use stamps an entry with the current frame number; `endFrame` goes by these
 * stamps to choose what to evict, and then raises the number. The constructor finds out once
 * whether the renderer blends premultiplied colours, which decides the conversion, blend mode and
 * filter of each upload.
 */
#include "device/window/texture_cache.h"

#include "device/window/sdl.h"

namespace lt {
namespace {

SDL_BlendMode premultipliedBlending() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

} // namespace

// Setting the draw blend mode doubles as the test: a renderer that refuses the composed mode gets
// straight alpha instead.
TextureCache::TextureCache(SDL_Renderer* renderer)
    : _renderer(renderer), _premultiplied(SDL_SetRenderDrawBlendMode(renderer, premultipliedBlending()) == 0) {
    if (SDL_RendererInfo info; SDL_GetRendererInfo(renderer, &info) == 0 && info.max_texture_width > 0)
        _largest = {info.max_texture_width, info.max_texture_height};
}

SDL_Texture* TextureCache::get(const std::shared_ptr<const Picture>& picture, Vec2i pixels) {
    // Clamped before the lookup, so that sizes beyond the largest texture share one entry and a
    // size of zero becomes one pixel.
    const Vec2i size{std::clamp(pixels.x, 1, _largest.x), std::clamp(pixels.y, 1, _largest.y)};
    // A new entry holds an empty weak pointer, which counts as expired, so it is filled just like
    // a stale one. Should the upload throw, the empty entry goes at the next `endFrame`.
    Entry& entry = _entries[{picture.get(), size.x, size.y}];
    // A new picture may have taken the address of one that is gone.
    if (entry.picture.expired())
        entry = {picture, upload(picture->rasterize(size)), size_t{4} * size.x * size.y};
    entry.lastFrame = _frame;
    return entry.texture.get();
}

std::shared_ptr<SDL_Texture> TextureCache::upload(Bitmap bitmap) const {
    SDL_Texture* texture =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, bitmap.size.x, bitmap.size.y);
    if (!texture)
        throwSdlError("cannot make a texture");
    if (!_premultiplied)
        unpremultiply(bitmap);
    SDL_UpdateTexture(texture, nullptr, bitmap.pixels.data(), bitmap.size.x * 4);
    SDL_SetTextureBlendMode(texture, _premultiplied ? premultipliedBlending() : SDL_BLENDMODE_BLEND);
    // Filtering straight alpha would give every edge a dark fringe.
    SDL_SetTextureScaleMode(texture, _premultiplied ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    return {texture, SDL_DestroyTexture};
}

void TextureCache::dropUnused() {
    // Stamps match the frame number only until `endFrame` raises it; after that, this would empty
    // the cache.
    std::erase_if(_entries, [this](const auto& item) { return item.second.lastFrame != _frame; });
}

void TextureCache::endFrame() {
    std::erase_if(_entries, [](const auto& item) { return item.second.picture.expired(); });
    size_t bytes = 0;
    for (const auto& [key, entry] : _entries)
        bytes += entry.bytes;
    while (bytes > budgetBytes) {
        const auto oldest =
            std::ranges::min_element(_entries, {}, [](const auto& item) { return item.second.lastFrame; });
        // If even the oldest entry was used in this frame, so were all the others, and they stay
        // although they exceed the budget.
        if (oldest->second.lastFrame == _frame)
            break;
        bytes -= oldest->second.bytes;
        _entries.erase(oldest);
    }
    ++_frame;
}

} // namespace lt
