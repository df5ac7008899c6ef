#!/usr/bin/env python3
"""qt_tag_files.py QT_INCLUDE_DIR OUT_DIR TAG_FILE...: copies of Qt's doxygen tag files into
OUT_DIR, trimmed to the Qt that the program builds against (its headers in QT_INCLUDE_DIR).

A reference links Qt's classes through these files, and lists what its classes inherit from
Qt's from them too. Where the tag files are of an older Qt than the headers (Debian 12 has tag
files of Qt 5 alone), a class that the headers no longer have is left out, and so is a member
whose name its class's header no longer holds: the reference neither links to a page that Qt's
documentation no longer has nor lists, as inherited, a function that the class no longer has."""
import os
import re
import sys
import xml.etree.ElementTree as ElementTree


def class_header(include_dir, name):
    """The text of the header that declares the class NAME, found through Qt's header named
    after the class ("QWidget", which includes "qwidget.h"); None when no module has one."""
    for module in sorted(os.listdir(include_dir)):
        forwarding = os.path.join(include_dir, module, name)
        if not os.path.isfile(forwarding):
            continue
        with open(forwarding, encoding="utf-8", errors="replace") as stream:
            included = re.search(r'#include "([^"]+)"', stream.read())
        if included:
            path = os.path.join(include_dir, module, included.group(1))
            with open(path, encoding="utf-8", errors="replace") as stream:
                return stream.read()
    return None


def trim(tree, include_dir):
    root = tree.getroot()
    for compound in list(root.findall("compound")):
        if compound.get("kind") != "class":
            continue
        header = class_header(include_dir, compound.findtext("name", ""))
        if header is None:
            root.remove(compound)
            continue
        declared = set(re.findall(r"\w+", header))
        for member in list(compound.findall("member")):
            name = member.findtext("name", "").lstrip("~")
            if name not in declared:
                compound.remove(member)


def main(arguments):
    if len(arguments) < 3:
        print("usage: qt_tag_files.py QT_INCLUDE_DIR OUT_DIR TAG_FILE...", file=sys.stderr)
        return 2
    include_dir, out_dir, tag_files = arguments[0], arguments[1], arguments[2:]
    os.makedirs(out_dir, exist_ok=True)
    for tag_file in tag_files:
        tree = ElementTree.parse(tag_file)
        trim(tree, include_dir)
        tree.write(os.path.join(out_dir, os.path.basename(tag_file)), encoding="UTF-8",
                   xml_declaration=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
