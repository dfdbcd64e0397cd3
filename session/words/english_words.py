#!/usr/bin/env python3
"""Writes the messages of a Qt Linguist translation file as rows of a C++
table: {context, source, translation}, sorted by context and source, so that
the toolkit-free code looks its English up by binary search."""
import sys
import xml.etree.ElementTree as ElementTree


def text_of(element):
    """The element's text; Qt Linguist writes control characters such as the
    carriage return as <byte value="xd"/>."""
    if element is None:
        return ""
    text = element.text or ""
    for child in element:
        if child.tag == "byte":
            value = child.get("value")
            text += chr(int(value[1:], 16) if value.startswith("x") else int(value))
        text += child.tail or ""
    return text


def literal(text):
    escaped = text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n").replace("\r", "\\r")
    return '"' + escaped + '"'


def main(ts_file, out_file):
    rows = []
    for context in ElementTree.parse(ts_file).getroot().iter("context"):
        name = context.findtext("name") or ""
        for message in context.iter("message"):
            translation = message.find("translation")
            english = ""
            if translation is not None and translation.get("type") not in ("unfinished", "obsolete", "vanished"):
                english = text_of(translation)
            rows.append((name, text_of(message.find("source")), english))
    rows.sort(key=lambda row: (row[0].encode(), row[1].encode()))
    text = "".join("{%s, %s, %s},\n" % tuple(literal(part) for part in row) for row in rows)
    try:
        with open(out_file, encoding="utf-8") as old:
            if old.read() == text:
                return
    except FileNotFoundError:
        pass
    with open(out_file, "w", encoding="utf-8") as out:
        out.write(text)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
