/*
 * Prints a missing asset only when its name first enters the set, so later reasons for it are not
 * shown.
 */
#include "host/missing_assets.h"

namespace isles {

void MissingAssets::note(const std::string& file, std::string_view reason) {
    if (names.insert(file).second)
        console.print("Missing asset " + file + ": " + std::string(reason));
}

} // namespace isles
