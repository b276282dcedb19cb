/*
 * Turns one command line into one JSON object. answer() splits off the verb, carryOut() acts on
 * the harness, and then the screen is drawn and its items are written out in order. A command that
 * fails gives an object with only an error, without the scene or the items.
 */
#include "tools/playtest/protocol.h"

#include "platform/json_writer.h"
#include "platform/utf8.h"
#include "scripts/shell/rules/numbers.h"

#include <chrono>
#include <sstream>

namespace belltime {
namespace {

using namespace platform;

// True if the words are exactly these numbers.
template <class... Numbers> bool readAll(const std::string& words, Numbers&... numbers) {
    // Reading one more word finds whatever the numbers left over. For a single int, "3" passes, "3
    // 4" leaves "4", and "3.5" stops at the point and leaves ".5", so both of these are refused.
    // Blanks at the end do no harm.
    std::istringstream stream(words);
    std::string surplus;
    return !(stream >> ... >> numbers).fail() && !(stream >> surplus);
}

Status carryOut(Harness& harness, const std::string& verb, const std::string& rest) {
    Point from;
    Point to;
    int millis = 0;
    // Nothing to do here, since answer() describes the screen after any command that succeeds.
    if (verb == "look" && rest.empty()) return success;
    if (verb == "touch" && readAll(rest, from.x, from.y)) {
        harness.touch(from);
    } else if (verb == "drag" && readAll(rest, from.x, from.y, to.x, to.y)) {
        harness.drag(from, to);
    } else if (verb == "wait" && readAll(rest, millis) && millis >= 0) {
        harness.wait(Millis{millis});
    } else if (verb == "type") {
        if (!harness.type(rest)) return Failure{"no field has the focus"};
    } else if (verb == "shot" && !rest.empty()) {
        // The picture is taken before answer() does its own drawing, so the screen has to be drawn
        // here first.
        harness.draw();
        return harness.screen().writePng(rest);
    } else {
        // A known verb with bad arguments ends here too, before anything has reached the harness.
        return Failure{"expected look, touch X Y, drag X1 Y1 X2 Y2, type TEXT, wait MS or shot FILE"};
    }
    return success;
}

void writeNumbers(JsonWriter& json, std::string_view key, std::initializer_list<double> numbers) {
    json.key(key).beginArray();
    for (const double number : numbers) json.number(roundTo2(number));
    json.endArray();
}

// Leaves the object open, so that the caller can add what is particular to the kind, and must then
// close it. The kind itself is the key of the content.
void beginItem(JsonWriter& json, std::string_view kind, std::string_view content, const Box& box) {
    json.beginObject().key(kind).string(content);
    writeNumbers(json, "box", {box.x, box.y, box.width, box.height});
}

void writeColour(JsonWriter& json, Colour colour) {
    writeNumbers(json, "colour", {colour.red, colour.green, colour.blue});
}

void writeItem(JsonWriter& json, const Item& item) {
    if (const auto* picture = dynamic_cast<const Picture*>(item.shape)) {
        beginItem(json, "picture", picture->file(), item.box());
        json.key("touchable").boolean(item.touchHandler != nullptr).endObject();
    } else if (const auto* field = dynamic_cast<const TextField*>(item.shape)) {
        beginItem(json, "field", field->text(), item.box());
        writeColour(json, field->colour());
        // Items of any other shape, and texts that are empty, are left out of the answer.
        json.endObject();
    } else if (const auto* text = dynamic_cast<const Text*>(item.shape); text != nullptr && !text->text().empty()) {
        beginItem(json, "text", text->text(), item.box());
        writeColour(json, text->style().colour);
        json.key("alpha").number(roundTo2(item.opacity)).key("size").number(text->layout().size).endObject();
    }
}

} // namespace

std::string answer(Harness& harness, const std::string& command) {
    const auto started = std::chrono::steady_clock::now();
    const std::size_t blank = command.find(' ');
    // Only the first blank divides, so "type  a" types " a" with its blank kept. Without a blank
    // the whole command is the verb.
    const Status done =
        carryOut(harness, command.substr(0, blank), blank == std::string::npos ? "" : command.substr(blank + 1));

    JsonWriter json;
    json.beginObject();
    if (!done) return json.key("error").string(utf8::printable(done.reason())).endObject().take();

    harness.draw();
    // The time covers the command and the drawing, but not the writing of the items.
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - started;
    json.key("scene").string(harness.scene()).key("ms").number(roundTo2(took.count())).key("items").beginArray();
    for (const Item& item : harness.items()) writeItem(json, item);
    return json.endArray().endObject().take();
}

} // namespace belltime
