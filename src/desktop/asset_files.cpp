/*
 * Turns the names the game uses into files under one folder, and tells whether a picture is there,
 * how large it is and what its pixels are. A picture may have a plain file, a double-sized "@2x"
 * one or both, and the lookups consider the two together. Sizes and found names are remembered,
 * and failures go to the shared MissingAssets, but loaded pixels are handed to the caller and not
 * kept.
 */
#include "desktop/asset_files.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>

namespace isles {
namespace {

constexpr Size missingPictureSize{64, 64};

/// A PNG file's size in pixels, from its header alone, so that measuring a picture does not decode it.
std::optional<Size> pngSize(const std::filesystem::path& file) {
    // Enough for the signature, the first chunk's length and type, and the width and height that
    // follow at bytes 16 and 20. A shorter file fails the read and gives no size.
    std::array<unsigned char, 24> header{};
    std::ifstream input(file, std::ios::binary);
    if (!input.read(reinterpret_cast<char*>(header.data()), header.size()))
        return std::nullopt;
    constexpr std::array<unsigned char, 16> start{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                                  0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    if (!std::equal(start.begin(), start.end(), header.begin()))
        return std::nullopt;
    const auto bigEndian = [&](std::size_t at) {
        // Widened before shifting, since a byte of 128 or more moved up 24 bits would overflow an
        // int. The bytes 0, 0, 1, 64 give 320.
        return (std::uint32_t{header[at]} << 24U) | (std::uint32_t{header[at + 1]} << 16U) |
               (std::uint32_t{header[at + 2]} << 8U) | std::uint32_t{header[at + 3]};
    };
    return Size{static_cast<double>(bigEndian(16)), static_cast<double>(bigEndian(20))};
}

} // namespace

std::filesystem::path assetFolderBesideProgram() {
    std::unique_ptr<char, Releaser<SDL_free>> base(SDL_GetBasePath());
    const std::filesystem::path program = base ? std::filesystem::path(base.get()) : std::filesystem::current_path();
    // In the build the assets lie beside the program; installed, the program is in bin/ and they in share/.
    std::error_code error;
    // With an error code, a folder that cannot be looked at counts as absent instead of throwing.
    if (std::filesystem::is_directory(program / "assets", error))
        return program / "assets";
    // SDL's path ends in a separator, which the first parent_path() takes off; the second leaves
    // bin/. So "/usr/bin/" leads to "/usr/share/six-isles/assets".
    return program.parent_path().parent_path() / "share" / "six-isles" / "assets";
}

bool AssetFiles::exists(const std::string& name) const {
    std::error_code error;
    return std::filesystem::is_regular_file(path(name), error);
}

std::string AssetFiles::doubleName(const std::string& name) {
    const std::size_t dot = name.rfind('.');
    const std::size_t slash = name.rfind('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return name + "@2x";
    return name.substr(0, dot) + "@2x" + name.substr(dot);
}

SurfacePointer AssetFiles::loadSurface(const std::string& name) {
    SurfacePointer loaded(IMG_Load(path(name).c_str()));
    // Most pictures come in RGBA already, and copying them would only cost time.
    if (!loaded || loaded->format->format == SDL_PIXELFORMAT_RGBA32)
        return loaded;
    return SurfacePointer(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

std::optional<Picture> AssetFiles::loadPicture(const std::string& name, bool wantDouble) {
    const std::string doubled = doubleName(name);
    const bool hasDouble = exists(doubled);
    const bool hasPlain = exists(name);
    if (!hasDouble && !hasPlain) {
        missing.note(name);
        return std::nullopt;
    }
    // The double file also serves when it is the only one, even if not wanted; isDouble then tells
    // the caller to halve its size.
    const bool useDouble = hasDouble && (wantDouble || !hasPlain);
    SurfacePointer surface = loadSurface(useDouble ? doubled : name);
    if (!surface) {
        missing.note(name, "cannot be read: " + sdlError());
        return std::nullopt;
    }
    return Picture{std::move(surface), useDouble};
}

void AssetFiles::checkPicture(const std::string& name) {
    // The pictures do not change while the game runs, so each is looked for on the disk once.
    if (present.contains(name) || missing.isMissing(name))
        return;
    if (exists(name) || exists(doubleName(name)))
        present.insert(name);
    else
        missing.note(name);
}

// Tries the cheap ways first: the plain file's header, then half the double one's, so a 200 by 100
// double file gives 100 by 50. Only if neither header can be read is the picture decoded, which
// also notes a missing one.
Size AssetFiles::pictureSize(const std::string& name) {
    if (const auto known = sizes.find(name); known != sizes.end())
        return known->second;
    Size size = missingPictureSize;
    const std::string doubled = doubleName(name);
    if (const std::optional<Size> plain = exists(name) ? pngSize(path(name)) : std::nullopt) {
        size = *plain;
    } else if (const std::optional<Size> twice = exists(doubled) ? pngSize(path(doubled)) : std::nullopt) {
        size = {twice->width / 2, twice->height / 2};
    } else if (const std::optional<Picture> picture = loadPicture(name, false)) {
        const double share = picture->isDouble ? 0.5 : 1;
        size = {picture->surface->w * share, picture->surface->h * share};
    }
    // The size given to a missing picture is kept too, so the disk is not searched again at the
    // next measuring.
    sizes.emplace(name, size);
    return size;
}

} // namespace isles
