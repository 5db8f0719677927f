/*
 * Reads the list of pictures the game wants and compares it with the registry in both directions.
 * A malformed line throws with its file and line number, so a manifest is never half used.
 */
#include "manifest.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace isles::art {

std::vector<Wanted> readManifest(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in)
        throw std::runtime_error("cannot read " + file.string());
    std::vector<Wanted> out;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line.starts_with('#'))
            continue;
        std::istringstream words(line);
        Wanted w;
        std::string path, extra;
        // Exactly two words are allowed: the read into extra has to fail. The prefix check also
        // guards the substr(7) below, which turns "images/bg2.png" into "bg2.png".
        if (!(words >> w.family >> path) || (words >> extra) || !path.starts_with("images/"))
            throw std::runtime_error(file.string() + ":" + std::to_string(number) +
                                     ": expected \"family images/name.png\"");
        w.file = path.substr(7);
        out.push_back(std::move(w));
    }
    return out;
}

Mismatch compare(const std::vector<Wanted>& wanted, const Registry& registry,
                 const std::vector<std::string>& families) {
    auto checked = [&](const std::string& family) {
        return families.empty() || std::find(families.begin(), families.end(), family) != families.end();
    };
    Mismatch m;
    // Only the file name is compared, so a picture listed under another family still counts as
    // asked for.
    for (const Subject& s : registry.all())
        if (checked(s.family) &&
            std::none_of(wanted.begin(), wanted.end(), [&](const Wanted& w) { return w.file == s.file; }))
            m.unasked.push_back(s.file);
    for (const Wanted& w : wanted)
        if (checked(w.family) && !registry.find(w.file))
            m.missing.push_back(w.file);
    return m;
}

} // namespace isles::art
