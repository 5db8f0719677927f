/*
 * Runs the picture generator from the command line. After parsing, main fills a Registry and then
 * does one job, the first that applies: check against a manifest, list, draw contact sheets, or
 * draw pictures. Each of the first three returns before the next is looked at, so --check together
 * with --list only checks. Problems go to stderr and end in exit code 1, which lets a build stop
 * on them.
 */
#include "families.h"
#include "kit/render.h"
#include "manifest.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <thread>

using namespace isles::art;

namespace {

// The result is the exit code: 0 only when both lists are empty. Only missing is cut short, so 23
// missing pictures print 20 names and "and 3 more", while unasked prints in full.
int check(const Registry& registry, const std::string& manifest, const std::vector<std::string>& families) {
    const Mismatch m = compare(readManifest(manifest), registry, families);
    // A long list helps nobody; the first few say where to look.
    constexpr std::size_t shown = 20;
    for (std::size_t i = 0; i < std::min(shown, m.missing.size()); ++i)
        fmt::print(stderr, "not drawn: images/{}\n", m.missing[i]);
    if (m.missing.size() > shown)
        fmt::print(stderr, "... and {} more not drawn\n", m.missing.size() - shown);
    for (const std::string& file : m.unasked)
        fmt::print(stderr, "drawn but never asked for: images/{}\n", file);
    return m.missing.empty() && m.unasked.empty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Draws the game's pictures into the assets folder."};
    std::string out = "assets";
    std::vector<std::string> only, sheets, checkFamilies;
    std::string manifest;
    // hardware_concurrency may return 0 when the count is unknown, hence the floor of 1.
    unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
    bool list = false;
    app.add_option("--out", out, "Folder that receives images/ and sheets/");
    app.add_option("--only", only, "Draw only these pictures (file names under images/)");
    app.add_option("--sheet", sheets, "Draw the contact sheet of a family (or of its --only pictures) into sheets/");
    app.add_option("--jobs", jobs, "Threads to draw on")->check(CLI::PositiveNumber);
    app.add_option("--check", manifest, "Fail when a picture of the manifest is not drawn");
    app.add_option("--family", checkFamilies, "With --check: only these families");
    app.add_flag("--list", list, "List the pictures and their sizes");
    // Returns from main by itself on a bad option or --help, so nothing below runs then.
    CLI11_PARSE(app, argc, argv);

    try {
        Registry registry;
        addAllFamilies(registry);
        if (!manifest.empty())
            return check(registry, manifest, checkFamilies);
        if (list) {
            for (const Subject& s : registry.all())
                fmt::print("{}\t{}\t{}x{}\n", s.family, s.file, s.size.width, s.size.height);
            return 0;
        }
        // With --only, a sheet shows just those pictures of the family, for a quick look.
        for (const std::string& family : sheets) {
            auto subjects = registry.ofFamily(family);
            // Subjects are matched by address against what find returns. An unknown name in --only
            // matches no subject here and is passed over; if nothing of the family is left, the
            // run ends with the message below.
            if (!only.empty())
                std::erase_if(subjects, [&](const Subject* s) {
                    return std::none_of(only.begin(), only.end(),
                                        [&](const std::string& name) { return registry.find(name) == s; });
                });
            if (subjects.empty()) {
                fmt::print(stderr, "no family called {}\n", family);
                return 1;
            }
            writeContactSheet(subjects, std::filesystem::path(out) / "sheets" / (family + ".png"));
        }
        if (!sheets.empty())
            return 0;
        std::vector<const Subject*> chosen;
        // All names are looked up before drawing begins, so one unknown name ends the run with
        // nothing written.
        for (const std::string& name : only) {
            const Subject* s = registry.find(name);
            if (!s) {
                fmt::print(stderr, "no picture called {}\n", name);
                return 1;
            }
            chosen.push_back(s);
        }
        if (only.empty())
            for (const Subject& s : registry.all())
                chosen.push_back(&s);
        auto start = std::chrono::steady_clock::now();
        auto failed = writeAll(chosen, out, jobs);
        // Only a full run may do this: after --only, chosen holds just a few pictures and the
        // others would count as stale. A failed picture also holds it back.
        if (only.empty() && failed.empty())
            removeStale(chosen, out);
        for (const std::string& f : failed)
            fmt::print(stderr, "failed: {}\n", f);
        auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        fmt::print("drew {} pictures in {:.1f} s on {} threads\n", chosen.size() - failed.size(), seconds, jobs);
        return failed.empty() ? 0 : 1;
    } catch (const std::exception& e) {
        fmt::print(stderr, "assetgen: {}\n", e.what());
        return 1;
    }
}
