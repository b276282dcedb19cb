const family = "Bell Time Sans";
const rulerSize = 1024;
const unnoticedWait = 400; // milliseconds
const noticeShown = 6000;
const waitingMessage = "Waiting for pictures…";
const linkMessage = "Waiting for pictures…\nCheck your connection. The game goes on when they arrive.";
const missingMessage = "Some pictures are missing from the site.\nThe game goes on without them.";

function tracePlate(context, [x, y, width, height], radius) {
    context.beginPath();
    context.moveTo(x + radius, y);
    context.arcTo(x + width, y, x + width, y + height, radius);
    context.arcTo(x + width, y + height, x, y + height, radius);
    context.arcTo(x, y + height, x, y, radius);
    context.arcTo(x, y, x + width, y, radius);
}

// Notes down a frame as the game draws it, and paints it once all its pictures are there. Until then the last one
// stays and the game's clock stands still. If that takes long enough to notice, the curtain says why. A picture that
// is missing is left out, and the player is told of it once.
export class Surface {
    #canvas;
    #curtain;
    #notice;
    #pictures;
    #fields;
    #frame;
    #toldOfMissing = new Set();
    #noticeTimer = 0;
    #hasPainted = false;
    #behindSince = null;
    #timeBehind = 0;
    #ruler = document.createElement("canvas").getContext("2d");

    constructor(canvas, curtain, notice, pictures, fields) {
        this.#canvas = canvas;
        this.#curtain = curtain;
        this.#notice = notice;
        this.#pictures = pictures;
        this.#fields = fields;
    }

    async loadFont() {
        document.fonts.add(await new FontFace(family, "url(fonts/LiberationSans-Regular.ttf)").load());
        this.#ruler.font = `${rulerSize}px "${family}"`;
    }

    get isBehind() {
        return this.#behindSince !== null;
    }

    gameTime() {
        return (this.#behindSince ?? performance.now()) - this.#timeBehind;
    }

    widthOf(line) {
        return this.#ruler.measureText(line).width / rulerSize;
    }

    beginFrame(left, top, scale, width, height) {
        this.#frame = {left, top, scale, width, height, strokes: [], pictures: [], fields: []};
    }

    drawPicture(file, box, tint, opacity) {
        this.#frame.pictures.push({file, tint});
        this.#stroke(tint, opacity, context => {
            const bitmap = this.#pictures.get({file, tint});
            if (bitmap) context.drawImage(bitmap, ...box);
        });
    }

    drawPlate(box, radius, colour, opacity) {
        this.#stroke(colour, opacity, context => {
            tracePlate(context, box, Math.min(radius, box[2] / 2, box[3] / 2));
            context.fill();
        });
    }

    drawText(line, x, y, size, colour, opacity) {
        this.#stroke(colour, opacity, context => {
            context.font = `${size}px "${family}"`;
            context.fillText(line, x, y);
        });
    }

    drawField(id, box, text, colour, numeric, focused) {
        this.#frame.fields.push({id, box, text, colour, numeric, focused});
    }

    endFrame() {
        if (!this.isBehind) this.#catchUp();
    }

    #stroke(colour, opacity, paint) {
        this.#frame.strokes.push({colour, opacity, paint});
    }

    #undecoded() {
        const wanted = this.#frame.pictures.filter(picture =>
            !this.#pictures.get(picture) && !this.#pictures.isMissing(picture));
        return [...new Map(wanted.map(picture => [picture.file + picture.tint, picture])).values()];
    }

    // The game may draw newer frames meanwhile. Only the newest is painted. Until the first, the curtain goes on
    // saying that the game is loading. The link is blamed only once it has failed.
    async #catchUp() {
        this.#behindSince = performance.now();
        let [noticed, linkFailed] = [false, false];
        const tellWhy = () => {
            linkFailed ||= this.#pictures.linkHasFailed;
            if (noticed && linkFailed) this.#curtain.show(linkMessage);
            else if (noticed && this.#hasPainted) this.#curtain.show(waitingMessage);
        };
        const patience = setTimeout(() => {
            noticed = true;
            tellWhy();
        }, unnoticedWait);
        for (let wanted = this.#undecoded(); wanted.length > 0; wanted = this.#undecoded()) {
            await Promise.all(wanted.map(picture => this.#pictures.decode(picture)));
            tellWhy();
        }
        clearTimeout(patience);
        this.#curtain.hide();
        this.#timeBehind += performance.now() - this.#behindSince;
        this.#behindSince = null;

        this.#paint(this.#frame);
        this.#hasPainted = true;
        this.#pictures.trim();
        this.#fields.show(this.#frame);
        this.#tellOfMissing(this.#frame);
    }

    #tellOfMissing({pictures}) {
        const untold = pictures.filter(picture =>
            this.#pictures.isMissing(picture) && !this.#toldOfMissing.has(picture.file));
        if (untold.length === 0) return;
        for (const {file} of untold) this.#toldOfMissing.add(file);
        this.#notice.textContent = missingMessage;
        this.#notice.hidden = false;
        clearTimeout(this.#noticeTimer);
        this.#noticeTimer = setTimeout(() => this.#notice.hidden = true, noticeShown);
    }

    #paint({left, top, scale, width, height, strokes}) {
        const canvas = this.#canvas;
        const ratio = window.devicePixelRatio;
        const pixels = {width: Math.round(canvas.clientWidth * ratio), height: Math.round(canvas.clientHeight * ratio)};
        if (canvas.width !== pixels.width || canvas.height !== pixels.height) Object.assign(canvas, pixels);

        const context = canvas.getContext("2d", {alpha: false});
        context.clearRect(0, 0, canvas.width, canvas.height);
        context.save();
        context.setTransform(scale * ratio, 0, 0, scale * ratio, left * ratio, top * ratio);
        tracePlate(context, [0, 0, width, height], 0);
        context.clip();
        context.imageSmoothingQuality = "high";
        context.textRendering = "geometricPrecision"; // as wide as it was measured, at any scale
        for (const {colour, opacity, paint} of strokes) {
            context.fillStyle = colour;
            context.globalAlpha = opacity;
            paint(context);
        }
        context.restore();
    }
}
