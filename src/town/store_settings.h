#pragma once

#include <string>

namespace isles {

/// The application's own package identifier, which begins the product identifier of every pack.
std::string packageIdentifier();
/// The game's page in the store, which the rate-us reward opens; empty when the build names none.
std::string storeListingAddress();

} // namespace isles
