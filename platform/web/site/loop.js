// Runs the app when it has input or asks for time, and otherwise lets the page sleep.
export class Loop {
    app = null;
    #timer = 0;
    #news = [];
    #running = false;

    // The app is never entered twice: what its own work sets off, such as a field's blur, waits its turn.
    tell(news) {
        this.#news.push(news);
        if (this.#running) return;
        this.#running = true;
        try {
            while (this.#news.length > 0) {
                this.#news.shift()(this.app);
                this.#update();
            }
        } finally {
            this.#running = false;
        }
    }

    #update() {
        clearTimeout(this.#timer);
        const wait = this.app.update();
        if (wait >= 0) this.#timer = setTimeout(() => this.tell(() => {}), wait);
    }
}
