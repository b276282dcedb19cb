/*
 * Shows commentary one line per period. Queued lines wait in a deque; the first is shown at once,
 * and a timer that renews itself shows the rest. The flag commentaryWait_ is true while that timer
 * runs, which is what isBusy reports.
 */
#include "scripts/match/ui/commentary_log.h"

#include "scripts/shell/rules/numbers.h"
#include "scripts/shell/rules/steps.h"

#include <iterator>

namespace belltime {
namespace {

constexpr NewsflashShape shape{
    .lines = 7, .baseLine = 700, .gap = 15, .textSize = 32, .width = 1120, .align = Align::centre};

// How far a line has risen sets its opacity: at 250 it has 0.5, at 300 it has 0.2, and at 340 it
// is hidden.
constexpr Step<double> opacityByRise[] = {{330, 0}, {280, 0.2}, {230, 0.5}};

} // namespace

Millis commentaryPeriod(const World& world) {
    return Millis{rounded(world.commentarySpeed * 1000)};
}

CommentaryLog::CommentaryLog(Page& page) : page_(page), log_(page, shape) {
    for (int line = 0; line < shape.lines; ++line) addCommentaryLine(">", textColourWhite);
}

void CommentaryLog::queueCommentary(Corner side, std::vector<std::string> lines) {
    waitingSide_ = side;
    // Replaces whatever was still waiting, so queueing before isBusy turns false drops the unread
    // lines.
    waitingLines_.assign(std::make_move_iterator(lines.begin()), std::make_move_iterator(lines.end()));
    showNextLine();
    // A running timer will pick up the new lines itself. A second one would show them too fast.
    if (!commentaryWait_) waitForReader();
}

void CommentaryLog::addCommentaryLine(std::string text, Colour colour) const {
    log_.addNewsflashLine(std::move(text), colour);
    for (Text* line : log_.lines()) {
        const double opacity = firstAbove(opacityByRise, -line->offset().y, 1);
        line->setOpacity(opacity);
        line->setVisible(opacity > 0);
    }
}

void CommentaryLog::showNextLine() {
    // Takes the front unchecked, so a queued batch must hold at least one line.
    addCommentaryLine(std::move(waitingLines_.front()), cornerColour(waitingSide_));
    waitingLines_.pop_front();
}

void CommentaryLog::waitForReader() {
    commentaryWait_ = true;
    page_.scene.after(commentaryPeriod(page_.game), [this] {
        commentaryWait_ = false;
        if (waitingLines_.empty()) return;
        showNextLine();
        waitForReader();
    });
}

} // namespace belltime
