#pragma once

#include "platform/analytics.h"
#include "platform/device.h"
#include "platform/group.h"
#include "platform/random.h"
#include "platform/scene.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The scene manager and the event loop, the same on every back end.
class App {
public:
    using SceneBuilder = std::function<void(Scene&)>;
    using SaveDone = std::function<void(bool worked)>;

    explicit App(Device& device);

    // For the game.

    Device& device() { return device_; }
    Analytics& analytics() { return analytics_; }
    Random& random() { return random_; }
    void seedRandomFromClock();

    void addScene(std::string name, SceneBuilder builder);
    const std::string& sceneName() const { return sceneName_; }

    // Takes effect once the running handler has returned. The first request wins, and from then on the scene that
    // is leaving gets no touch, timer or frame.
    void goToScene(std::string_view name);

    // A write that fails is shown to the player. `then` hears whether it worked, unless the scene has been left.
    void save(std::string_view name, std::string_view text, SaveDone then = nullptr);

    // Moves the keyboard to a field, or with null dismisses it.
    void focus(TextField* field);

    // For the back end: pass on input, call `update`, draw if need be, then sleep until input or `timeToNextUpdate`.

    // Each finger that is down has a number of its own, and a touch that no other finger disturbs. A touch acts only
    // on what has been on view for `lookingTime`: the second half of a double tap, or a second finger, never acts on
    // a screen that the player has not seen. A touch that the system takes over ends as though it had never begun.
    static constexpr Millis lookingTime{250};
    void touchBegan(Point position, int finger = 0);
    void touchMoved(Point position, int finger = 0);
    void touchEnded(Point position, int finger = 0);
    void touchCancelled(int finger = 0) { fingers_.erase(finger); }
    TextField* focusedField();
    void submitField();

    // Runs due timers and a frame, then scene changes and unpaced frames until the game waits or it is time to draw.
    void update();
    bool isBusy() const;
    std::optional<Millis> timeToNextUpdate() const;

    // The back end draws only what goes on the display at once.
    bool needsDrawing() const { return root_.needsDrawing(); }
    void draw(Canvas& canvas);
    std::vector<Item> visibleItems() { return root_.visibleItems(); }

    // For tools: how long a touch here must wait before it is taken.
    Millis timeBeforeTouching(Point position);

    // For tools: hears of every scene as it is entered, even one that leaves before it is drawn.
    void onSceneEntered(Action observer) { sceneObserver_ = std::move(observer); }

private:
    struct Finger {
        std::weak_ptr<TouchHandler> handler; // expires with its node, so a touch never reaches the next screen
        Point start;
        Point position;
        bool hasStrayed = false;
    };

    bool isSceneLive() const { return scene_ && !nextScene_; }
    void changeScene();
    std::optional<Item> touchableAt(Point position);
    Millis timeBeforeTouching(const Item& item) const;
    void reportFailedSave(std::string_view reason);
    void sendTouch(Finger& finger, Touch::Phase phase, Point position);

    Device& device_;
    Analytics analytics_;
    Random random_;

    Group root_;
    Group& stage_;
    Group& notice_;
    std::optional<Millis> noticeEnds_;
    bool sliding_ = false;

    std::map<std::string, SceneBuilder, std::less<>> builders_;
    std::string sceneName_;
    std::optional<std::string> nextScene_;
    std::unique_ptr<Scene> scene_;
    std::uint64_t visits_ = 0;
    Action sceneObserver_;
    std::map<int, Finger> fingers_; // those that came down on something touchable
    std::map<std::weak_ptr<TouchHandler>, Millis, std::owner_less<>> onViewSince_; // as last drawn
};

struct AppInfo {
    std::string_view title;
    std::string_view folderName; // of its files, among the user's data
};

// Each back end defines this: it opens the display, calls `start` and runs the loop. `start`, or a copy of it, is
// kept for as long as the app runs. The result is the program's exit code.
int run(const AppInfo& info, const std::function<void(App&)>& start);

} // namespace platform
