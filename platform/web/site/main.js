import loadGame from "./belltime.js";
import {Fields} from "./fields.js";
import {Handset} from "./handset.js";
import {Loop} from "./loop.js";
import {Pictures} from "./pictures.js";
import {Saves} from "./saves.js";
import {Surface, loadFont} from "./surface.js";

// One finger at a time, and none while the screen on view is older than the game's.
function followTouches(canvas, surface, loop) {
    let finger = null;
    canvas.addEventListener("pointerdown", event => {
        if (!event.isPrimary || event.button !== 0 || surface.isBehind) return;
        finger = event.pointerId;
        canvas.setPointerCapture(finger);
        loop.tell(app => app.touchBegan(event.clientX, event.clientY));
    });
    canvas.addEventListener("pointermove", event => {
        if (event.pointerId === finger) loop.tell(app => app.touchMoved(event.clientX, event.clientY));
    });
    for (const type of ["pointerup", "pointercancel"]) {
        canvas.addEventListener(type, event => {
            if (event.pointerId !== finger) return;
            finger = null;
            loop.tell(app => app.touchEnded(event.clientX, event.clientY));
        });
    }
    // Or the browser would follow a touch with a click on whatever field has appeared under the finger.
    for (const type of ["touchstart", "mousedown", "contextmenu"]) {
        canvas.addEventListener(type, event => event.preventDefault(), {passive: false});
    }
}

// Done when the title screen is on view.
export async function start(progress) {
    const canvas = document.getElementById("screen");
    const loop = new Loop();
    const [pictures, saves] = await Promise.all([
        Pictures.fetchAll(share => progress.value = share), Saves.open(loop), loadFont()]);
    const surface = new Surface(canvas, pictures, new Fields(document.getElementById("fields"), loop));

    // The compiled game finds these by name, and adds `app`.
    const page = {surface, saves, handset: new Handset()};
    await loadGame({page});
    loop.app = page.app;

    const fit = () => loop.tell(app => app.resize(canvas.clientWidth, canvas.clientHeight));
    new ResizeObserver(fit).observe(canvas);
    window.addEventListener("resize", fit); // the pixel ratio can change alone
    canvas.addEventListener("contextrestored", fit);
    followTouches(canvas, surface, loop);
    fit();
    await surface.caughtUp;
}
