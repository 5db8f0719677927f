/*
 * Draws subjects into cairo image surfaces and saves them as PNGs, at one and at two pixels per
 * point. writeAll shares the subjects out among threads, and each one passes through writePicture,
 * render and save; the contact sheet also calls render, but pastes the results onto one large
 * surface. The worker loop itself writes to just two shared things, the queue position and the
 * list of failures. Errors travel as exceptions, which writeAll turns into list entries and the
 * contact sheet lets through to its caller.
 */
#include "render.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace isles::art {
namespace {

void save(cairo_surface_t* surface, const std::filesystem::path& file) {
    // Written beside and then renamed, so an interrupted build never leaves half a picture behind.
    auto partial = file;
    // Gives "frame.png.part" in the same folder, so the rename stays within one file system and
    // replaces an older picture.
    partial += ".part";
    if (cairo_surface_write_to_png(surface, partial.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + file.string());
    std::filesystem::rename(partial, file);
}

void checkerboard(cairo_t* cr, double x, double y, double w, double h) {
    const double cell = 8;
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    // Whole cells may reach past w and h, and the clip trims them: with w = 20, columns start at
    // 0, 8 and 16 and the last loses 4. The restore at the end lifts the clip again.
    cairo_clip(cr);
    for (int row = 0; row * cell < h; ++row)
        for (int col = 0; col * cell < w; ++col) {
            double tone = (row + col) % 2 ? .55 : .42;
            cairo_set_source_rgb(cr, tone, tone, tone + .04);
            cairo_rectangle(cr, x + col * cell, y + row * cell, cell, cell);
            cairo_fill(cr);
        }
    cairo_restore(cr);
}

} // namespace

Surface render(const Subject& subject, int scale) {
    Surface out(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, subject.size.width * scale, subject.size.height * scale));
    cairo_t* cr = cairo_create(out.surface);
    // Subjects draw in points, and this turns points into pixels, so one draw function serves
    // every scale.
    cairo_scale(cr, scale, scale);
    Canvas canvas(cr, subject.size.width, subject.size.height);
    try {
        subject.draw(canvas);
    } catch (...) {
        cairo_destroy(cr);
        throw;
    }
    // A cairo context holds on to an error once it has one, so a single look at the end covers the
    // whole picture. It has to come before the destroy, which gives the context up.
    cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(subject.file + ": " + cairo_status_to_string(status));
    cairo_surface_flush(out.surface);
    return out;
}

std::string doubledName(const std::string& file) {
    auto dot = file.rfind('.');
    return file.substr(0, dot) + "@2x" + file.substr(dot);
}

void writePicture(const Subject& subject, const std::filesystem::path& folder) {
    const auto images = folder / "images";
    std::filesystem::create_directories(images);
    // The temporary Surface lives to the end of the statement, so the pixels outlast the save and
    // are freed before the larger picture is drawn.
    save(render(subject, 1).surface, images / subject.file);
    save(render(subject, 2).surface, images / doubledName(subject.file));
}

std::vector<std::string> writeAll(const std::vector<const Subject*>& subjects, const std::filesystem::path& folder,
                                  unsigned threads) {
    std::filesystem::create_directories(folder / "images");
    std::vector<const Subject*> queue = subjects;
    // Starting with the big pictures makes it less likely that one slow job is left running alone
    // at the end. Equal areas keep their given order.
    std::stable_sort(queue.begin(), queue.end(), [](const Subject* a, const Subject* b) {
        return a->size.width * a->size.height > b->size.width * b->size.height;
    });
    std::atomic<std::size_t> next{0};
    std::mutex failedLock;
    std::vector<std::string> failed;
    auto work = [&] {
        // The atomic step hands each index to one thread alone; a thread stops when its index lies
        // past the end.
        for (std::size_t i; (i = next++) < queue.size();) {
            try {
                writePicture(*queue[i], folder);
            } catch (const std::exception& e) {
                std::lock_guard hold(failedLock);
                failed.push_back(queue[i]->file + ": " + e.what());
            }
        }
    };
    std::vector<std::jthread> pool;
    for (unsigned t = 0; t < std::max(1u, threads); ++t)
        pool.emplace_back(work);
    // Destroying the jthreads joins them, so from here on the failures are complete and can be
    // read without the lock. They arrived in whatever order the threads met them, and the sort
    // makes the result repeatable.
    pool.clear();
    std::sort(failed.begin(), failed.end());
    return failed;
}

