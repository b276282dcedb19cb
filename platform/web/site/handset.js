async function goFullScreen() {
    try {
        await document.documentElement.requestFullscreen({navigationUI: "hide"});
        await screen.orientation.lock("landscape");
    } catch {
        // The game runs the same between the browser's bars.
    }
}

// The device's switches. Each works where the browser allows it, and is silent where it does not.
export class Handset {
    #wantsToStayAwake = false;
    #wakeLock = Promise.resolve(null);

    constructor() {
        // The browser lets go of the lock whenever the page is hidden.
        document.addEventListener("visibilitychange", () => this.keepAwake(this.#wantsToStayAwake));
    }

    keepAwake(awake) {
        this.#wantsToStayAwake = awake;
        this.#wakeLock = this.#wakeLock.then(async lock => {
            await lock?.release();
            return this.#wantsToStayAwake && !document.hidden ? navigator.wakeLock?.request("screen") : null;
        }).catch(() => null);
    }

    // A page may only go full screen in answer to a touch, and loses it on a visit to another tab or app. Then the
    // next touch brings it back. A player who leaves full screen himself, with the page in front of him, is left alone.
    hideStatusBar() {
        const awaitTouch = () => document.addEventListener("touchend", goFullScreen, {once: true});
        let isWanted = false;
        document.addEventListener("fullscreenchange", () => {
            isWanted = document.fullscreenElement !== null || !document.hasFocus();
        });
        document.addEventListener("visibilitychange", () => {
            if (isWanted && !document.fullscreenElement) awaitTouch();
        });
        awaitTouch();
    }
}
