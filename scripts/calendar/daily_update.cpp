#include "scripts/calendar/rules/next_day.h"
#include "scripts/calendar/scenes.h"
#include "scripts/shell/rules/wording.h"
#include "scripts/shell/ui/newsflash.h"

#include <algorithm>

namespace belltime {
namespace {

constexpr Box footer{0, wholeArea.bottom() - 221, screen.width, 221};
constexpr int newsLines = 18;

// The day's news, which can be pulled down to read what has gone up under the header.
class DailyNews {
public:
    DailyNews(const Layer& layer, const NewsQueue& news)
        : list_(layer.addLayer()), newsflash_(list_, {.lines = newsLines, .baseLine = footer.y - 16, .gap = 18}) {
        const std::size_t kept = std::min<std::size_t>(news.size(), newsLines);
        for (const std::string& line : std::span(news).last(kept)) addDailyNewsLine(line);
        layer.group().onTouch([this](const platform::Touch& touch) { follow(touch); });
    }

private:
    void addDailyNewsLine(const std::string& line) const {
        if (isStaffNews(line)) return newsflash_.addNewsflashLine(line, textColourYellow);
        newsflash_.addNewsflashLine("-- " + line);
    }

    // The steps of all fingers add up, so a thumb that rests on the news does not hold it back.
    void follow(const platform::Touch& touch) {
        if (touch.phase == platform::Touch::Phase::began) pull_ = list_.group().offset().y;
        if (touch.phase != platform::Touch::Phase::moved) return;

        pull_ += touch.step.y;
        const double limit = std::max(newsflashHeader.bottom() - newsflash_.top(), 0.0);
        list_.group().setOffset({0, std::clamp(pull_, 0.0, limit)});
    }

    Layer list_;
    Newsflash newsflash_;
    double pull_ = 0; // where the list would be if it had no ends
};

} // namespace

void scenes::daily_update(Page& page) {
    // The day is settled before there is anything to touch, so it is settled exactly once.
    const NewsQueue news = runDailyUpdate(page.game, page.random, [&page] { page.app.seedRandomFromClock(); });

    // The background belongs with the news, so that a finger between two lines drags them too.
    const Layer newsroom = page.addLayer();
    newsroom.background("wrestling_daily_update_bkgnd.jpg");
    page.scene.keep<DailyNews>(newsroom, news);

    showNewsflashHeader(page);
    page.picture("wrestling_daily_update_footer.jpg", footer);
    bottomButtonBar(page, {{"Continue", page.linkTo("game")}});
    page.whenAutoPlaying(Millis{1000}, page.linkTo("game"));
}

} // namespace belltime
