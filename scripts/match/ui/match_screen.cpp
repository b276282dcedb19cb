/*
 * Runs a match on a page, watched or simulated. runMatch keeps the match state in the scene,
 * attaches a FightScreen if the player is watching, and calls matchFrame every frame until the
 * match reaches postFight. FightScreen passes what the match reports to the scoreboard, the
 * commentary and the count digit. Its timers and the commentary together decide isWaiting, which
 * tells the match when to hold back.
 */
#include "scripts/match/ui/match_screen.h"

#include "scripts/match/rules/match.h"
#include "scripts/match/ui/backdrop.h"
#include "scripts/match/ui/commentary_log.h"
#include "scripts/match/ui/scoreboard.h"
#include "scripts/shell/rules/text.h"

namespace belltime {
namespace {

constexpr Millis pinCountPeriod{1000};

Text& addCountDigit(const Layer& layer) {
    Text& digit = layer.text("-", across(265, 400, 600), {.size = 350, .colour = textColourRed});
    digit.setOpacity(0.6);
    // Hidden until the first showCount, so the placeholder dash isn't seen.
    digit.setVisible(false);
    return digit;
}

// The player's seat at a watched match.
class FightScreen final : public Spectator {
public:
    explicit FightScreen(Page& page)
        : page_(page), scoreboard_(page, page.game), commentaryLog_(page), countDigit_(addCountDigit(page)) {}

    void queueCommentary(Corner side, std::vector<std::string> lines) override {
        commentaryLog_.queueCommentary(side, std::move(lines));
    }
    void startPinCountWait() override { startWait(pinCountWait_, pinCountPeriod); }
    void startHoldWait() override { startWait(holdWait_, commentaryPeriod(page_.game)); }
    bool isWaiting() const override { return commentaryLog_.isBusy() || pinCountWait_ || holdWait_; }

    void showSide(const Side& side) override { scoreboard_.showSide(side); }
    void showClock() override { scoreboard_.showClock(); }
    void showCount(int count) override {
        countDigit_.setText(concat(count));
        countDigit_.setVisible(true);
    }
    void hideCount() override { countDigit_.setVisible(false); }

private:
    // The timer writes through the reference after this call has returned, so wait must be a
    // member that lives as long as the screen, never a local.
    void startWait(bool& wait, Millis period) {
        wait = true;
        page_.scene.after(period, [&wait] { wait = false; });
    }

    Page& page_;
    Scoreboard scoreboard_;
    CommentaryLog commentaryLog_;
    Text& countDigit_;
    bool pinCountWait_ = false;
    bool holdWait_ = false;
};

// The ring for a match that is watched, with the spectator at it. A simulated match has none.
Spectator* setFightScreenMode(Page& page) {
    if (page.game.watchFight) {
        page.background("wrestling_fight_bkgnd.jpg");
        // The scene keeps the screen, so the returned pointer stays usable after this function
        // ends.
        return &page.scene.keep<FightScreen>(page);
    }
    autoFightScreen(page);
    return nullptr;
}

} // namespace

void autoFightScreen(const Page& page) {
    page.background(autoFightBackdrop(page.game));
    page.paragraph(page.game.segmentRunning().textMatchLineUp, across(30, 100, 900), {.size = 42});
}

void runMatch(Page& page, std::string_view resultScreen) {
    // Kept in the scene because playFrame refers to it long after runMatch has returned.
    auto& match = page.scene.keep<MatchState>(initMatch(page.game, page.random));
    match.spectator = setFightScreenMode(page);

    // Copies resultScreen as a view, so its text must outlive this call, as the string literals
    // passed by the scenes do.
    const auto playFrame = [&page, &match, resultScreen] {
        matchFrame(match);
        if (match.fightState != FightState::postFight) return;
        page.app.device().keepAwake(false);
        // An event that the player doesn't attend skips the result and goes straight to the tasks
        // after the fight.
        page.goTo(page.game.attendEvent ? resultScreen : "post_fight_tasks");
    };
    page.beforeShown([&page] { page.app.seedRandomFromClock(); });
    page.onceShown([&page, &match, playFrame] {
        // Paired with the keepAwake(false) in playFrame, which lets the device sleep again once
        // the match is over.
        page.app.device().keepAwake(true);
        // A simulated match has nobody to keep pace with, so its frames aren't tied to the
        // display.
        page.scene.everyFrame(playFrame, match.isWatched() ? Pace::display : Pace::unpaced);
    });
}

} // namespace belltime
