// A picture's text read by the page's own parser, as inline SVG: quicker
// than an XML parse. The elements it gives are the template's until put
// in the document.
const reader = document.createElement("template");

export function readSvg(svg: string): Element {
  reader.innerHTML = svg.slice(svg.indexOf("<svg"));
  return reader.content.firstElementChild!;
}
