import assert from "node:assert/strict";
import {execFileSync} from "node:child_process";
import {readFile} from "node:fs/promises";
import {createServer} from "node:http";
import {extname, join} from "node:path";
import {fileURLToPath} from "node:url";
import {chromium} from "playwright-core";

export const site = fileURLToPath(new URL("../../build/web/site", import.meta.url));
const [finger, thumb] = [1, 2];
const lookingTime = 300; // milliseconds, a little longer than the game's

// `answer` may take a request over, and says whether it did.
export async function serveSite(answer = () => false) {
    const types = {".html": "text/html", ".js": "text/javascript", ".css": "text/css", ".svg": "image/svg+xml",
                   ".wasm": "application/wasm"};
    const server = createServer((request, response) => {
        if (answer(request, response)) return;
        const file = request.url === "/" ? "index.html" : new URL(request.url, "http://localhost").pathname;
        readFile(join(site, file)).then(
            body => response.writeHead(200, {"content-type": types[extname(file)] ?? "application/octet-stream"}).end(body),
            () => response.writeHead(404).end());
    });
    await new Promise(resolve => server.listen(0, "127.0.0.1", resolve));
    return {url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close()};
}

export function launchBrowser() {
    const executablePath = process.env.CHROMIUM ?? execFileSync("sh", ["-c", "command -v chromium"]).toString().trim();
    return chromium.launch({executablePath, args: ["--disable-gpu", "--disable-quic"]});
}

// Runs in the page: keeps a list of the lines of text on the canvas, and a way to hurry the clock.
function watchThePage() {
    const context = CanvasRenderingContext2D.prototype;
    const {clearRect, fillText} = context;
    window.lines = [];
    context.clearRect = function (...box) {
        window.lines = [];
        clearRect.apply(this, box);
    };
    context.fillText = function (text, x, y) {
        const middle = this.getTransform().transformPoint({x: x + this.measureText(text).width / 2, y: y - 5});
        window.lines.push({text, x: middle.x / devicePixelRatio, y: middle.y / devicePixelRatio, colour: this.fillStyle});
        fillText.call(this, text, x, y);
    };

    const realNow = performance.now.bind(performance);
    let skipped = 0;
    performance.now = () => realNow() + skipped;
    window.hurry = () => setInterval(() => skipped += 2000, 10);
}

// A player with a finger and a thumb, in one tab.
export class Player {
    errors = [];
    #touchScreen;

    static async open(context, url) {
        const player = new Player();
        const page = player.page = await context.newPage();
        page.setDefaultTimeout(180_000);
        page.on("console", message => message.type() === "error" && player.errors.push(message.text()));
        page.on("pageerror", error => player.errors.push(error.message));
        page.on("request", request => request.url().startsWith(url) || player.errors.push(`Asked for ${request.url()}`));
        player.#touchScreen = await context.newCDPSession(page);
        await page.addInitScript(watchThePage);
        await page.goto(url);
        return player;
    }

    // Waits for a text, whatever its line breaks, and gives its first line. Where there are several, they count from 0.
    async sees(words, nth = 0) {
        const find = ([wanted, index]) => document.getElementById("curtain")?.hidden &&
            window.lines.filter((line, at) =>
                window.lines.slice(at).map(each => each.text.trim()).join(" ").startsWith(wanted))[index];
        try {
            return await (await this.page.waitForFunction(find, [words, nth])).jsonValue();
        } catch {
            const lines = await this.page.evaluate(() => window.lines.map(line => line.text));
            assert.fail(`"${words}" is not among ${JSON.stringify(lines)}. Errors: ${this.errors}`);
        }
    }

    async #touch(type, id, {x, y}) {
        await this.#touchScreen.send("Input.dispatchTouchEvent", {type, touchPoints: [{id, x, y}]});
    }

    // He looks first: the game takes no touch on what it has only just shown.
    async tapAt(point) {
        await this.page.waitForTimeout(lookingTime);
        await this.#touch("touchStart", finger, point);
        await this.#touch("touchEnd", finger, point);
    }

    // The second half lands on whatever the first one brought, before he can have seen it.
    async doubleTapAt(point) {
        await this.tapAt(point);
        await this.page.waitForTimeout(120);
        await this.#touch("touchStart", finger, point);
        await this.#touch("touchEnd", finger, point);
    }

    // Gives the way to lift it again.
    async restThumb(point) {
        await this.page.waitForTimeout(lookingTime);
        await this.#touch("touchStart", thumb, point);
        return () => this.#touch("touchEnd", thumb, point);
    }

    // Waits for the screen to answer, so that the next look is not at the old one.
    async tap(words, nth = 0) {
        const line = await this.sees(words, nth);
        const before = await this.page.evaluateHandle(() => window.lines);
        await this.tapAt(line);
        await this.page.waitForFunction(lines => window.lines !== lines, before);
    }

    async tapEach(...labels) {
        for (const label of labels) await this.tap(label);
    }

    // Taps whichever of these buttons turns up, or else the screen, until the text is on view.
    async carryOnUntil(words, ...buttons) {
        while (true) {
            await this.page.waitForTimeout(300);
            const text = await this.page.evaluate(() => window.lines.map(line => line.text.trim()).join(" "));
            if (text.includes(words)) return;
            const button = buttons.find(label => text.includes(label));
            await (button ? this.tap(button) : this.tapAt({x: this.page.viewportSize().width / 2, y: 150}));
        }
    }

    // With BELLTIME_SHOTS naming a folder, leaves a screenshot there.
    async shot(name) {
        const {width, height} = this.page.viewportSize();
        const folder = process.env.BELLTIME_SHOTS;
        if (folder) await this.page.screenshot({path: join(folder, `web_${width}x${height}_${name}.png`)});
    }
}
