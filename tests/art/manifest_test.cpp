/*
 * Checks how a manifest's text becomes a list of wanted pictures, and how that list is compared
 * with what a Registry holds. The texts pass through a real file in the temporary folder. The
 * comparison needs no pixels, so its subjects draw nothing.
 */
#include "manifest.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

namespace isles::art {
namespace {

std::filesystem::path written(const std::string& text) {
    auto file = std::filesystem::temp_directory_path() / "pictures-test.txt";
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // path is returned. Every call overwrites the same file: read one text before writing the
    // next.
    std::ofstream(file) << text;
    return file;
}

TEST(Manifest, ReadsFamiliesAndFilesSkippingComments) {
    auto wanted =
        readManifest(written("# the interface\ninterface images/frame.png\n\nenemies images/ninjaGirlIdle1.png\n"));
    ASSERT_EQ(wanted.size(), 2u);
    EXPECT_EQ(wanted[0].family, "interface");
    EXPECT_EQ(wanted[0].file, "frame.png");
    EXPECT_EQ(wanted[1].file, "ninjaGirlIdle1.png");
}

TEST(Manifest, RejectsLinesItCannotRead) {
    // In turn: no file, no images/ folder, and a word too many.
    for (const char* bad : {"interface\n", "interface frame.png\n", "interface images/a.png extra\n"})
        EXPECT_THROW(readManifest(written(bad)), std::runtime_error) << bad;
    EXPECT_THROW(readManifest("/nonexistent/pictures.txt"), std::runtime_error);
}

TEST(Manifest, FindsMissingPicturesOfTheCheckedFamiliesAndMisspeltOnes) {
    Registry r;
    auto nothing = [](Canvas&) {};
    r.add({"interface", "frame.png", {4, 4}, nothing});
    r.add({"interface", "fightButon.png", {4, 4}, nothing});
    r.add({"enemies", "spiderIdle9.png", {4, 4}, nothing});
    const std::vector<Wanted> wanted{
        {"interface", "frame.png"}, {"interface", "fightButton.png"}, {"enemies", "spider1.png"}};

    // The family list narrows both sides, so neither spider is reported here; the empty list below
    // checks every family.
    Mismatch interfaceOnly = compare(wanted, r, {"interface"});
    EXPECT_EQ(interfaceOnly.missing, std::vector<std::string>{"fightButton.png"});
    EXPECT_EQ(interfaceOnly.unasked, std::vector<std::string>{"fightButon.png"});

    Mismatch all = compare(wanted, r, {});
    EXPECT_EQ(all.missing, (std::vector<std::string>{"fightButton.png", "spider1.png"}));
    EXPECT_EQ(all.unasked, (std::vector<std::string>{"fightButon.png", "spiderIdle9.png"}));
}

} // namespace
} // namespace isles::art
