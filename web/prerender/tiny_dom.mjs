// Just enough of a document for the page's own builders to run under node
// on the page's own well-formed HTML: elements with attributes and
// children, text, lookups by id and by attribute, and the HTML back.

const VOID = new Set(["meta", "link", "input", "br", "img", "hr", "source"]);
const RAW = new Set(["script", "style", "textarea"]);

const escapeText = (text) => text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;");
const unescape = (text) =>
  text.replace(/&quot;/g, '"').replace(/&lt;/g, "<").replace(/&gt;/g, ">").replace(/&amp;/g, "&");
const escapeAttribute = (text) => escapeText(text).replace(/"/g, "&quot;");

class Text {
  constructor(text) {
    this.text = text;
  }
  get html() {
    return this.raw ? this.text : escapeText(this.text);
  }
}

class Element {
  constructor(tag, attributes = new Map()) {
    this.tagName = tag.toUpperCase();
    this.attributes = attributes;
    this.childNodes = [];
  }
  get tag() {
    return this.tagName.toLowerCase();
  }
  getAttribute(name) {
    return this.attributes.has(name) ? this.attributes.get(name) : null;
  }
  hasAttribute(name) {
    return this.attributes.has(name);
  }
  setAttribute(name, value) {
    this.attributes.set(name, String(value));
  }
  removeAttribute(name) {
    this.attributes.delete(name);
  }
  get className() {
    return this.getAttribute("class") ?? "";
  }
  set className(value) {
    this.setAttribute("class", value);
  }
  get classList() {
    const names = () => this.className.split(/\s+/).filter(Boolean);
    return {
      contains: (name) => names().includes(name),
      toggle: (name, on = !names().includes(name)) => {
        const kept = names().filter((other) => other !== name);
        if (on) kept.push(name);
        if (kept.length > 0) this.className = kept.join(" ");
        else this.removeAttribute("class");
        return on;
      },
    };
  }
  get id() {
    return this.getAttribute("id") ?? "";
  }
  // An input's value and a title are written where the HTML keeps them.
  set value(value) {
    this.setAttribute("value", value);
  }
  get value() {
    return this.getAttribute("value") ?? "";
  }
  set title(value) {
    this.setAttribute("title", value);
  }
  get dataset() {
    const data = {};
    for (const [name, value] of this.attributes) {
      if (name.startsWith("data-")) data[name.slice(5).replace(/-(\w)/g, (_, c) => c.toUpperCase())] = value;
    }
    return data;
  }
  append(...children) {
    for (const child of children) this.childNodes.push(typeof child === "string" ? new Text(child) : child);
  }
  replaceChildren(...children) {
    this.childNodes = [];
    this.append(...children);
  }
  set textContent(text) {
    this.replaceChildren(String(text));
  }
  get textContent() {
    return this.childNodes.map((child) => (child instanceof Text ? child.text : child.textContent)).join("");
  }
  *walk() {
    for (const child of this.childNodes) {
      if (!(child instanceof Element)) continue;
      yield child;
      yield* child.walk();
    }
  }
  // "[name]" or "tag[name]" or "#id": the only selectors the builders use.
  querySelectorAll(selector) {
    const found = /^(\w*)\[([\w-]+)\]$/.exec(selector);
    if (found) {
      const [, tag, name] = found;
      return [...this.walk()].filter((e) => e.hasAttribute(name) && (!tag || e.tag === tag));
    }
    if (selector.startsWith("#")) return [...this.walk()].filter((e) => e.id === selector.slice(1));
    throw new Error(`tiny_dom: no selector ${selector}`);
  }
  querySelector(selector) {
    return this.querySelectorAll(selector)[0] ?? null;
  }
  get html() {
    const attributes = [...this.attributes]
      .map(([name, value]) => (value === "" ? ` ${name}` : ` ${name}="${escapeAttribute(value)}"`))
      .join("");
    if (VOID.has(this.tag)) return `<${this.tag}${attributes}>`;
    return `<${this.tag}${attributes}>${this.childNodes.map((child) => child.html).join("")}</${this.tag}>`;
  }
}

function parseAttributes(text) {
  const attributes = new Map();
  for (const [, name, , quoted, bare] of text.matchAll(/([\w:-]+)(\s*=\s*(?:"([^"]*)"|([^\s"'>]+)))?/g)) {
    attributes.set(name, unescape(quoted ?? bare ?? ""));
  }
  return attributes;
}

// The document of `html`; its doctype is kept as it was.
export function parseDocument(html) {
  const doctype = /^<!doctype[^>]*>\s*/i.exec(html)?.[0] ?? "";
  const root = new Element("#root");
  const open = [root];
  const top = () => open[open.length - 1];
  const tokens = /<!--[\s\S]*?-->|<\/?([a-zA-Z][\w-]*)([^>]*)>|[^<]+/g;
  const source = html.slice(doctype.length);
  for (let match; (match = tokens.exec(source)); ) {
    const [whole, tag, rest] = match;
    if (!tag) {
      const comment = whole.startsWith("<!--");
      const text = new Text(comment ? whole : unescape(whole));
      text.raw = comment;
      top().childNodes.push(text);
    } else if (whole.startsWith("</")) {
      if (top().tag !== tag.toLowerCase()) throw new Error(`tiny_dom: </${tag}> closes <${top().tag}>`);
      open.pop();
    } else {
      const element = new Element(tag, parseAttributes(rest.replace(/\/$/, "")));
      top().childNodes.push(element);
      if (RAW.has(element.tag)) {
        const end = source.indexOf(`</${element.tag}>`, tokens.lastIndex);
        const text = new Text(source.slice(tokens.lastIndex, end));
        text.raw = true;
        element.childNodes.push(text);
        tokens.lastIndex = end + element.tag.length + 3;
      } else if (!VOID.has(element.tag)) open.push(element);
    }
  }
  if (open.length !== 1) throw new Error(`tiny_dom: <${top().tag}> is never closed`);
  return {
    documentElement: root.childNodes.find((child) => child instanceof Element),
    createElement: (tag) => new Element(tag),
    getElementById: (id) => root.querySelector(`#${id}`),
    querySelectorAll: (selector) => root.querySelectorAll(selector),
    set title(text) {
      [...root.walk()].find((e) => e.tag === "title").replaceChildren(text);
    },
    serialize: () => doctype + root.childNodes.map((child) => child.html).join(""),
  };
}
