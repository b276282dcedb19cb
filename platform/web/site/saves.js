const store = "files";

function outcomeOf(request) {
    return new Promise((resolve, reject) => {
        request.onsuccess = () => resolve(request.result);
        request.onerror = () => reject(request.error);
    });
}

function openDatabase() {
    const request = indexedDB.open("belltime", 1);
    request.onupgradeneeded = () => request.result.createObjectStore(store);
    return outcomeOf(request);
}

// The save files, in IndexedDB. The game reads without waiting, so a copy of what is stored is kept in memory. A tab
// only ever writes the one file that it is asked to, and then tells the other tabs to read it again.
export class Saves {
    #loop;
    #files = new Map();
    #isListed = true; // whether a file that is not among them is known to be missing
    #lastWrite = Promise.resolve();
    #tabs = new BroadcastChannel("belltime saves");

    // A browser that refuses storage still gets a game: its slots are empty, and each write says why it failed.
    // One that only fails to look may be holding a career, so its slots must not pass for empty.
    static async open(loop) {
        const saves = new Saves(loop);
        const names = await saves.#inTransaction("readonly", files => files.getAllKeys()).catch(error => {
            saves.#isListed = error?.name === "SecurityError";
            return [];
        });
        await Promise.all(names.map(name => saves.#refresh(name)));
        return saves;
    }

    constructor(loop) {
        this.#loop = loop;
        this.#tabs.onmessage = event => this.#refresh(event.data);
    }

    // Undefined for a missing file, and anything but a text for one that cannot be read.
    read(name) {
        return this.#isListed || this.#files.has(name) ? this.#files.get(name) : null;
    }

    write(name, text) {
        navigator.storage?.persist?.().catch(() => {});
        const stored = this.#lastWrite.then(() => this.#inTransaction("readwrite", files => files.put(text, name)));
        this.#lastWrite = stored.then(() => {
            this.#files.set(name, text);
            this.#tabs.postMessage(name);
            this.#loop.tell(app => app.writeWorked());
        }, error => this.#loop.tell(app => app.writeFailed(error?.message || "The browser refused")));
    }

    appendToLog(name, line, maxBytes) {
        try {
            const log = `${localStorage.getItem(name) ?? ""}${line}\n`;
            localStorage.setItem(name, log.length > maxBytes ? log.slice(log.indexOf("\n", maxBytes / 2) + 1) : log);
        } catch {
            // The game runs the same without its log.
        }
    }

    async #refresh(name) {
        this.#files.set(name, await this.#inTransaction("readonly", files => files.get(name)).catch(() => null));
    }

    // With a connection of its own, since phones drop those of a page that has been in the background.
    async #inTransaction(mode, ask) {
        const database = await openDatabase();
        try {
            const transaction = database.transaction(store, mode, {durability: "strict"});
            const request = ask(transaction.objectStore(store));
            return await new Promise((resolve, reject) => {
                transaction.oncomplete = () => resolve(request.result);
                transaction.onabort = () => reject(transaction.error);
            });
        } finally {
            database.close();
        }
    }
}
