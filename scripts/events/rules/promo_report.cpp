/*
 * Turns the running promo segment into the lines of its report, using fixed texts chosen by the
 * segment's promo kind. The solo promos, the video and the in-ring speech, close on one text for a
 * babyface and another for a heel, while a promo on a rival has a row in a table, with markers
 * that take the two names. promoReport picks the story and hands it to the matching overload of
 * tell, which sets the lines in order.
 */
#include "scripts/events/rules/promo_report.h"

#include "scripts/shell/rules/commentary.h"
#include "scripts/shell/rules/wording.h"

namespace belltime {
namespace {

// The speaker's name goes on a line of its own before the opening, so an opening starts with its
// verb.
struct SoloStory {
    std::string_view opening;
    std::string_view asBabyface;
    std::string_view asHeel;
};

constexpr SoloStory video{
    "was promoted in a snazzy video\npackage on the big screen.",
    "The video highlighted all his best moves,\nand showed his good character.",
    "The video presented him as a tough opponent\nand a nasty character.",
};
constexpr SoloStory speech{
    "came to the ring and made a speech to\nfire up the fans about his future.",
    "He told them that he respected them, and\nthat he wouldn't let them down.",
    "He insulted them and told them that he would\ndo whatever he had to do to be successful.",
};

// The rival's name is put on a line between the opening and the middle, so the opening has to end
// where a name can follow. Only the middle goes through fillIn; a marker in the opening or the
// ending would be shown as it stands.
struct RivalStory {
    PromoKind kind;
    std::string_view opening;
    std::string_view middle;
    std::string_view ending;
};

constexpr std::string_view calledOut = "came to the ring and called out";
constexpr std::string_view cutPromo = "cut a promo on";
constexpr RivalStory rivalStories[] = {
    {PromoKind::callsOutAndIsAttacked, calledOut, "<rival> came to the ring and attacked him,",
     "leaving him laid out in the ring."},
    {PromoKind::callsOutAndAttacks, calledOut, "<rival> came to the ring and was attacked by <speaker>, ",
     "who left him laid out in the ring."},
    {PromoKind::callsOutAndPraises, calledOut, "<rival> came to the ring and was praised by <speaker>, ",
     "who said how much he respected him as an opponent. The two then shook hands."},
    {PromoKind::babyfacePromoOnRival, cutPromo, "He said that he didn't need to cheat or cut corners to beat <rival>, ",
     "as he was the better wrestler, and had the fans behind him."},
    {PromoKind::heelPromoOnRival, cutPromo, "He said that he didn't care if the stupid fans prefer <rival>, ",
     "as he would beat him so badly that only his mother would like him."},
    {PromoKind::respectPromoOnRival, cutPromo, "He said that he had a lot of respect for <rival>, ",
     "and that it would be an honour to compete against him in a wrestling ring."},
};

std::vector<ReportLine> tell(const SoloStory& story, const Wrestler& speaker, Tactics stance) {
    return {{markedName(speaker), Corner::red},
            {std::string(story.opening)},
            {std::string(stance == Tactics::babyface ? story.asBabyface : story.asHeel)}};
}

std::vector<ReportLine> tell(const RivalStory& story, const Wrestler& speaker, const Wrestler& rival) {
    return {{markedName(speaker), Corner::red},
            {std::string(story.opening)},
            {markedName(rival), Corner::blue},
            {fillIn(story.middle, {{"<rival>", rival.name}, {"<speaker>", speaker.name}})},
            {std::string(story.ending)}};
}

} // namespace

// Expects the speaker as entrant 1 and, for a promo on a rival, that rival in
// bookedOutsideAttacker, which is how fillPromoSlot leaves them.
SegmentReport promoReport(const GameState& game) {
    const BookedSegment& segment = game.segmentRunning();
    const Wrestler& speaker = game.wrestler[segment.matchWrestler[1].license];
    const Tactics stance = segment.matchWrestler[1].tactics;
    if (segment.promoKind == PromoKind::videoPromo) return {"Video Promo", tell(video, speaker, stance)};

    const std::string title = "In-Ring Promo Spot";
    // The rival is looked up only after a row has matched, so a solo promo never uses
    // bookedOutsideAttacker.
    for (const RivalStory& story : rivalStories) {
        if (story.kind != segment.promoKind) continue;
        return {title, tell(story, speaker, game.wrestler[segment.bookedOutsideAttacker])};
    }
    // A kind that is neither the video nor in the table is told as the speech, so a new kind of
    // promo on a rival needs its own row.
    return {title, tell(speech, speaker, stance)};
}

} // namespace belltime
