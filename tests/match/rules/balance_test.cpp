/*
 * Plays matches in bulk and holds their statistics within bounds: how they end, how long they
 * last, how many men are hurt and how often the commentary jars. The singles and tag trials share
 * one set of bounds. The commentary test listens to whole matches and reads names back out of the
 * lines, and the last test sets extreme builds against each other to prove that a match cannot go
 * on for good. A change to the rules or to the wording can move these figures.
 */
#include "scripts/match/rules/match.h"
#include "tests/support/new_world.h"
#include "tests/support/test_match.h"
#include "tools/bench/match_trial.h"

#include "scripts/shell/rules/commentary.h"
#include "scripts/shell/rules/wrestler_creation.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <regex>

namespace belltime {
namespace {

using namespace testing;

auto isBetween(double lowest, double highest) {
    return AllOf(Ge(lowest), Le(highest));
}

void expectToFeelLikeWrestling(const MatchTrial& trial) {
    EXPECT_THAT(trial.percentBy(Finish::pinfall), isBetween(60, 82));
    EXPECT_THAT(trial.percentBy(Finish::submission), isBetween(12, 30));
    EXPECT_THAT(trial.percentByOtherFinishes(), isBetween(2, 12));
    EXPECT_THAT(trial.minutesAtPercentile(50), isBetween(6, 14));
    EXPECT_THAT(trial.percentInjured(), isBetween(2, 7));
    // An upper bound alone would let a finish die out unnoticed. At 0.1 percent, at least ten of
    // the 10,000 matches must end in each of these ways.
    for (const Finish rare : {Finish::dq, Finish::countout, Finish::doubleCountout}) {
        EXPECT_GE(trial.percentBy(rare), 0.1) << textOf(rare);
    }
}

TEST(Balance, SinglesMatchesFeelLikeWrestling) {
    expectToFeelLikeWrestling(runMatchTrial(SegmentKind::singles, 10'000));
}

TEST(Balance, TagMatchesFeelLikeWrestling) {
    expectToFeelLikeWrestling(runMatchTrial(SegmentKind::tagTeam, 10'000));
}

struct Watched {
    // These point into the world that was passed in, so they have to be used before its contents
    // are next replaced.
    std::vector<const Wrestler*> men;
    std::vector<std::string> heard;
};

// Between members of one fed, taken by their places in it.
Watched watchMatch(NewWorld& world, int participants) {
    std::vector<WrestlerId> entrants;
    // The place only ever grows, so nobody is booked twice. Four men reach place 10 + 3 * 6 = 28
    // at the furthest, and the fed needs that many members.
    for (int place = world.random.between(1, 10); std::ssize(entrants) < participants;) {
        entrants.push_back(world.idAt(place));
        place += world.random.between(1, 6);
    }
    bookTrialMatch(world.game, entrants);
    Reporter reporter;
    MatchState match = initMatch(world.game, world.random);
    // The match keeps a bare pointer, so the reporter must outlive it. It is set before the first
    // frame so that the opening lines are heard too.
    match.spectator = &reporter;
    while (match.fightState != FightState::postFight) matchFrame(match);

    Watched watched{.heard = reporter.heard()};
    for (const WrestlerId id : entrants) watched.men.push_back(&world.game.wrestler[id]);
    return watched;
}

// Finds who sent whom flying, in lines 10, 17, 63 and 64: through the air, into the ropes, out of the corner or over
// the top rope. Each names the attacker first.
class SentFlying {
public:
    SentFlying() {
        // The patterns come from the commentary's own templates, so they follow a change of
        // wording. Control characters stand in for the two names and the move because they cannot
        // be confused with letters of the text.
        for (const int line : {10, 17, 63, 64}) {
            std::string pattern;
            for (const char letter : getCommentary("\x01", "\x02", "\x03", line).value_or("")) {
                if (letter == '\x01' || letter == '\x02') {
                    pattern += "(.+)";
                } else if (letter == '\x03') {
                    pattern += ".+";
                } else {
                    // Signs with a meaning in a regular expression are escaped, so that a full
                    // stop in the template matches a full stop and nothing else.
                    if (std::string_view(R"(\^$.|?*+()[]{})").find(letter) != std::string_view::npos) pattern += '\\';
                    pattern += letter;
                }
            }
            lines_.emplace_back(pattern);
        }
    }

    // The attacker and the defender, by name.
    std::optional<std::pair<std::string, std::string>> operator()(const std::string& heard) const {
        // A cheap search spares most lines the slow regular expressions. If one of the four
        // templates loses both of these phrases, its lines are no longer found.
        if (heard.find(" flying ") == std::string::npos && heard.find(" top rope ") == std::string::npos) return {};
        std::smatch names;
        for (const std::regex& line : lines_) {
            if (std::regex_match(heard, names, line)) return std::pair(names[1].str(), names[2].str());
        }
        return {};
    }

private:
    std::vector<std::regex> lines_;
};

int matchesToWatch() {
    const char* matches = std::getenv("BELLTIME_WATCHED_MATCHES");
    return matches != nullptr ? std::atoi(matches) : 3000;
}

double percent(std::ptrdiff_t part, std::ptrdiff_t whole) {
    return 100.0 * static_cast<double>(part) / static_cast<double>(whole);
}

// BELLTIME_WATCHED_MATCHES sets how many, for a closer look at the figures; the first 3000 are always the same.
TEST(Balance, CommentarySeldomJars) {
    const int matches = matchesToWatch();
    NewWorld world;
    const auto isRepeatedMove = [&](const std::string& line, const std::string& next) {
        const auto isNamed = [&](const MoveData& move) { return line.find(move.name) != std::string::npos; };
        // Only lines that name a move count as a repeat. Others may well be said twice running.
        return line == next && std::any_of(world.game.moveData.rows.begin(), world.game.moveData.rows.end(), isNamed);
    };
    const auto isAboutSize = [](const std::string& line) {
        return line.ends_with("is too heavy.") || line.ends_with("is too tall.");
    };
    const SentFlying sentFlying;
    constexpr int muchHeavier = 150;

    std::ptrdiff_t lines = 0;
    std::ptrdiff_t linesAboutSize = 0;
    std::ptrdiff_t linesSendingFlying = 0;
    std::ptrdiff_t linesSendingAGiantFlying = 0;
    int withRepeat = 0;
    int withMisprint = 0;
    for (int match = 0; match < matches; ++match) {
        // A fresh world every 30 matches keeps injuries and careers from piling up. Only the world
        // is replaced: the random numbers run on, so a match depends on those played before it.
        if (match % 30 == 0) world.game.world() = NewWorld(match).game.world();
        const Watched watched = watchMatch(world, match % 5 == 0 ? 4 : 2);
        const std::vector<std::string>& heard = watched.heard;
        lines += std::ssize(heard);
        linesAboutSize += std::count_if(heard.begin(), heard.end(), isAboutSize);
        if (std::adjacent_find(heard.begin(), heard.end(), isRepeatedMove) != heard.end()) ++withRepeat;
        if (Value(heard, Contains(HasSubstr("up to hs feet")))) ++withMisprint;

        const auto weightOf = [&](const std::string& name) {
            const auto man = std::find_if(watched.men.begin(), watched.men.end(),
                                          [&](const Wrestler* each) { return each->name == name; });
            EXPECT_NE(man, watched.men.end()) << name;
            return man == watched.men.end() ? 0 : (*man)->weight;
        };
        for (const std::string& line : heard) {
            if (const auto names = sentFlying(line)) {
                ++linesSendingFlying;
                // The defender is the second name. A man of 400 pounds sent flying by one of 250
                // just counts.
                if (weightOf(names->second) - weightOf(names->first) >= muchHeavier) ++linesSendingAGiantFlying;
            }
        }
    }
    std::cout << "Of " << matches << " watched matches: " << percent(linesAboutSize, lines) << "% of lines about size, "
              << percent(withRepeat, matches) << "% with a move twice running, " << percent(withMisprint, matches)
              << "% with line 33, and in " << percent(linesSendingAGiantFlying, linesSendingFlying) << "% of "
              << linesSendingFlying << " lines sending a man flying he was " << muchHeavier << " lb or more heavier\n";
    EXPECT_LE(percent(linesAboutSize, lines), 2.5);
    EXPECT_LE(percent(withRepeat, matches), 8);
    EXPECT_LE(percent(withMisprint, matches), 10);
    EXPECT_LT(percent(linesSendingAGiantFlying, linesSendingFlying), 3);
}

struct Build {
    int rating;
    int feet;
    int inches;
    int weight;
};

void rebuild(Wrestler& wrestler, const Build& build, Style style) {
    for (int* rating : {&wrestler.speed, &wrestler.strength, &wrestler.stamina, &wrestler.skill, &wrestler.workRate,
                        &wrestler.determination}) {
        *rating = build.rating;
    }
    setHeight(wrestler, build.feet, build.inches);
    wrestler.weight = build.weight;
    wrestler.style = style;
}

// With nothing but a fall or a submission to stop it.
Finish fightToTheEnd(NewWorld& world, int teamSize, const Build& red, const Build& blue, Style style) {
    std::vector<WrestlerId> entrants;
    for (int place = 1; place <= 2 * teamSize; ++place) {
        entrants.push_back(world.idAt(place));
        rebuild(world.at(place), place <= teamSize ? red : blue, style);
    }
    BookedSegment& match = bookTrialMatch(world.game, entrants);
    // This has to follow the booking, which returns the segment to be changed. Without time limit,
    // countouts and disqualifications, a match that cannot produce a fall would run on.
    match.timeLimit = none;
    match.noCountOut = match.noDQ = true;
    simulateMatch(world.game, world.random);
    return world.game.winType;
}

TEST(Balance, EveryMatchWithoutATimeLimitEnds) {
    constexpr Build hopeless{1, 6, 2, 240};
    constexpr Build perfect{20, 6, 2, 240};
    // Equal men of the lowest and highest ratings come first. Then a small man meets a giant more
    // than three times his weight, with the better ratings on either side in turn and finally on
    // both.
    const std::pair<Build, Build> pairings[] = {
        {hopeless, hopeless},
        {perfect, perfect},
        {{20, 5, 8, 168}, {1, 7, 4, 550}},
        {{1, 5, 8, 168}, {20, 7, 4, 550}},
        {{20, 5, 8, 168}, {20, 7, 4, 550}},
    };

    NewWorld world;
    const auto fresh = std::make_unique<const World>(world.game.world());
    for (const auto& [red, blue] : pairings) {
        for (const Style style : MoveSet::keys()) {
            for (int match = 0; match < 40; ++match) {
                // Each match starts from the same untouched world, so no injury is carried over.
                // The random numbers are not reset, which makes the 40 matches differ; half of
                // them are singles and half tag matches.
                world.game.world() = *fresh;
                EXPECT_THAT(fightToTheEnd(world, 1 + match % 2, red, blue, style),
                            AnyOf(Finish::pinfall, Finish::submission));
                EXPECT_LT(world.game.roundMins, 120);
            }
        }
    }
}

} // namespace
} // namespace belltime
