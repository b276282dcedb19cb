/*
 * Holds the choice of speaker, kind and stance for one promo until confirm writes them to the
 * slot. The speaker leads: stepping to another resets the stance to his usual one, and the lines
 * of text, the bar on injured men and the rival are all worked out afresh from him on each call.
 * Until then nothing in the game is touched.
 */
#include "scripts/events/rules/promo_booking.h"

#include "scripts/events/rules/slot_filling.h"
#include "scripts/shell/rules/text.h"

#include <algorithm>

namespace belltime {
namespace {

constexpr int longestInjuryInRing = 4; // weeks

// A tweener starts out as a babyface.
Tactics usualStance(const Wrestler& speaker) {
    return speaker.faceHeel == Alignment::heel ? Tactics::heel : Tactics::babyface;
}

} // namespace

// `stance_` is worked out from the speaker, so `picks_` has to be declared before it. The pick
// needs no settling, because anybody may speak.
PromoBooking::PromoBooking(GameState& game) : game_(game), picks_(game, 1, Place{1}), stance_(usualStance(speaker())) {}

// The new man gets his own usual stance, but the choice between video and speech carries over.
void PromoBooking::stepSpeaker(Direction direction) {
    picks_.step(1, direction, isAnyone);
    stance_ = usualStance(speaker());
}

void PromoBooking::toggleKind() {
    kind_ = isVideo() ? PromoKind::inRingSpeech : PromoKind::videoPromo;
}

void PromoBooking::toggleStance() {
    stance_ = playsHeel() ? Tactics::babyface : Tactics::heel;
}

// One injury of more than 4 weeks is enough, while exactly 4 still lets him speak. He must also be
// marked as injured now, so entries in his injury list do not bar him by themselves. A video is
// never barred.
bool PromoBooking::isBarred() const {
    const auto isSerious = [](const Injury& injury) { return injury.recoveryWeeks > longestInjuryInRing; };
    const Wrestler& wrestler = speaker();
    return !isVideo() && wrestler.isInjured && std::any_of(wrestler.injury.begin(), wrestler.injury.end(), isSerious);
}

std::string PromoBooking::kindLine() const {
    const std::string& name = speaker().name;
    if (isVideo() && speaker().isInjured) {
        return concat(name, " is currently injured, but a video package doesn't require him to attend the arena. It "
                            "will help his buzz with the fans whilst he's absent from active competition.");
    }
    if (isVideo()) {
        return concat("A video promo for ", name,
                      " will help his buzz with the fans, without him having to speak for himself.");
    }
    // Has to come before the plain injury test below, which a barred man would pass as well.
    if (isBarred()) {
        return concat(name, " is currently injured, and is therefore not available for any in-ring promos.");
    }
    if (speaker().isInjured) return concat(name, " is currently injured, but is fit enough to cut an in-ring promo.");
    return concat(name, " is fully fit, and available for an in-ring promo.");
}

std::string PromoBooking::stanceLine() const {
    const std::string& name = speaker().name;
    // A tweener matches neither stance, so his promo is described as an attempt to turn him.
    if (speaker().faceHeel == (playsHeel() ? Alignment::heel : Alignment::face)) {
        return concat("The promo will emphasise the ", playsHeel() ? "heel" : "heroic", " characteristics of ", name,
                      ".");
    }
    return concat("The promo will attempt to turn ", name,
                  playsHeel() ? " into a heel character." : " into a babyface character that the fans support.");
}

// A heel makes his rival the hero. Against a babyface, any rival but a true face is the villain.
MatchWrestler PromoBooking::rival() const {
    const WrestlerId id = speaker().rival;
    // A video names no rival, even when the speaker has one.
    if (isVideo() || id == nobody) return {};
    // Against a speaker playing babyface, a tweener rival is cast as the heel. Against one playing
    // heel, even a heel rival is cast as the babyface.
    const bool isHero = playsHeel() || game_.wrestler[id].faceHeel == Alignment::face;
    return {id, isHero ? Tactics::babyface : Tactics::heel};
}

void PromoBooking::confirm() {
    // The stance chosen here and the rival's are what later decide the kind of an in-ring promo
    // when it is run.
    fillPromoSlot(game_, game_.matchBooking, kind_, {picks_.idOf(1), stance_}, rival());
    --game_.matchBooking;
}

} // namespace belltime
