#!/usr/bin/env python3
"""Writes the help pages as C++ string literals: embed_help.py RU.html EN.html OUT.inc"""
import sys

DELIMITER = "zelmar_help"


def literal(name, path):
    with open(path, encoding="utf-8") as source:
        text = source.read()
    if ")" + DELIMITER + '"' in text:
        sys.exit(f"{path}: the text holds the literal's delimiter")
    return f'inline constexpr std::string_view {name} = R"{DELIMITER}({text}){DELIMITER}";\n'


russian, english, out = sys.argv[1:4]
with open(out, "w", encoding="utf-8") as target:
    target.write("// Generated from the help pages by embed_help.py.\n")
    target.write(literal("kHelpRussian", russian))
    target.write(literal("kHelpEnglish", english))
