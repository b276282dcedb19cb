#pragma once

#include "platform/clock.h"
#include "platform/group.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

using Action = std::function<void()>;

enum class Pace {
    display, // a frame for each picture that the display shows
    unpaced, // frames back to back, as fast as they will run
};

enum class TimerId : int {};

// One visit to a screen. Its display objects, timers, frames and kept objects all end with it.
class Scene {
public:
    enum class Phase { willShow, didShow, willHide, didHide };

    Scene(Group& view, const Clock& clock) : view_(view), clock_(clock) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    Group& view() { return view_; }

    void on(Phase phase, Action action);

    TimerId after(Millis delay, Action action);
    void cancel(TimerId timer);

    // The first frame runs before the scene is first drawn.
    void everyFrame(Action action, Pace pace = Pace::display);
    void stopFrames() { frameAction_ = nullptr; }

    // Makes an object that lives until the scene is destroyed.
    template <class Object, class... Arguments> Object& keep(Arguments&&... arguments) {
        auto object = std::make_shared<Object>(std::forward<Arguments>(arguments)...);
        kept_.push_back(object);
        return *object;
    }

private:
    friend class App;

    struct Listener {
        Phase phase;
        Action action;
    };
    struct Timer {
        TimerId id;
        Millis due;
        Action action;
    };

    void enter(Phase phase);
    std::optional<Millis> nextTimerDue() const;
    bool fireDueTimer();
    bool wantsFrames(Pace pace) const { return frameAction_ && pace_ == pace; }
    void runFrame();

    Group& view_;
    const Clock& clock_;
    std::vector<Listener> listeners_;
    std::vector<Timer> timers_; // soonest first
    int timersStarted_ = 0;
    Action frameAction_;
    Pace pace_ = Pace::display;
    std::vector<std::shared_ptr<void>> kept_;
};

} // namespace platform
