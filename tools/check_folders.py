#!/usr/bin/env python3
"""Keeps the folders of src/ in layers: the graph of which top-level folder includes which (from
the #include "folder/..." lines of every source and header) must have no cycle, so each folder
builds on the ones below it only. Prints each cycle with an include line that makes it and exits
1; with --layers prints the folders from the bottom layer up. Run by ctest (FolderLayers)."""

import pathlib
import re
import sys
from collections import defaultdict

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"/]+)/[^"]*"')


def folder_graph(src):
    """folder -> {included folder: the first include line that makes the edge}"""
    folders = {p.name for p in src.iterdir() if p.is_dir()}
    edges = defaultdict(dict)
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        here = path.relative_to(src).parts[0]
        text = path.read_text(encoding="utf-8", errors="replace")
        for number, line in enumerate(text.splitlines(), 1):
            match = INCLUDE.match(line)
            if not match or match.group(1) not in folders or match.group(1) == here:
                continue
            where = f"{path.relative_to(src.parent)}:{number}: {line.strip()}"
            edges[here].setdefault(match.group(1), where)
    return folders, edges


def cycles(folders, edges):
    """The groups of two or more folders that reach each other (Tarjan's algorithm)."""
    index, low, stack, on_stack, groups = {}, {}, [], set(), []

    def visit(v):
        index[v] = low[v] = len(index)
        stack.append(v)
        on_stack.add(v)
        for w in sorted(edges.get(v, {})):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            group = []
            while True:
                w = stack.pop()
                on_stack.discard(w)
                group.append(w)
                if w == v:
                    break
            if len(group) > 1:
                groups.append(sorted(group))

    for v in sorted(folders):
        if v not in index:
            visit(v)
    return groups


def layers(folders, edges):
    """The folders in layers: each one includes only folders of the layers before it."""
    placed, out = set(), []
    while len(placed) < len(folders):
        layer = sorted(f for f in folders - placed if set(edges.get(f, {})) <= placed)
        out.append(layer)
        placed |= set(layer)
    return out


def main():
    src = pathlib.Path(__file__).resolve().parent.parent / "src"
    folders, edges = folder_graph(src)
    found = cycles(folders, edges)
    for group in found:
        print("folders: these include each other: " + ", ".join(group), file=sys.stderr)
        for a in group:
            for b in sorted(set(edges[a]) & set(group)):
                print(f"  {a} -> {b}: {edges[a][b]}", file=sys.stderr)
    if found:
        return 1
    if "--layers" in sys.argv[1:]:
        for number, layer in enumerate(layers(folders, edges)):
            print(f"{number}: {' '.join(layer)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
