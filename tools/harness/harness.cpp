/*
 * Drives the game without a window by passing it touches, text and time. Each input ends in
 * settle, which updates the app until it is no longer busy, so callers find the game at rest. Time
 * passes only through wait, which look also uses before a touch.
 */
#include "tools/harness/harness.h"

#include "scripts/shell/rules/text.h"
#include "scripts/shell/ui/page.h"

#include <algorithm>

namespace belltime {

platform::Result<std::unique_ptr<Harness>> Harness::open(const Options& options) {
    auto screen = platform::OffScreen::open(options.width, options.height);
    if (!screen) return platform::Failure{screen.reason()};
    // Lives on the heap because the device is given its clock and the scene callback keeps its
    // address, so it must not move.
    std::unique_ptr<Harness> harness(new Harness(std::move(*screen), options.unixSeconds));

    auto device =
        platform::DesktopDevice::open(harness->screen_.renderer(), harness->clock_, options.saves, options.console);
    if (!device) return platform::Failure{device.reason()};
    harness->device_ = std::move(*device);
    harness->app_ = std::make_unique<platform::App>(*harness->device_);
    // Registered before the game starts up, so that the scenes entered during start-up are
    // recorded too.
    harness->app_->onSceneEntered([self = harness.get()] { self->scenesEntered_.emplace(self->scene()); });

    startUp(*harness->app_, harness->game_, options.settings);
    harness->settle();
    return harness;
}

// Updates at least once, since an input may have left work that the app does not yet report.
void Harness::settle() {
    do {
        app_->update();
    } while (app_->isBusy());
}

void Harness::look(Point point) {
    // Asks again after each wait and redraw, because the screen may have changed in the meantime.
    for (draw(); app_->timeBeforeTouching(point) > Millis{0}; draw()) wait(app_->timeBeforeTouching(point));
}

void Harness::touch(Point point) {
    drag(point, point);
}

// The game runs on between the finger's coming down and its lifting, as it does under a real finger.
void Harness::drag(Point from, Point to) {
    look(from);
    app_->touchBegan(from);
    settle();
    // A plain touch comes here with equal points and so sends no movement.
    if (to != from) app_->touchMoved(to);
    app_->touchEnded(to);
    settle();
}

void Harness::wait(Millis time) {
    while (time > Millis{0}) {
        // Stops at each update that is due instead of jumping past it. If the next is due in 300
        // of 1000 ms, the clock moves 300, the game settles, and the remaining 700 are looked at
        // afresh.
        const Millis step = std::min(time, app_->timeToNextUpdate().value_or(time));
        clock_.advance(step);
        time -= step;
        settle();
    }
}

bool Harness::type(std::string_view text) {
    platform::TextField* field = app_->focusedField();
    if (field == nullptr) return false;
    field->setText(text);
    app_->submitField();
    settle();
    return true;
}

void Harness::goTo(std::string_view module) {
    app_->goToScene(sceneNameOf(module));
    settle();
}

void Harness::draw() {
    // Does nothing when the picture is up to date, so calling it again costs little.
    if (!app_->needsDrawing()) return;
    device_->canvas().beginFrame();
    app_->draw(device_->canvas());
    device_->canvas().endFrame();
}

std::string_view Harness::scene() const {
    // The scene name for an empty module is the bare prefix, whose length is cut off here.
    return std::string_view(app_->sceneName()).substr(sceneNameOf("").size());
}

std::optional<Point> Harness::find(std::string_view labelOrPicture, int nth) {
    for (const platform::Item& item : items()) {
        const auto* text = dynamic_cast<const Text*>(item.shape);
        const auto* picture = dynamic_cast<const Picture*>(item.shape);
        const bool matches = (text != nullptr && text->text() == labelOrPicture) ||
                             (picture != nullptr && picture->file() == concat("images/", labelOrPicture));
        // The count goes down only for items that match and can be touched. With nth at 1 the
        // first such item is passed over and the second is returned.
        if (matches && item.touchHandler && nth-- == 0) return item.box().centre();
    }
    return std::nullopt;
}

} // namespace belltime
