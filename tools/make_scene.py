#!/usr/bin/env python3
"""Writes the game scene, assets/scenes/game.json, whole: the camera and backdrop, the game's root
object with its controllers and services, the sounds, and the UI (pages and popups from
tools/make_pages.py; the level list and character collection from tools/make_levels.py).

Standard library only. Usually run through tools/make_content.py; on its own:
    python3 tools/make_scene.py [--out DIR] [--partial]
With --partial, levels without data yet are left out of the level list instead of failing.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import content_files  # noqa: E402
import make_levels  # noqa: E402
from make_pages import (GIFT_PAGE, centred, full, games_service_views, image, in_scene, incentive_popup,  # noqa: E402
                        level_selection, menu, message_popup, node, shop_catalogue, stories_finished, video_offer)
from make_pages import INK, SOFT, WHITE, rect, round_button, text  # noqa: E402
from make_pages import TOAST, toast  # noqa: E402

SCENE = "assets/scenes/game.json"
CAMERA = {"position": [0, 0, -10], "orthographicSize": 9.6}
BACKDROP = {"sprite": "art/ui/background.svg", "size": [10.8, 19.2], "sortingOrder": -10}
ROOT = "GameRoot"
# The controllers on the root object, in the order they start; each names the root as the holder of
# the others.
CONTROLLERS = ("gameController", "uiController", "levelController", "playerController")
# The scene-wide services the pages and buttons reach through their instances.
SERVICES = ("AutomationBridge", "ScoreManager", "IncentiveService", "UIMessage")
SERVICE_FIELDS = {"UIMessage": {"toast": TOAST}}
# It drifts down slowly enough to fade out above the game-over page's buttons (at most 3 s at up to
# 3 units a second plus the fall: about 14.4 units from the top edge).
CONFETTI = {"position": [0, 9.8], "burstCount": 160, "lifetime": 3.0, "speed": 3.0, "spreadDegrees": 120,
            "direction": [0, -1], "gravity": 1.2, "startColor": "#FFC83D", "size": 0.22, "playOnAwake": False,
            "loop": False, "seed": 7, "sortingOrder": 60, "overUi": True,
            # Confetti, not a ring: pieces of several colours and sizes, thrown at different speeds
            # from all along the top, turning as they fall.
            "palette": ["#FFC83D", "#FF6FA3", "#5BC8FF", "#7ED957", "#B48CFF"], "speedSpread": 0.8,
            "sizeSpread": 0.5, "lifetimeSpread": 0.35, "originSpread": [5.0, 0.3], "spinDegrees": 540}
# The stick that carries a dragged piece: drawn over the board (7), under the piece it holds (8);
# the wand's sparkles trail behind it.
STICK = {"size": 4.0, "heldPieceOrder": 8, "sortingOrder": 7}
STICK_TRAIL = {"sprite": "art/shop/sparkle/stick1.svg", "burstCount": 2, "lifetime": 0.5, "speed": 0.8,
               "gravity": 1.2, "startColor": "#FFFFFF", "size": 0.5, "playOnAwake": False, "loop": True,
               "interval": 0.05, "seed": 5, "sortingOrder": 7}
SOUNDS = [  # (clip under assets/audio/ without ".wav", loops, volume)
    ("button", False, 1.0),
    ("gameStartMusic", True, 0.6),
    ("gameplayBgSoung", True, 0.5),
    ("levelWin", False, 1.0),
    ("matchedRight", False, 1.0),
    ("matchedWrong", False, 1.0),
    ("poof", False, 1.0),
]
PAGES = ["Menu", "GamePlay", "GameOver"]
SHOP_PAGE = "Shop"
# Canvases draw in this order, lowest first; the popups' canvases (30, 31) come from make_pages.
CANVAS_ORDER = {"Canvas": 0, "LevelCanvas": 5, "StoriesCanvas": 8, "TopCanvas": 10, "NavCanvas": 20, "LoaderCanvas": 40}
SPINNER_SPEED = -300  # degrees a second: clockwise on screen
LOADING_COLOR = "#1B1426FF"
FADE_COLOR = "#1B142600"  # the loading colour, see-through until a scene change fades it in
FADE_SECONDS = 0.6


def canvas(name, children, active=True):
    return node(name, [{"type": "Canvas", "sortingOrder": CANVAS_ORDER[name]}], children, active)


def camera():
    return {"name": "Camera", "position": CAMERA["position"],
            "components": [{"type": "Camera", "orthographicSize": CAMERA["orthographicSize"], "isMain": True}]}


def backdrop():
    return node("Backdrop", [dict({"type": "SpriteRenderer"}, **BACKDROP)])


def game_root(level_names, characters, props):
    confetti = dict(CONFETTI)
    position = confetti.pop("position")
    components = [dict({"type": "Controller"}, **{c: ROOT for c in CONTROLLERS}),
                  {"type": "GameController"},
                  {"type": "LevelController", "levels": level_names, "levelSpawnPoint": ROOT + "/LevelSpawn",
                   "characterCollection": ROOT, "EnvironmentCollection": ROOT},
                  {"type": "UIController", "confetti": ROOT + "/Confetti"},
                  {"type": "PlayerController"},
                  {"type": "ImageList", "characters": characters, "objects": props}]
    components += [dict({"type": service}, **SERVICE_FIELDS.get(service, {})) for service in SERVICES]
    return node(ROOT, components, [
        {"name": "LevelSpawn", "position": [0, 0]},
        {"name": "Confetti", "position": position, "components": [dict({"type": "ParticleEmitter"}, **confetti)]},
        stick(), poof()])


def poof():
    """What a refused piece leaves as it goes: a puff of smoke over the board (PoofView copies it)."""
    return node("Poof", [{"type": "PoofView", "puff": ROOT + "/Poof/Puff"}], [
        node("Puff", [{"type": "SpriteRenderer", "sprite": "art/board/poof.svg", "size": [1.9, 1.9], "sortingOrder": 4}],
             active=False)])


def stick():
    at = ROOT + "/Stick/"
    view = {"type": "StickView", "picture": at + "Picture", "trail": at + "Trail", "size": STICK["size"],
            "heldPieceOrder": STICK["heldPieceOrder"]}
    return node("Stick", [view], [
        node("Picture", [{"type": "SpriteRenderer", "sortingOrder": STICK["sortingOrder"]}], active=False),
        node("Trail", [dict({"type": "ParticleEmitter"}, **STICK_TRAIL)])])


def sound():
    manager = {"type": "SoundManager"}
    manager.update({clip: "Sound/" + clip for clip, _, _ in SOUNDS})
    return node("Sound", [manager], [
        node(clip, [{"type": "AudioSource", "clip": "audio/%s.wav" % clip, "loop": loops, "volume": volume,
                     "playOnAwake": False}])
        for clip, loops, volume in SOUNDS])


def ui():
    manager = {"type": "UI", "UICanvas": "UI/Canvas", "iLoadingPanel": "UI/TopCanvas/Loading"}
    manager.update({page[0].lower() + page[1:] + "Prefab": page for page in PAGES})
    manager.update({"purchasePrefab": SHOP_PAGE, "pages": PAGES + [SHOP_PAGE, GIFT_PAGE], "currentActivePage": "UI/Canvas/Menu",
                    "levelSelectionPrefab": "UI/LevelCanvas/LevelSelection"})
    return node("UI", [manager], [
        canvas("Canvas", [menu(in_scene("UI/Canvas/Menu"))]),
        level_selection("UI/LevelCanvas"),
        stories_finished("UI"),
        canvas("TopCanvas", [node("Loading", [full(), image(color=LOADING_COLOR, raycast=True)], active=False), toast()])])


def shop():
    """The coin ledger with every item on sale, and the catalogue that picks and locks them."""
    return node("Store", [{"type": "StoreManager", "currencies": [{"id": "VIRTUAL_CURRENCY"}],
                          "nonConsumableProducts": shop_catalogue()},
                         {"type": "PurchaseManager"}])


def loader():
    """The spinner shown over everything while a purchase goes through."""
    return node("Loader", [{"type": "LoaderService", "loader": "Loader/LoaderCanvas"}], [
        canvas("LoaderCanvas", [node("Shade", [full(), image(color="#1B142666", raycast=True)], [
            node("Ring", [centred((0, 0), (220, 220)), image("art/shop/spinner.svg", raycast=False),
                          {"type": "ZRotation", "rotationSpeed": SPINNER_SPEED, "isSelf": True}])])], active=False)])


def navigation():
    """The scene-change overlay, kept across reloads so that it covers the load and fades out over
    the new scene (the copy each reload makes removes itself)."""
    nav = {"type": "Navigation", "canvas": "Navigation/NavCanvas", "panel": "Navigation/NavCanvas/Fade",
           "loadingTime": FADE_SECONDS}
    return node("Navigation", [{"type": "DontDestroy"}, nav], [
        canvas("NavCanvas", [node("Fade", [full(), image(color=FADE_COLOR, raycast=True)])], active=False)])


def outside_services():
    """Analytics (the event vocabulary, nothing sent), the app SDK's start-up check and the push
    settings; no messaging back-end is set up, so it stays off with no application id."""
    return node("OutsideServices", [{"type": "AnalyticsService"}, {"type": "FirebaseService"},
                                    {"type": "PushNotification", "appId": "", "enable": False}])


# The house advertisement: a full-screen card over everything else, inviting the player to a level.
HOUSE_AD = {"canvasOrder": 50, "level": 3, "heading": "Can you catch the thief?", "title": "Catch The Thief",
            "shade": "#1B1426F0"}


def ads():
    """The advertisement service with the house card its built-in ads show (off until one shows)."""
    me = "Ads"
    card = me + "/AdCanvas"
    level = HOUSE_AD["level"]
    return node(me, [{"type": "AdService"}, {"type": "HouseInterstitial", "card": card}], [
        node("AdCanvas", [{"type": "Canvas", "sortingOrder": HOUSE_AD["canvasOrder"]}], [
            node("Shade", [full(), image(color=HOUSE_AD["shade"], raycast=True)]),
            node("Card", [centred((0, 0), (900, 1360)), image("art/ui/panel.svg")], [
                node("Tag", [rect((0, 1), (0, 1), (50, -40), (90, 56), (0, 1)), image(color="#F2B544FF")], [
                    node("Label", [full(), text("AD", 36, WHITE)])]),
                node("Heading", [rect((0, 1), (1, 1), (0, -130), (-120, 200), (0.5, 1)),
                                 text(HOUSE_AD["heading"], 80, INK, wrap=True)]),
                node("Picture", [centred((0, 20), (680, 680)), image("art/level%d/finish512.svg" % level, preserve=True)]),
                node("Title", [rect((0, 0), (1, 0), (0, 250), (-120, 90), (0.5, 0)),
                               text("Level %d: %s" % (level, HOUSE_AD["title"]), 56, INK)]),
                node("Invite", [rect((0, 0), (1, 0), (0, 140), (-120, 90), (0.5, 0)),
                                text("It is waiting for you in Story Frames", 44, SOFT, wrap=True)]),
                round_button("HouseAdClose", rect((1, 1), (1, 1), (-20, 20), (130, 130)), "Close", me, "close",
                             "art/ui/button_round_orange.svg")])], active=False)])


def scene(level_names, characters, props):
    return {"objects": [camera(), backdrop(), game_root(level_names, characters, props), sound(), shop(), ui(),
                        navigation(), message_popup(), incentive_popup(), video_offer(), loader(),
                        games_service_views(), outside_services(), ads()]}


def build(partial=False):
    """Writes the scene; 0, or 1 after printing the problems with the levels' data."""
    problems = []
    found, characters, props = make_levels.levels(partial, problems)
    if problems:
        return make_levels.report(problems)
    content_files.write_json(SCENE, scene(["Level%d" % n for n, _ in found], list(characters), list(props)), 2)
    print("make_scene: %s with %d levels" % (SCENE, len(found)))
    return 0


def main(argv):
    return content_files.command_line(argv, "Writes the game scene.", build, [content_files.PARTIAL])


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
