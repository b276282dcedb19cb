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

    // A page may only go full screen in answer to a touch. A player who leaves full screen is not dragged back.
    hideStatusBar() {
        const goFullScreen = async () => {
            await document.documentElement.requestFullscreen({navigationUI: "hide"});
            await screen.orientation.lock("landscape");
        };
        document.addEventListener("touchend", () => goFullScreen().catch(() => {}), {once: true});
    }
}
