// A measurement, not a test: how long the title takes with an empty cache, at 10 Mbit/s and 40 ms of latency.
import {launchBrowser, serveSite} from "./player.js";

const link = {offline: false, latency: 40, downloadThroughput: 10e6 / 8, uploadThroughput: 10e6 / 8};
const server = await serveSite();
const browser = await launchBrowser();
const seconds = [];
for (let run = 0; run < 5; ++run) {
    const page = await browser.newPage({viewport: {width: 844, height: 390}, deviceScaleFactor: 3, isMobile: true});
    const devTools = await page.context().newCDPSession(page);
    await devTools.send("Network.enable");
    await devTools.send("Network.emulateNetworkConditions", link);
    await page.goto(server.url);
    const shown = await page.waitForFunction(() => document.getElementById("curtain").hidden && performance.now());
    seconds.push(await shown.jsonValue() / 1000);
    await page.close();
}
console.log(`The title screen after ${seconds.sort((a, b) => a - b)[2].toFixed(2)} s, the median of five`);
await browser.close();
server.close();
