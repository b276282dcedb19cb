#pragma once

#include "scripts/shell/ui/newsflash.h"
#include "scripts/shell/ui/page.h"

#include <deque>
#include <string>
#include <vector>

namespace belltime {

// How long the player wants to be given for each line.
Millis commentaryPeriod(const World& world);

// The running commentary on the canvas: a line at a time, the older ones rising and fading away.
class CommentaryLog {
public:
    explicit CommentaryLog(Page& page);
    CommentaryLog(const CommentaryLog&) = delete;
    CommentaryLog& operator=(const CommentaryLog&) = delete;

    // The first line shows at once, even beside one that has only just appeared. The others follow in turn.
    void queueCommentary(Corner side, std::vector<std::string> lines);

    // Until the last line has had its time.
    bool isBusy() const { return commentaryWait_; }

private:
    void addCommentaryLine(std::string text, Colour colour) const;
    void showNextLine();
    void waitForReader();

    Page& page_;
    Newsflash log_;
    std::deque<std::string> waitingLines_;
    Corner waitingSide_ = Corner::none;
    bool commentaryWait_ = false;
};

} // namespace belltime
