#pragma once

#include "scripts/shell/ui/look.h"
#include "tools/harness/harness.h"
#include "tools/harness/scratch_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace belltime {

// A player at the game, for tests. Whatever he does, the test fails if the screen that follows has a fault of layout.
class Playtest {
public:
    // At the title screen. Unless the options name a folder, the saves go to a scratch one.
    explicit Playtest(Harness::Options options = {});

    // At the hub of a new game.
    static Playtest newGame(std::string_view fedShortName, Harness::Options options = {});

    // A button by its label, or by the file name of its picture. Where there are several, they count from 0.
    Playtest& tap(std::string_view labelOrPicture, int nth = 0);
    Playtest& touch(Point point);
    Playtest& drag(Point from, Point to);
    Playtest& type(std::string_view text);
    Playtest& wait(int millis);
    Playtest& goTo(std::string_view module);

    // Draws the screen and checks its contrast. With BELLTIME_SHOTS naming a folder, leaves <name>.png there.
    Playtest& inspect(std::string_view name);

    std::string_view scene() const { return harness_->scene(); }
    std::vector<std::string> texts(); // in drawing order, without the empty ones
    testing::AssertionResult sees(std::string_view wholeText);
    testing::AssertionResult seesPart(std::string_view partOfText);
    bool seesPicture(std::string_view file);
    bool canTap(std::string_view labelOrPicture) { return harness_->find(labelOrPicture).has_value(); }
    std::optional<Colour> colourOf(std::string_view wholeText);
    Box boxOf(std::string_view wholeText); // the test fails if there is none

    GameState& game() { return harness_->game(); }
    platform::Random& random() { return harness_->app().random(); }
    Harness& harness() { return *harness_; }
    const std::vector<std::string>& console() const { return *console_; }
    const std::filesystem::path& saves() const { return saves_; }

private:
    Playtest& checkScreen();
    std::optional<platform::Item> itemReading(std::string_view wholeText);
    testing::AssertionResult verdict(bool isSeen, std::string_view wanted);

    std::unique_ptr<ScratchFolder> scratch_ = std::make_unique<ScratchFolder>();
    std::filesystem::path saves_;
    std::unique_ptr<std::vector<std::string>> console_ = std::make_unique<std::vector<std::string>>();
    std::unique_ptr<Harness> harness_;
};

} // namespace belltime
