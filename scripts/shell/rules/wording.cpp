/*
 * Puts together the short texts that describe wrestlers, teams and events, and marks the news that
 * comes from the player's staff. staffNews and isStaffNews share `staffMark`, so a change to it
 * also stops older lines from being recognised.
 */
#include "scripts/shell/rules/wording.h"

#include "scripts/shell/rules/text.h"

namespace belltime {
namespace {

constexpr std::string_view staffMark = " Staff>";

} // namespace

std::string_view titleMarks(const Wrestler& wrestler) {
    // Both marks begin with a space, so they can follow a name directly.
    if (wrestler.currentWorld) return wrestler.currentInter ? " (W)(IC)" : " (W)";
    return wrestler.currentInter ? " (IC)" : "";
}

std::string markedName(const Wrestler& wrestler) {
    return concat(wrestler.name, titleMarks(wrestler));
}

std::string_view styleName(Style style) {
    constexpr OneBased<std::string_view, 4, Style> names{{"Brawler", "Technician", "High-Flyer", "All-Rounder"}};
    return names[style];
}

std::string careerRecord(const Wrestler& wrestler) {
    return concat("W", wrestler.wins, "-L", wrestler.losses, "-D", wrestler.draws);
}

// Gives, for example, "Brawler. 6ft 2ins 240lbs. Age: 30. W10-L5-D1".
std::string bioLine(const Wrestler& wrestler) {
    return concat(styleName(wrestler.style), ". ", wrestler.heightFt, "ft ", wrestler.heightIns, "ins ",
                  wrestler.weight, "lbs. Age: ", wrestler.age, ". ", careerRecord(wrestler));
}

std::string teamName(const World& world, std::span<const MatchWrestler> team, std::string_view joint) {
    std::string name;
    for (const MatchWrestler& member : team) {
        // Comparing addresses finds the first member even if two entries are equal. An empty team
        // never gets here and gives an empty name.
        if (&member != &team.front()) name += joint;
        name += markedName(world.wrestler[member.license]);
    }
    return name;
}

std::string eventLabel(const Fed& fed, EventType type) {
    return concat(fed.shortName, " ", type);
}

std::string eventLabel(const GameState& game) {
    return eventLabel(game.fed[game.activeFed], game.eventType);
}

std::string staffNews(const World& world, std::string_view text) {
    // For a fed called ABC the line starts "<ABC Staff> ".
    return concat("<", world.fed[world.playerFed].shortName, staffMark, " ", text);
}

bool isStaffNews(std::string_view line) {
    // The mark counts wherever it stands in the line.
    return line.find(staffMark) != std::string_view::npos;
}

} // namespace belltime
