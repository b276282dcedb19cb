const white = "rgb(255,255,255)";
const mostPixelsKept = 16_000_000;

async function download(file) {
    const response = await fetch(file);
    if (!response.ok) throw new Error(`${file}: ${response.status} ${response.statusText}`);
    return response.blob();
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

// Every file is fetched before the game starts. Decoded, they would not fit in a phone, so only the latest are kept.
export class Pictures {
    #files;
    #decoded = new Map(); // the longest unused first

    static async fetchAll(onProgress) {
        const names = (await (await download("pictures.txt")).text()).split("\n");
        const files = new Map();
        await Promise.all(names.map(async name => {
            files.set(name, await download(name));
            onProgress(files.size / names.length);
        }));
        return new Pictures(files);
    }

    constructor(files) {
        this.#files = files;
    }

    // Undefined until it has been decoded.
    get({file, tint}) {
        const key = file + tint;
        const bitmap = this.#decoded.get(key);
        if (this.#decoded.delete(key)) this.#decoded.set(key, bitmap);
        return bitmap;
    }

    async decode({file, tint}) {
        let bitmap = null; // a picture that cannot be decoded is left out, so that the game goes on
        try {
            bitmap = await createImageBitmap(this.#files.get(file));
            if (tint !== white) bitmap = await tinted(bitmap, tint);
        } catch (error) {
            console.error(`Could not load the picture ${file}: ${error.message}`);
        }
        this.#decoded.get(file + tint)?.close();
        this.#decoded.set(file + tint, bitmap);
    }

    trim() {
        let pixels = 0;
        for (const [key, bitmap] of [...this.#decoded].reverse()) {
            pixels += bitmap ? bitmap.width * bitmap.height : 0;
            if (pixels <= mostPixelsKept) continue;
            bitmap?.close();
            this.#decoded.delete(key);
        }
    }
}
