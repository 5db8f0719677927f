#pragma once

#include "engine/platform.h"

#include <string_view>

namespace isles {

/// Only web pages are opened: anything else in an address could make the system's opener run a program.
bool isWebAddress(std::string_view address);

/// Opens web pages in the system's browser, as a program of its own and never through a shell.
class WebBrowser final : public Browser {
public:
    explicit WebBrowser(Console& reports) : console(reports) {}

    void open(const std::string& address) override;

private:
    Console& console;
};

} // namespace isles
