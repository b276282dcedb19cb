/*
 * Lets the player put together a contract offer for the wrestler at statsIndex and hear his reply.
 * Two layers share the screen, a form with the terms and a dialogue with the reply, and one of
 * them is shown at a time. Negotiation holds the offer, and the form changes it through step
 * buttons and reads it back. An offer is answered line by line, one touch each, after which the
 * player returns to the form or the contract is signed.
 */
#include "scripts/calendar/rules/negotiation.h"
#include "scripts/calendar/scenes.h"
#include "scripts/shell/rules/text.h"

namespace belltime {
namespace {

constexpr std::string_view backgroundFile = "wrestling_contract_bkgnd.jpg";

constexpr Box budgetStrip = across(86, 48, 1200);
constexpr Box middleColumn = across(150, 462, 290);
// Columns are 290 wide, so this pitch leaves 20 between them.
constexpr double columnPitch = 310;
constexpr double headingHeight = 84;
// Halfway between the bottom of the heading, 150 + 84 = 234, and the bottom of the column, 150 +
// 462 = 612.
constexpr double valueY = 423;
constexpr double firstStepFromValue = 72;
constexpr double stepPitch = 70;

struct TermColumn {
    Term term;
    std::string_view heading;
    int smallStep;
    // Zero means that the column has no second pair of buttons.
    int bigStep = 0;
};
// The order must follow the numbering of Term, because values_ is filled in this order and valueOf
// looks a term up by its number.
constexpr TermColumn termColumns[] = {
    {Term::months, "No. of\nMonths", 1, 6},
    {Term::titleShot, "Title\nShot", 1},
    {Term::wage, "Monthly\nWage", 1000, 10000},
};

// A negative number brings its own sign, so only the plus is added: 6 gives "button_115x60_+6.png"
// and -1000 gives "button_115x60_-1000.png".
std::string stepPicture(Term term, int by) {
    if (term == Term::titleShot) return concat("button_115x60_", by > 0 ? "up" : "down", ".png");
    return concat("button_115x60_", by > 0 ? "+" : "", by, ".png");
}

class OfferScreen {
public:
    explicit OfferScreen(Page& page)
        : page_(page), wrestler_(page.game.wrestler[page.game.statsIndex]), talks_(page.game, page.game.statsIndex),
          form_(page.addLayer()), dialogue_(page.addLayer()) {
        buildForm();
        buildDialogue();
        // Needs the value texts that buildForm has put in values_.
        showOffer();
        showDialogue(false);
    }

private:
    void buildForm() {
        form_.background(backgroundFile);
        form_.heading("Contract for " + wrestler_.name);
        form_.panel(budgetStrip);
        form_.text(concat("Due to your profit situation and bank balance, you may offer up to ",
                          dollars(talks_.budget()), " p/m to this wrestler."),
                   budgetStrip.inset(16, 0), {.size = 26});

        // Starting one pitch to the left puts the second of the three columns in the middle.
        Box box = middleColumn.movedBy({-columnPitch, 0});
        for (const TermColumn& column : termColumns) {
            buildColumn(column, box);
            box.x += columnPitch;
        }
        bottomButtonBar(form_,
                        {{"Offer\nContract", [this] { makeOffer(); }}, {"Back", page_.linkTo("show_fed_stats")}});
    }

    void buildColumn(const TermColumn& column, const Box& box) {
        const Box heading{box.x, box.y, box.width, headingHeight};
        form_.panel(box);
        form_.headerPanel(heading);
        form_.text(std::string(column.heading), heading, {.size = 30});

        const Point value{box.centre().x, valueY};
        values_.push_back(&form_.text("", Box::around(value, {box.width - 20, 60}), {36, textColourYellow}));
        addSteps(column.term, column.smallStep, value, firstStepFromValue);
        if (column.bigStep != 0) addSteps(column.term, column.bigStep, value, firstStepFromValue + stepPitch);
    }

    // y grows downwards, so the button that raises the term goes above the value. With a distance
    // of 72 the pair sits at 351 and 495.
    void addSteps(Term term, int size, Point value, double distance) {
        for (const int by : {size, -size}) {
            const std::string picture = stepPicture(term, by);
            Button(form_, {picture, rowButton.size}, {value.x, value.y + (by > 0 ? -distance : distance)},
                   {"", [this, term, by] { step(term, by); }});
        }
    }

    void buildDialogue() {
        constexpr Box box = across(290, 400, 900);
        dialogue_.background(backgroundFile);
        dialogue_.picture("dialogue_bkgnd.png", box);
        speech_ = &dialogue_.paragraph("", box.inset(56, 44), {.size = 40, .align = Align::left});
        dialogue_.group().on(platform::Touch::Phase::began, [this] { listen(); });
    }

    Text& valueOf(Term term) const { return *values_[static_cast<std::size_t>(term)]; }

    void showOffer() const {
        const ContractTerms& offer = talks_.offer();
        valueOf(Term::months).setText(concat(offer.months));
        valueOf(Term::titleShot).setText(concat(offer.title));
        valueOf(Term::wage).setText(dollars(offer.wage));
    }

    void showDialogue(bool shown) const {
        dialogue_.setVisible(shown);
        form_.setVisible(!shown);
    }

    void step(Term term, int by) {
        talks_.step(term, by);
        showOffer();
    }

    void makeOffer() {
        answer_ = talks_.answer();
        // Every column is coloured anew, so an objection to the previous offer does not linger.
        for (const TermColumn& column : termColumns) {
            valueOf(column.term).setColour(answer_.objectsTo(column.term) ? textColourRed : textColourYellow);
        }
        linesHeard_ = 0;
        showDialogue(true);
        listen();
    }

    // With two lines, makeOffer shows the first, one touch shows the second, and the next touch
    // carries out the outcome.
    void listen() {
        if (linesHeard_ < answer_.lines.size()) return speech_->setText(answer_.lines[linesHeard_++]);
        if (!answer_.isAccepted) return showDialogue(false);

        talks_.sign();
        page_.game.activeFed = wrestler_.fed;
        page_.goTo("show_fed_stats");
    }

    Page& page_;
    const Wrestler& wrestler_;
    Negotiation talks_;
    Answer answer_;
    std::size_t linesHeard_ = 0;

    Layer form_;
    Layer dialogue_;
    std::vector<Text*> values_; // by term
    Text* speech_ = nullptr;
};

} // namespace

void scenes::mid_game_offer_contract(Page& page) {
    // The scene has to keep the screen, since the button and touch handlers hold its this pointer.
    page.scene.keep<OfferScreen>(page);
}

} // namespace belltime
