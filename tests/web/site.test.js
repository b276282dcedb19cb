import assert from "node:assert/strict";
import {readFileSync, readdirSync, statSync} from "node:fs";
import {join} from "node:path";
import {after, test} from "node:test";
import {gzipSync} from "node:zlib";
import {Player, launchBrowser, serveSite, site} from "./player.js";

const devices = {
    phone: {viewport: {width: 900, height: 405}, deviceScaleFactor: 2.5},
    tablet: {viewport: {width: 1024, height: 768}, deviceScaleFactor: 2},
};
const server = await serveSite();
const browser = await launchBrowser();
after(() => browser.close().then(server.close));

async function newDevice(t, device) {
    const context = await browser.newContext({...device, hasTouch: true, isMobile: true});
    t.after(() => context.close());
    return context;
}

async function newGame(context, fed) {
    const player = await Player.open(context, server.url);
    await player.sees("New Game");
    await player.shot("start");
    await player.tapEach("New Game", fed);
    await player.sees("Mon Wk 1 Jan 2021");
    return player;
}

test("the site is small enough for a phone", t => {
    const files = readdirSync(site, {recursive: true}).map(name => join(site, name)).filter(file => statSync(file).isFile());
    const total = files.reduce((sum, file) => sum + statSync(file).size, 0);
    const code = files.filter(file => /\.(js|wasm)$/.test(file))
                     .reduce((sum, file) => sum + gzipSync(readFileSync(file)).length, 0);
    t.diagnostic(`${total} bytes in all, ${code} of compressed code`);
    assert.ok(total <= 8e6 && code < 1.5e6);
});

for (const [name, device] of Object.entries(devices)) {
    test(`a saved game outlives the page on a ${name}`, async t => {
        const player = await newGame(await newDevice(t, device), "RUV");
        await player.shot("hub");
        await player.tapEach("Game Menu", "Save", "Save", "Confirm Save Slot 1?");
        await player.sees("SLOT 1 - MANUAL SAVE");

        await player.page.reload();
        await player.tap("Load Game");
        await player.sees("SLOT 1 - MANUAL SAVE Game Date: Mon Wk 1 Jan 2021");
        await player.shot("load");
        await player.tap("Load");
        await player.sees("Advance Game");
        assert.deepEqual(player.errors, []);
    });

    test(`a watched match and a simulated event are played on a ${name}`, {timeout: 600_000}, async t => {
        const player = await newGame(await newDevice(t, device), "ZAZ");
        await player.tap("Advance Game");
        await player.shot("splash");
        await player.tapEach("Continue", "Attend Event");
        await player.shot("tale_of_the_tape");
        await player.tap("Watch Fight");
        await player.sees("Ladies and Gentlemen");
        await player.page.evaluate(() => window.hurry());
        await player.page.waitForFunction(() => window.lines.some(line => /^Time: [1-9]|^Crowd Buzz/.test(line.text)));
        await player.shot("fight");
        await player.sees("Crowd Buzz: ");
        await player.carryOnUntil("Advance Game", "Sim All Remaining Fights", "Continue");

        await player.tapEach("Advance Game", "Continue", "Sim Event");
        await player.sees("Continue");
        await player.shot("results");
        await player.carryOnUntil("Advance Game", "Continue");
        await player.sees("Sat Wk 1 Jan 2021");
        assert.deepEqual(player.errors, []);
    });

    test(`a wrestler is edited in real fields on a ${name}`, {timeout: 600_000}, async t => {
        const player = await newGame(await newDevice(t, device), "ZUZ");
        await player.tap("Feds");
        await player.tap("Roster", 1); // after the heading
        await player.tapEach("Stats", "Physio's Report");
        await player.shot("physio");
        await player.tapEach("Stats", "Edit Wrestler");
        await player.sees("Confirm Changes");
        const inputs = player.page.locator("input");
        const [nameField, skillField] = [inputs.nth(0), inputs.nth(6)];
        const topOf = async field => (await field.boundingBox()).y;
        assert.equal(await skillField.getAttribute("inputmode"), "numeric");

        await nameField.tap();
        await nameField.fill("Zoë <\"100%\"> \\");
        const atRest = await topOf(skillField);
        const backAtRest = async () => {
            do await player.page.waitForTimeout(150); while (await topOf(skillField) !== atRest);
        };
        await skillField.tap();
        await skillField.fill("21");
        await player.page.waitForFunction(() => document.querySelector("input").getBoundingClientRect().y < 0);
        assert.ok(await topOf(skillField) < atRest);
        await player.shot("editor_slid");
        await skillField.press("Enter");
        await backAtRest();

        await player.tap("Confirm Changes");
        assert.equal(await skillField.evaluate(input => input.style.color), "rgb(255, 0, 0)");
        await player.shot("editor");
        await skillField.fill("20");
        await skillField.press("Enter");
        await backAtRest();
        await player.tap("Confirm Changes");
        await player.sees("1. Zoë <\"100%\"> \\ (ZUZ)");
        assert.equal(await inputs.count(), 0);
        assert.deepEqual(player.errors, []);
    });
}

