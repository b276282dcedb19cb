/*
 * Plays the game through the harness as a player would and looks at what is drawn. Each action
 * passes through checkScreen and returns the player, so calls can be chained and a fault is
 * reported on the screen where it appears. The questions about texts and pictures search the
 * harness's current items anew at every call.
 */
#include "tests/support/playtest.h"

#include "scripts/shell/rules/text.h"
#include "tests/support/screen_check.h"

#include <algorithm>
#include <cstdlib>

namespace belltime {

Playtest::Playtest(Harness::Options options) : saves_(options.saves.empty() ? scratch_->path() : options.saves) {
    options.saves = saves_;
    // The callback holds the address of the list itself and not of this object, so it stays valid
    // when a Playtest is moved.
    options.console = [lines = console_.get()](std::string_view line) { lines->emplace_back(line); };
    harness_ = std::move(*Harness::open(options));
}

Playtest Playtest::newGame(std::string_view fedShortName, Harness::Options options) {
    Playtest player(std::move(options));
    player.tap("New\nGame");
    for (const Fed& fed : player.game().fed) {
        if (fed.shortName == fedShortName) player.tap(concat(fed.shortName, "\n", fed.name));
    }
    // If no fed has the short name, the loop taps nothing and the failure shows up here.
    EXPECT_EQ(player.scene(), "game");
    return player;
}

Playtest& Playtest::tap(std::string_view labelOrPicture, int nth) {
    if (const auto point = harness_->find(labelOrPicture, nth)) return touch(*point);
    // A missing button fails the test but does not stop it; the rest of the chain runs on the same
    // screen. The message lists the texts that were there instead.
    ADD_FAILURE() << "Nothing to tap. " << verdict(false, labelOrPicture).message();
    return *this;
}

Playtest& Playtest::touch(Point point) {
    harness_->touch(point);
    return checkScreen();
}

Playtest& Playtest::drag(Point from, Point to) {
    harness_->drag(from, to);
    return checkScreen();
}

Playtest& Playtest::type(std::string_view text) {
    EXPECT_TRUE(harness_->type(text)) << "No field has the focus";
    return checkScreen();
}

Playtest& Playtest::wait(int millis) {
    harness_->wait(platform::Millis{millis});
    return checkScreen();
}

Playtest& Playtest::goTo(std::string_view module) {
    harness_->goTo(module);
    return checkScreen();
}

Playtest& Playtest::checkScreen() {
    EXPECT_THAT(layoutFaults(*harness_), testing::IsEmpty()) << "on " << scene();
    return *this;
}

Playtest& Playtest::inspect(std::string_view name) {
    EXPECT_THAT(contrastFaults(*harness_), testing::IsEmpty()) << "on " << name;
    // The contrast is checked in any case; the picture is written only if the variable is set.
    if (const char* folder = std::getenv("BELLTIME_SHOTS")) {
        EXPECT_TRUE(harness_->screen().writePng(concat(folder, "/", name, ".png"))) << "Could not write to " << folder;
    }
    return *this;
}

std::vector<std::string> Playtest::texts() {
    std::vector<std::string> all;
    for (const platform::Item& item : harness_->items()) {
        const auto* text = dynamic_cast<const platform::Text*>(item.shape);
        if (text != nullptr && !text->text().empty()) all.push_back(text->text());
    }
    return all;
}

// The message is attached to a success too, because EXPECT_FALSE prints it when something is seen
// that should not be.
testing::AssertionResult Playtest::verdict(bool isSeen, std::string_view wanted) {
    return testing::AssertionResult(isSeen)
           << "Looked for \"" << wanted << "\" on " << scene() << " among " << testing::PrintToString(texts());
}

testing::AssertionResult Playtest::sees(std::string_view wholeText) {
    return verdict(colourOf(wholeText).has_value(), wholeText);
}

testing::AssertionResult Playtest::seesPart(std::string_view partOfText) {
    const std::vector<std::string> all = texts();
    const auto holdsIt = [&](const std::string& text) { return text.find(partOfText) != std::string::npos; };
    return verdict(std::any_of(all.begin(), all.end(), holdsIt), partOfText);
}

bool Playtest::seesPicture(std::string_view file) {
    // Kept in a variable so that begin and end belong to the same list.
    const std::vector<platform::Item> items = harness_->items();
    return std::any_of(items.begin(), items.end(), [&](const platform::Item& item) {
        const auto* picture = dynamic_cast<const platform::Picture*>(item.shape);
        return picture != nullptr && picture->file() == concat("images/", file);
    });
}

// The text must match in full, and the first match wins where several items read the same.
std::optional<platform::Item> Playtest::itemReading(std::string_view wholeText) {
    for (const platform::Item& item : harness_->items()) {
        const auto* text = dynamic_cast<const platform::Text*>(item.shape);
        if (text != nullptr && text->text() == wholeText) return item;
    }
    return std::nullopt;
}

std::optional<Colour> Playtest::colourOf(std::string_view wholeText) {
    const auto item = itemReading(wholeText);
    if (!item) return std::nullopt;
    // The plain cast holds because itemReading returns nothing but items whose shape is a Text.
    return static_cast<const platform::Text*>(item->shape)->style().colour;
}

Box Playtest::boxOf(std::string_view wholeText) {
    EXPECT_TRUE(sees(wholeText));
    const auto item = itemReading(wholeText);
    // The failed expectation above does not end the function, so a missing text gives an empty
    // box.
    return item ? item->box() : Box{};
}

} // namespace belltime
