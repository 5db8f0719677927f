#pragma once

#include "canvas.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace isles::art {

struct Size {
    int width = 0, height = 0;
};

// One picture of the game: its file under images/, the size in points it is drawn and shown at,
// and the function that draws it on a canvas of that size.
struct Subject {
    std::string family;
    std::string file;
    Size size;
    std::function<void(Canvas&)> draw;
};

class Registry {
public:
    class Family {
    public:
        Family(Registry& owner, std::string familyName) : registry(owner), name(std::move(familyName)) {}
        Family& add(std::string file, Size size, std::function<void(Canvas&)> draw);

    private:
        Registry& registry;
        std::string name;
    };

    Family family(std::string name) { return Family(*this, std::move(name)); }

    // Throws when the file is already drawn by another subject, or its name or size is unusable.
    void add(Subject subject);

    const std::vector<Subject>& all() const { return subjects; }
    // Finds a subject by its file name, with or without the ".png".
    const Subject* find(std::string_view file) const;
    std::vector<const Subject*> ofFamily(std::string_view family) const;
    std::vector<std::string> families() const;

private:
    std::vector<Subject> subjects;
};

} // namespace isles::art
