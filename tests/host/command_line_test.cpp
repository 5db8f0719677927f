/*
 * Runs parseDesktopCommandLine on small argument lists and checks the options it fills in, the
 * exit status it asks for and the text it writes. The helper parse supplies the program name and
 * gathers the result with both text streams, so a test reads everything from one value. An empty
 * exit status means the game should go on to run; a status that is present ends the program, with
 * 0 for help and version and another number for a refusal.
 */
#include "host/command_line.h"

#include <gmock/gmock.h>

#include <sstream>

namespace isles {
namespace {

using testing::HasSubstr;
using testing::Not;

struct Parsed {
    DesktopCommandLine line;
    std::string output;
    std::string errors;
};

Parsed parse(std::vector<const char*> arguments) {
    // The parser expects the program's name first, as main receives it, so the tests list just
    // what follows it. The vector is taken by value, which lets it be changed here.
    arguments.insert(arguments.begin(), "sixisles");
    std::ostringstream output;
    std::ostringstream errors;
    Parsed parsed{parseDesktopCommandLine(arguments, output, errors), {}, {}};
    parsed.output = output.str();
    parsed.errors = errors.str();
    return parsed;
}

TEST(DesktopCommandLine, TakesEveryOption) {
    const Parsed none = parse({});
    // This asks whether a status is present, not whether it is zero: a status holding 0, as after
    // --help, would fail here.
    EXPECT_FALSE(none.line.exitStatus);
    EXPECT_FALSE(none.line.options.host.saves);
    EXPECT_EQ(none.line.options.host.store, StoreKind::none);
    EXPECT_FALSE(none.line.options.fullscreen);

    const Parsed all = parse({"--saves", "/tmp/my saves", "--store", "sandbox", "--fullscreen"});
    EXPECT_FALSE(all.line.exitStatus);
    EXPECT_EQ(all.line.options.host.saves, std::filesystem::path("/tmp/my saves"));
    EXPECT_EQ(all.line.options.host.store, StoreKind::sandbox);
    EXPECT_TRUE(all.line.options.fullscreen);
}

TEST(DesktopCommandLine, HelpAndVersionEndTheProgramWell) {
    const Parsed help = parse({"--help"});
    EXPECT_EQ(help.line.exitStatus, 0);
    EXPECT_THAT(help.output, HasSubstr("--saves"));
    EXPECT_THAT(help.output, HasSubstr("--fullscreen"));

    const Parsed version = parse({"--version"});
    EXPECT_EQ(version.line.exitStatus, 0);
    EXPECT_THAT(version.output, HasSubstr(SIXISLES_VERSION));
}

// The stores are named as a player types them, never by the parser's own notation of what they map to.
TEST(DesktopCommandLine, NamesTheStoresAsThePlayerWritesThem) {
    const Parsed help = parse({"--help"});
    // The space after KIND matters: it shows that nothing is attached to the placeholder, such as
    // a list of values.
    EXPECT_THAT(help.output, HasSubstr("--store KIND "));
    EXPECT_THAT(help.output, Not(HasSubstr("->")));
    EXPECT_THAT(help.output, Not(HasSubstr("{")));

    const Parsed bad = parse({"--store", "real"});
    EXPECT_THAT(bad.errors, HasSubstr("--store: there is no store real: choose none or sandbox"));
    EXPECT_THAT(bad.errors, Not(HasSubstr("->")));

    // The kind is matched without regard to case.
    EXPECT_EQ(parse({"--store", "Sandbox"}).line.options.host.store, StoreKind::sandbox);
    EXPECT_EQ(parse({"--store", "none"}).line.options.host.store, StoreKind::none);
}

TEST(DesktopCommandLine, RefusesWhatItDoesNotKnowWithAReason) {
    // In order: an unknown option, an unknown value, an option without its value, a stray word and
    // a switch given a value it cannot read.
    const std::vector<std::vector<const char*>> bad{
        {"--frobnicate"}, {"--store", "real"}, {"--saves"}, {"extra"}, {"--fullscreen=maybe"}};
    for (const auto& arguments : bad) {
        SCOPED_TRACE(arguments.front());
        const Parsed parsed = parse(arguments);
        // This must stop the test on failure, since the next line reads the status through the
        // optional.
        ASSERT_TRUE(parsed.line.exitStatus);
        EXPECT_NE(*parsed.line.exitStatus, 0);
        EXPECT_FALSE(parsed.errors.empty());
    }
}

} // namespace
} // namespace isles
