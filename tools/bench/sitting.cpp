/*
 * Opens a game on its own save folder and plays it by the labels on the screen, drawing after each
 * touch.
 */
#include "tools/bench/sitting.h"

#include "scripts/shell/saves/slots.h"

namespace belltime {

Sitting::Sitting(const Settings& settings)
    : harness_(std::move(
          *Harness::open({.saves = saves_.path(), .settings = settings, .console = [](std::string_view) {}}))) {
    // Draws the title screen now, so that the first timed tap does not pay for it.
    harness_->draw();
}

void Sitting::tap(std::string_view label) {
    const std::optional<platform::Point> button = harness_->find(label);
    if (!button) platform::stopOnBrokenPromise("the benchmark taps only what is on the screen");
    harness_->touch(*button);
    harness_->draw();
}

void Sitting::resume(const World& world) {
    // The slots are filled before the load screen opens, and the first Load button found is then
    // tapped.
    for (int slot = 1; slot <= allSlots; ++slot) saveSlot(harness_->app(), world, slot);
    tap("Load\nGame");
    tap("Load");
}

} // namespace belltime
