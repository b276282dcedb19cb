/*
 * Generates a world from a seed by the game's own rules, hands ZUZ to the player, and can injure
 * part of a fed.
 */
#include "tests/support/new_world.h"

#include "scripts/shell/rules/blocks.h"
#include "scripts/shell/rules/tables.h"
#include "scripts/shell/rules/world_generation.h"

namespace belltime {

NewWorld::NewWorld(std::uint64_t seed) : random(seed) {
    defineStaticTables(game);
    generateWorld(game, random);
    game.playerFed = game.activeFed = zuz;
}

WrestlerId NewWorld::idAt(int place, FedId fed) const {
    return wrestlerAt(game, fed, Place{place});
}

// The number of fit men must not exceed the size of the block.
void leaveFit(World& world, FedId fed, int fit) {
    for (const WrestlerId id : blockOf(world, fed).subspan(static_cast<std::size_t>(fit))) {
        Wrestler& wrestler = world.wrestler[id];
        // Whoever is injured already is not counted again.
        if (!wrestler.isInjured) ++world.fed[fed].injuredWrestlers;
        wrestler.isInjured = true;
        wrestler.injury[BodyPart::legs] = {"a broken leg", 32, 3.125};
        wrestler.condition[BodyPart::legs] = 0;
    }
}

} // namespace belltime
