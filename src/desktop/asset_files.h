#pragma once

#include "desktop/sdl_types.h"
#include "engine/geometry.h"
#include "host/missing_assets.h"

#include <filesystem>
#include <map>
#include <optional>
#include <set>

namespace isles {

/// The "assets" folder beside the program, or share/six-isles/assets beside its bin/ once installed, whatever the
/// working folder is.
std::filesystem::path assetFolderBesideProgram();

/// A picture as it lies on the disk, in RGBA bytes.
struct Picture {
    SurfacePointer surface;
    /// Whether it came from the double-sized file.
    bool isDouble = false;
};

/// Finds the game's pictures and fonts by the names the game uses ("images/frame.png").
class AssetFiles {
public:
    AssetFiles(std::filesystem::path root, MissingAssets& notFound) : missing(notFound), folder(std::move(root)) {}

    std::filesystem::path path(const std::string& name) const { return folder / name; }
    bool exists(const std::string& name) const;

    /// The double-sized file ("frame@2x.png") when it is wanted and there, else the plain one, else whichever there
    /// is. Nothing, and the name noted as missing, if neither can be read.
    std::optional<Picture> loadPicture(const std::string& name, bool wantDouble);

    /// Notes the picture as missing if neither of its files is there.
    void checkPicture(const std::string& name);

    /// In points: the plain file's size in pixels, or half the double one's. A missing picture has a stand-in size.
    Size pictureSize(const std::string& name);

    MissingAssets& missing;

private:
    static std::string doubleName(const std::string& name);
    SurfacePointer loadSurface(const std::string& name);

    std::filesystem::path folder;
    std::map<std::string, Size> sizes;
    std::set<std::string> present;
};

} // namespace isles
