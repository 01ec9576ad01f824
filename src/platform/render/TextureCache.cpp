#include "platform/render/TextureCache.h"

#include <SDL.h>

namespace platform {

struct TextureCache::Impl {
    std::string assetsDir;
    std::unordered_map<TextureId, SDL_Surface*> surfaces;
    TextureId next = 1;
};

TextureCache::TextureCache(std::string assetsDir) : impl_(std::make_unique<Impl>()) { impl_->assetsDir = std::move(assetsDir); }

TextureCache::~TextureCache() {
    for (auto& [id, s] : impl_->surfaces) SDL_FreeSurface(s);
}

TextureId TextureCache::Picture(const std::string&, glm::ivec2) { return 0; }
glm::vec2 TextureCache::NaturalSize(const std::string&) { return {0, 0}; }

TextureId TextureCache::Adopt(SDL_Surface* surface) {
    if (surface == nullptr) return 0;
    const TextureId id = impl_->next++;
    impl_->surfaces[id] = surface;
    return id;
}

void TextureCache::Release(TextureId id) {
    auto it = impl_->surfaces.find(id);
    if (it == impl_->surfaces.end()) return;
    SDL_FreeSurface(it->second);
    impl_->surfaces.erase(it);
}

SDL_Surface* TextureCache::Surface(TextureId id) const {
    auto it = impl_->surfaces.find(id);
    return it == impl_->surfaces.end() ? nullptr : it->second;
}

size_t TextureCache::Count() const { return impl_->surfaces.size(); }

}  // namespace platform
