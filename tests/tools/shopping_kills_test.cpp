#include "monkey/shopping_kills.h"

#include <gmock/gmock.h>

namespace isles {
namespace {

/// A few kills here; the monkey's own command runs a thousand.
TEST(ShoppingKills, NeverLoseNorCopyAnything) {
    const auto outcome = killWhileShopping(1, 12, SIXISLES_ASSET_FOLDER);
    EXPECT_EQ(outcome.fault, std::nullopt) << outcome.fault.value_or("");
}

} // namespace
} // namespace isles
