/*
 * Lets through only http and https addresses and passes them to xdg-open, started as a separate
 * process. A refused address or a failed start is printed to the console, and the caller gets no
 * result. How the opener itself ends is not reported.
 */
#include "host/web_browser.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>

extern char** environ; // NOLINT(readability-redundant-declaration): POSIX declares it nowhere

namespace isles {
namespace {

// `prefix` must be in lower case, as only the characters of `text` are lowered. The unsigned cast
// is needed because tolower() is undefined for other negative values than EOF.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char wanted, char given) {
               return std::tolower(static_cast<unsigned char>(given)) == wanted;
           });
}

} // namespace

bool isWebAddress(std::string_view address) {
    std::string_view rest;
    if (startsWithNoCase(address, "https://"))
        rest = address.substr(8);
    else if (startsWithNoCase(address, "http://"))
        rest = address.substr(7);
    else
        return false;
    // Blanks, control characters and DEL are refused anywhere in the address; bytes from 0x80 up
    // pass.
    const bool plain = std::ranges::all_of(address, [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte > ' ' && byte != 0x7f;
    });
    return plain && !rest.empty() && rest.front() != '/';
}

void WebBrowser::open(const std::string& address) {
    if (!isWebAddress(address)) {
        console.print("Not opening " + address + ": only web pages are opened.");
        return;
    }
    // The argument list takes pointers to writable characters, hence these copies; the null
    // pointer marks its end.
    std::string program = "xdg-open";
    std::string argument = address;
    char* const arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // The call returns its error number instead of setting errno. The address travels as one
    // argument, so no shell splits or expands it.
    if (const int error = ::posix_spawnp(&child, "xdg-open", nullptr, nullptr, arguments, environ); error != 0) {
        console.print("Cannot open the browser: " + std::string(std::strerror(error)));
        return;
    }
    // The opener may live as long as the browser does; it is waited for aside, so that it leaves no zombie.
    std::thread([child] { ::waitpid(child, nullptr, 0); }).detach();
}

} // namespace isles
