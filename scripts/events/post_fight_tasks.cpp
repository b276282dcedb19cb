/*
 * Closes the segment just finished and shows any news that came of it, then returns to `run_card`
 * for what follows. With no news, or under auto-play, it returns at once.
 */
#include "scripts/events/rules/card_running.h"
#include "scripts/events/scenes.h"
#include "scripts/match/ui/backdrop.h"
#include "scripts/shell/ui/newsflash.h"

namespace belltime {
namespace {

void showNews(Page& page, const NewsQueue& news) {
    const Layer newsScreen = page.addLayer();
    newsScreen.background("wrestling_fight_facts_bkgnd.jpg");
    const Newsflash newsflash(newsScreen,
                              {.lines = 9, .baseLine = 660, .gap = 20, .textSize = 34, .align = Align::centre});
    for (const std::string& line : news) newsflash.addNewsflashLine(line);
    showNewsflashHeader(page);
    newsScreen.group().on(platform::Touch::Phase::began, page.linkTo("run_card"));
}

} // namespace

void scenes::post_fight_tasks(Page& page) {
    Picture& backdrop = page.background(autoFightBackdrop(page.game));
    page.onceShown([&page, &backdrop] {
        // Comes before the test because the segment must be closed even when its news is not
        // shown.
        const NewsQueue news = closeSegment(page.game);
        if (news.empty() || page.game.debugAutoPlay) return page.goTo("run_card");
        // The match backdrop gives way to the news screen's own background.
        backdrop.setVisible(false);
        showNews(page, news);
    });
}

} // namespace belltime
