import everyFile from "./picture_list.js";

const white = "rgb(255,255,255)";
const mostPixelsKept = 16_000_000;
const longestSilence = 5000; // milliseconds without a byte, after which a download has stalled
const firstPause = 1000; // before a failed try is made again; it doubles with each failure
const longestPause = 30_000;
const answersBeforeGoingOn = 3; // that a file is no picture, before the screens go on without it
const downloadsAtOnce = 5; // keep the link busy, and leave the sixth connection that a browser opens to a site free

// In the order of play: the title, a new game and the choice of fed, the hub, loading a game, the first show day as
// another fed's and then as the player's own, the other TV nights of the week and the month's PPVs. The rest follow
// in the order of their names.
const firstNeeded = [
    "start_background.jpg", "button_115x80.png",
    "wrestling_plain_bkgnd.jpg", "button_300x100.png",
    "wrestling_main_menu_bkgnd1_free.jpg", "wrestling_main_menu_bkgnd2_free.jpg", "wrestling_main_menu_bkgnd3_free.jpg",
    "command_button.png",
    "wrestling_start_load_bkgnd.jpg", "file_slot_button_selected.png", "file_slot_button_deselected.png",
    "wrestling_fed1_event_title.jpg", "wrestling_event_card_bkgnd.jpg", "wrestling_tott_bkgnd.jpg",
    "world_title_belt.png", "inter_title_belt.png",
    "wrestling_fight_bkgnd.jpg", "wrestling_auto_fight_zuz_tv_bkgnd.jpg",
    "wrestling_match_results_bkgnd.jpg", "wrestling_fight_facts_bkgnd.jpg", "wrestling_daily_update_header.jpg",
    "wrestling_event_finances_bkgnd.jpg", "wrestling_daily_update_bkgnd.jpg", "wrestling_daily_update_footer.jpg",
    "wrestling_venue_select_bkgnd.jpg", "wrestling_book_match_bkgnd.jpg", "button_115x60.png",
    "wrestling_compare_bkgnd.jpg", "wrestling_book_match_tag_bkgnd.jpg", "wrestling_book_promo_bkgnd.jpg",
    "wrestling_fed2_event_title.jpg", "wrestling_auto_fight_ruv_tv_bkgnd.jpg",
    "wrestling_fed3_event_title.jpg", "wrestling_auto_fight_zaz_tv_bkgnd.jpg",
    "wrestling_fed3_ppv_title.jpg", "wrestling_auto_fight_zaz_ppv_bkgnd.jpg", "wrestling_ppv_price_bkgnd.jpg",
    "wrestling_fed2_ppv_title.jpg", "wrestling_auto_fight_ruv_ppv_bkgnd.jpg",
    "wrestling_fed1_ppv_title.jpg", "wrestling_auto_fight_zuz_ppv_bkgnd.jpg",
].map(name => `images/${name}`);
const titlePictures = firstNeeded.slice(0, 2);
const placeInPlay = file => firstNeeded.includes(file) ? firstNeeded.indexOf(file) : firstNeeded.length;
const inOrderOfPlay = [...everyFile].sort((first, second) => placeInPlay(first) - placeInPlay(second));

function pause(milliseconds) {
    return new Promise(resolve => setTimeout(resolve, milliseconds));
}

// The site did answer, and not with a picture: the link is not to blame.
class NoPicture extends Error {}

// Only decoding tells a picture from an error page or a hotel's sign-in page. A link that dies does not always say
// so, but a download that has stopped moving is given up, however slowly it moved before.
async function download(file, cache) {
    const stop = new AbortController();
    let silence = 0;
    const heard = () => {
        clearTimeout(silence);
        silence = setTimeout(() => stop.abort(new Error("the download stalled")), longestSilence);
    };
    const pieces = [];
    try {
        heard();
        const response = await fetch(file, {cache, signal: stop.signal});
        const answer = `the site answered ${response.status}`;
        if (response.status >= 400 && response.status < 500) throw new NoPicture(answer);
        if (!response.ok) throw new Error(answer);
        const reader = response.body.getReader();
        for (let piece = await reader.read(); !piece.done; piece = await reader.read()) {
            heard();
            pieces.push(piece.value);
        }
    } finally {
        clearTimeout(silence);
    }
    const blob = new Blob(pieces);
    try {
        (await createImageBitmap(blob)).close();
    } catch {
        throw new NoPicture("what came is no picture");
    }
    return blob;
}

function tinted(bitmap, tint) {
    const canvas = Object.assign(document.createElement("canvas"), {width: bitmap.width, height: bitmap.height});
    const context = canvas.getContext("2d");
    context.drawImage(bitmap, 0, 0);
    context.globalCompositeOperation = "multiply";
    context.fillStyle = tint;
    context.fillRect(0, 0, canvas.width, canvas.height);
    context.globalCompositeOperation = "destination-in";
    context.drawImage(bitmap, 0, 0);
    bitmap.close();
    return createImageBitmap(canvas);
}

