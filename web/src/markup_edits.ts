// Makes a drawn picture the new one by the edits the C++ hands over
// (session/picture/markup_edits.h): each sets or removes an attribute, sets
// a text, or puts in or takes out a node, at a path of places among child
// nodes. Nothing is parsed.

// The value an attribute takes on the page.
export type AttributeOnPage = (element: Element, name: string, value: string) => string;

// False, with the edits before it made, when an edit's node is not there:
// the picture drawn was not the one the edits were worked out from.
export function makeEdits(root: Element, edits: string, attributeOnPage: AttributeOnPage): boolean {
  if (!edits) return true;
  for (const edit of edits.split("\x1e")) {
    const [kind, path, name, value] = edit.split("\x1f");
    const places = path.split(".");
    let parent: Node | undefined = root;
    for (let k = 0; k + 1 < places.length && parent; ++k) parent = parent.childNodes[Number(places[k])];
    if (!(parent instanceof Element)) return false;
    const node: ChildNode | undefined = parent.childNodes[Number(places[places.length - 1])];
    if (kind === "e") parent.insertBefore(document.createElementNS(parent.namespaceURI, name), node ?? null);
    else if (kind === "x") parent.insertBefore(document.createTextNode(value), node ?? null);
    else if (!node) return false;
    else if (kind === "d") node.remove();
    else if (kind === "t" && !(node instanceof Element)) node.nodeValue = value;
    else if (kind === "a" && node instanceof Element) node.setAttribute(name, attributeOnPage(node, name, value));
    else if (kind === "r" && node instanceof Element) node.removeAttribute(name);
    else return false;
  }
  return true;
}
