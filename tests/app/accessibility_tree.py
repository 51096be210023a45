#!/usr/bin/python3
"""Reads the running game's accessibility tree over AT-SPI and checks one thing in it.

  accessibility_tree.py menu-open     the game's menu is in the tree, under the main window,
                                      with its items
  accessibility_tree.py menu-closed   no menu is in the tree
  accessibility_tree.py named         the logo is named, and the preview tells its three tiles

Exits 0 when the check holds; otherwise prints the tree read and exits 1.
"""
import re
import sys
import time

from atspi_game import game


def walk(node, depth=0, found=None):
    """(depth, role, name) of every node under node, in the order a reader meets them."""
    found = [] if found is None else found
    found.append((depth, node.getRoleName(), node.name or ""))
    for child in node:
        if child is not None:
            walk(child, depth + 1, found)
    return found


def check(what, tree):
    # The game's menu sits under the main window, itself under the application; its submenus
    # (Volume, Size) are popup menus further down, under their items.
    menus = [i for i, (depth, role, _) in enumerate(tree) if role == "popup menu" and depth <= 2]
    if what == "menu-closed":
        return not menus
    if what == "menu-open":
        if len(menus) != 1 or tree[menus[0]][0] != 2:
            return False
        at = menus[0]
        items = []
        for depth, role, name in tree[at + 1:]:
            if depth <= 2:
                break
            if depth == 3 and role == "menu item":
                items.append(name)
        return "Music (M)" in items and "About Kolpin" in items
    if what == "named":
        names = [name for _, _, name in tree]
        told = [n for n in names if re.fullmatch(r"Next: [a-z -]+, [a-z -]+, [a-z -]+", n)]
        return "Kolpin logo" in names and len(told) == 1
    sys.exit("unknown check " + what)


def main():
    what = sys.argv[1]
    tree = []
    # The tree follows the window within a moment.
    for _ in range(30):
        tree = walk(game())
        if check(what, tree):
            return 0
        time.sleep(0.1)
    for depth, role, name in tree:
        print("  " * depth + role + ": " + name)
    return 1


if __name__ == "__main__":
    sys.exit(main())
