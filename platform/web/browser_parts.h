/*
 * Carries drawing, measuring, time, storage and device calls over to JavaScript objects, which are
 * looked up by name on the module's page property. Handset holds the parts and offers them as one
 * Device. On the way, string views are copied into strings, boxes become arrays and colours become
 * CSS text. Saves also keeps a queue of callbacks, because the outcome of a write comes back in a
 * separate call from the page.
 */
#pragma once

#include "platform/canvas.h"
#include "platform/device.h"
#include "platform/text_field.h"

#include <emscripten/val.h>

#include <cmath>
#include <cstdint>
#include <queue>
#include <string>

// Each class here hands its work to the object in site/ that it is named after.
namespace platform {

using JsObject = emscripten::val;

// The objects that site/main.js gave to the compiled module.
inline JsObject pageObject(const char* name) {
    return JsObject::module_property("page")[name];
}

// How the page and the app name a text field to each other.
inline std::uintptr_t idOf(const TextField& field) {
    // The address serves as the id, so it holds only while the field lives, and a later field may
    // be given the same one.
    return reinterpret_cast<std::uintptr_t>(&field);
}

class Surface final : public Canvas, public Font {
public:
    void beginFrame(Point origin, double scale) {
        surface_.call<void>("beginFrame", origin.x, origin.y, scale, contentArea.width, contentArea.height);
    }
    void endFrame() { surface_.call<void>("endFrame"); }

    // Layout calls this for each length and size it tries, so one text may cross into JavaScript
    // many times.
    double widthOf(std::string_view line) const override { return surface_.call<double>("widthOf", std::string(line)); }

    void drawPicture(const std::string& file, const Box& box, const Paint& paint) override {
        surface_.call<void>("drawPicture", file, toJs(box), toCss(paint.colour), paint.opacity);
    }
    void drawPlate(const Box& box, double cornerRadius, const Paint& paint) override {
        surface_.call<void>("drawPlate", toJs(box), cornerRadius, toCss(paint.colour), paint.opacity);
    }
    void drawText(const std::string& line, Point baselineStart, double size, const Paint& paint) override {
        surface_.call<void>("drawText", line, baselineStart.x, baselineStart.y, size, toCss(paint.colour),
                            paint.opacity);
    }
    void drawField(const TextField& field, const Box& box) override {
        // The id goes along so that the page can name this field in focusField and editField.
        surface_.call<void>("drawField", idOf(field), toJs(box), field.text(), toCss(field.colour()),
                            field.keyboard() == Keyboard::numeric, field.hasFocus());
    }

private:
    static JsObject toJs(const Box& box) {
        JsObject array = JsObject::array();
        array.call<void>("push", box.x, box.y, box.width, box.height);
        return array;
    }
    static std::string toCss(Colour colour) {
        // Maps 0 to 1 onto 0 to 255, rounding to the nearest: 0.5 gives 127.5, which becomes 128.
        const auto level = [](double fraction) { return std::to_string(std::lround(fraction * 255)); };
        return "rgb(" + level(colour.red) + "," + level(colour.green) + "," + level(colour.blue) + ")";
    }

    JsObject surface_ = pageObject("surface");
};

// Stands still while a screen waits for its pictures, so that nothing goes by unseen.
class SurfaceClock final : public SystemClock {
public:
    Millis elapsed() const override { return Millis{std::llround(surface_.call<double>("gameTime"))}; }

private:
    JsObject surface_ = pageObject("surface");
};

class Saves final : public Storage {
public:
    Result<std::optional<std::string>> read(std::string_view name) override {
        const JsObject file = saves_.call<JsObject>("read", std::string(name));
        // A missing file is a successful Result that holds an empty optional. Anything that is
        // neither undefined nor a string, such as null, counts as a failed read.
        if (file.isUndefined()) return std::optional<std::string>();
        if (!file.isString()) return Failure{"The browser could not read it"};
        return std::optional(file.as<std::string>());
    }
    void write(std::string_view name, std::string_view text, WriteDone done) override {
        // Queued before the call, so that the callback is in place even if the outcome is reported
        // during it.
        writesUnderWay_.push(std::move(done));
        saves_.call<void>("write", std::string(name), std::string(text));
    }
    void appendToLog(std::string_view name, std::string_view line, std::size_t maxBytes) override {
        saves_.call<void>("appendToLog", std::string(name), std::string(line), maxBytes);
    }

    // Writes end in the order in which they began.
    void finishWrite(const Status& outcome) {
        // Moved out and taken off the queue before it runs, since it may begin another write. A
        // write must be under way, as front needs a queue that is not empty.
        const WriteDone done = std::move(writesUnderWay_.front());
        writesUnderWay_.pop();
        done(outcome);
    }

private:
    JsObject saves_ = pageObject("saves");
    std::queue<WriteDone> writesUnderWay_;
};

class Handset final : public Device {
public:
    Surface& surface() { return surface_; }

    const Clock& clock() const override { return clock_; }
    // The surface is the font as well, so text is measured by the same object that draws it.
    const Font& font() const override { return surface_; }
    // Returns Saves rather than Storage, so that BrowserApp can reach finishWrite.
    Saves& storage() override { return saves_; }

    void writeToConsole(std::string_view line) override {
        JsObject::global("console").call<void>("log", std::string(line));
    }
    void keepAwake(bool awake) override { handset_.call<void>("keepAwake", awake); }
    void hideStatusBar() override { handset_.call<void>("hideStatusBar"); }

private:
    SurfaceClock clock_;
    Surface surface_;
    Saves saves_;
    JsObject handset_ = pageObject("handset");
};

} // namespace platform
