#include "desktop/asset_files.h"

namespace isles {
namespace {

constexpr Size missingPictureSize{64, 64};

} // namespace

std::filesystem::path assetFolderBesideProgram() {
    std::unique_ptr<char, Releaser<SDL_free>> base(SDL_GetBasePath());
    const std::filesystem::path program = base ? std::filesystem::path(base.get()) : std::filesystem::current_path();
    return program / "assets";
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
    if (!loaded)
        return nullptr;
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

Size AssetFiles::pictureSize(const std::string& name) {
    if (const auto known = sizes.find(name); known != sizes.end())
        return known->second;
    Size size = missingPictureSize;
    if (const std::optional<Picture> picture = loadPicture(name, false)) {
        const double share = picture->isDouble ? 0.5 : 1;
        size = {picture->surface->w * share, picture->surface->h * share};
    }
    sizes.emplace(name, size);
    return size;
}

} // namespace isles
