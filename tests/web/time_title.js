// A measurement, not a test: how long the title and then every picture take with an empty cache, at 10 Mbit/s.
import {readdirSync} from "node:fs";
import {join} from "node:path";
import {launchBrowser, serveSite, site} from "./player.js";

const pictures = readdirSync(join(site, "images")).length;
const server = await serveSite();
const browser = await launchBrowser();
const median = seconds => `${seconds.sort((a, b) => a - b)[2].toFixed(2)} s`;
for (const latency of [40, 150]) {
    const link = {offline: false, latency, downloadThroughput: 10e6 / 8, uploadThroughput: 10e6 / 8};
    const [title, all] = [[], []];
    for (let run = 0; run < 5; ++run) {
        const page = await browser.newPage({viewport: {width: 844, height: 390}, deviceScaleFactor: 3, isMobile: true});
        const devTools = await page.context().newCDPSession(page);
        await devTools.send("Network.enable");
        await devTools.send("Network.emulateNetworkConditions", link);
        await page.goto(server.url);
        const shown = await page.waitForFunction(() => document.getElementById("curtain").hidden && performance.now());
        title.push(await shown.jsonValue() / 1000);
        const lastIn = await page.waitForFunction(count => {
            const come = performance.getEntriesByType("resource").filter(({name}) => /\/images\//.test(name));
            return new Set(come.map(({name}) => name)).size >= count && Math.max(...come.map(each => each.responseEnd));
        }, pictures, {timeout: 120_000, polling: 100});
        all.push(await lastIn.jsonValue() / 1000);
        await page.close();
    }
    console.log(`At ${latency} ms: the title screen after ${median(title)}, every picture after ${median(all)},` +
                " the medians of five");
}
await browser.close();
server.close();