test("a second tab sees the first one's save and leaves it alone", async t => {
    const context = await newDevice(t, devices.phone);
    const first = await newGame(context, "ZUZ");
    const second = await newGame(context, "ZAZ");
    await first.tapEach("Game Menu", "Save", "Save", "Confirm Save Slot 1?");
    await first.sees("SLOT 1 - MANUAL SAVE");

    await second.tapEach("Game Menu", "Quit", "Tap here", "Load Game");
    await second.sees("SLOT 1 - MANUAL SAVE");
    await first.page.reload();
    await first.tap("Load Game");
    await first.sees("SLOT 1 - MANUAL SAVE");
    await first.sees("SLOT 3 - AUTO SAVE");
});

test("a refused write is shown, and does not drop the career", async t => {
    const player = await newGame(await newDevice(t, devices.phone), "ZUZ");
    await player.page.evaluate(() => {
        const {put} = IDBObjectStore.prototype;
        IDBObjectStore.prototype.put = function (...what) {
            return Object.assign(put.apply(this, what), {onsuccess: () => this.transaction.abort()});
        };
    });
    await player.tapEach("Game Menu", "Quit", "Tap here");
    assert.equal((await player.sees("Could not save the game: ")).colour, "#ff0000");

    await player.tapEach("Tap here", "Load Game");
    await player.sees("SLOT 3 - EMPTY");
    assert.deepEqual(player.errors, []);
});

test("saves that cannot be looked for do not pass for empty", async t => {
    const context = await newDevice(t, devices.phone);
    await context.addInitScript(() => IDBObjectStore.prototype.getAllKeys = () => {
        throw new DOMException("Connection lost", "UnknownError");
    });
    const player = await newGame(context, "ZUZ");
    await player.tapEach("Game Menu", "Save", "Save", "Confirm Save Slot 1?");
    await player.sees("SLOT 1 - MANUAL SAVE");
    await player.sees("SLOT 2 - DAMAGED");
});

test("the screen follows a rotation", async t => {
    const player = await newGame(await newDevice(t, devices.phone), "ZUZ");
    await player.page.evaluate(() => document.exitFullscreen().catch(() => {}));
    await player.page.setViewportSize({width: 405, height: 900});
    await player.page.waitForFunction(() => window.lines.every(line => line.x < 405));
    await player.tapEach("Event Calendar", "Main Menu");
});

test("a resting thumb blocks no button and no field", async t => {
    const player = await newGame(await newDevice(t, devices.phone), "ZUZ");
    const liftFromBar = await player.restThumb({x: 30, y: 200});
    await player.tapEach("Feds", "Main Menu");
    await liftFromBar();

    await player.restThumb(await player.sees("Feds"));
    await player.sees("Roster");
    await player.tap("Roster", 1);
    await player.tapEach("Stats", "Edit Wrestler");
    const {x, y} = await player.page.locator("input").first().boundingBox();
    await player.tapAt({x: x + 20, y: y + 10});
    await player.page.locator("input:focus").waitFor();
    assert.deepEqual(player.errors, []);
});

test("the second half of a double tap does not act on a screen that the player has not seen", async t => {
    const player = await newGame(await newDevice(t, devices.phone), "ZUZ");
    await player.tap("Game Menu");
    await player.doubleTapAt(await player.sees("Quit"));
    await player.page.waitForTimeout(500);
    await player.sees("Tap here if you're sure you want to quit!");
    await player.tap("Tap here if you're sure you want to quit!");
    await player.sees("New Game");
});

