import everyFile from "./picture_list.js";

const white = "rgb(255,255,255)";
const mostPixelsKept = 16_000_000;
const longestDownload = 60_000; // milliseconds; a link that dies does not always say so

function pauseBeforeRetry() {
    return new Promise(resolve => setTimeout(resolve, 1000));
}

// Only decoding tells a picture from an error page or a hotel's sign-in page.
async function download(file, cache) {
    const response = await fetch(file, {cache, signal: AbortSignal.timeout?.(longestDownload)});
    const blob = await response.blob();
    (await createImageBitmap(blob)).close();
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
// No failure is kept: whatever is missing is tried for again.
export class Pictures {
    #files = new Map();
    #downloads = new Map(); // those under way
    #decoded = new Map(); // the longest unused first

    // One at a time and only while the link is free, so that those of a waiting screen come first.
    async fetchTheRest() {
        const queue = [...everyFile];
        while (queue.length > 0) {
            while (this.#downloads.size > 0) await Promise.all(this.#downloads.values());
            const file = queue.shift();
            if (this.#files.has(file) || await this.#fetch(file)) continue;
            queue.push(file);
            await pauseBeforeRetry();
        }
    }

    // Undefined until it has been decoded.
    get({file, tint}) {
        const key = file + tint;
        const bitmap = this.#decoded.get(key);
        if (this.#decoded.delete(key)) this.#decoded.set(key, bitmap);
        return bitmap;
    }

    // One try. If it fails, `get` still gives nothing.
    async decode({file, tint}) {
        if (!this.#files.has(file) && !await this.#fetch(file)) return pauseBeforeRetry();
        try {
            const bitmap = await createImageBitmap(this.#files.get(file));
            this.#decoded.set(file + tint, tint === white ? bitmap : await tinted(bitmap, tint));
        } catch (error) {
            console.warn(`Could not decode the picture ${file}: ${error.message}`);
            this.#fetch(file); // the copy in hand stays until a better one comes, since there may be no link
            await pauseBeforeRetry();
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

    // Says whether it came. The browser's cache may be holding a wrong answer, so a second request goes round it.
    #fetch(file) {
        if (!this.#downloads.has(file)) {
            this.#downloads.set(file, download(file, "default").catch(() => download(file, "reload"))
                .then(blob => this.#files.set(file, blob),
                      error => console.warn(`Could not fetch the picture ${file}: ${error.message}`))
                .finally(() => this.#downloads.delete(file)));
        }
        return this.#downloads.get(file).then(() => this.#files.has(file));
    }
}
