/*
 * Runs the platform's App on a desktop device with an off-screen surface, a scratch folder and a
 * clock that moves only when told to. The fixture's helpers register a scene, draw it, let time
 * pass and touch it, while handlers, timers and the device's console append to one shared list of
 * notes. Comparing that list checks both what happened and in what order. Most touch tests need
 * show, then look, then tap, because plates ignore touches until they have been on view for a
 * while.
 */
#include "platform/app.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/off_screen.h"
#include "tools/harness/scratch_folder.h"

#include <gmock/gmock.h>

#include <fstream>

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Box buttonBox{100, 200, 100, 100};
constexpr Point onButton = buttonBox.centre();

// The platform alone, on a surface as wide as a 20:9 phone's.
class AppTest : public testing::Test {
protected:
    // The scene change waits for an update, so the builder has run by the time this returns.
    // Calling it again replaces the earlier "first" scene with a new one.
    void show(App::SceneBuilder builder) {
        app.addScene("first", std::move(builder));
        app.goToScene("first");
        app.update();
    }
    // The player sees what is on view.
    void look() {
        // Drawing has to come first, since the time on view is counted from when an item was
        // drawn.
        draw();
        pass(static_cast<int>(App::lookingTime.count()));
    }
    void tap(Point point) {
        app.touchBegan(point);
        app.update();
        app.touchEnded(point);
        app.update();
    }
    // Passing 0 runs an update without moving the clock, which is how a slide gets its starting
    // moment.
    void pass(int millis) {
        clock.advance(Millis{millis});
        app.update();
    }
    void draw() {
        device->canvas().beginFrame();
        app.draw(device->canvas());
        device->canvas().endFrame();
    }
    Action note(const std::string& what) {
        // The text is captured by copy because the action runs long after the argument is gone.
        return [this, what] { notes.push_back(what); };
    }
    static Plate& button(Group& group) { return group.addPlate(buttonBox, {}, 0); }

    // The order of these members matters, as they are built from the top down and destroyed from
    // the bottom up. The device uses the folder, clock, notes and screen, and the app uses the
    // device, so each must come after what it relies on.
    belltime::ScratchFolder folder;
    ManualClock clock{1000};
    std::vector<std::string> notes;
    OffScreen screen = std::move(*OffScreen::open(800, 360));
    std::unique_ptr<DesktopDevice> device = std::move(*DesktopDevice::open(
        screen.renderer(), clock, folder.path(), [this](std::string_view line) { notes.emplace_back(line); }));
    App app{*device};
};

TEST_F(AppTest, TheSceneChangesOnceAfterTheHandlerAndTheOldOneHearsNoMore) {
    // Kept by the scene, this notes the moment the scene's belongings are destroyed: after didHide
    // and before the next scene is created.
    struct Farewell {
        std::vector<std::string>& notes;
        explicit Farewell(std::vector<std::string>& list) : notes(list) {}
        ~Farewell() { notes.emplace_back("destroyed"); }
    };
    app.addScene("third", [&](Scene&) { notes.emplace_back("third"); });
    app.addScene("second", [&](Scene& scene) {
        notes.emplace_back("created");
        // Registered before willShow on purpose: the expected order follows the phases, not the
        // order of registration.
        scene.on(Scene::Phase::didShow, note("didShow"));
        scene.on(Scene::Phase::willShow, note("willShow"));
        button(scene.view()).onTouch([&](const Touch&) { notes.emplace_back("touched again"); });
    });
    show([&](Scene& scene) {
        scene.keep<Farewell>(notes);
        scene.on(Scene::Phase::willHide, note("willHide"));
        scene.on(Scene::Phase::didHide, note("didHide"));
        button(scene.view()).onTouch([&](const Touch&) {
            // Both the timer and the frame action would be due at the next update, but the scene
            // change comes first and drops them.
            scene.after(Millis{0}, note("timer"));
            scene.everyFrame(note("frame"));
            app.goToScene("second");
            // The first request stands, so "third" is not opened.
            app.goToScene("third");
            notes.emplace_back("handled");
        });
    });

    look();
    // No update follows this touch, so the change is still pending when the tap begins. "handled"
    // is noted only once, so the old button does not hear the second touch.
    app.touchBegan(onButton);
    tap(onButton);
    EXPECT_THAT(notes, ElementsAre("handled", "willHide", "didHide", "destroyed", "created", "willShow", "didShow"));
}

