/*
 * Runs what a screen has asked for at its phases, when its timers fall due and on its frames.
 * These come in through enter, fireDueTimer and runFrame. Each of the three copies or moves out
 * what it is about to call, since an action may change the very list or member that it came from.
 */
#include "platform/scene.h"

#include <algorithm>

namespace platform {

Scene::~Scene() {
    // Newest first, since an object may refer to those kept before it.
    while (!kept_.empty()) kept_.pop_back();
}

void Scene::on(Phase phase, Action action) {
    listeners_.push_back({phase, std::move(action)});
}

void Scene::enter(Phase phase) {
    const std::vector<Listener> listeners = listeners_; // one may add another
    for (const Listener& listener : listeners) {
        if (listener.phase == phase) listener.action();
    }
}

TimerId Scene::after(Millis delay, Action action) {
    const TimerId id{++timersStarted_};
    const Millis due = clock_.elapsed() + delay;
    // Goes in before the first timer that is due strictly later, so equal times fire in the order
    // they were started: with 100 and 200 waiting, another 100 lands between them.
    const auto later =
        std::find_if(timers_.begin(), timers_.end(), [&](const Timer& timer) { return timer.due > due; });
    timers_.insert(later, {id, due, std::move(action)});
    return id;
}

void Scene::cancel(TimerId timer) {
    std::erase_if(timers_, [&](const Timer& pending) { return pending.id == timer; });
}

std::optional<Millis> Scene::nextTimerDue() const {
    if (timers_.empty()) return std::nullopt;
    return timers_.front().due;
}

bool Scene::fireDueTimer() {
    if (timers_.empty() || timers_.front().due > clock_.elapsed()) return false;
    const Action action = std::move(timers_.front().action);
    timers_.erase(timers_.begin());
    action();
    return true;
}

void Scene::everyFrame(Action action, Pace pace) {
    frameAction_ = std::move(action);
    pace_ = pace;
}

void Scene::runFrame() {
    const Action action = frameAction_; // it may stop or replace itself
    if (action) action();
}

} // namespace platform
