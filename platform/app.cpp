/*
 * Runs one scene at a time and passes timers, frames, touches and finished saves on to it. A
 * request for another scene is only noted in `nextScene_`; from then on `isSceneLive` is false,
 * which holds back touches and timers until `update` makes the change. `draw` records since when
 * each touch handler has been on view, and `touchBegan` refuses what has not been there long
 * enough, so touches depend on drawing. Notices have a group beside the stage, so they outlast a
 * scene change.
 */
#include "platform/app.h"

#include <cmath>
#include <utility>

namespace platform {
namespace {

constexpr Millis frameInterval{16};
constexpr Millis longestWithoutDrawing{50};
constexpr Millis noticeDuration{6000};
constexpr double tapRadius = 20;

} // namespace

App::App(Device& device)
    : device_(device), analytics_(device), root_(device.font()), stage_(root_.addGroup()), notice_(root_.addGroup()) {}

void App::seedRandomFromClock() {
    random_.seed(static_cast<std::uint64_t>(device_.clock().unixSeconds()));
}

void App::addScene(std::string name, SceneBuilder builder) {
    builders_.insert_or_assign(std::move(name), std::move(builder));
}

void App::goToScene(std::string_view name) {
    // Refusing unknown names here lets `changeScene` look up the builder with `at` and not meet an
    // exception.
    if (builders_.find(name) == builders_.end()) {
        device_.writeToConsole(std::string("There is no scene named ").append(name));
    } else if (!nextScene_) {
        nextScene_ = name;
    }
}

// Needs `nextScene_` to hold a name.
void App::changeScene() {
    if (scene_) {
        scene_->enter(Scene::Phase::willHide);
        scene_->enter(Scene::Phase::didHide);
        scene_.reset();
        stage_.clear();
    }
    sceneName_ = std::move(*nextScene_);
    // Cleared after the hide phases, so a request made during those is ignored, but before the
    // builder runs, so one made by the builder or the show phases is kept for the loop in
    // `update`.
    nextScene_.reset();
    // `save` compares this number, not the name, so entering the same scene again still counts as
    // having left it.
    ++visits_;
    if (sceneObserver_) sceneObserver_();

    scene_ = std::make_unique<Scene>(stage_.addGroup(), device_.clock());
    builders_.at(sceneName_)(*scene_);
    scene_->enter(Scene::Phase::willShow);
    scene_->enter(Scene::Phase::didShow);
}

void App::update() {
    // Looked at afresh before each timer, so one that asks for another scene is the last to fire.
    while (isSceneLive() && scene_->fireDueTimer()) {}

    // Real time, whatever clock the game runs on. A scene that is about to leave is never drawn.
    const SystemClock realTime;
    const Millis timeToDraw = realTime.elapsed() + longestWithoutDrawing;
    // Only unpaced frames are held to the 50 ms. A pending scene change is made even when they
    // have run out.
    do {
        while (nextScene_) changeScene();
        if (scene_) scene_->runFrame();
    } while (nextScene_ || (isBusy() && realTime.elapsed() < timeToDraw));

    const Millis now = device_.clock().elapsed();
    sliding_ = root_.animate(now);
    if (noticeEnds_ && *noticeEnds_ <= now) {
        notice_.clear();
        noticeEnds_.reset();
    }
}

bool App::isBusy() const {
    return nextScene_ || (scene_ && scene_->wantsFrames(Pace::unpaced));
}

// No value means that nothing is scheduled, so only input need wake the back end.
std::optional<Millis> App::timeToNextUpdate() const {
    if (isBusy()) return Millis{0};

    const Millis now = device_.clock().elapsed();
    std::optional<Millis> soonest;
    // Keeps the shortest wait, and an overdue time counts as zero. With the clock at 1000, a
    // notice that ends at 6000 gives 5000, a timer due at 1200 brings that down to 200, and a
    // frame for the display to 16.
    const auto consider = [&](std::optional<Millis> due) {
        if (due && (!soonest || *due - now < *soonest)) soonest = std::max(*due - now, Millis{0});
    };
    consider(noticeEnds_);
    if (scene_) consider(scene_->nextTimerDue());
    if (sliding_ || (scene_ && scene_->wantsFrames(Pace::display))) consider(now + frameInterval);
    return soonest;
}

// What leaves the display, even for a moment, must be seen again before it is touched.
void App::draw(Canvas& canvas) {
    root_.draw(canvas);
    const Millis now = device_.clock().elapsed();
    // Built anew at each drawing: a handler that was there last time keeps its earlier moment, a
    // new one gets the present, and one that is gone drops out.
    decltype(onViewSince_) onView;
    for (const Item& item : stage_.visibleItems()) {
        if (!item.touchHandler) continue;
        const auto earlier = onViewSince_.find(item.touchHandler);
        onView.try_emplace(item.touchHandler, earlier == onViewSince_.end() ? now : earlier->second);
    }
    onViewSince_ = std::move(onView);
}

// The topmost field or touchable thing there.
std::optional<Item> App::touchableAt(Point position) {
    // Items run from back to front, so the search starts at the end. Those with neither a handler
    // nor a field let the touch through to what lies beneath.
    std::vector<Item> items = stage_.visibleItems();
    for (; !items.empty(); items.pop_back()) {
        const Item& top = items.back();
        if (top.box().contains(position) && (top.touchHandler || dynamic_cast<TextField*>(top.shape))) return top;
    }
    return std::nullopt;
}

Millis App::timeBeforeTouching(Point position) {
    const std::optional<Item> item = isSceneLive() ? touchableAt(position) : std::nullopt;
    return item && item->touchHandler ? timeBeforeTouching(*item) : Millis{0};
}

// Until it has been drawn, and for a moment after, the player cannot have seen it.
Millis App::timeBeforeTouching(const Item& item) const {
    const auto drawn = onViewSince_.find(item.touchHandler);
    // A handler first drawn 100 ms ago must wait another 150 ms, one not drawn yet the full 250.
    const Millis seenFor = drawn == onViewSince_.end() ? Millis{0} : device_.clock().elapsed() - drawn->second;
    return std::max(lookingTime - seenFor, Millis{0});
}

void App::touchBegan(Point position, int finger) {
    // A number may return without its last touch having ended. That touch is dropped even if the
    // new one is refused.
    fingers_.erase(finger);
    const std::optional<Item> item = isSceneLive() ? touchableAt(position) : std::nullopt;
    if (!item) return;
    if (auto* field = dynamic_cast<TextField*>(item->shape)) return focus(field);
    if (timeBeforeTouching(*item) > Millis{0}) return;

    // Only a touch that was taken gets an entry, so the moves and the end of a refused one, or of
    // one on a field, do nothing.
    fingers_[finger] = {item->touchHandler, position, position};
    sendTouch(fingers_[finger], Touch::Phase::began, position);
}

void App::touchMoved(Point position, int finger) {
    if (fingers_.contains(finger)) sendTouch(fingers_[finger], Touch::Phase::moved, position);
}

void App::touchEnded(Point position, int finger) {
    // Out of the map before any handler runs, so nothing a handler does to `fingers_` can disturb
    // the two calls below.
    const auto lifted = fingers_.extract(finger);
    if (!lifted) return;
    sendTouch(lifted.mapped(), Touch::Phase::ended, position);
    if (!lifted.mapped().hasStrayed) sendTouch(lifted.mapped(), Touch::Phase::tap, position);
}

void App::sendTouch(Finger& finger, Touch::Phase phase, Point position) {
    const Point step = position - std::exchange(finger.position, position);
    const Point travel = position - finger.start;
    // Straying is for good. A finger 12 across and 16 down from its start has gone exactly 20 and
    // may still tap; once beyond that, coming back does not help.
    finger.hasStrayed = finger.hasStrayed || std::hypot(travel.x, travel.y) > tapRadius;
    // Locking keeps the handler alive during its own call, even if it removes the node that held
    // it.
    const auto handler = finger.handler.lock();
    if (handler && isSceneLive()) (*handler)({phase, step});
}

TextField* App::focusedField() {
    if (!isSceneLive()) return nullptr;
    for (const Item& item : stage_.visibleItems()) {
        auto* field = dynamic_cast<TextField*>(item.shape);
        if (field != nullptr && field->hasFocus()) return field;
    }
    return nullptr;
}

void App::focus(TextField* field) {
    TextField* previous = focusedField();
    if (field == previous) return;
    if (previous != nullptr) previous->report(TextField::Event::ended);
    if (field != nullptr) field->report(TextField::Event::began);
}

void App::submitField() {
    if (TextField* field = focusedField()) field->report(TextField::Event::submitted);
}

void App::save(std::string_view name, std::string_view text, SaveDone then) {
    device_.storage().write(name, text, [this, visit = visits_, then = std::move(then)](const Status& written) {
        if (!written) reportFailedSave(written.reason());
        if (then && visit == visits_) then(static_cast<bool>(written));
    });
}

void App::reportFailedSave(std::string_view reason) {
    constexpr Box strip{visibleBand.x, visibleBand.y, visibleBand.width, 48};
    // A further failure replaces the notice and starts its six seconds again.
    notice_.clear();
    notice_.addPlate(strip, {0, 0, 0}, 0);
    notice_.addText(std::string("Could not save the game: ").append(reason), strip.inset(20, 0),
                    {.size = 30, .colour = {1, 0, 0}});
    noticeEnds_ = device_.clock().elapsed() + noticeDuration;
}

} // namespace platform
