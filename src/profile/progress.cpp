/*
 * Builds the store before the parts that load from it, and the profile before the hero, who needs
 * its level.
 */
#include "profile/progress.h"

namespace isles {

Progress::Progress(Files& files, Console& console)
    : store(files, console), items(store), dungeons(store), allies(store), profile(store), hero(profile.playerLevel()) {
}

} // namespace isles
