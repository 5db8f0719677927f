/*
 * Turns two macros set by the build into strings.
 */
#include "town/store_settings.h"

namespace isles {

std::string packageIdentifier() {
    return SIXISLES_PACKAGE_IDENTIFIER;
}

std::string storeListingAddress() {
    return SIXISLES_STORE_LISTING;
}

} // namespace isles
