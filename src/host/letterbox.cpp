/*
 * Scales by the tighter of the window's two ratios and splits the spare space evenly.
 */
#include "host/letterbox.h"

#include <algorithm>

namespace isles {

Letterbox Letterbox::fitting(Size window) {
    // The floor keeps toStage from dividing by zero when a window has no size.
    const double scale = std::max(std::min(window.width / stageSize.width, window.height / stageSize.height), 1e-6);
    return {scale, {(window.width - stageSize.width * scale) / 2, (window.height - stageSize.height * scale) / 2}};
}

} // namespace isles
