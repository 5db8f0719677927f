#pragma once

#include "desktop/sdl_types.h"

#include <cstddef>
#include <list>
#include <map>

namespace isles {

/// Textures by key, up to a budget of bytes: past it, those used least lately go, but never one that the frame
/// being drawn has used.
template <typename Key>
class TextureCache {
public:
    explicit TextureCache(std::size_t limit) : budget(limit) {}

    /// Nothing if it is not held.
    SDL_Texture* find(const Key& key) {
        const auto found = entries.find(key);
        if (found == entries.end())
            return nullptr;
        found->second.lastUsed = frame;
        order.splice(order.end(), order, found->second.place);
        return found->second.texture.get();
    }

    /// For a key that is not held yet.
    SDL_Texture* add(const Key& key, TexturePointer texture, std::size_t bytes) {
        SDL_Texture* held = texture.get();
        order.push_back(key);
        entries.insert_or_assign(key, Entry{std::move(texture), bytes, frame, std::prev(order.end())});
        total += bytes;
        return held;
    }

    /// Ends a frame: frees what is over budget. Tells whether it freed anything.
    bool trim() {
        bool freed = false;
        while (total > budget && !order.empty()) {
            const auto oldest = entries.find(order.front());
            if (oldest->second.lastUsed == frame)
                break;
            total -= oldest->second.bytes;
            entries.erase(oldest);
            order.pop_front();
            freed = true;
        }
        ++frame;
        return freed;
    }

    void clear() {
        entries.clear();
        order.clear();
        total = 0;
    }

    std::size_t size() const { return entries.size(); }

private:
    struct Entry {
        TexturePointer texture;
        std::size_t bytes = 0;
        std::size_t lastUsed = 0;
        typename std::list<Key>::iterator place;
    };

    std::size_t budget;
    std::size_t total = 0;
    std::size_t frame = 0;
    std::map<Key, Entry> entries;
    /// Least lately used first.
    std::list<Key> order;
};

} // namespace isles
