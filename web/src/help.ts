// "Справка" (F1): the bench's help, the same HTML page the window shows
// (session/help/help_page.h), in a dialog over the page. F1 in a box opens
// it at the box's field or register. Only the page's body is taken: its
// title and style stay out of the page, and its ids are prefixed so that
// they meet none of the page's or the picture's.

import { Bench } from "./api.js";
import { byId } from "./dom.js";

const PREFIX = "help-";

let bench: Bench;
let filledIn = "";
let cameFrom: HTMLElement | null = null;

const dialog = () => byId<HTMLDialogElement>("help-dialog");
const body = () => byId("help-body");

function fill(): void {
  const language = document.documentElement.lang;
  if (filledIn === language) return;
  const page = new DOMParser().parseFromString(bench.helpPage(), "text/html");
  for (const element of page.body.querySelectorAll("[id]")) element.id = PREFIX + element.id;
  for (const link of page.body.querySelectorAll<HTMLAnchorElement>('a[href^="#"]')) {
    link.setAttribute("href", `#${PREFIX}${link.getAttribute("href")!.slice(1)}`);
  }
  for (const table of page.body.querySelectorAll("table")) {
    table.removeAttribute("border");
    table.removeAttribute("cellspacing");
    table.removeAttribute("cellpadding");
    table.classList.add("data");
  }
  body().replaceChildren(...[...page.body.childNodes].map((node) => document.importNode(node, true)));
  filledIn = language;
}

function goTo(anchor: string): void {
  const target = anchor ? document.getElementById(PREFIX + anchor) : null;
  const into = target ?? body().firstElementChild;
  if (!(into instanceof HTMLElement)) return;
  if (!target) body().scrollTop = 0;
  into.tabIndex = -1;
  into.focus({ preventScroll: true });
  if (target) target.scrollIntoView({ block: "start" });
}

// Opens the help at the section of `anchor` (HelpAnchorOfField,
// HelpAnchorOf), or at its top.
export function openHelp(anchor: string): void {
  fill();
  const shown = dialog();
  if (!shown.open) {
    cameFrom = document.activeElement instanceof HTMLElement ? document.activeElement : null;
    shown.showModal();
  }
  goTo(anchor);
}

export function installHelp(theBench: Bench, isPageKey: (event: KeyboardEvent) => boolean): void {
  bench = theBench;
  const shown = dialog();
  byId("help-close").addEventListener("click", () => shown.close());
  // A click on the backdrop closes the dialog too.
  shown.addEventListener("click", (event) => {
    if (event.target !== shown) return;
    const frame = shown.getBoundingClientRect();
    const inside =
      event.clientX >= frame.left && event.clientX <= frame.right && event.clientY >= frame.top && event.clientY <= frame.bottom;
    if (!inside) shown.close();
  });
  shown.addEventListener("close", () => {
    cameFrom?.focus({ preventScroll: true });
    cameFrom = null;
  });
  // The page's keys do nothing under the dialog; Esc closes it.
  shown.addEventListener("keydown", (event) => {
    if (event.key === "Escape") {
      event.stopPropagation();
      return;
    }
    if (!isPageKey(event) && event.key !== "F1") return;
    event.preventDefault();
    event.stopPropagation();
  });
  body().addEventListener("click", (event) => {
    const link = event.target instanceof Element ? event.target.closest<HTMLAnchorElement>('a[href^="#"]') : null;
    if (!link) return;
    event.preventDefault();
    goTo(link.getAttribute("href")!.slice(1 + PREFIX.length));
  });
}
