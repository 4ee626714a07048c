#!/usr/bin/env python3
"""The page locator library is made from the walls that the scenes give pages, in the order of the story."""
import sys
import tempfile
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "content"))
import page_locators  # noqa: E402

LAYOUT = """<Template GateWall="" RoseWall="" HedgeWall="fixed">
<Object name="Park">
  <Use template="World/Area" name="GardenGate" from="0" to="10"/>
  <Use template="World/Wall" name="GateWall" area="GardenGate" x="8" strafe="0.8" pageKey="{GateWall}"/>
  <Use template="World/Wall" name="RoseWall" area="RoseWalk" x="19" pageKey="{RoseWall}"/>
  <Use template="World/Wall" name="HedgeWall" area="RoseWalk" x="28" strafe="0.91" pageKey="{HedgeWall}"/>
  <Use template="World/Wall" name="Plain{i}" area="{pick(i, 'a', 'b')}"/>
</Object>
</Template>
"""


def scene(phase, arguments):
    return (f'<Scene>\n  <Share block="Park" phase="{phase}"/>\n'
            f'  <Use template="World/Layouts/Park" {arguments}/>\n</Scene>\n')


class PageLocatorsTest(unittest.TestCase):
    def make(self, scenes, layout=LAYOUT):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        content = Path(folder.name)
        (content / "World/Layouts").mkdir(parents=True)
        (content / "Scenes").mkdir()
        (content / "World/Layouts/Park.xml").write_text(layout)
        for name, text in scenes.items():
            (content / f"Scenes/Logic {name}.xml").write_text(text)
        return [(locator.key, locator.area_id, locator.strafe)
                for _, _, group in page_locators.locators(content) for locator in group]

    def test_each_key_takes_the_first_wall_in_the_order_of_the_story(self):
        # Files are listed by name, the story puts the storm first.
        found = self.make({"Park Discovery": scene("Discovery", 'GateWall="leaf" RoseWall="kite"'),
                           "Park Disruption": scene("Disruption", 'RoseWall="leaf"')})
        rose_walk = page_locators.guid("Park", "RoseWalk")
        self.assertEqual(found, [("leaf", rose_walk, "0.5"), ("fixed", rose_walk, "0.91"), ("kite", rose_walk, "0.5")])

    def test_area_ids_are_those_of_the_templates(self):
        # The same seeds, so the same id as the scenes give the area.
        self.assertEqual(page_locators.guid("Park", "GardenGate"), "d345804a-aa7a-3a92-683b-977a1faa52d8")

    def test_what_the_tool_cannot_read_is_refused(self):
        cases = {
            "a parameter that the layout lacks": (scene("Disruption", 'GateWal="leaf"'), LAYOUT),
            "a reckoned page key": (scene("Disruption", ""), LAYOUT.replace('pageKey="{GateWall}"',
                                                                            "pageKey=\"{'lea' + 'f'}\"")),
            "a reckoned area of a wall with a page": (scene("Disruption", 'RoseWall="leaf"'),
                                                      LAYOUT.replace('area="RoseWalk" x="19"', 'area="{a}" x="19"')),
        }
        for case, (text, layout) in cases.items():
            with self.subTest(case), self.assertRaises(page_locators.LayoutError):
                self.make({"Park Disruption": text}, layout)


if __name__ == "__main__":
    unittest.main()
