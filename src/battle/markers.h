#pragma once

#include "engine/geometry.h"
#include "engine/time.h"

#include <optional>
#include <string_view>

namespace isles {

class Encounter;

/// What an attack marker does beyond a plain hit, which also sets its size.
enum class MarkerKind { plain, web, power, counter };

/// The marker's radius: the power charge and the counter are twice as wide as the rest.
constexpr double markerRadius(MarkerKind kind) {
    return kind == MarkerKind::power || kind == MarkerKind::counter ? 50 : 25;
}

/// `spawnEnemyAttack`: a red disc shrinks onto `at` over `time` (already slowed) above a ring of its final size, a
/// bullet flying in over the second half, and the attack is then resolved, once, where the attack layer has
/// carried it.
void spawnEnemyAttack(Encounter& encounter, Duration time, Point at, std::optional<std::string_view> bullet,
                      MarkerKind kind = MarkerKind::plain);

} // namespace isles