// Needs the full set of subjects: given one family, it would delete the pictures of all the
// others. A ".part" file left by an interrupted save goes too, since no subject has that name.
void removeStale(const std::vector<const Subject*>& subjects, const std::filesystem::path& folder) {
    const auto images = folder / "images";
    if (!std::filesystem::exists(images))
        return;
    std::vector<std::string> drawn;
    for (const Subject* s : subjects) {
        drawn.push_back(s->file);
        drawn.push_back(doubledName(s->file));
    }
    for (const auto& entry : std::filesystem::directory_iterator(images)) {
        const std::string name = entry.path().filename().string();
        if (std::find(drawn.begin(), drawn.end(), name) == drawn.end())
            std::filesystem::remove(entry.path());
    }
}

void writeContactSheet(const std::vector<const Subject*>& subjects, const std::filesystem::path& file) {
    const int cell = 200, label = 18;
    // A large family grows wider rather than taller than a PNG may be.
    const int tallestRows = 32000 / (cell + label);
    // Roughly square up to 8 columns, then wider only when the rows would pass 146 (32000 / 218).
    // 100 subjects give 8 columns and 13 rows; 2000 need 14 columns and 143 rows. An empty list
    // still gets one column and one row, so the surface has a size.
    const int columns = std::max(std::clamp(static_cast<int>(std::ceil(std::sqrt(subjects.size()))), 1, 8),
                                 static_cast<int>((subjects.size() + tallestRows - 1) / tallestRows));
    const int rows = std::max(1, static_cast<int>((subjects.size() + columns - 1) / columns));
    Surface sheet(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, columns * cell, rows * (cell + label)));
    cairo_t* cr = cairo_create(sheet.surface);
    cairo_set_source_rgb(cr, .2, .2, .22);
    cairo_paint(cr);
    for (std::size_t i = 0; i < subjects.size(); ++i) {
        const Subject& s = *subjects[i];
        const double x = static_cast<double>(i % columns) * cell, y = static_cast<double>(i / columns) * (cell + label);
        // Leaves at least 4 points free on each side and enlarges at most three times: 640x480
        // gets .3 and becomes 192x144, while 32x32 stops at 3 and becomes 96x96.
        const double fit = std::min({3.0, (cell - 8.0) / s.size.width, (cell - 8.0) / s.size.height});
        const double w = s.size.width * fit, h = s.size.height * fit;
        const double left = x + (cell - w) / 2, top = y + (cell - h) / 2;
        checkerboard(cr, left, top, w, h);
        // Rendered at a whole scale no smaller than fit, then shrunk to size, so pixels are never
        // stretched. A fit of 2.4 renders at 3 and is pasted at .8.
        const int scale = std::max(2, static_cast<int>(std::ceil(fit)));
        Surface picture = render(s, scale);
        cairo_save(cr);
        cairo_translate(cr, left, top);
        cairo_scale(cr, fit / scale, fit / scale);
        cairo_set_source_surface(cr, picture.surface, 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_set_source_rgb(cr, .95, .92, .85);
        cairo_select_font_face(cr, "sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, 10);
        const std::string caption = s.file + "  " + std::to_string(s.size.width) + "x" + std::to_string(s.size.height);
        cairo_move_to(cr, x + 4, y + cell + 12);
        cairo_show_text(cr, caption.c_str());
    }
    cairo_destroy(cr);
    std::filesystem::create_directories(file.parent_path());
    save(sheet.surface, file);
}

} // namespace isles::art
