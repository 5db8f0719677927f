/*
 * Checks which addresses isWebAddress accepts as web pages to open.
 */
#include "host/web_browser.h"

#include <gmock/gmock.h>

namespace isles {
namespace {

TEST(WebBrowser, OpensWebPagesAlone) {
    // The scheme must be http or https, in either case, at the very start and followed by a host.
    // A space or line break anywhere refuses the address.
    const std::pair<const char*, bool> cases[] = {
        {"https://example.com/game?id=1", true},
        {"http://example.com", true},
        {"HTTPS://example.com", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https:///path", false},
        {"https://example.com/a b", false},
        {"https://example.com\n--help", false},
        {"-https://example.com", false},
        {"", false},
    };
    for (const auto& [address, opens] : cases)
        EXPECT_EQ(isWebAddress(address), opens) << address;
}

} // namespace
} // namespace isles
