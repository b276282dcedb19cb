/*
 * Builds the form on which a match is booked, and keeps what it shows in step with the booking.
 * The pickers, title toggles and terms each change the MatchBooking and then call refresh, which
 * reads all the names, sentences and labels afresh, so no widget's text can lag behind. Their
 * callbacks capture this, so the form must stay at the same address for as long as its buttons can
 * be pressed.
 */
#include "scripts/events/ui/match_form.h"

#include "scripts/events/rules/booking_texts.h"
#include "scripts/events/ui/choice_button.h"
#include "scripts/shell/rules/text.h"
#include "scripts/shell/rules/titles.h"
#include "scripts/shell/rules/wording.h"

namespace belltime {
namespace {

constexpr double termsY = 574;

std::string timeLimitLabel(const BookedSegment& match) {
    return match.timeLimit == none ? "No Time Limit" : concat("Time Limit:\n", match.timeLimit, " mins");
}

std::string disqualificationLabel(const BookedSegment& match) {
    return match.noDQ ? "No\nDQs" : "DQs\nOn";
}

std::string countOutLabel(const BookedSegment& match) {
    return match.noCountOut ? "No Countouts" : "Countouts On";
}

std::string titleLabel(const BookedSegment& match, Title title) {
    const std::string_view belt = title == Title::world ? "World" : "IC";
    return isAtStake(match, title) ? concat(belt, " Title Match") : concat("Non-", belt, " Title");
}

} // namespace

MatchForm::MatchForm(Page& page, const Layer& layer, SegmentKind kind)
    : page_(page), layer_(layer), booking_(page.game, kind) {
    layer.heading(slotHeading(page.game));
}

void MatchForm::addPicker(const Box& name, const Box& sentence, double textSize) {
    // Picks count from 1, and this one's number comes from the entrants added before it. refresh
    // counts through the list in the same way, so the two agree only while pickers are added in
    // pick order.
    const int pick = static_cast<int>(entrants_.size()) + 1;
    const TextStyle style{.size = textSize, .colour = cornerColour(booking_.cornerOf(pick)), .fit = Fit::wrapAndShrink};
    const Picker picker(layer_, name, style, [this, pick](Direction direction) {
        booking_.stepPicker(pick, direction);
        refresh();
    });
    layer_.panel(sentence);
    Text& words = layer_.paragraph("", sentence.inset(16, 4), {.size = 26, .colour = textColourYellow});
    // The height of the name is kept so that a title toggle can be set level with this wrestler.
    entrants_.push_back({picker, &words, name.centre().y});
}

void MatchForm::addVersus(double y) const {
    layer_.text("v", Box::around({centreX, y}, {60, 46}), {.size = 40});
}

void MatchForm::addTitleToggle(Title title, double x) {
    const auto toggle = [this, title] {
        booking_.toggleTitle(title);
        refresh();
    };
    // The button starts with no position and no label; refresh supplies both.
    titleToggles_.push_back({title, Button(layer_, choiceButton, {}, {"", toggle}), x});
}

void MatchForm::addTermsAndButtons(std::vector<Command> extra) {
    addTerm(centreX - choicePitch, timeLimitLabel, &MatchBooking::cycleTimeLimit);
    addTerm(centreX, disqualificationLabel, &MatchBooking::toggleDisqualifications);
    addTerm(centreX + choicePitch, countOutLabel, &MatchBooking::toggleCountOuts);

    const auto confirm = [this] {
        booking_.confirm();
        page_.goTo("player_fed_event_book");
    };
    extra.insert(extra.begin(), {"Confirm\nMatch", confirm});
    extra.push_back({"Back", page_.linkTo("player_fed_event_book")});
    bottomButtonBar(layer_, extra);
    // This first refresh fills in the labels that were created empty, and places the title
    // toggles, so the pickers and toggles must have been added by now.
    refresh();
}

// Pairs the function that words a term with the MatchBooking method that changes it, so one press
// handler serves all three terms.
void MatchForm::addTerm(double x, TermLabel label, void (MatchBooking::*change)()) {
    const auto press = [this, change] {
        (booking_.*change)();
        refresh();
    };
    terms_.push_back({label, Button(layer_, choiceButton, {x, termsY}, {"", press})});
}

void MatchForm::refresh() const {
    int pick = 0;
    for (const Entrant& entrant : entrants_) {
        const Wrestler& wrestler = booking_.picks().wrestler(++pick);
        entrant.picker.show(markedName(wrestler));
        entrant.sentence->setText(alignmentSentence(page_.game, wrestler));
    }
    for (const TitleToggle& toggle : titleToggles_) refresh(toggle);
    for (const Term& term : terms_) term.button.setLabel(term.label(page_.game.segmentBooking()));
}

// A toggle is visible only while some corner offers its title. It stands level with the first
// entrant for red and with the last one otherwise, so a form with toggles needs at least one
// picker.
void MatchForm::refresh(const TitleToggle& toggle) const {
    const Corner corner = booking_.cornerOffering(toggle.title);
    toggle.button.setVisible(corner != Corner::none);
    toggle.button.moveTo({toggle.x, corner == Corner::red ? entrants_.front().y : entrants_.back().y});
    toggle.button.setLabel(titleLabel(page_.game.segmentBooking(), toggle.title));
}

} // namespace belltime
