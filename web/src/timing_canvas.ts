// Replays the timing diagram's drawing operations on a canvas, at the
// screen's pixel density, so that it is sharp when enlarged. The numbers are
// read as session/timing/timing_drawing.h writes them; nothing here knows
// what they draw.

export interface TimingDrawing {
  numbers: Int32Array;
  texts: string; // each a line
  colours: string; // each a line
  font: string;
  boldFont: string;
  width: number;
  height: number;
}

const enum Operation {
  Rect = 1,
  Stroke = 2,
  Polygon = 3,
  Text = 4,
}

export function paintTimingDrawing(canvas: HTMLCanvasElement, drawing: TimingDrawing): void {
  const ratio = window.devicePixelRatio || 1;
  const width = Math.round(drawing.width * ratio);
  const height = Math.round(drawing.height * ratio);
  // A canvas given a size is cleared and its context reset; the same size
  // keeps both.
  if (canvas.width !== width) canvas.width = width;
  if (canvas.height !== height) canvas.height = height;
  const cssWidth = `${drawing.width}px`;
  const cssHeight = `${drawing.height}px`;
  if (canvas.style.width !== cssWidth) canvas.style.width = cssWidth;
  if (canvas.style.height !== cssHeight) canvas.style.height = cssHeight;
  const context = canvas.getContext("2d", { alpha: false });
  if (!context) return;
  context.setTransform(ratio, 0, 0, ratio, 0, 0);
  context.lineCap = "butt";
  context.lineJoin = "miter";
  context.miterLimit = 4;
  context.textBaseline = "alphabetic";
  const colours = drawing.colours.split("\n");
  const texts = drawing.texts.split("\n");
  const n = drawing.numbers;
  let text = 0;
  // As set, not as the context reads it back, which may be spelt otherwise.
  let fontSet = "";
  const points = (at: number, count: number): number => {
    context.moveTo(n[at], n[at + 1]);
    for (let point = 1; point < count; ++point) context.lineTo(n[at + 2 * point], n[at + 2 * point + 1]);
    return at + 2 * count;
  };
  for (let at = 0; at < n.length; ) {
    const operation = n[at];
    const colour = colours[n[at + 1]];
    at += 2;
    switch (operation) {
      case Operation.Rect:
        context.fillStyle = colour;
        context.fillRect(n[at], n[at + 1], n[at + 2], n[at + 3]);
        at += 4;
        break;
      case Operation.Stroke: {
        context.lineWidth = n[at];
        context.setLineDash(n[at + 1] > 0 ? [n[at + 1], n[at + 2]] : []);
        const paths = n[at + 3];
        at += 4;
        context.beginPath();
        for (let path = 0; path < paths; ++path) {
          const closed = n[at] !== 0;
          at = points(at + 2, n[at + 1]);
          if (closed) context.closePath();
        }
        context.strokeStyle = colour;
        context.stroke();
        break;
      }
      case Operation.Polygon:
        context.beginPath();
        at = points(at + 1, n[at]);
        context.closePath();
        context.fillStyle = colour;
        context.fill();
        break;
      case Operation.Text: {
        const font = n[at] !== 0 ? drawing.boldFont : drawing.font;
        if (font !== fontSet) context.font = fontSet = font;
        context.textAlign = n[at + 1] !== 0 ? "center" : "start";
        context.fillStyle = colour;
        context.fillText(texts[text++], n[at + 2], n[at + 3]);
        at += 4;
        break;
      }
      default:
        throw new Error(`the timing diagram's drawing has an unknown operation ${operation}`);
    }
  }
  context.setLineDash([]);
}
