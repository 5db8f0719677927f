#pragma once

#include "engine/audio.h"
#include "engine/console.h"
#include "engine/files.h"
#include "engine/random.h"
#include "engine/store.h"

namespace isles {

class Browser {
public:
    virtual ~Browser() = default;

    virtual void open(const std::string& address) = 0;
};

/// What a host gives the game besides the engine. All of it outlives the game.
struct Platform {
    Files& files;
    Console& console;
    Random& random;
    Audio& audio;
    Store& store;
    Browser& browser;
};

} // namespace isles
