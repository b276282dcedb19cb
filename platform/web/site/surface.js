const family = "Bell Time Sans";
const rulerSize = 1024;

export async function loadFont() {
    document.fonts.add(await new FontFace(family, "url(fonts/LiberationSans-Regular.ttf)").load());
}

function tracePlate(context, [x, y, width, height], radius) {
    context.beginPath();
    context.moveTo(x + radius, y);
    context.arcTo(x + width, y, x + width, y + height, radius);
    context.arcTo(x + width, y + height, x, y + height, radius);
    context.arcTo(x, y + height, x, y, radius);
    context.arcTo(x, y, x + width, y, radius);
}

// Notes down a frame as the game draws it, and paints it once its pictures are decoded. Until then the last one stays.
export class Surface {
    isBehind = false;
    caughtUp = Promise.resolve();

    #canvas;
    #pictures;
    #fields;
    #frame;
    #ruler = document.createElement("canvas").getContext("2d");

    constructor(canvas, pictures, fields) {
        this.#canvas = canvas;
        this.#pictures = pictures;
        this.#fields = fields;
        this.#ruler.font = `${rulerSize}px "${family}"`;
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
        if (!this.isBehind) this.caughtUp = this.#catchUp();
    }

    #stroke(colour, opacity, paint) {
        this.#frame.strokes.push({colour, opacity, paint});
    }

    #undecoded() {
        const wanted = this.#frame.pictures.filter(picture => this.#pictures.get(picture) === undefined);
        return [...new Map(wanted.map(picture => [picture.file + picture.tint, picture])).values()];
    }

    // The game may draw newer frames meanwhile. Only the newest is painted.
    async #catchUp() {
        this.isBehind = true;
        for (let wanted = this.#undecoded(); wanted.length > 0; wanted = this.#undecoded()) {
            await Promise.all(wanted.map(picture => this.#pictures.decode(picture)));
        }
        this.isBehind = false;
        this.#paint(this.#frame);
        this.#pictures.trim();
        this.#fields.show(this.#frame);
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
