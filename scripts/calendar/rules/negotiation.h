#pragma once

#include "scripts/calendar/rules/signing.h"

#include <string>
#include <vector>

namespace belltime {

enum class Term { months, titleShot, wage }; // in the order in which a wrestler raises them

// What a wrestler makes of an offer.
struct Answer {
    std::vector<Term> objections;
    std::vector<std::string> lines; // one for each objection, and then his verdict
    bool isAccepted = false;

    bool objectsTo(Term term) const;
};

// The player's talks with a wrestler who is open to an offer, and for whom the player's fed has a place. The offer
// starts at what the wrestler expects, as far as the budget goes.
class Negotiation {
public:
    Negotiation(World& world, WrestlerId id);

    Money budget() const { return budget_; }
    const ContractTerms& offer() const { return offer_; }

    // The titles go round and round; the months and the wage stop at their limits.
    void step(Term term, int by);

    Answer answer() const;

    // For an offer that he accepts.
    void sign();

private:
    bool satisfies(Term term) const;
    std::string objectionTo(Term term) const;

    World& world_;
    Wrestler& wrestler_;
    Money budget_;
    ContractExpectation expected_;
    ContractTerms offer_;
};

} // namespace belltime
