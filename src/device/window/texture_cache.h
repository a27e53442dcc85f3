#pragma once

#include "engine/devices/art.h"

#include <map>

struct SDL_Renderer;
struct SDL_Texture;

namespace lt {

/// Pictures as textures, one for each resolution that was asked for.
class TextureCache {
public:
    /// What the last frame used is kept even beyond this, so the budget only bounds the textures kept for later.
    static constexpr size_t budgetBytes = 4 << 20;

    explicit TextureCache(SDL_Renderer* renderer);

    /// Whether the textures blend premultiplied, and so want premultiplied vertex colours.
    bool premultiplied() const { return _premultiplied; }
    /// Valid until `endFrame`. Throws when the renderer has no room.
    SDL_Texture* get(const std::shared_ptr<const Picture>& picture, Vec2i pixels);
    /// Drops the textures of pictures that are gone, and then the longest unused until the rest fits the budget.
    void endFrame();
    /// Drops every texture that this frame has not used; call it before `endFrame`.
    void dropUnused();
    void clear() { _entries.clear(); }

private:
    using Key = std::tuple<const Picture*, int, int>;

    struct Entry {
        std::weak_ptr<const Picture> picture;
        std::shared_ptr<SDL_Texture> texture;
        size_t bytes = 0;
        long lastFrame = 0;
    };

    std::shared_ptr<SDL_Texture> upload(Bitmap bitmap) const;

    SDL_Renderer* _renderer;
    bool _premultiplied;
    Vec2i _largest{8192, 8192};
    std::map<Key, Entry> _entries;
    long _frame = 0;
};

} // namespace lt
