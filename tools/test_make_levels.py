#!/usr/bin/env python3
"""Tests of tools/make_levels.py's checks on a level's data: drop areas widened over the picture,
captions written per picture, names under the tray's badges.

Standard library only:  python3 -B tools/test_make_levels.py
"""
import sys

sys.dont_write_bytecode = True

import os  # noqa: E402
import unittest  # noqa: E402
from unittest import mock  # noqa: E402

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import make_levels  # noqa: E402


def frame(points, areas=None):
    f = {"picture": "frame2.svg", "points": points}
    if areas is not None:
        f["areas"] = areas
    return f


def built(n, index, data, pictures=None, captions=None):
    """The story frame and the problems make_levels finds in it (pictures are not looked for);
    `captions` stands in for the level's captions (one caption for its own picture by default)."""
    problems = []
    captions = captions if captions is not None else ({"opening": "Somewhere"}, {"opening": "Elsewhere"})
    with mock.patch.object(make_levels, "check_asset", lambda rel, problems, what: rel), \
            mock.patch.dict(make_levels.CAPTIONS, {n: captions}):
        out = make_levels.story_frame(n, index, data, pictures or {}, problems)
    return out, problems


def child(obj, name):
    return next(c for c in obj["children"] if c["name"] == name)


def box(point):
    """A point's drop box as (left, bottom, right, top) in frame units."""
    collider = point["components"][0]
    (w, h), (ox, oy), (x, y) = collider["size"], collider["offset"], point["position"]
    return (round(x + ox - w / 2, 3), round(y + oy - h / 2, 3), round(x + ox + w / 2, 3), round(y + oy + h / 2, 3))


class DropAreaTest(unittest.TestCase):
    def test_an_area_grows_the_box_over_it_clipped_to_the_frame(self):
        plain, problems = built(6, 0, frame({"1": (330, 690)}))
        self.assertEqual(problems, [])
        wide, problems = built(6, 0, frame({"1": (330, 690)}, {"1": (300, 240, 1200, 480)}))
        self.assertEqual(problems, [])
        before, after = box(child(plain, "1")), box(child(wide, "1"))
        self.assertEqual(after[0], before[0])  # the figure's own area stays
        self.assertEqual(after[1], before[1])
        self.assertEqual(after[2], 4.85)       # the frame's edge, not the area's
        self.assertEqual(after[3], 1.4)        # art y 240

    def test_overlapping_boxes_and_unknown_points_are_refused(self):
        cases = [
            ({"1": (17, 380, 600, 743)}, "drop areas of points 1 and 2 overlap"),
            ({"3": (17, 380, 400, 743)}, "widens the drop area of point 3, which it has not got"),
        ]
        for areas, problem in cases:
            with self.subTest(problem):
                _, problems = built(1, 0, frame({"1": (330, 690), "2": (670, 690)}, areas))
                self.assertEqual(len(problems), 1, problems)
                self.assertIn(problem, problems[0])


class CaptionTest(unittest.TestCase):
    def test_each_picture_the_frame_can_show_has_its_caption_the_frame_s_own_first(self):
        out, problems = built(5, 1, frame({"2": (690, 640)}), {"withShovel": "withShovel.svg", "finish": "finish.svg"},
                              make_levels.CAPTIONS[5])
        self.assertEqual(problems, [])
        caption = child(out, "Caption")
        text, follow = caption["components"]
        self.assertEqual(text["text"], "The prison wall")
        self.assertEqual(follow["picture"], "Frame2")
        self.assertEqual(follow["captions"][0], {"picture": "art/level5/frame2.svg", "text": "The prison wall"})
        self.assertIn({"picture": "art/level5/withShovel.svg", "text": "Digging all night"}, follow["captions"])

    def test_bad_captions_are_refused(self):
        cases = [
            ({"opening": "At the gate", "sunset": "Later"}, "not one of the level's pictures"),
            ({"finish": "The end"}, "caption for opening"),
            ({"opening": "A caption far too long for its strip"}, "longer than 22 characters"),
        ]
        for captions, problem in cases:
            with self.subTest(problem):
                _, problems = built(99, 0, frame({"1": (330, 690)}), {"finish": "finish.svg"}, (captions, {}))
                self.assertEqual(len(problems), 1, problems)
                self.assertIn(problem, problems[0])


class TrayNameTest(unittest.TestCase):
    LEVEL = {"tray": ["Kid", "WaterBucket", "Teacher", "Ball"], "characters": {"Kid": 8, "Teacher": 10},
             "props": {"WaterBucket": {"layer": 15}, "Ball": {"layer": 11}}}

    def tray(self, level):
        problems = []
        with mock.patch.object(make_levels, "check_asset", lambda rel, problems, what: rel):
            return make_levels.tray(12, level, problems), problems

    def test_each_badge_has_its_short_name_beside_it_not_on_the_dragged_piece(self):
        tray, problems = self.tray(self.LEVEL)
        self.assertEqual(problems, [])
        names = {c["name"]: c for c in tray["children"]}
        self.assertEqual(names["LabelWaterBucket"]["components"][0]["text"], "Bucket")
        self.assertEqual(names["LabelKid"]["components"][0]["text"], "Kid")
        self.assertEqual(names["LabelKid"]["position"][0], names["Kid"]["position"][0])
        self.assertNotIn("children", names["Kid"])

    def test_a_name_too_long_for_its_badge_is_refused(self):
        level = dict(self.LEVEL, tray=["Kid", "Grandmother", "Teacher", "Ball"],
                     characters={"Kid": 8, "Teacher": 10, "Grandmother": 13})
        _, problems = self.tray(level)
        self.assertEqual(len(problems), 1, problems)
        self.assertIn("'Grandmother', is longer than 10 characters", problems[0])


if __name__ == "__main__":
    unittest.main()
