/*
 * Holds the boss candidates of each dungeon and draws one of them on request. getBoss takes its
 * list from bossCandidates, so the list a caller can inspect is the same one the draw is made
 * from. Entries are enemy keys of the form "TTT,LL": "017,03" is type 17 at level 3. A row with a
 * single key leaves the draw no choice of enemy.
 */
#include "catalogue/encounter_table.h"
#include "catalogue/encounters.h"

namespace isles {
namespace {

// Tier a of each dungeon: one boss, or a pair to draw from in this order. Fifteen dungeons end in a boss type, the
// others in an ordinary enemy.
constexpr std::array<CandidateRow, dungeonsWithEnemies> bossRows{{
    candidates(1, {"002,03", "002,04"}),
    candidates(2, {"006,01"}),
    candidates(3, {"017,03"}),
    candidates(4, {"023,01"}),
    candidates(5, {"004,06"}),
    candidates(6, {"009,01"}),
    candidates(7, {"001,07"}),
    candidates(8, {"007,01"}),
    candidates(9, {"023,03"}),
    candidates(10, {"025,01"}),
    candidates(11, {"018,02"}),
    candidates(12, {"010,01"}),
    candidates(13, {"007,08"}),
    candidates(14, {"012,01"}),
    candidates(15, {"026,01"}),
    candidates(16, {"024,05"}),
    candidates(17, {"010,02"}),
    candidates(18, {"012,02", "012,01"}),
    candidates(19, {"009,03", "010,01"}),
    candidates(20, {"026,04"}),
    candidates(21, {"018,05", "018,06"}),
    candidates(22, {"008,09", "008,10"}),
    candidates(23, {"010,02", "010,03"}),
    candidates(24, {"004,11", "004,12"}),
    candidates(25, {"012,09", "012,10"}),
    candidates(26, {"025,14", "025,15"}),
    candidates(27, {"018,09", "018,10"}),
    candidates(28, {"013,09", "013,10"}),
    candidates(29, {"019,09", "019,10"}),
    candidates(30, {"028,05", "028,06"}),
    candidates(31, {"015,11", "015,12"}),
    candidates(32, {"010,14", "010,15"}),
    candidates(33, {"024,11", "024,12"}),
    candidates(34, {"006,29", "006,30"}),
    candidates(35, {"026,14", "026,15"}),
    candidates(36, {"019,19", "019,20"}),
    candidates(37, {"025,19", "025,20"}),
    candidates(38, {"004,29", "004,30"}),
    candidates(39, {"024,17", "024,18"}),
    candidates(40, {"027,07", "027,08"}),
    candidates(41, {"010,19", "010,20"}),
    candidates(42, {"026,19", "026,20"}),
    candidates(43, {"015,21", "015,22"}),
    candidates(44, {"024,19", "024,20"}),
    candidates(45, {"027,09", "027,10"}),
    candidates(46, {"025,24", "025,25"}),
    candidates(47, {"004,35", "004,36"}),
    candidates(48, {"009,39", "009,40"}),
    candidates(49, {"013,22", "013,23"}),
    candidates(50, {"030,09", "030,10"}),
    candidates(51, {"012,27", "012,28"}),
    candidates(52, {"026,29", "026,30"}),
    candidates(53, {"028,29", "028,30"}),
    candidates(54, {"019,34", "019,35"}),
    candidates(55, {"015,33", "015,34"}),
    candidates(56, {"010,31", "010,32"}),
    candidates(57, {"005,32", "005,33"}),
    candidates(58, {"022,35", "022,36"}),
    candidates(59, {"016,39", "016,40"}),
    candidates(60, {"029,44", "029,45"}),
}};
// Checked while compiling, so a table that fails the test stops the build and cannot surface as a
// missing boss during play.
static_assert(coversEveryDungeon(bossRows));

} // namespace

// The keys of a pair are not always in ascending level: dungeon 18 lists "012,02" before "012,01".
// Sorting the rows would change the order handed to the draw.
std::vector<EnemyKey> bossCandidates(DungeonCode dungeon) {
    return candidatesOf(bossRows, dungeon);
}

// The generator comes in by reference, so the caller decides which random sequence the draw
// belongs to. The result is optional, and callers must test it before use.
std::optional<EnemyKey> getBoss(DungeonCode dungeon, Random& random) {
    return drawOne(bossCandidates(dungeon), random);
}

} // namespace isles
