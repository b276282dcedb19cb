/*
 * Connects the app to a web page. run registers BrowserApp with Embind and puts an instance on the
 * page's object, and from then on the page drives it: it calls update, passes in touches and field
 * edits, and reports how writes ended. Touches go through the viewport from pixels to the app's
 * points, and drawing takes the same mapping the other way. A resize changes the viewport but
 * leaves the drawing to the next update.
 */
#include "platform/app.h"
#include "platform/viewport.h"
#include "platform/web/browser_parts.h"

#include <emscripten/bind.h>

namespace platform {
namespace {

// The app as the page sees it. Lengths are CSS pixels.
class BrowserApp {
public:
    // start_ is called in the body, when app_ and the handset under it have been made.
    explicit BrowserApp(std::function<void(App&)> start) : start_(std::move(start)) { start_(app_); }

    void resize(double width, double height) {
        viewport_ = Viewport({width, height});
        resized_ = true;
    }

    // Gives the milliseconds until it should be called again, or -1 if only input can change anything.
    double update() {
        app_.update();
        // A new size needs a redraw even when nothing in the app has changed.
        if (resized_ || app_.needsDrawing()) draw();
        return static_cast<double>(app_.timeToNextUpdate().value_or(Millis{-1}).count());
    }

    void touchBegan(double x, double y, int finger) { app_.touchBegan(viewport_.toPoints({x, y}), finger); }
    void touchMoved(double x, double y, int finger) { app_.touchMoved(viewport_.toPoints({x, y}), finger); }
    void touchEnded(double x, double y, int finger) { app_.touchEnded(viewport_.toPoints({x, y}), finger); }
    void touchCancelled(int finger) { app_.touchCancelled(finger); }

    // An id that names no field takes the focus from all of them.
    void focusField(std::uintptr_t id) { app_.focus(fieldWith(id)); }
    void submitField() { app_.submitField(); }
    void editField(std::uintptr_t id, const std::string& text) {
        if (TextField* field = fieldWith(id)) field->setText(text);
    }

    // This and writeFailed end the oldest write still under way, so the page must call one of them
    // once for each write, in order.
    void writeWorked() { handset_.storage().finishWrite(success); }
    void writeFailed(const std::string& reason) { handset_.storage().finishWrite(Failure{reason}); }

private:
    void draw() {
        Surface& surface = handset_.surface();
        surface.beginFrame(viewport_.toPixels(Point{}), viewport_.pixelsPerPoint());
        app_.draw(surface);
        surface.endFrame();
        resized_ = false;
    }

    // The id is compared with those of the visible fields and never turned back into a pointer, so
    // one that matches none gives null.
    TextField* fieldWith(std::uintptr_t id) {
        for (const Item& item : app_.visibleItems()) {
            auto* field = dynamic_cast<TextField*>(item.shape);
            if (field != nullptr && idOf(*field) == id) return field;
        }
        return nullptr;
    }

    std::function<void(App&)> start_;
    Handset handset_;
    // Declared after handset_, which it is built on and which must outlive it.
    App app_{handset_};
    Viewport viewport_{{visibleBand.width, visibleBand.height}};
    bool resized_ = true;
};

} // namespace

// The page runs the loop, and owns the app until it is closed.
int run(const AppInfo& /*info*/, const std::function<void(App&)>& start) {
    emscripten::class_<BrowserApp>("BrowserApp")
        .function("resize", &BrowserApp::resize)
        .function("update", &BrowserApp::update)
        .function("touchBegan", &BrowserApp::touchBegan)
        .function("touchMoved", &BrowserApp::touchMoved)
        .function("touchEnded", &BrowserApp::touchEnded)
        .function("touchCancelled", &BrowserApp::touchCancelled)
        .function("focusField", &BrowserApp::focusField)
        .function("submitField", &BrowserApp::submitField)
        .function("editField", &BrowserApp::editField)
        .function("writeWorked", &BrowserApp::writeWorked)
        .function("writeFailed", &BrowserApp::writeFailed);

    // The unique_ptr hands ownership to JavaScript, so the instance survives the return from run.
    JsObject::module_property("page").set("app", JsObject(std::make_unique<BrowserApp>(start)));
    return 0;
}

} // namespace platform
