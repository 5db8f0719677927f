/*
 * Builds a table of fifty allies and registers four pictures for each in the "allies" family. A
 * row joins a sitter, a colour, a number and a Feel; the sitter comes either from a figure builder
 * through sitterOf, or from an EnemyFraming and the registry through enemySitter. A row's place in
 * the table decides the number in its file names, so the order of the table is part of the output.
 * The loop stores painters that carry their own copy of a row, and the ally shots join the same
 * family last.
 */
#include "cast.h"
#include "pictures.h"
#include "shots.h"

#include "people/people.h"

#include <string>
#include <vector>

namespace isles::art {

using namespace ink;

namespace {

// Where each enemy's head is in its idle frame, for the allies who share its design.
constexpr EnemyFraming ninjaGirl{"ninjaGirl", {256, 256}, {.5, .25}, .055, 1.4, .13};
constexpr EnemyFraming bunny{"ninjaGirl2", {175, 175}, {.5, .29}, .085, 1.2};
constexpr EnemyFraming wildcat{"ninjaGirl3", {175, 175}, {.5, .23}, .075, 1.4, .12};
constexpr EnemyFraming recruit{"ashigaru", {180, 256}, {.5, .35}, .07, 1.4, .05};
constexpr EnemyFraming veteran{"ashigaru2", {180, 256}, {.5, .43}, .07, 1.4, .05};
constexpr EnemyFraming captain{"ashigaru3", {180, 256}, {.5, .56}, .07, 1.4, .05};
constexpr EnemyFraming rogue{"bandit", {180, 256}, {.5, .3}, .07, 1.4, .1};
constexpr EnemyFraming oneEye{"bandit2", {180, 256}, {.5, .3}, .07, 1.4, .1};
constexpr EnemyFraming possessed{"bandit3", {180, 256}, {.5, .3}, .07, 1.4, .1};
// This row stops after four values, as several below do; the members it leaves out keep the
// defaults that EnemyFraming gives them. The rows of six override both of those trailing members,
// and the rows of five only the first.
constexpr EnemyFraming cursed{"samurai", {256, 512}, {.5, .44}, .085};
constexpr EnemyFraming tide{"samurai2", {180, 256}, {.5, .5}, .08};
constexpr EnemyFraming thunderArmour{"samurai3", {180, 256}, {.5, .5}, .08};
constexpr EnemyFraming lucky{"daruma", {128, 128}, {.5, .42}, .3, .85};
constexpr EnemyFraming knight{"daruma2", {128, 128}, {.5, .42}, .3, .85};
constexpr EnemyFraming wicked{"daruma3", {128, 128}, {.5, .42}, .3, .85};
constexpr EnemyFraming spider{"spider", {256, 256}, {.5, .35}, .15, .75};
constexpr EnemyFraming mutant{"spider2", {256, 256}, {.5, .35}, .15, .75};
constexpr EnemyFraming overlord{"spider3", {256, 256}, {.5, .35}, .15, .75};
constexpr EnemyFraming queen{"spiderBoss", {256, 256}, {.53, .46}, .04};
constexpr EnemyFraming geisha{"geisha", {175, 256}, {.5, .39}, .065};
constexpr EnemyFraming redLabel{"geisha2", {175, 256}, {.5, .39}, .065};
constexpr EnemyFraming blackLabel{"geisha3", {175, 256}, {.5, .39}, .065};
constexpr EnemyFraming illusion{"geishaBoss", {292, 193}, {.5, .29}, .045};
constexpr EnemyFraming monk{"monk", {175, 256}, {.5, .4}, .065};
constexpr EnemyFraming fallen{"monk2", {175, 256}, {.5, .4}, .065};
constexpr EnemyFraming haunted{"monk3", {175, 256}, {.5, .41}, .065};
constexpr EnemyFraming sumo{"sumoBoss", {480, 320}, {.5, .2}, .045};

} // namespace

// The whole table is filled before the first picture is added, so each enemySitter call sees the
// registry as it was handed in, without the pictures this function registers.
void addAllies(Registry& registry) {
    using enum Feel;
    // Holding registry by reference is enough here, because the lambda is called only while the
    // table is being filled and is not stored anywhere.
    auto enemy = [&](const EnemyFraming& e) { return enemySitter(registry, e); };
    const Colour pink = mix(vermilion, washi, .45);
    // In the catalogue's order, from 001.
    const std::vector<AllyLook> allies{
        {sitterOf(guide()), moss, 2, volley},
        {sitterOf(shrineMaiden()), vermilion, 1, healing},
        {enemy(lucky), vermilion, 1, stamina},
        {enemy(recruit), indigo, 1, power},
        {enemy(rogue), ochre, 1, critical},
        {enemy(ninjaGirl), wisteria, 1, stamina},
        {enemy(cursed), crimson, 2, guard},
        {enemy(veteran), mix(indigo, crimson, .4), 2, critical},
        {enemy(knight), gold, 2, volley},
        {enemy(bunny), pink, 2, stamina},
        {enemy(spider), mix(night, crimson, .3), 2, venom},
        {enemy(geisha), mix(wisteria, washi, .3), 2, bloodPact},
        {enemy(monk), ochre, 2, healing},
        {sitterOf(wrestlerCyra()), crimson, 3, smash},
        {sitterOf(sakuraYuna()), pink, 3, burst},
        {sitterOf(apprenticeTomoko()), moss, 3, stamina},
        {sitterOf(captainEli()), asagi, 3, veil},
        {enemy(captain), vermilion, 3, critical},
        {enemy(wildcat), ochre, 3, stamina},
        {sitterOf(blacksmith()), bark, 3, stamina},
        {sitterOf(maidMely()), mix(night, wisteria, .4), 3, critical},
        {enemy(oneEye), bark, 3, guard},
        {enemy(tide), indigo, 3, critical},
        {enemy(thunderArmour), gold, 3, storm},
        {enemy(wicked), mix(sumi, moss, .4), 3, volley},
        {enemy(mutant), pine, 3, venom},
        {enemy(redLabel), vermilion, 3, bloodPact},
        {enemy(fallen), bark, 3, healing},
        {sitterOf(moonlightKamiko()), indigo, 4, mirror},
        {sitterOf(programmerBrisca()), pine, 4, burst},
        {enemy(possessed), mix(asagi, wisteria, .4), 4, guard},
        {enemy(overlord), mix(crimson, gold, .2), 4, venom},
        {enemy(blackLabel), mix(sumi, crimson, .3), 4, power},
        {enemy(haunted), mix(wisteria, ghost, .3), 4, healing},
        {enemy(sumo), mix(peach, vermilion, .3), 4, smash},
        {sitterOf(warArmourEmma()), crimson, 4, critical},
        {sitterOf(mechaPhilip()), mix(steel, indigo, .4), 4, volley},
        {sitterOf(sorceress()), wisteria, 4, charm},
        {sitterOf(medicLucia()), mix(asagi, washi, .2), 4, healing},
        {sitterOf(magicalKiki()), mix(wisteria, vermilion, .3), 4, charm},
        {sitterOf(hammerJane()), ochre, 4, smash},
        {sitterOf(princeKai()), indigo, 4, veil},
        {sitterOf(painterOrwin()), moss, 4, fortune},
        {sitterOf(thunderAce()), gold, 5, storm},
        {enemy(illusion), mix(wisteria, asagi, .4), 5, veil},
        {enemy(queen), mix(sumi, wisteria, .4), 5, venom},
        {sitterOf(magmaDragon()), vermilion, 5, burst},
        {sitterOf(mechaDrago()), crimson, 5, critical},
        {sitterOf(goddessGaia()), moss, 5, healing},
        {sitterOf(goddessNyx()), mix(night, wisteria, .5), 5, darkness},
    };
    auto family = registry.family("allies");
    for (std::size_t k = 0; k < allies.size(); ++k) {
        // Pads the one-based position to three digits: k = 0 gives "1" with two zeros before it,
        // "001", and k = 49 gives "050". A row inserted in the middle renumbers every ally after
        // it. The count of zeros is unsigned, so the table has to stay below 1000 rows; 3 - 4
        // would wrap to a huge length instead of giving no zeros.
        const std::string number = std::to_string(k + 1), id = std::string(3 - number.size(), '0') + number;
        const AllyLook& a = allies[k];
        // Capturing a by value copies the row it refers to. The table is local and is destroyed
        // when this function returns, so a painter that held only a reference could not be run
        // after that. The four names differ in their prefix and share the same id.
        family.add("petIcon" + id + ".png", {50, 50}, [a](Canvas& c) { allyIcon(c, a); })
            .add("petIconShadow" + id + ".png", {50, 50}, [a](Canvas& c) { allyShadowIcon(c, a); })
            .add("cardImage" + id + ".png", {480, 320}, [a](Canvas& c) { allyCard(c, a); })
            .add("petSkillTrigger" + id + ".png", {125, 50}, [a](Canvas& c) { allyBanner(c, a); });
    }
    addAllyShots(family);
}

} // namespace isles::art
