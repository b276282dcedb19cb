#pragma once

#include "scripts/events/rules/match_booking.h"
#include "scripts/shell/ui/page.h"
#include "scripts/shell/ui/picker.h"

#include <vector>

namespace belltime {

// The body of the singles and tag booking screens: a picker for each wrestler, and the terms of the match.
class MatchForm {
public:
    MatchForm(Page& page, const Layer& layer, SegmentKind kind);

    const MatchBooking& booking() const { return booking_; }

    // In the order of the picks.
    void addPicker(const Box& name, const Box& sentence, double textSize);
    void addVersus(double y) const;
    void addTitleToggle(Title title, double x);

    // Comes last, and fills in the whole form. The extra buttons stand between "Confirm" and "Back".
    void addTermsAndButtons(std::vector<Command> extra = {});

private:
    struct Entrant {
        Picker picker;
        Text* sentence;
        double y;
    };
    struct TitleToggle {
        Title title;
        Button button;
        double x;
    };
    using TermLabel = std::string (*)(const BookedSegment&);
    struct Term {
        TermLabel label;
        Button button;
    };

    void addTerm(double x, TermLabel label, void (MatchBooking::*change)());
    void refresh() const;
    void refresh(const TitleToggle& toggle) const;

    Page& page_;
    Layer layer_;
    MatchBooking booking_;
    std::vector<Entrant> entrants_;
    std::vector<TitleToggle> titleToggles_;
    std::vector<Term> terms_;
};

} // namespace belltime
