#pragma once

#include "platform/app.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/off_screen.h"
#include "scripts/start_up.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace belltime {

// The real game with the real renderer, off screen, on a clock that moves only by `wait` and while a player looks.
// After each input it runs until the game waits for a touch or for time. It draws when asked to, and before a touch.
// Points are those of the content area.
class Harness {
public:
    struct Options {
        std::filesystem::path saves;
        std::int64_t unixSeconds = 1'600'000'000;
        int width = 1280;
        int height = 720;
        Settings settings = buildSettings();
        platform::DesktopDevice::Console console = platform::DesktopDevice::standardError;
    };

    static platform::Result<std::unique_ptr<Harness>> open(const Options& options);

    // A player looks before he touches: what is at the point is drawn, and then the time that it takes to see it
    // goes by, if it has not already.
    void look(platform::Point point);
    void touch(platform::Point point);
    void drag(platform::Point from, platform::Point to);
    void wait(platform::Millis time);

    // Replaces the text of the focused field and presses return. False if no field has the focus.
    bool type(std::string_view text);

    // Goes straight to a screen, as another screen might.
    void goTo(std::string_view module);

    void draw();

    std::string_view scene() const;
    const std::set<std::string>& scenesEntered() const { return scenesEntered_; }
    std::vector<platform::Item> items() { return app_->visibleItems(); }

    // The middle of the nth touchable text or picture that reads so or has that file name, counting from 0.
    std::optional<platform::Point> find(std::string_view labelOrPicture, int nth = 0);

    GameState& game() { return game_; }
    platform::App& app() { return *app_; }
    platform::DesktopDevice& device() { return *device_; }
    const platform::OffScreen& screen() const { return screen_; }

private:
    Harness(platform::OffScreen screen, std::int64_t unixSeconds) : screen_(std::move(screen)), clock_(unixSeconds) {}

    void settle();

    platform::OffScreen screen_;
    platform::ManualClock clock_;
    GameState game_;
    std::set<std::string> scenesEntered_;
    std::unique_ptr<platform::DesktopDevice> device_;
    std::unique_ptr<platform::App> app_;
};

} // namespace belltime
