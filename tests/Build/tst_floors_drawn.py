#!/usr/bin/env python3
"""The floors drawn in docs/architecture.md are those cmake/floors.txt states, line for line.

Usage: tst_floors_drawn.py <source root>
"""
import os
import sys
import unittest

ROOT = sys.argv.pop(1) if len(sys.argv) > 1 else os.getcwd()


def drawn_floors(text):
    """The lines of the first fenced block under the heading "## The floors"."""
    after = text.split("\n## The floors\n", 1)
    if len(after) < 2:
        return None
    block = after[1].split("```\n", 2)
    return block[1].splitlines() if len(block) == 3 else None


class FloorsDrawnTest(unittest.TestCase):
    def test_the_drawing_is_the_floors_file(self):
        with open(os.path.join(ROOT, "cmake", "floors.txt"), encoding="utf-8") as floors:
            stated = floors.read().splitlines()
        with open(os.path.join(ROOT, "docs", "architecture.md"), encoding="utf-8") as doc:
            drawn = drawn_floors(doc.read())
        self.assertIsNotNone(drawn, "docs/architecture.md has no fenced block under \"## The floors\"")
        self.assertEqual(drawn, stated, "docs/architecture.md must quote cmake/floors.txt as it stands")

    def test_a_drawing_that_differs_is_seen(self):
        text = "# Layout\n\n## The floors\n\n```\nCore\nApp\n```\n"
        self.assertEqual(drawn_floors(text), ["Core", "App"])
        self.assertNotEqual(drawn_floors(text.replace("App", "Apps")), ["Core", "App"])
        self.assertIsNone(drawn_floors("# Layout\n"))


if __name__ == "__main__":
    unittest.main(verbosity=2)
