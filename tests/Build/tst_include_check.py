#!/usr/bin/env python3
"""The include check over a small tree of three libraries, low <- mid <- high, on three floors, two
of them with a QML module.

Usage: tst_include_check.py <path of check_includes.py>
"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

CHECK = sys.argv.pop(1) if len(sys.argv) > 1 else None

FILES = {
    "src/Low/Low.h": "#pragma once\n",
    "src/Low/Low.cpp": '#include "Low/Low.h"\n#include "LowValue.h"\n',
    # Header-only: it belongs to the library of its folder.
    "src/Low/LowValue.h": "#pragma once\n",
    "src/Mid/Mid.h": '#pragma once\n#include "Low/Low.h"\n',
    "src/Mid/Mid.cpp": '#include "Mid/Mid.h"\n#include <QString>\n#include "mid_autogen/moc.cpp"\n',
    "src/High/High.h": "#pragma once\n",
    "src/High/High.cpp": '#include "High/High.h"\n#include "Mid/Mid.h"\n#include "Low/LowValue.h"\n',
    "cmake/floors.txt": "# from the bottom\nLow\nMid\nHigh\n",
    # Each library's QML module, declared as the tree declares them.
    "src/Low/CMakeLists.txt": "qt_add_qml_module(nolvar_low\n    URI Nolvar.Low\n    QML_FILES LowView.qml)\n",
    "src/High/CMakeLists.txt": "qt_add_qml_module(nolvar_high URI Nolvar.High QML_FILES HighView.qml)\n",
    "src/Low/LowView.qml": "import QtQuick\n",
    "src/High/HighView.qml": "import QtQuick\nimport Nolvar.Low\nimport Nolvar.Low 1.0 as L\n",
}


class IncludeCheckTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.root = self.folder.name
        self.build = os.path.join(self.root, "build")
        for path, text in FILES.items():
            self.write(path, text)
        os.makedirs(self.build)

    def tearDown(self):
        self.folder.cleanup()

    def write(self, path, text):
        full = os.path.join(self.root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as file:
            file.write(text)

    def graph(self, links, folders=None):
        """links: target -> its link items as CMake writes them; folders: target -> its folder in src/
        when not its own name's."""
        sources = {"low": "Low.cpp", "mid": "Mid.cpp;/elsewhere/batch_0.cpp", "high": "High.cpp"}
        lines = []
        for name, source in sources.items():
            folder = os.path.join(self.root, "src", (folders or {}).get(name, name.capitalize()))
            lines.append(f"nolvar_{name}\t{folder}\t{source}\t{links.get(name, '')}\n")
        with open(os.path.join(self.build, "nolvar-link-graph.txt"), "w", encoding="utf-8") as file:
            file.write("".join(lines))

    def run_check(self, *extra):
        done = subprocess.run([sys.executable, CHECK, *extra, self.build, self.root], capture_output=True,
                              text=True, check=False)
        return done.returncode, done.stdout + done.stderr

    def test_links_allow_their_headers(self):
        cases = {
            "direct and through a link": {"mid": "nolvar_low", "high": "nolvar_mid"},
            "link-only and beside other items": {"mid": "Qt6::Core;$<LINK_ONLY:nolvar_low>",
                                                 "high": "-pthread;nolvar_mid"},
        }
        for label, links in cases.items():
            with self.subTest(label):
                self.graph(links)
                code, output = self.run_check()
                self.assertEqual((code, output), (0, ""))

    def test_an_include_without_its_link_is_named(self):
        cases = {
            # A header beside a source, and a header-only one of the folder's library.
            "high links nothing": ({"mid": "nolvar_low"}, [
                'src/High/High.cpp:2: includes "Mid/Mid.h" of nolvar_mid, which nolvar_high does not link',
                'src/High/High.cpp:3: includes "Low/LowValue.h" of nolvar_low, which nolvar_high does not link',
            ]),
            # The library's own header is checked as well as its sources.
            "mid links nothing": ({"high": "nolvar_mid;nolvar_low"}, [
                'src/Mid/Mid.h:2: includes "Low/Low.h" of nolvar_low, which nolvar_mid does not link',
            ]),
            # Only a configuration's link: the headers are not the target's in every build.
            "mid links low in one configuration": ({"mid": "$<$<CONFIG:Debug>:nolvar_low>",
                                                    "high": "nolvar_mid;nolvar_low"}, [
                'src/Mid/Mid.h:2: includes "Low/Low.h" of nolvar_low, which nolvar_mid does not link',
            ]),
        }
        for label, (links, expected) in cases.items():
            with self.subTest(label):
                self.graph(links)
                code, output = self.run_check()
                self.assertEqual(code, 1, output)
                self.assertEqual([line for line in output.splitlines() if ": includes " in line], expected)

    def test_every_file_and_both_include_forms_are_read(self):
        valid = {"mid": "nolvar_low", "high": "nolvar_mid"}
        cases = {
            # A header no target lists and no source sits beside is its folder library's.
            "a header-only header": ("src/Low/LowValue.h", '#pragma once\n#include "Mid/Mid.h"\n', [
                'src/Low/LowValue.h:2: includes "Mid/Mid.h" of nolvar_mid, which nolvar_low does not link',
                'src/Low/LowValue.h:2: includes "Mid/Mid.h" of the floor "Mid" above its own floor "Low"',
            ]),
            # A header nothing includes at all is read as well.
            "a header nothing includes": ("src/Low/Outcome.h", "#pragma once\n#include <High/High.h>\n", [
                'src/Low/Outcome.h:2: includes "High/High.h" of nolvar_high, which nolvar_low does not link',
                'src/Low/Outcome.h:2: includes "High/High.h" of the floor "High" above its own floor "Low"',
            ]),
            # Angled includes of the tree count like quoted ones.
            "an angled include": ("src/Low/Low.cpp", '#include "Low/Low.h"\n#include <Mid/Mid.h>\n', [
                'src/Low/Low.cpp:2: includes "Mid/Mid.h" of nolvar_mid, which nolvar_low does not link',
                'src/Low/Low.cpp:2: includes "Mid/Mid.h" of the floor "Mid" above its own floor "Low"',
            ]),
        }
        for label, (path, text, expected) in cases.items():
            with self.subTest(label):
                before = FILES.get(path)
                self.write(path, text)
                self.graph(valid)
                code, output = self.run_check()
                self.assertEqual(code, 1, output)
                self.assertEqual([line for line in output.splitlines() if ": includes " in line], expected)
                if before is None:
                    os.remove(os.path.join(self.root, path))
                else:
                    self.write(path, before)

    def test_a_qml_import_of_a_module_above_fails(self):
        self.graph({"mid": "nolvar_low", "high": "nolvar_mid"})
        self.assertEqual(self.run_check(), (0, ""))
        # A module's floor is its declaring folder's, whatever its name says.
        self.write("src/Low/LowView.qml", "import QtQuick\n// import Nolvar.High\n  import Nolvar.High 1.0 as H\n")
        code, output = self.run_check()
        self.assertEqual(code, 1, output)
        self.assertEqual([line for line in output.splitlines() if " imports " in line
                          and not line.startswith("check_includes:")], [
            'src/Low/LowView.qml:3: imports "Nolvar.High" of the floor "High" above its own floor "Low"',
        ])
        self.write("cmake/include_check_known.txt", "src/Low/LowView.qml: Nolvar.High\n")
        self.assertEqual(self.run_check(), (0, ""))

    def test_a_library_named_under_a_condition_is_refused_or_judged(self):
        # The check sees a link inside a generator expression as the link it may be.
        self.graph({"low": "$<$<CONFIG:Debug>:nolvar_mid>", "mid": "nolvar_low", "high": "nolvar_mid"})
        code, output = self.run_check()
        self.assertEqual(code, 1, output)
        self.assertIn('nolvar_low (floor "Low") links nolvar_mid of the floor "Mid" above it', output)
        # And a library's or a test's LIBS refuse one when configuring.
        cmake = shutil.which("cmake")
        if cmake is None:
            self.skipTest("no cmake")
        targets = os.path.join(os.path.dirname(os.path.abspath(CHECK)), "NolvarTargets.cmake")
        for call in ("nolvar_add_library(nolvar_low SOURCES Low.cpp LIBS nolvar_core $<$<CONFIG:Debug>:nolvar_mid>)",
                     "nolvar_add_test(tst_low SOURCES Low.cpp LIBS $<TARGET_NAME_IF_EXISTS:nolvar_mid>)"):
            with self.subTest(call):
                self.write("project/CMakeLists.txt", "cmake_minimum_required(VERSION 3.25)\nproject(Low LANGUAGES NONE)\n"
                           f"include({targets})\n{call}\n")
                done = subprocess.run([cmake, "-S", os.path.join(self.root, "project"),
                                       "-B", os.path.join(self.root, "project-build")],
                                      capture_output=True, text=True, check=False)
                self.assertNotEqual(done.returncode, 0, done.stdout)
                self.assertIn("lists the generator expression", done.stderr)

    def test_known_includes_pass_and_a_mended_one_must_leave_the_list(self):
        self.graph({"high": "nolvar_mid"})
        self.write("cmake/include_check_known.txt",
                   "# waiting to move\nsrc/Mid/Mid.h: Low/Low.h\nsrc/High/High.cpp: Low/LowValue.h\n")
        self.assertEqual(self.run_check(), (0, ""))
        self.graph({"mid": "nolvar_low", "high": "nolvar_mid;nolvar_low"})
        code, output = self.run_check()
        self.assertEqual(code, 1)
        self.assertIn('"src/Mid/Mid.h: Low/Low.h" no longer occurs', output)

    def test_a_loop_of_links_fails_and_names_its_links(self):
        cases = {
            # Every include is allowed by the links, yet low reaches itself again.
            "round all three": ({"low": "nolvar_high", "mid": "nolvar_low", "high": "nolvar_mid"}, [
                "3 libraries link each other round a loop: nolvar_high, nolvar_low, nolvar_mid",
                "  nolvar_high links nolvar_mid",
                "  nolvar_low links nolvar_high",
                "  nolvar_mid links nolvar_low",
            ]),
            # Only through a link-only item: still a loop in every build.
            "two, one link-only": ({"low": "$<LINK_ONLY:nolvar_mid>", "mid": "nolvar_low",
                                    "high": "nolvar_mid"}, [
                "2 libraries link each other round a loop: nolvar_low, nolvar_mid",
                "  nolvar_low links nolvar_mid",
                "  nolvar_mid links nolvar_low",
            ]),
        }
        # All on one floor, so that only the loop is wrong: a loop is refused within a floor too.
        self.write("cmake/floors.txt", "Low Mid High\n")
        for label, (links, expected) in cases.items():
            with self.subTest(label):
                self.graph(links)
                code, output = self.run_check()
                self.assertEqual(code, 1, output)
                self.assertEqual([line for line in output.splitlines() if " link" in line and ": includes " not in line
                                  and not line.startswith("check_includes:")], expected)

    def test_a_link_to_a_floor_above_fails_and_names_both_floors(self):
        valid = {"mid": "nolvar_low", "high": "nolvar_mid"}
        cases = {
            # Two folders on one floor may link each other's libraries.
            "one floor shared": ("Low\nMid High\n", valid, {}, 0, []),
            "high placed below mid": ("Low High\nMid\n", valid, {}, 1, [
                'nolvar_high (floor "High") links nolvar_mid of the floor "Mid" above it',
                'src/High/High.cpp:2: includes "Mid/Mid.h" of the floor "Mid" above its own floor "High"',
            ]),
            # The link that adds a library of the floor above is refused even where the include it
            # serves would be allowed.
            "low links up": ("Low\nMid\nHigh\n", {**valid, "low": "$<LINK_ONLY:nolvar_mid>"}, {}, 1, [
                'nolvar_low (floor "Low") links nolvar_mid of the floor "Mid" above it',
            ]),
            # A folder listed on its own takes its floor, not the one of the folder holding it.
            "nested folder on its own floor": ("Mid/Low\nMid\nHigh\n", valid, {"low": "Mid/Low"}, 0, []),
            "nested folder below its holder": ("Mid\nMid/Low\nHigh\n", valid, {"low": "Mid/Low"}, 1, [
                'nolvar_mid (floor "Mid") links nolvar_low of the floor "Mid/Low" above it',
            ]),
            "a folder without a floor": ("Low\nMid\n", valid, {}, 1, [
                "nolvar_high (src/High) is on no floor of cmake/floors.txt",
            ]),
            # A folder whose name only begins with a listed one's is not held by it.
            "a folder named like a listed one": ("Low\nMid\n", valid, {"high": "Midway"}, 1, [
                "nolvar_high (src/Midway) is on no floor of cmake/floors.txt",
            ]),
        }
        for label, (floors, links, folders, code, expected) in cases.items():
            with self.subTest(label):
                self.write("cmake/floors.txt", floors)
                self.graph(links, folders)
                found, output = self.run_check()
                self.assertEqual(found, code, output)
                self.assertEqual([line for line in output.splitlines() if "floor" in line
                                  and not line.startswith("check_includes:")], expected)

    def test_the_graph_lists_a_folders_targets_from_the_bottom_up(self):
        self.graph({"mid": "nolvar_low;Qt6::Core", "high": "nolvar_mid;nolvar_low;nolvar_mid"})
        code, output = self.run_check("--graph", "")
        self.assertEqual(code, 0, output)
        self.assertEqual(output.splitlines(), [
            "nolvar_low (Low, level 0, reaches 0): -",
            "nolvar_mid (Mid, level 1, reaches 1): nolvar_low",
            "nolvar_high (High, level 2, reaches 2): nolvar_low, nolvar_mid",
        ])
        self.assertEqual(self.run_check("--graph", "Mid")[1].splitlines(),
                         ["nolvar_mid (Mid, level 0, reaches 0): -"])
        self.assertEqual(self.run_check("--graph", "Nowhere")[0], 2)

    def test_cycles_name_the_loop_and_the_includes_that_close_it(self):
        self.write("src/Low/Low.cpp", '#include "Low/Low.h"\n#include "High/High.h"\n')
        self.graph({"mid": "nolvar_low", "high": "nolvar_mid"})
        code, output = self.run_check("--cycles")
        self.assertEqual(code, 0, output)
        self.assertIn("3 targets include each other round a loop: nolvar_high, nolvar_low, nolvar_mid", output)
        self.assertIn("nolvar_low -> nolvar_high: 1 includes of 1 headers: High/High.h", output)
        self.write("src/Low/Low.cpp", '#include "Low/Low.h"\n')
        self.assertIn("no cycle", self.run_check("--cycles")[1])


if __name__ == "__main__":
    unittest.main(verbosity=2)
