#pragma once

#include "scripts/shell/state/ids.h"
#include "scripts/shell/state/money.h"
#include "scripts/shell/state/one_based.h"
#include "scripts/shell/state/sets.h"

#include <optional>
#include <string>

namespace belltime {

inline constexpr std::string_view uninjured = "uninjured";
inline constexpr double fullEnergy = 100;
inline constexpr double fullCondition = 100;
inline constexpr int bestMorale = 6;

struct Injury {
    std::string name{uninjured};
    int recoveryWeeks = 0;
    double recoveryPerWeek = 0;

    bool operator==(const Injury&) const = default;
};

struct MatchHistoryEntry {
    std::string opponent = "-";
    WinLoss winLoss = WinLoss::none;
    Finish resultType = Finish::none;
    std::string note = "-";
    int week = 0;
    std::optional<Month> month;
    int year = 0;
    double heat = 0;
    std::string event = "-";

    bool isFilled() const { return event != "-"; }
    bool operator==(const MatchHistoryEntry&) const = default;
};

// The start values are those of a newcomer without a contract.
struct Wrestler {
    std::string name;
    FedId fed = freeAgency;
    int age = 0;
    Month birthMonth = Month::jan;
    int birthWeek = 1;
    int birthYear = 0;

    int heightFt = 0;
    int heightIns = 0;
    int heightTotalIns = 0;
    int weight = 0;

    int faceIndex = 0; // -10 for the worst heel to 10 for the purest babyface
    Alignment faceHeel = Alignment::tweener;

    // Each from 1 to 20.
    int monsterRating = 1;
    int naturalHeel = 1;
    int goodLooks = 1;
    int heroRating = 1;
    int speed = 1;
    int strength = 1;
    int stamina = 1;
    int skill = 1;
    int workRate = 1;
    int charisma = 1;
    int determination = 1;

    Style style = Style::brawler;
    double heat = 1;       // fan buzz, up to 20, in hundredths
    int averageRating = 0; // 0 until it is first worked out
    int ranking = none;    // in the league
    bool happyWithFed = true;
    FedId unhappyPastFed = noFed;
    Place fedRanking{0};
    bool matchBooked = false;

    FeudSlot currentFeud = noFeud;
    Corner feudCorner = Corner::none;
    WrestlerId rival = nobody;

    int worldsHeld = 0;
    int intersHeld = 0;
    bool currentWorld = false;
    bool currentInter = false;

    bool contractExpiring = false; // in its last month
    bool contractExpired = true;
    bool fightsBooked = false; // only saved
    bool retiring = false;
    int promiseMonths = 0;
    Title promiseTitle = Title::none;
    Money promiseWage = 0;
    FedId nextContractFed = freeAgency;
    int nextPromiseMonths = 0;
    Title nextPromiseTitle = Title::none;
    Money nextPromiseWage = 0;
    int contractMonths = 0;            // still to run
    Title contractTitle = Title::none; // the best title shot that he has had under this contract

    int emotionRecord = bestMorale; // from his results
    int emotionFed = bestMorale;    // from his fed keeping its promises
    int emotionOverall = bestMorale;

    double energy = fullEnergy;
    int injuryProneness = 1; // percent
    bool isInjured = false;
    int totalInjuries = 0;
    int weeksLostToInjuries = 0;
    // The last entry soaks up moves that aim at no body part.
    OneBased<double, 6, BodyPart> condition{
        {fullCondition, fullCondition, fullCondition, fullCondition, fullCondition, 9999}};
    OneBased<Injury, 5, BodyPart> injury;

    int wins = 0;
    int losses = 0;
    int draws = 0;
    int winStreak = 0;
    int lossStreak = 0;
    int debutYear = 0;
    Month debutMonth = Month::jan;
    OneBased<MatchHistoryEntry, 5> history; // newest first

    WrestlerId licenseNo = nobody; // his own index
    bool happyWithPlayer = true;

    int matches() const { return wins + losses + draws; }
    bool isFreeAgent() const { return fed == freeAgency; }
    bool operator==(const Wrestler&) const = default;
};

inline constexpr auto bodyParts = decltype(Wrestler::injury)::keys();

} // namespace belltime
