// Makes a drawn picture what a new text of it says while writing only what
// differs: a step changes a few attributes and texts of a picture whose
// shape mostly stays, and an attribute or a text left as it was costs the
// browser no new style, layout or paint.

// Makes `shown` what `wanted` is. Children are matched by place; an
// element of another tag is put in whole, and the children beyond the
// shorter list are added or removed.
export function patch(shown: Element, wanted: Element): void {
  // By name: walking `attributes` makes an Attr object of each.
  for (const name of wanted.getAttributeNames()) {
    const value = wanted.getAttribute(name)!;
    if (shown.getAttribute(name) !== value) shown.setAttribute(name, value);
  }
  if (shown.attributes.length !== wanted.attributes.length) {
    for (const name of shown.getAttributeNames()) if (!wanted.hasAttribute(name)) shown.removeAttribute(name);
  }
  let a = shown.firstChild;
  let b = wanted.firstChild;
  for (; a && b; b = b.nextSibling) {
    const next = a.nextSibling;
    if (a instanceof Element && b instanceof Element && a.tagName === b.tagName) patch(a, b);
    else if (a.nodeType !== b.nodeType || a instanceof Element || b instanceof Element)
      a.replaceWith(document.importNode(b, true));
    else if (a.nodeValue !== b.nodeValue) a.nodeValue = b.nodeValue;
    a = next;
  }
  while (a) {
    const next = a.nextSibling;
    a.remove();
    a = next;
  }
  for (; b; b = b.nextSibling) shown.append(document.importNode(b, true));
}

// A picture's text read by the page's own parser, as inline SVG: quicker
// than an XML parse. The elements it gives are the template's until put
// in the document.
const reader = document.createElement("template");

export function readSvg(svg: string): Element {
  reader.innerHTML = svg.slice(svg.indexOf("<svg"));
  return reader.content.firstElementChild!;
}