test("code that fails to arrive gets a plain message", async t => {
    const context = await newDevice(t, devices.phone);
    await context.route("**/belltime.wasm", route => route.abort());
    const player = await Player.open(context, server.url);
    await player.page.getByText("Bell Time could not be loaded").waitFor();
});

// A page in place of a picture is an answer, and after a few of them the screen goes on without it: see the next test.
const mishaps = {
    "a cut link": route => route.abort(),
    "a link that hangs": () => {},
};
for (const [name, mishap] of Object.entries(mishaps)) {
    test(`a match waits for a picture that is lost to ${name}`, async t => {
        const context = await newDevice(t, devices.phone);
        await context.route("**/wrestling_fight_bkgnd.jpg", mishap);
        const player = await newGame(context, "ZAZ");
        await player.tapEach("Advance Game", "Continue", "Attend Event");
        await player.tapAt(await player.sees("Watch Fight"));
        await player.page.getByText("Waiting for pictures").waitFor();
        await player.shot("waiting");
        const hurrying = await player.page.evaluate(() => window.hurry());
        await player.page.waitForTimeout(1500);
        await player.page.evaluate(timer => clearInterval(timer), hurrying);

        await context.unrouteAll();
        await player.sees("Ladies and Gentlemen");
        await player.sees("Time: 0:00");
    });
}

test("a picture that the site lacks is asked for a few times, and then the screen goes on without it", async t => {
    const context = await newDevice(t, devices.phone);
    const answers = {
        "start_background.jpg": {status: 404},
        "button_115x80.png": {contentType: "text/html", body: "<h1>Page not found</h1>"},
    };
    const asked = {};
    for (const [file, answer] of Object.entries(answers)) {
        await context.route(`**/${file}`, route => {
            asked[file] = (asked[file] ?? 0) + 1;
            return route.fulfill(answer);
        });
    }
    const player = await Player.open(context, server.url);
    await player.page.getByText("Some pictures are missing from the site.").waitFor({timeout: 20_000});
    await player.sees("New Game");
    await player.shot("missing");
    await player.page.waitForTimeout(5000);
    assert.deepEqual(asked, {"start_background.jpg": 3, "button_115x80.png": 3});
});

test("a download that stops moving is given up and tried again, and a slow one is left to finish", async t => {
    const picture = "/images/start_background.jpg";
    const whole = readFileSync(join(site, picture));
    const pieces = 10;
    const end = at => Math.floor(at / pieces * whole.length);
    const piece = at => whole.subarray(end(at), end(at + 1));
    const answers = [
        response => response.write(piece(0)), // and then nothing, with the connection open
        async response => {
            for (let at = 0; at < pieces; ++at) {
                response.write(piece(at));
                await new Promise(resolve => setTimeout(resolve, 1000));
            }
            response.end();
        },
    ];
    let asked = 0;
    const slowSite = await serveSite((request, response) => {
        if (request.url !== picture) return false;
        response.writeHead(200, {"content-length": whole.length});
        const answer = answers[asked++] ?? (() => response.end(whole));
        answer(response);
        return true;
    });
    t.after(slowSite.close);
    const player = await Player.open(await newDevice(t, devices.phone), slowSite.url);
    await player.page.getByText("Check your connection").waitFor({timeout: 10_000});
    await player.page.waitForFunction(() => document.getElementById("curtain").hidden, null, {timeout: 30_000});
    assert.equal(asked, 2);
});

test("once its pictures are in, the game needs no link, and outlasts a phone short of memory", async t => {
    const context = await newDevice(t, devices.phone);
    const player = await newGame(context, "ZUZ");
    const haveCome = all =>
        performance.getEntriesByType("resource").filter(({name}) => /images/.test(name)).length >= all;
    await player.page.waitForFunction(haveCome, readdirSync(join(site, "images")).length);
    await context.setOffline(true);

    await player.page.evaluate(() => {
        window.decode = createImageBitmap;
        window.createImageBitmap = () => Promise.reject(new Error("Out of memory"));
    });
    await player.tapAt(await player.sees("Event Calendar"));
    await player.page.getByText("Waiting for pictures").waitFor();
    await player.page.evaluate(() => void (window.createImageBitmap = window.decode));
    await player.tapEach("Main Menu", "Champions");
});
