/*
 * Collects the pictures to be drawn, in the order they were added, and turns a bad entry away with
 * an exception. A Family only carries a name and passes each picture to the registry's own add, so
 * both ways in meet the same checks. Lookups scan the list and hand out pointers into its vector,
 * which a later add may leave dangling, so finish adding before keeping one.
 */
#include "registry.h"

#include <algorithm>
#include <stdexcept>

namespace isles::art {

Registry::Family& Registry::Family::add(std::string file, Size size, std::function<void(Canvas&)> draw) {
    registry.add({name, std::move(file), size, std::move(draw)});
    return *this;
}

void Registry::add(Subject subject) {
    if (!subject.file.ends_with(".png") || subject.file.find('/') != std::string::npos)
        throw std::invalid_argument("a picture is a .png file directly under images/: " + subject.file);
    if (subject.size.width <= 0 || subject.size.height <= 0)
        throw std::invalid_argument("a picture needs a size: " + subject.file);
    // Names are compared without their ".png". All checks run before the push, so a refused
    // subject leaves the list as it was.
    if (find(subject.file))
        throw std::invalid_argument("drawn twice: " + subject.file);
    subjects.push_back(std::move(subject));
}

const Subject* Registry::find(std::string_view file) const {
    auto stem = [](std::string_view f) {
        if (f.ends_with(".png"))
            f.remove_suffix(4);
        return f;
    };
    auto it =
        std::find_if(subjects.begin(), subjects.end(), [&](const Subject& s) { return stem(s.file) == stem(file); });
    return it == subjects.end() ? nullptr : &*it;
}

std::vector<const Subject*> Registry::ofFamily(std::string_view family) const {
    std::vector<const Subject*> out;
    for (const Subject& s : subjects)
        if (s.family == family)
            out.push_back(&s);
    return out;
}

std::vector<std::string> Registry::families() const {
    std::vector<std::string> out;
    // Checked against what is already listed rather than sorted, so families come out in order of
    // first appearance.
    for (const Subject& s : subjects)
        if (std::find(out.begin(), out.end(), s.family) == out.end())
            out.push_back(s.family);
    return out;
}

} // namespace isles::art
