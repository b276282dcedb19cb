/*
 * Writes the paragraphs of a report on a wrestler by joining ready-made sentences chosen from his
 * numbers. The summary gives his place and measures his heat against the league's leaders, the
 * role paragraph weighs his looks and persona against the way he wrestles, and the last one judges
 * his future by age and determination. Nothing is stored or changed, so the same state gives the
 * same text. Most sentence pieces carry their own leading space, which the joining relies on.
 */
#include "scripts/calendar/rules/agent_report.h"

#include "scripts/shell/rules/steps.h"
#include "scripts/shell/rules/text.h"

namespace belltime {
namespace {

// fedRanking is his place within his own fed, or among the free agents. Free agents are dealt with
// first, so the fed's name is looked up only for a wrestler who has one.
std::string placeText(const World& world, const Wrestler& wrestler) {
    const Place place = wrestler.fedRanking;
    if (wrestler.isFreeAgent()) return concat("as the No.", place, " free agent in the world for wrestling ability.");
    if (wrestler.fed == world.playerFed) return concat("at No.", place, " in our promotion.");
    return concat("at No.", place, " in the ", world.fed[wrestler.fed].shortName, ".");
}

// Places count from 1. An empty place has a heat of 0, so a short league still gives a yardstick.
double heatAtLeaguePlace(const World& world, int place) {
    const WrestlerId id = world.rankingSlot[place];
    return id == nobody ? 0 : world.wrestler[id].heat;
}

// The yardstick is the gap between the first and the last of the league's top ten.
std::string_view drawSentence(const World& world, double heat) {
    const double first = heatAtLeaguePlace(world, 1);
    const double tenth = heatAtLeaguePlace(world, 10);
    const double gap = first - tenth;
    // The limits are tried from the top, and the first one above his heat decides. With 90 in
    // first place and 50 in tenth, the gap is 40 and the limits are 1, 2, 10, 30, 50 and 70, so a
    // heat of 60 makes him a main event performer and 75 gets the closing sentence. If the gap is
    // larger than the tenth man's heat, the third limit is negative and is passed over, as any
    // heat that low has already stopped at 1.
    const Step<std::string_view> sentenceByHeat[] = {
        {1, "it would appear that he's practically unknown to them. They don't seem to have the slightest interest in "
            "seeing him in a match."},
        {2, "it would appear that he's just not been able to win them over with either his wrestling skill or his "
            "charisma."},
        {tenth - gap, "it would appear that he's not much more than a lower-carder at the moment. He certainly doesn't "
                      "have the buzz to be on a PPV card."},
        {tenth - gap / 2, "it would appear that he sits in a lower-midcard position. He probably doesn't have enough "
                          "buzz to deserve a PPV spot."},
        {tenth, "it would appear that he's one of the more well-known mid-carders. He would probably be able to put on "
                "a decent show in one of the lower PPV matches."},
        {first - gap / 2, "it's clear that he's a main event performer, and one of the most well-known wrestlers in "
                          "the World. He would be a big draw in a top match on a PPV card."},
    };
    return firstBelow(sentenceByHeat, heat,
                      "it's clear that he's one of the most well-known wrestlers in the World, and fans would expect "
                      "to see him in the main event of PPV cards.");
}

// Something that a role calls for, and its opposite, which would suit the other role.
struct Quality {
    // Pointers to members let assess read a different pair of ratings for each role with the same
    // code.
    int Wrestler::*wanted;
    int Wrestler::*opposite;
    std::string_view hasIt;
    std::string_view lacksIt;
    std::string_view isMiscast;
};

constexpr Quality faceLooks{
    &Wrestler::goodLooks,
    &Wrestler::monsterRating,
    " He certainly has the good looks to make him a fan-favourite.",
    " Unfortunately, he doesn't particularly have the stunning good looks to make him the perfect fan-favourite.",
    " In fact, he looks more of an intimidating monster figure.",
};
constexpr Quality facePersona{
    &Wrestler::heroRating,
    &Wrestler::naturalHeel,
    " Regarding his persona, there's definitely something about him that makes him stand out as a hero to the fans, so "
    "they should be more than happy to get behind him.",
    " Regarding his persona, he doesn't seem to have that thing about him that makes him stand out as a hero to the "
    "fans, so they might have trouble getting behind him.",
    " In fact, he has a way about him that can annoy some of the fans, and possibly turn them against him rather than "
    "making them support him.",
};
// The same two ratings as in faceLooks with their parts swapped, so what speaks against a babyface
// speaks for a heel.
constexpr Quality heelLooks{
    &Wrestler::monsterRating,
    &Wrestler::goodLooks,
    " He certainly has the look of an intimidating monster who could scare people with just his physical presence.",
    " Unfortunately, he doesn't particularly have the look of an intimidating monster who can strike fear into the "
    "fans.",
    " In fact, he has a physical attractiveness about him that might actually get some fans to support him.",
};
constexpr Quality heelPersona{
    &Wrestler::naturalHeel,
    &Wrestler::heroRating,
    " Regarding his persona, there's definitely something about him that winds the fans up and makes them want to hate "
    "him.",
    " Regarding his persona, he seems to lack the ability to get under the fans' skin and annoy them.",
    " In fact, he has something about him that could actually cause some fans to support him as a hero.",
};

// Above 10 he has the quality, and the opposite is not looked at, even if it is higher. Otherwise
// he lacks it, and the miscast sentence follows only if the opposite is strictly higher: 8 against
// 12 gets both sentences, 8 against 8 only the first.
std::string assess(const Wrestler& wrestler, const Quality& quality) {
    const int rating = wrestler.*quality.wanted;
    if (rating > 10) return concat(quality.hasIt);
    return concat(quality.lacksIt, rating < wrestler.*quality.opposite ? quality.isMiscast : "");
}

// A tweener has no wanted side, so the two ratings are compared directly and their size does not
// matter. Equal ratings count as frightening.
std::string_view tweenerLooks(const Wrestler& wrestler) {
    if (wrestler.monsterRating < wrestler.goodLooks) {
        return " He has a physical look about him that probably makes fans more inclined to suppport him than to fear "
               "him.";
    }
    return " He has a physical look about him that probably makes fans fear him.";
}

// Equal ratings count as annoying.
std::string_view tweenerPersona(const Wrestler& wrestler) {
    if (wrestler.naturalHeel < wrestler.heroRating) {
        return " Regarding his persona, he has something about him that would probably make fans more likely to "
               "support him than to hate him.";
    }
    return " Regarding his persona, he has something about him that would probably annoy the fans more than make them "
           "support him.";
}

// Returns the rest of a sentence that agentFuture has begun with his name, so each text starts
// with a verb. The ages are tested from the oldest down, which lets each test give only its lower
// bound. Determination makes a difference from 24 to 29, where a lack of it adds a doubt, and from
// 38, where having it adds a hope.
std::string prospects(int age, bool isDetermined) {
    constexpr std::string_view holdsOn =
        " However, he's a very determined individual, so will probably do his best to hold back the hands of time.";
    constexpr std::string_view mayNotBother =
        " However, it's unclear whether he has the determination to dedicate himself to improving.";
    if (age >= 38) {
        return concat("is on a downward slide as far as his skills are concerned.", isDetermined ? holdsOn : "");
    }
    if (age >= 30) return "isn't likely to see much further improvement on his current skills.";
    if (age >= 24) return concat("has plenty of opportunity for improvement.", isDetermined ? "" : mayNotBother);
    return "has his best years ahead of him. It'll be interesting to see how good he can become.";
}

} // namespace

// placeText ends its sentence with a full stop, and drawSentence completes the one begun here, so
// the order of the pieces is fixed.
std::string agentSummary(const World& world, const Wrestler& wrestler) {
    return concat(
        wrestler.name, " is currently ranked ", placeText(world, wrestler),
        " Based on the global wrestling climate, and the recent reaction that he's been getting from the fans, ",
        drawSentence(world, wrestler.heat));
}

std::string agentRole(const Wrestler& wrestler) {
    const std::string opening = wrestler.name + " currently wrestles as a ";
    if (wrestler.faceHeel == Alignment::face) {
        return concat(opening, "babyface, and always tries to play by the rules. He wants the fans to like him.",
                      assess(wrestler, faceLooks), assess(wrestler, facePersona));
    }
    if (wrestler.faceHeel == Alignment::heel) {
        return concat(opening,
                      "heel, and is not afraid to break the rules to get his way. He wants the fans to boo him.",
                      assess(wrestler, heelLooks), assess(wrestler, heelPersona));
    }
    return concat(opening,
                  "tweener, so he may use either babyface or heel tactics, depending on who his opponent is. He "
                  "doesn't care whether the fans cheer him or boo him, as long as he gets a reaction.",
                  tweenerLooks(wrestler), tweenerPersona(wrestler));
}

std::string agentFuture(const Wrestler& wrestler) {
    // The bar of 15 is the one that changeOnBirthday sets for improvement from 24 to 30, so a man
    // called determined here is one who gains more on those birthdays.
    return concat(wrestler.age < 30 ? "At just " : "At ", wrestler.age, " years of age, ", wrestler.name, " ",
                  prospects(wrestler.age, wrestler.determination > 15));
}

} // namespace belltime
