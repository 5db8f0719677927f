#include "engine/random.h"

namespace isles {

int SeededRandom::between(int low, int high) {
    // Against 64 random bits the bias of a remainder is far below anything play could show.
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low) + 1;
    return static_cast<int>(low + static_cast<std::int64_t>(bits() % span));
}

} // namespace isles
