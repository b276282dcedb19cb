/*
 * Links the numbered slots to their files. Saving builds the text and hands it to the app, while
 * listing and loading both go through readSlot, which tells a usable save from a damaged or an
 * empty slot. A listing therefore reads and checks each file in full, just as a load does. The
 * current world is replaced only after the read has succeeded.
 */
#include "scripts/shell/saves/slots.h"

#include "scripts/shell/rules/dates.h"
#include "scripts/shell/rules/text.h"
#include "scripts/shell/saves/save_table.h"

namespace belltime {
namespace {

constexpr OneBased<std::string_view, allSlots> slotFiles{
    {"wrestlingGameSaveTable1.json", "wrestlingGameSaveTable2.json", "wrestlingGameSaveTableAuto.json"}};

// A slot without a save is either damaged or empty.
struct SlotContents {
    std::optional<SaveTable> save;
    bool isDamaged = false;
};

SlotContents readSlot(platform::Device& device, int slot) {
    const auto damaged = [&](const std::string& reason) {
        device.writeToConsole(concat(fileOfSlot(slot), " cannot be loaded: ", reason));
        return SlotContents{.isDamaged = true};
    };

    auto file = device.storage().read(fileOfSlot(slot));
    if (!file) return damaged(file.reason());
    const std::optional<std::string>& text = *file;
    // The read succeeded but found no text, so the slot is empty and not damaged, and nothing goes
    // to the console.
    if (!text) return {};

    auto table = readSaveTable(*text);
    if (!table) return damaged(table.reason());
    return {.save = std::move(*table)};
}

std::string dateSaved(const SaveTime& time) {
    return concat(time.actualDay, ".", time.actualMonth, ".", time.actualYear, " ", time.actualHour.text(), ":",
                  time.actualMins.text(), ":", time.actualSecs.text());
}

std::string labelOf(const SlotContents& contents, int slot) {
    const std::string heading = concat("SLOT ", slot, " - ");
    if (!contents.save) return concat(heading, contents.isDamaged ? "DAMAGED" : "EMPTY");
    return concat(heading, slot == autosaveSlot ? "AUTO SAVE" : "MANUAL SAVE",
                  "\nGame Date: ", dateLine(*contents.save->world),
                  "\nDate Saved: ", dateSaved(contents.save->savedAt));
}

} // namespace

std::string_view fileOfSlot(int slot) {
    return slotFiles[slot];
}

void saveSlot(platform::App& app, const World& world, int slot, platform::App::SaveDone then) {
    // The text is complete before the app receives it, so later changes to the world do not reach
    // this save.
    app.save(fileOfSlot(slot), buildSaveTable(world, app.device().clock().localTime()), std::move(then));
}

void autoSave(platform::App& app, const World& world, platform::App::SaveDone then) {
    saveSlot(app, world, autosaveSlot, std::move(then));
}

std::vector<SlotSummary> readSlotSummaries(platform::Device& device, int count) {
    std::vector<SlotSummary> summaries;
    for (int slot = 1; slot <= count; ++slot) {
        const SlotContents contents = readSlot(device, slot);
        summaries.push_back({labelOf(contents, slot), contents.save.has_value()});
    }
    return summaries;
}

bool loadSlot(platform::App& app, World& world, int slot) {
    const std::optional<SaveTable> save = readSlot(app.device(), slot).save;
    if (!save) return false;

    // The table is const, but the world behind its pointer is not, so it can be moved from. The
    // population is a separate member and is still there for the test below.
    world = std::move(*save->world);
    if (save->isOlderWorld()) {
        // Seeding comes first because the new wrestlers are drawn from this generator.
        app.seedRandomFromClock();
        addMissingWrestlers(world, app.random());
    }
    return true;
}

} // namespace belltime
