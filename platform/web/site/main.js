import loadGame from "./belltime.js";
import {Fields} from "./fields.js";
import {Handset} from "./handset.js";
import {Loop} from "./loop.js";
import {Pictures} from "./pictures.js";
import {Saves} from "./saves.js";
import {Surface} from "./surface.js";

// Every finger is heard, but none that comes down while the screen on view is older than the game's.
function followTouches(canvas, surface, loop) {
    canvas.addEventListener("pointerdown", ({pointerId, button, clientX, clientY}) => {
        if (button !== 0 || surface.isBehind) return;
        canvas.setPointerCapture(pointerId);
        loop.tell(app => app.touchBegan(clientX, clientY, pointerId));
    });
    canvas.addEventListener("pointermove", ({pointerId, buttons, clientX, clientY}) => {
        if (buttons !== 0) loop.tell(app => app.touchMoved(clientX, clientY, pointerId));
    });
    canvas.addEventListener("pointerup", ({pointerId, clientX, clientY}) => {
        loop.tell(app => app.touchEnded(clientX, clientY, pointerId));
    });
    // The system has taken the touch over, for a gesture of its own.
    canvas.addEventListener("pointercancel", ({pointerId}) => loop.tell(app => app.touchCancelled(pointerId)));
    // Or the browser would follow a touch with a click on whatever field has appeared under the finger.
    for (const type of ["touchstart", "mousedown", "contextmenu"]) {
        canvas.addEventListener(type, event => event.preventDefault(), {passive: false});
    }
}

// Done when the game is running. From then on the surface raises and lowers the curtain.
export async function start(curtain) {
    const canvas = document.getElementById("screen");
    const loop = new Loop();
    const pictures = new Pictures();
    const fields = new Fields(document.getElementById("fields"), loop);
    const surface = new Surface(canvas, curtain, document.getElementById("notice"), pictures, fields);

    pictures.fetchTheTitle();

    // The compiled game finds these by name, and adds `app`.
    const page = {surface, saves: await Saves.open(loop), handset: new Handset()};
    await Promise.all([loadGame({page}), surface.loadFont()]);
    loop.app = page.app;

    const fit = () => loop.tell(app => app.resize(canvas.clientWidth, canvas.clientHeight));
    new ResizeObserver(fit).observe(canvas);
    window.addEventListener("resize", fit); // the pixel ratio can change alone
    canvas.addEventListener("contextrestored", fit);
    followTouches(canvas, surface, loop);
    fit();
    pictures.fetchTheRest();
}