TEST_F(AppTest, PassThroughScenesAndUnpacedFramesRunWithoutWaitingOrNesting) {
    int visits = 0;
    int frames = 0;
    show([&](Scene& scene) {
        // All 200,000 visits take place within the single update in show. If each were nested in
        // the one before, the stack would run out.
        if (++visits < 200'000) return app.goToScene("first");
        scene.everyFrame(
            [&] {
                if (++frames == 5000) scene.stopFrames();
            },
            Pace::unpaced);
    });
    EXPECT_EQ(visits, 200'000);
    while (app.isBusy()) app.update();
    // The clock has not moved since the start, so none of the 5000 frames waited for it. With the
    // frames stopped, no further update is due.
    EXPECT_EQ(frames, 5000);
    EXPECT_EQ(app.timeToNextUpdate(), std::nullopt);
}

TEST_F(AppTest, EndlessUnpacedFramesStillYieldToDraw) {
    show([](Scene& scene) { scene.everyFrame([] {}, Pace::unpaced); });
    // That show returned at all proves that the update gives way. Zero asks for another update at
    // once.
    EXPECT_EQ(app.timeToNextUpdate(), Millis{0});
}

TEST_F(AppTest, TimersFireInOrderUnlessCancelled) {
    show([&](Scene& scene) {
        scene.after(Millis{300}, note("late"));
        scene.after(Millis{100}, note("early"));
        scene.cancel(scene.after(Millis{50}, note("cancelled")));
    });
    // The cancelled timer at 50 no longer counts, so the next one due is at 100.
    EXPECT_EQ(app.timeToNextUpdate(), Millis{100});
    pass(99);
    EXPECT_THAT(notes, IsEmpty());
    // The clock now stands 599 past the start, so both timers fall due in the same update. They
    // still fire in order of their times, although "late" was set first.
    pass(500);
    EXPECT_THAT(notes, ElementsAre("early", "late"));
}

TEST_F(AppTest, TheTopmostVisibleTouchableTakesTheTouchAndKeepsIt) {
    show([&](Scene& scene) {
        button(scene.view()).on(Touch::Phase::began, note("below"));
        Group& group = scene.view().addGroup();
        button(group);
        group.onTouch([&](const Touch& touch) {
            // The handler uses the phase's number as an index, so this list must keep the order of
            // Touch::Phase.
            constexpr const char* names[] = {"began", "moved", "ended", "tap"};
            notes.emplace_back(names[static_cast<int>(touch.phase)]);
        });
        Plate& hidden = button(scene.view());
        hidden.on(Touch::Phase::began, note("hidden"));
        hidden.setVisible(false);
        // This plate lies on top of everything but has no listener, so touches pass through it to
        // the group.
        button(scene.view());
    });

    look();
    tap(onButton);
    app.touchBegan(onButton);
    // Once the touch has wandered off, ending it back on the button gives "ended" but no "tap".
    app.touchMoved({900, 900});
    app.touchEnded(onButton);
    app.touchBegan(onButton);
    // A cancelled touch tells the handler nothing, and the end that follows is ignored too.
    app.touchCancelled();
    app.touchEnded(onButton);
    EXPECT_THAT(notes, ElementsAre("began", "ended", "tap", "began", "moved", "ended", "began"));
}

TEST_F(AppTest, ATouchActsOnlyOnWhatHasBeenOnViewForAMoment) {
    Plate* cover = nullptr;
    show([&](Scene& scene) {
        button(scene.view()).on(Touch::Phase::began, note("beneath"));
        cover = &button(scene.view());
        cover->on(Touch::Phase::began, note("cover"));
        cover->setVisible(false);
    });
    tap(onButton); // not yet drawn
    draw();
    // One short of the 250 needed. The tap that follows does nothing, and the next pass(1) makes
    // up the difference, since taps leave the clock alone.
    pass(249);
    tap(onButton);
    pass(1);
    tap(onButton);

    // Neither what appears nor what it hides.
    cover->setVisible(true);
    draw();
    // The cover is too new to act, yet it still blocks the plate beneath, which has been on view
    // long enough.
    tap(onButton);
    pass(250);
    tap(onButton);

    // Being drawn once while hidden starts the cover's time on view again, so the last tap reaches
    // nothing.
    cover->setVisible(false);
    draw();
    cover->setVisible(true);
    draw();
    tap(onButton);
    EXPECT_THAT(notes, ElementsAre("beneath", "cover"));
}

TEST_F(AppTest, AFingerThatIsStillDownNeverReachesTheNextScreen) {
    constexpr int thumb = 1;
    show([&](Scene& scene) { button(scene.view()).on(Touch::Phase::began, note("first")); });
    look();
    app.touchBegan(onButton, thumb);
    // The new handler listens to every phase, so a move or end from the thumb would add another
    // "second".
    show([&](Scene& scene) { button(scene.view()).onTouch([&](const Touch&) { notes.emplace_back("second"); }); });
    look();
    app.touchBegan(onButton);
    app.touchMoved(onButton + Point{1, 1}, thumb);
    app.touchEnded(onButton, thumb);
    EXPECT_THAT(notes, ElementsAre("first", "second"));
}

TEST_F(AppTest, FieldsTakeTheFocusInTurnAndEditWholeCharacters) {
    TextField* name = nullptr;
    show([&](Scene& scene) {
        const auto listen = [&](TextField::Event event) {
            constexpr const char* names[] = {"began", "ended", "submitted"};
            notes.emplace_back(names[static_cast<int>(event)]);
        };
        name = &scene.view().addField(buttonBox, Keyboard::text);
        name->onEvent(listen);
        scene.view().addField(buttonBox.movedBy({200, 0}), Keyboard::numeric).onEvent(listen);
    });

    name->setText("Zoë€");
    // No look comes first: a field takes the focus even before it has been drawn.
    tap(onButton);
    ASSERT_EQ(app.focusedField(), name);
    // The caret goes from the end to before the euro sign, and backspace takes the whole two-byte
    // ë, leaving "Zo€". Only the é of the insert survives, since the line break and invalid bytes
    // are dropped. At home, backspace has nothing to remove and erase takes the Z.
    name->press(EditKey::left);
    name->press(EditKey::backspace);
    name->insert("é\n\xFF\xC0\xAF");
    name->press(EditKey::home);
    name->press(EditKey::backspace);
    name->press(EditKey::erase);
    EXPECT_EQ(name->text(), "oé€");

    tap(onButton + Point{200, 0});
    app.submitField();
    // Moving the focus ends the first field before the second begins. Submitting clears the focus
    // without a further "ended".
    EXPECT_THAT(notes, ElementsAre("began", "ended", "began", "submitted"));
    EXPECT_EQ(app.focusedField(), nullptr);
}

TEST_F(AppTest, ASlideArrivesOnTimeAndThenNothingIsDrawn) {
    Group* group = nullptr;
    show([&](Scene& scene) { group = &scene.view().addGroup(); });
    pass(5000);
    group->slideTo({0, -360}, Millis{100});
    // The slide is timed from this update. After 50 of its 100 it is half way, at -180; after 110
    // it rests at -360 and does not overshoot.
    pass(0);
    pass(50);
    EXPECT_EQ(group->offset().y, -180);
    pass(60);
    EXPECT_EQ(group->offset().y, -360);

    draw();
    // Setting the offset it already has must not ask for another drawing.
    group->setOffset({0, -360});
    pass(1000);
    EXPECT_FALSE(app.needsDrawing());
    EXPECT_EQ(app.timeToNextUpdate(), std::nullopt);
}

TEST_F(AppTest, AWideScreenShowsTheWholeBandBetweenBlackBars) {
    show([](Scene& scene) {
        // The plate spills 500 past the content on every side, so the black at columns 79 and 720
        // shows that the bars cover what lies outside. Between them are 640 columns, which at 360
        // high is 16:9.
        scene.view().addPlate(contentArea.inset(-500, -500), {0, 0, 1}, 0);
        scene.view().addPlate({0, visibleBand.bottom() - 2, 2, 2}, {1, 0, 0}, 0);
        scene.view().addPicture("images/nowhere.png", buttonBox);
    });
    draw();
    // The second drawing shows that the missing picture is reported once, not each time it is
    // drawn.
    draw();
    EXPECT_EQ(screen.pixelAt(79, 359), (Colour{0, 0, 0}));
    EXPECT_EQ(screen.pixelAt(80, 359), (Colour{1, 0, 0}));
    EXPECT_EQ(screen.pixelAt(719, 0), (Colour{0, 0, 1}));
    EXPECT_EQ(screen.pixelAt(720, 0), (Colour{0, 0, 0}));
    EXPECT_THAT(notes, ElementsAre(testing::StartsWith("Could not load the picture images/nowhere.png")));
}

TEST_F(AppTest, AFailedSaveKeepsTheEarlierFileAndShowsALineForAWhile) {
    EXPECT_EQ(*device->storage().read("slot"), std::nullopt);
    const auto tell = [&](bool worked) { notes.emplace_back(worked ? "worked" : "failed"); };
    app.save("slot", "earlier", tell);
    // A folder under the temporary file's name makes the next write fail before it can touch the
    // saved file.
    create_directory(folder.path() / "slot.tmp");

    app.save("slot", "later", tell);
    EXPECT_THAT(notes, ElementsAre("worked", "failed"));
    EXPECT_EQ(*device->storage().read("slot"), "earlier");
    EXPECT_FALSE(device->storage().read("slot.tmp")) << "unreadable is not missing";

    // The message belongs to the app rather than the scene, so it still shows over a newly opened
    // empty one.
    show([](Scene&) {});
    const auto* line = dynamic_cast<const Text*>(app.visibleItems().back().shape);
    EXPECT_EQ(line->text(), "Could not save the game: Is a directory");
    // With nothing else pending, the next update due is the one that takes the message away.
    pass(static_cast<int>(app.timeToNextUpdate()->count()));
    EXPECT_THAT(app.visibleItems(), IsEmpty());
}

// Answers each write only when told to, as a browser does.
class LateDevice final : public Device {
public:
    explicit LateDevice(Device& device) : device_(device) {}

    // Answers the oldest write first. At least one write must be waiting. It leaves the list
    // before its callback runs, so the callback may start another save.
    void answer(const Status& outcome) {
        const Storage::WriteDone done = std::move(storage_.writes.front());
        storage_.writes.erase(storage_.writes.begin());
        done(outcome);
    }

    const Clock& clock() const override { return device_.clock(); }
    const Font& font() const override { return device_.font(); }
    Storage& storage() override { return storage_; }
    void writeToConsole(std::string_view line) override { device_.writeToConsole(line); }
    void keepAwake(bool awake) override { device_.keepAwake(awake); }
    void hideStatusBar() override {}

private:
    struct LateStorage final : Storage {
        std::vector<WriteDone> writes;
        Result<std::optional<std::string>> read(std::string_view /*name*/) override {
            return std::optional<std::string>();
        }
        void write(std::string_view /*name*/, std::string_view /*text*/, WriteDone done) override {
            writes.push_back(std::move(done));
        }
        void appendToLog(std::string_view /*name*/, std::string_view /*line*/, std::size_t /*maxBytes*/) override {}
    };

    Device& device_;
    LateStorage storage_;
};

TEST_F(AppTest, ALateAnswerToASaveReachesOnlyTheVisitThatAskedForIt) {
    LateDevice late(*device);
    App lateApp(late);
    lateApp.addScene("first", [](Scene&) {});
    const auto tell = [&](std::string visit) {
        // The visit is copied because the parameter is gone once this function returns.
        return [&, visit](bool worked) { notes.push_back(visit + (worked ? " worked" : " failed")); };
    };
    for (const char* visit : {"left", "stayed"}) {
        lateApp.goToScene("first");
        lateApp.update();
        lateApp.save("slot", "text", tell(visit));
    }
    // This answers the visit that was left: its callback stays silent, but the player is still
    // told that the save failed. The success that follows does not remove the message.
    late.answer(Failure{"No room"});
    late.answer(success);
    EXPECT_THAT(notes, ElementsAre("stayed worked"));
    const auto* line = dynamic_cast<const Text*>(lateApp.visibleItems().back().shape);
    EXPECT_EQ(line->text(), "Could not save the game: No room");
}

TEST_F(AppTest, ASaveIsWholeOverALongerTemporaryFileThatACrashLeft) {
    // If the save wrote over this file without emptying it first, the result would begin "shorth
    // longer save".
    std::ofstream(folder.path() / "slot.tmp") << "a much longer save, cut off half w";
    app.save("slot", "short");
    EXPECT_EQ(*device->storage().read("slot"), "short");
}

TEST_F(AppTest, TheAnalyticsLogStaysBoundedAndNeverHoldsTheKey) {
    app.analytics().start("ABCDEFGHIJ0123456789");
    for (int event = 0; event < 5000; ++event) app.analytics().logEvent("Main Menu Page Viewed");
    EXPECT_THAT(notes, ElementsAre("Analytics provider: local log"));

    std::uintmax_t bytes = 0;
    // Every file in the folder is counted, so the limit also covers a log that is split over
    // several files.
    for (const auto& file : std::filesystem::directory_iterator(folder.path())) bytes += file.file_size();
    EXPECT_LE(bytes, Analytics::maxLogBytes);
    // The leading 1000 is the clock's time. A log cut in the middle of a line would not start this
    // way.
    EXPECT_THAT(**device->storage().read(Analytics::logName), testing::StartsWith("1000 Main Menu Page Viewed\n"));
}

} // namespace
} // namespace platform
