#pragma once

#include "registry.h"

#include <cairo.h>

#include <filesystem>
#include <string>
#include <vector>

namespace isles::art {

struct Surface {
    explicit Surface(cairo_surface_t* s) : surface(s) {}
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    Surface(Surface&& other) noexcept : surface(other.surface) { other.surface = nullptr; }
    ~Surface() {
        if (surface)
            cairo_surface_destroy(surface);
    }

    cairo_surface_t* surface;
};

// The subject drawn at scale pixels per point: exactly its size times the scale.
Surface render(const Subject& subject, int scale);

// "frame.png" gives "frame@2x.png".
std::string doubledName(const std::string& file);

// Writes the PNG and its "@2x" twin under folder/images/.
void writePicture(const Subject& subject, const std::filesystem::path& folder);

// Writes every subject on the given number of threads, largest first; returns the files that failed.
std::vector<std::string> writeAll(const std::vector<const Subject*>& subjects, const std::filesystem::path& folder,
                                  unsigned threads);

// Removes pictures under folder/images/ that no subject draws any more, so the game never finds a stale one.
void removeStale(const std::vector<const Subject*>& subjects, const std::filesystem::path& folder);

// A review sheet: each subject fitted into a labelled cell over a checkerboard that shows its transparency.
void writeContactSheet(const std::vector<const Subject*>& subjects, const std::filesystem::path& file);

} // namespace isles::art
