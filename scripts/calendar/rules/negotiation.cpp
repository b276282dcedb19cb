/*
 * Runs the player's bargaining with one wrestler over months, title and wage. The constructor
 * fixes the budget and his expectations, `step` moves one term of the offer, and `answer` judges
 * the offer as it stands without changing anything. `sign` makes a contract of it and does not
 * test it again, so it has to follow an accepted answer. The talks hold references into the world,
 * which must outlive them.
 */
#include "scripts/calendar/rules/negotiation.h"

#include "scripts/shell/rules/text.h"

#include <algorithm>

namespace belltime {
namespace {

constexpr int longestContract = 48;
constexpr Money lowestWage = 1000;
constexpr Money acceptablePercentOfWage = 95;
constexpr Money askingPercentOfWage = 110;

// Indexed by the number of objections, from none to three, so another `Term` to object to would
// need another verdict here.
constexpr std::string_view verdictByObjections[] = {
    "Excellent! Your contract is just what I'm looking for. I look forward to seeing how my career progresses in your "
    "hands.",
    "We're very close to making a deal. If you can just improve the area that we discussed, I think I can sign for "
    "you.",
    "You're offer doesn't seem to be what I'm looking for. Perhaps if you can make it a bit better then we can make a "
    "deal.",
    "We're on completely different pages at the moment, as far as a contract is concerned. You really need to offer me "
    "something better, or I'll go elsewhere.",
};
constexpr std::string_view refusal = "I've already told you that I don't want anything more to do with you. You should "
                                     "have treated me better last time!";

// A step heeds only the limit that it moves towards: a budget can lie below the lowest wage.
template <class Figure> void stepWithin(Figure& figure, int by, Figure lowest, Figure highest) {
    // Raising 46 months by 6 stops at 48, and lowering 3 by 6 stops at 1.
    figure = by > 0 ? std::min(figure + by, highest) : std::max(figure + by, lowest);
}

void stepRound(Title& title, int by) {
    constexpr int titles = static_cast<int>(wordTable<Title>.size());
    // The count is added before the remainder is taken, so that a step back from the first title
    // gives the last one and not a negative number. `by` may therefore go back by no more than
    // `titles`.
    title = static_cast<Title>((static_cast<int>(title) + by + titles) % titles);
}

} // namespace

bool Answer::objectsTo(Term term) const {
    return std::find(objections.begin(), objections.end(), term) != objections.end();
}

Negotiation::Negotiation(World& world, WrestlerId id)
    : world_(world), wrestler_(world.wrestler[id]), budget_(contractBudget(wrestler_, world.fed[world.playerFed])),
      expected_(calcContractExpectation(wrestler_)) {
    if (!wrestler_.happyWithPlayer) expected_.months = 0;
    offer_ = expected_;
    // Only the offer is cut to the budget. `expected_` keeps the full wage, so on a tight budget
    // even the opening offer can fall short.
    offer_.wage = std::min(offer_.wage, budget_);
}

void Negotiation::step(Term term, int by) {
    if (term == Term::months) stepWithin(offer_.months, by, 1, longestContract);
    if (term == Term::titleShot) stepRound(offer_.title, by);
    if (term == Term::wage) stepWithin(offer_.wage, by, lowestWage, budget_);
}

bool Negotiation::satisfies(Term term) const {
    // The months must match exactly, as a contract can be too long for him as well as too short. A
    // title passes if it ranks at least as high in the enum.
    if (term == Term::months) return offer_.months == expected_.months;
    if (term == Term::titleShot) return offer_.title >= expected_.title;
    // Both sides are multiplied, so no division can round the limit. If he expects 20000, an offer
    // of 19000 passes and 18999 does not.
    return offer_.wage * 100 >= expected_.wage * acceptablePercentOfWage;
}

std::string Negotiation::objectionTo(Term term) const {
    if (term == Term::wage) {
        // He names more than he would settle for: expecting 20000, he asks for 22000.
        return concat("I would expect to get more than ", dollars(offer_.wage),
                      " a month. try something in the region of ", dollars(expected_.wage * askingPercentOfWage / 100),
                      ".");
    }
    if (term == Term::titleShot) {
        return concat("I'm really looking for an organisation that will give me a shot at the ", expected_.title,
                      " Championship.");
    }
    if (offer_.months < expected_.months) return concat("I expect a longer contract than ", offer_.months, " months.");
    return concat("I don't want to commit myself to ", offer_.months, " months with you. It's too many.");
}

Answer Negotiation::answer() const {
    Answer answer;
    const auto say = [&](std::string_view words) { answer.lines.push_back(concat("<", wrestler_.name, "> ", words)); };
    if (!wrestler_.happyWithPlayer) {
        say(refusal);
        // A refusal has no objections and yet is not accepted, so a caller must read `isAccepted`
        // and not just look for an empty list.
        return answer;
    }
    for (const Term term : {Term::months, Term::titleShot, Term::wage}) {
        if (satisfies(term)) continue;
        answer.objections.push_back(term);
        say(objectionTo(term));
    }
    say(verdictByObjections[answer.objections.size()]);
    answer.isAccepted = answer.objections.empty();
    return answer;
}

void Negotiation::sign() {
    // He holds the fed to the title shot that he wanted, though it may have offered a better one.
    const ContractTerms terms{.months = offer_.months, .wage = offer_.wage, .title = expected_.title};
    Fed& fed = world_.fed[world_.playerFed];
    // The cap falls at once, even if the contract begins later, so the next talks start from a
    // smaller budget.
    fed.salaryCap -= terms.wage;
    if (wrestler_.isFreeAgent()) {
        joinFed(world_, wrestler_, fed, terms);
    } else {
        signNextContract(wrestler_, fed, terms);
    }
}

} // namespace belltime
