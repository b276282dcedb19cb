/*
 * Chooses an automatic player's next gesture from what the harness shows at that moment. decide()
 * tries its cases in order: typing into the focused field, waiting, a touch or drag at a random
 * point, and last a press on something that answers to touch. It only returns the gesture, which
 * takes effect once playOn() hands it to a harness. All draws come from one seeded generator, so
 * adding, dropping or reordering a draw changes the play that a seed gives.
 */
#include "tools/harness/random_player.h"

#include "scripts/shell/rules/text.h"

#include <algorithm>
#include <iterator>

namespace belltime {
namespace {

using namespace platform;
using Kind = Gesture::Kind;

constexpr int longestWait = 20'000;
constexpr int lengthOfAMood = 60; // gestures, on average

// Without a liking for these he would hardly ever get to the end of a card.
constexpr std::string_view onwardLabels[] = {
    "Advance\nGame",  "Continue",       "Finalise\nVenue", "Finalise\nPPV", "Select\nMatch",
    "Confirm\nMatch", "Confirm\nPromo", "Sim\nEvent",      "Sim\nFight",    "Offer\nContract",
};

constexpr std::string_view oddTexts[] = {
    "",
    " ",
    "-1",
    "7.5",
    "1e1",
    "99999999999999999999",
    "WWWWWWWWWWWW MMMMMMMMMMMM",
    "WWWWWWWWWWWWWWWWWWWWWWWWW",
    "Se\u00f1or \"Back\\slash\"",
    "<attacker> %s %n",
    "Far too long a name for any wrestler to bear",
};

// A touch in the middle of each field and each thing that answers to one. A button's label lies on its picture.
std::vector<Gesture> touchesOn(const std::vector<Item>& items) {
    std::vector<Gesture> touches;
    const TouchHandler* previous = nullptr;
    for (const Item& item : items) {
        const bool isField = dynamic_cast<const TextField*>(item.shape) != nullptr;
        if (!isField && !item.touchHandler) continue;
        // Items in a row that share a handler count as one button, so a picture and the label on
        // it give a single touch, placed on the picture and named by the label. A handler that
        // differs from the previous one starts a new touch, so back() below has something to name.
        if (isField || item.touchHandler.get() != previous) touches.push_back({Kind::touch, item.box().centre()});
        if (const auto* label = dynamic_cast<const Text*>(item.shape)) touches.back().words = label->text();
        previous = item.touchHandler.get();
    }
    return touches;
}

bool leadsOnward(const Gesture& touch) {
    return std::find(std::begin(onwardLabels), std::end(onwardLabels), touch.words) != std::end(onwardLabels);
}

} // namespace

void Gesture::playOn(Harness& harness) const {
    switch (kind) {
    case Kind::touch: harness.touch(from); break;
    case Kind::drag: harness.drag(from, to); break;
    case Kind::type: harness.type(words); break;
    case Kind::wait: harness.wait(time); break;
    }
}

Gesture RandomPlayer::decide() {
    if (oneIn(lengthOfAMood)) isInAHurry_ = !isInAHurry_;

    const TextField* field = harness_.app().focusedField();
    if (field != nullptr && oneIn(2)) return typing(*field);

    const std::vector<Gesture> touches = touchesOn(harness_.items());
    // With nothing to press, waiting is the only choice left, so pressing() never gets an empty
    // list to pick from.
    if (touches.empty() || oneIn(30)) return {.kind = Kind::wait, .time = Millis{random_.between(1, longestWait)}};
    if (oneIn(30)) return {Kind::touch, anywhere()};
    if (oneIn(20)) {
        const Point from = anywhere();
        return {Kind::drag, from, anywhere()};
    }
    return pressing(touches);
}

Point RandomPlayer::anywhere() {
    const int x = random_.between(0, static_cast<int>(visibleBand.width));
    const int y = random_.between(0, static_cast<int>(visibleBand.height));
    return {visibleBand.x + x, visibleBand.y + y};
}

Gesture RandomPlayer::typing(const TextField& field) {
    // A numeric field gets a number from 1 to 20 four times in five. Other keyboards always get
    // one of the odd texts.
    const bool isPlausible = field.keyboard() == Keyboard::numeric && !oneIn(5);
    return {.kind = Kind::type, .words = isPlausible ? concat(random_.between(1, 20)) : concat(random_.pick(oddTexts))};
}

Gesture RandomPlayer::pressing(const std::vector<Gesture>& touches) {
    const auto onward = std::find_if(touches.begin(), touches.end(), leadsOnward);
    // In a hurry he takes the first onward button three times in four. Otherwise the plain pick
    // may still land on it.
    if (onward != touches.end() && isInAHurry_ && !oneIn(4)) return *onward;
    return random_.pick(touches);
}

} // namespace belltime
