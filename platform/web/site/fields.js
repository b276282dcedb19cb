const noField = 0;

// The game's text fields, as real input elements over the canvas, so that the device brings up its own keyboard.
export class Fields {
    #holder;
    #loop;
    #inputs = new Map();

    constructor(holder, loop) {
        this.#holder = holder;
        this.#loop = loop;
    }

    show({left, top, scale, width, height, fields}) {
        Object.assign(this.#holder.style, {width: `${width}px`, height: `${height}px`});
        this.#holder.style.transform = `translate(${left}px, ${top}px) scale(${scale})`;
        for (const [id, input] of this.#inputs) {
            if (fields.some(field => field.id === id)) continue;
            this.#inputs.delete(id);
            input.remove();
        }
        for (const field of fields) this.#update(this.#inputs.get(field.id) ?? this.#create(field.id), field);
    }

    #create(id) {
        const input = Object.assign(document.createElement("input"),
                                    {autocomplete: "off", spellcheck: false, enterKeyHint: "done"});
        input.setAttribute("autocorrect", "off");
        // To the browser, a touch beside a resting thumb is no tap.
        input.addEventListener("pointerup", event => event.isPrimary || input.focus());
        input.addEventListener("focus", () => this.#loop.tell(app => app.focusField(id)));
        input.addEventListener("blur", event => {
            const movesToAnother = this.#holder.contains(event.relatedTarget);
            if (!movesToAnother) this.#loop.tell(app => app.focusField(noField));
        });
        input.addEventListener("input", () => this.#loop.tell(app => app.editField(id, input.value)));
        input.addEventListener("keydown", event => {
            if (event.key === "Enter" && !event.isComposing) this.#loop.tell(app => app.submitField());
        });
        this.#inputs.set(id, input);
        return this.#holder.appendChild(input);
    }

    #update(input, {box, text, colour, numeric, focused}) {
        const [left, top, width, height] = box.map(length => `${length}px`);
        Object.assign(input.style, {left, top, width, height, color: colour});
        input.inputMode = numeric ? "numeric" : "text";
        if (input.value !== text) input.value = text;
        if (!focused && input === document.activeElement) input.blur();
    }
}