// Every file is kept once it has come. Decoded, they would not fit in a phone, so only the latest are kept that way.
// Those of a waiting screen are fetched first, and the rest a few at once, in the order of play. When the link fails,
// every download waits, longer each time, or until the browser is online again. A file that has come a few times as
// no picture is missing: the screens go on without it, and it is still tried for now and then.
export class Pictures {
    #files = new Map();
    #setbacks = new Map(); // of the files that have come as no picture: how often, and the pause before the next try
    #linkFailures = 0; // since a download last came
    #linkPause = null;
    #downloads = new Set(); // those under way
    #waitedFor = new Set(); // by a screen
    #triesEnded = new Map(); // what `decode` waits on, by file
    #fetchingTheRest = false;
    #decoded = new Map(); // the longest unused first

    constructor() {
        window.addEventListener("online", () => {
            for (const setback of this.#setbacks.values()) {
                clearTimeout(setback.pause);
                setback.pause = null;
            }
            clearTimeout(this.#linkPause);
            this.#linkPause = null;
            this.#fetchMore();
        });
    }

    // Alongside the code and the font.
    fetchTheTitle() {
        for (const file of titlePictures) this.#waitedFor.add(file);
        this.#fetchMore();
    }

    // Only while no screen waits, so that those of a waiting screen come first.
    fetchTheRest() {
        this.#fetchingTheRest = true;
        this.#fetchMore();
    }

    // Undefined until it has been decoded.
    get({file, tint}) {
        const key = file + tint;
        const bitmap = this.#decoded.get(key);
        if (this.#decoded.delete(key)) this.#decoded.set(key, bitmap);
        return bitmap;
    }

    isMissing({file}) {
        return (this.#setbacks.get(file)?.noPicture ?? 0) >= answersBeforeGoingOn;
    }

    // Whether a download has failed for want of an answer, rather than by one, since the last one came.
    get linkHasFailed() {
        return this.#linkFailures > 0;
    }

    // Done when the picture is decoded or missing, or a try at it has failed.
    async decode({file, tint}) {
        if (!this.#files.has(file)) {
            if (this.isMissing({file})) return;
            this.#waitedFor.add(file);
            this.#fetchMore();
            await this.#nextTryEnded(file);
            if (!this.#files.has(file)) return;
        }
        try {
            const bitmap = await createImageBitmap(this.#files.get(file));
            this.#decoded.set(file + tint, tint === white ? bitmap : await tinted(bitmap, tint));
        } catch (error) {
            console.warn(`Could not decode the picture ${file}: ${error.message}`); // short of memory, perhaps
            await pause(firstPause);
        }
    }

    trim() {
        let pixels = 0;
        for (const [key, bitmap] of [...this.#decoded].reverse()) {
            pixels += bitmap.width * bitmap.height;
            if (pixels <= mostPixelsKept) continue;
            bitmap.close();
            this.#decoded.delete(key);
        }
    }

    #nextTryEnded(file) {
        if (!this.#triesEnded.has(file)) {
            let resolve;
            const ended = new Promise(settle => resolve = settle);
            this.#triesEnded.set(file, {ended, resolve});
        }
        return this.#triesEnded.get(file).ended;
    }

    #fetchMore() {
        for (const file of this.#waitedFor) {
            if (this.#files.has(file) || this.isMissing({file})) this.#waitedFor.delete(file);
        }
        if (this.#linkPause) return;
        const wanted = this.#waitedFor.size > 0 ? [...this.#waitedFor] : this.#fetchingTheRest ? inOrderOfPlay : [];
        for (const file of wanted) {
            if (this.#downloads.size >= downloadsAtOnce) return;
            const isDue = !this.#files.has(file) && !this.#downloads.has(file) && !this.#setbacks.get(file)?.pause;
            if (isDue) this.#fetch(file);
        }
    }

    // After a file has come as no picture the browser's cache may be holding that answer, so the next request goes
    // round it.
    #fetch(file) {
        this.#downloads.add(file);
        download(file, this.#setbacks.has(file) ? "reload" : "default").then(
            blob => {
                this.#files.set(file, blob);
                this.#setbacks.delete(file);
                this.#linkFailures = 0;
            },
            error => this.#tryAgainLater(file, error)
        ).finally(() => {
            this.#downloads.delete(file);
            this.#triesEnded.get(file)?.resolve();
            this.#triesEnded.delete(file);
            this.#fetchMore();
        });
    }

    #tryAgainLater(file, error) {
        console.warn(`Could not fetch the picture ${file}: ${error.message}`);
        if (!(error instanceof NoPicture)) return this.#pauseTheLink();
        const setback = this.#setbacks.get(file) ?? {noPicture: 0, pause: null};
        this.#setbacks.set(file, setback);
        setback.noPicture += 1;
        const wait = this.isMissing({file}) ? longestPause : firstPause * 2 ** (setback.noPicture - 1);
        setback.pause = setTimeout(() => {
            setback.pause = null;
            this.#fetchMore();
        }, wait);
    }

    // Once for all the downloads that fail together.
    #pauseTheLink() {
        if (this.#linkPause) return;
        const wait = Math.min(firstPause * 2 ** this.#linkFailures, longestPause);
        this.#linkFailures += 1;
        this.#linkPause = setTimeout(() => {
            this.#linkPause = null;
            this.#fetchMore();
        }, wait);
    }
}
