#!/usr/bin/env python3
"""Writes the game's pages, assets/templates/pages/Menu.json, GamePlay.json, GameOver.json and Shop.json, and
builds the UI that the game scene holds (tools/make_scene.py places it): the opening menu (a copy of
the menu page), the level selection, the "All stories finished!" page, the message popup and the
incentive popup.

Standard library only. Usually run through tools/make_content.py; on its own:
    python3 tools/make_pages.py [--out DIR]
Button objects are named as players' scripts click them (docs/automation.md).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import content_files  # noqa: E402
from art import tutorial as hand_art  # noqa: E402

INK = "#3B2A1A"
SOFT = "#6B5643"
WHITE = "#FFFFFF"
LEVELS = 13


# ---------------------------------------------------------------- building blocks
def rect(anchor_min, anchor_max, pos, size, pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": list(anchor_min), "anchorMax": list(anchor_max),
            "anchoredPosition": list(pos), "sizeDelta": list(size), "pivot": list(pivot)}


def full():
    return rect((0, 0), (1, 1), (0, 0), (0, 0))


def centred(pos, size):
    return rect((0.5, 0.5), (0.5, 0.5), pos, size)


def node(name, components, children=(), active=True):
    o = {"name": name}
    if not active:
        o["active"] = False
    o["components"] = components
    if children:
        o["children"] = list(children)
    return o


def image(sprite=None, color=None, raycast=None, preserve=False):
    c = {"type": "Image"}
    if sprite is not None:
        c["sprite"] = sprite
    if color is not None:
        c["color"] = color
    if raycast is not None:
        c["raycastTarget"] = raycast
    if preserve:
        c["preserveAspect"] = True
    return c


def text(value, size, color=INK, alignment=4, wrap=False):
    c = {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": alignment, "bold": True}
    if wrap:
        c["wrap"] = True
    return c


def label(value, size=64, color=WHITE):
    return node("Label", [rect((0, 0), (1, 1), (0, 6), (0, 0)), text(value, size, color)])


def button(name, place, sprite, message, target, caption=None, caption_size=64, icon=None, argument=None,
           then=None):
    b = {"type": "Button", "target": target, "message": message}
    if argument is not None:
        b["argument"] = argument
    if then:
        b["alsoSend"] = then
    children = []
    if icon:
        picture = icon if icon.endswith(".svg") else "art/ui/icon_%s.svg" % icon
        children.append(node("Icon", [rect((0.5, 0.5), (0.5, 0.5), (0, 4), (86, 86)), image(picture, preserve=True)]))
    if caption:
        children.append(label(caption, caption_size))
    return node(name, [place, image(sprite), b], children)


def round_button(name, place, message, target, icon, sprite="art/ui/button_round.svg", argument=None, then=None):
    return button(name, place, sprite, message, target, icon=icon, argument=argument, then=then)


def call(target, message, argument=None):
    """One further message a button or an event sends."""
    c = {"target": target, "message": message}
    if argument is not None:
        c["argument"] = argument
    return c


def captioned_round(name, pos, message, target, icon, caption, sprite):
    """A round icon button with its caption under it."""
    return node(name + "Group", [centred(pos, (240, 210))], [
        round_button(name, rect((0.5, 1), (0.5, 1), (0, 0), (140, 140), (0.5, 1)), message, target, icon, sprite),
        node("Caption", [rect((0, 0), (1, 0), (0, 0), (0, 60), (0.5, 0)), text(caption, 40, INK)])])


COINS_WIDTH = 320  # the coin counter: its icon, then room for the widest balance ("88.9KK", "2,147KK")


def coins(path):
    return node("Coins", [rect((0, 1), (0, 1), (40, -40), (COINS_WIDTH, 110), (0, 1)),
                          {"type": "UIGamePlayCurrency", "currencyText": path("Coins/Amount")}], [
        node("Icon", [rect((0, 0.5), (0, 0.5), (0, 0), (96, 96), (0, 0.5)), image("art/ui/coin.svg", preserve=True)]),
        node("Amount", [rect((0, 0), (1, 1), (56, 0), (-112, 0)), text("0", 60, INK, alignment=3)])])


def buddy(path, place, cheer=False):
    """The selected shop buddy (UIBuddy): standing, or cheering with its "Well done!" bubble above."""
    pose = "cheer" if cheer else "idle"
    figure = node("Figure", [rect((0.5, 0), (0.5, 0), (0, 0), (320, 448), (0.5, 0)),
                             image("art/shop/%s/char0.svg" % pose, preserve=True)])
    c = {"type": "UIBuddy", "image": path("Buddy/Figure")}
    children = [figure]
    if cheer:
        c.update({"cheer": True, "bubble": path("Buddy/Bubble"), "bubbleText": path("Buddy/Bubble/Words")})
        children.append(node("Bubble", [rect((0.5, 1), (0.5, 1), (0, 0), (320, 200), (0.5, 1)), image("art/shop/bubble.svg")], [
            node("Words", [rect((0, 1), (1, 1), (0, -10), (-30, 124), (0.5, 1)), text("", 54, INK)])]))
    return node("Buddy", [place, c], children)


def backdrop():
    # Black, see-through until the popup fades it in; it takes the presses meant for the page below.
    return node("Backdrop", [full(), image(color="#00000000", raycast=True)])


def in_template(_):
    return lambda p: p


def in_scene(prefix):
    return lambda p: prefix + "/" + p if p else prefix


# ---------------------------------------------------------------- pages
def menu(path):
    root = path("")
    panel = "SettingsPanel/Box"
    return node("Menu", [
        full(),
        {"type": "UIMenu", "settingspanel": path("SettingsPanel"), "settingsBackdrop": path("SettingsBackdrop"),
         "playButton": path("Play")},
        {"type": "UIButton"},
        {"type": "UISound", "soundOnSprite": "art/ui/icon_sound_on.svg", "soundOffSprite": "art/ui/icon_sound_off.svg",
         "soundImage": path(panel + "/SoundGroup/Sound/Icon")},
    ], [
        node("Background", [full(), image("art/ui/background.svg")]),
        node("Title", [rect((0, 1), (1, 1), (0, -200), (-80, 200), (0.5, 1)), text("Story Frames", 130)]),
        node("Subtitle", [rect((0, 1), (1, 1), (0, -400), (-120, 100), (0.5, 1)), text("Finish the comic strip!", 60, SOFT)]),
        node("Showcase", [centred((-120, 140), (600, 600)), image("art/ui/panel.svg")], [
            node("Picture", [centred((0, 0), (520, 520)), image("art/level1/finish512.svg", preserve=True)])]),
        # Right of the title card, feet level with its bottom edge.
        buddy(path, rect((0.5, 0.5), (0.5, 0.5), (360, -160), (360, 448), (0.5, 0))),
        button("Play", rect((0.5, 0), (0.5, 0), (0, 520), (560, 190)), "art/ui/button_green.svg", "Play", root, "PLAY", 84),
        button("LevelSelect", rect((0.5, 0), (0.5, 0), (0, 300), (480, 160)), "art/ui/button_orange.svg",
               "OpenLevelSelection", root, "LEVELS", 64),
        round_button("Settings", rect((1, 1), (1, 1), (-90, -40), (130, 130), (0.5, 1)), "Settings", root, "settings"),
        node("ShopGroup", [rect((1, 0), (1, 0), (-140, 300), (200, 230))], [
            round_button("Shop", rect((0.5, 1), (0.5, 1), (0, 0), (150, 150), (0.5, 1)), "Purchase", root,
                         "art/shop/cart.svg", "art/ui/button_round_green.svg"),
            node("Caption", [rect((0, 0), (1, 0), (0, 0), (0, 60), (0.5, 0)), text("SHOP", 40, INK)])]),
        coins(path),
        # Behind the open settings panel: dims the menu, takes the presses beside the panel and closes it.
        node("SettingsBackdrop", [full(), image(color="#1B142699", raycast=True),
                                  {"type": "Button", "target": root, "message": "CloseSettingsButton"}], active=False),
        node("SettingsPanel", [full(), {"type": "UIFreeGift", "giftButton": path(panel + "/FreeGiftGroup/FreeGift"),
                                        "icon": path(panel + "/FreeGiftGroup/FreeGift/Icon"),
                                        "caption": path(panel + "/FreeGiftGroup/Caption"),
                                        "greyedSprite": "art/ui/button_round_grey.svg"}], [
            node("Box", [centred((0, 40), (660, 1040)), image("art/ui/panel.svg")], [
                node("Heading", [rect((0, 1), (1, 1), (0, -60), (0, 100), (0.5, 1)), text("SETTINGS", 72)]),
                captioned_round("Sound", (-150, 230), "ToggleSound", root, "sound_on", "SOUND", "art/ui/button_round.svg"),
                captioned_round("Like", (150, 230), "Like", root, "like", "LIKE", "art/ui/button_round.svg"),
                free_gift(root),
                node("GiveCoinGroup", [centred((150, -50), (240, 210))], [
                    round_button("GiveCoin", rect((0.5, 1), (0.5, 1), (0, 0), (140, 140), (0.5, 1)), "ActiveButton", root,
                                 "art/shop/video.svg", "art/ui/button_round_orange.svg", argument=VIDEO_PANEL),
                    node("Caption", [rect((0, 0), (1, 0), (0, 0), (0, 60), (0.5, 0)), text("+50 COINS", 40, INK)])]),
            ] + games_service_buttons(root) + [
                # Inside the panel's corner, level with the heading and right of it: clear of the heading
                # and of the menu's title above the panel.
                round_button("CloseSettings", rect((1, 1), (1, 1), (-70, -70), (100, 100), (0.5, 0.5)), "CloseSettingsButton",
                             root, "close", "art/ui/button_round_orange.svg"),
            ]),
        ], active=False),
    ])


def free_gift(root):
    """The free gift: its caption takes two lines while it counts down to the next gift ("NEXT GIFT IN"
    over "5:59"), reaching a little below the group."""
    return node("FreeGiftGroup", [centred((-150, -50), (240, 210))], [
        round_button("FreeGift", rect((0.5, 1), (0.5, 1), (0, 0), (140, 140), (0.5, 1)), "FreeGift", root, "gift",
                     "art/ui/button_round_green.svg"),
        node("Caption", [rect((0, 0), (1, 0), (0, -42), (0, 90), (0.5, 0)), text("FREE GIFT", 36, INK, alignment=1)])])


def games_service_buttons(root):
    """The settings panel's games-service row: the leaderboard (trophy) and the achievements (medal)."""
    def group(name, x, icon, caption):
        # Wider than the other groups, with a smaller caption: the two words are long.
        return node(name + "Group", [centred((x, -330), (300, 210))], [
            round_button(name, rect((0.5, 1), (0.5, 1), (0, 0), (140, 140), (0.5, 1)), name, root, icon),
            node("Caption", [rect((0, 0), (1, 0), (0, 0), (0, 60), (0.5, 0)), text(caption, 34, INK)])])
    return [group("Leaderboard", -150, "trophy", "LEADERBOARD"), group("Achievements", 150, "medal", "ACHIEVEMENTS")]


TITLE_LEFT, TITLE_RIGHT = 376, 156  # the gameplay title's margins from the screen's sides


def dead_end():
    """The word on a story that cannot be finished: a box in the gap between the lower frame and
    the tray, between Home and Hint, so it covers no frame; the replay button pulses with it."""
    return node("DeadEnd", [full(), {"type": "UIDeadEnd", "message": "DeadEnd/Message", "text": "DeadEnd/Message/Text",
                                     "replayPulse": "Replay"}], [
        node("Message", [rect((0.5, 0), (0.5, 0), (0, 407), (640, 110)), image("art/board/notice.svg", raycast=False)], [
            node("Text", [rect((0, 0), (1, 1), (0, 3), (0, 0)), text("", 56, "#D23A3A")])], active=False)])


def pulsing(button_node):
    """A button that can pulse to draw the eye (UIPulse)."""
    button_node["components"].append({"type": "UIPulse"})
    return button_node


def game_play():
    return node("GamePlay", [full(), {"type": "UIGamePlay", "title": "Title"}, {"type": "UIButton"}], [
        # Between the coin counter (room for its widest balance) and the replay button.
        node("Title", [rect((0, 1), (1, 1), ((TITLE_LEFT - TITLE_RIGHT) // 2, -30), (-(TITLE_LEFT + TITLE_RIGHT), 150),
                            (0.5, 1)), text("", 62, INK, wrap=True)]),
        pulsing(round_button("Replay", rect((1, 1), (1, 1), (-80, -40), (120, 120), (0.5, 1)), "Replay", "", "replay")),
        # In the gap between the lower frame and the tray.
        round_button("Home", rect((0, 0), (0, 0), (80, 410), (110, 110)), "Home", "", "home", "art/ui/button_round_orange.svg"),
        round_button("Hint", rect((1, 0), (1, 0), (-80, 410), (110, 110)), "Hint", "", "hint", "art/ui/button_round_green.svg"),
        dead_end(),
        coins(lambda p: p),
        tutorial_hand(),
    ])


HAND_WIDTH = 208  # the hand's picture on screen; its height keeps the picture's proportions


def tutorial_hand():
    """The first-run hand (UITutorialHand), over the rest of the page: the faded copy of the piece it
    carries, then the hand, its pivot on the fingertip. Both are placed each frame and take no presses."""
    width, height = hand_art.SIZE
    pivot = (hand_art.TIP[0] / width, 1 - hand_art.TIP[1] / height)
    return node("TutorialHand", [full(), {"type": "UITutorialHand", "hand": "TutorialHand/Hand", "piece": "TutorialHand/Piece"}], [
        node("Piece", [centred((0, 0), (230, 230)), image(raycast=False, preserve=True)], active=False),
        node("Hand", [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (HAND_WIDTH, round(HAND_WIDTH * height / width)), pivot),
                      image("art/ui/tutorial_hand.svg", raycast=False)], active=False)])


CELEBRATION_COLOURS = ["#FFC83D", "#FF6FA3", "#5BC8FF", "#7ED957"]


def celebration():
    """Bursts of sparks at random spots over the finished strip while the page is up (world units), kept
    below the page's heading and clear of the buddy."""
    bursts = [node("Burst%d" % i, [{"type": "ParticleEmitter", "burstCount": 36, "lifetime": 1.0, "speed": 2.6,
                                    "spreadDegrees": 360, "direction": [0, 1], "gravity": 2.5, "startColor": colour,
                                    "size": 0.16, "playOnAwake": False, "loop": False, "seed": 21 + i,
                                    "sortingOrder": 60, "overUi": True, "speedSpread": 0.7, "sizeSpread": 0.4,
                                    "lifetimeSpread": 0.3, "spinDegrees": 360}], active=False)
              for i, colour in enumerate(CELEBRATION_COLOURS)]
    return dict(node("Celebration", [{"type": "CelebrationParticleSystem",
                                      "particleSystems": ["Celebration/Burst%d" % i for i in range(len(bursts))],
                                      "maxWaitForNextParticle": 0.6, "minRandomXRange": -3.6, "maxRandomXRange": 1.6,
                                      "minRandomYRange": 2.6, "maxRandomYRange": 4.2}], bursts), position=[0, 0, 0])


def game_over():
    return node("GameOver", [full(), {"type": "UIGameOver", "title": "Title", "image": "Frame/Picture",
                                      "retryButton": "PlayAgain", "nextButton": "Replay"}, {"type": "UIButton"}], [
        node("Background", [full(), image("art/ui/background.svg")]),
        # The level's name heads the page; the buddy's bubble says "Well done!".
        node("Title", [rect((0, 1), (1, 1), (0, -200), (-80, 140), (0.5, 1)), text("", 84, INK)]),
        node("Frame", [centred((-170, 40), (680, 680)), image("art/ui/panel.svg")], [
            node("Picture", [centred((0, 0), (580, 580)), image("")])]),
        # Right of the frame, feet level with its bottom edge, the bubble above its head.
        buddy(lambda p: p, rect((0.5, 0.5), (0.5, 0.5), (360, -300), (360, 700), (0.5, 0)), cheer=True),
        # Below the toast's place, the frame and the buddy's feet, clear of the confetti, which stays over
        # the upper half: the next level first and largest, replaying and going home under it. "Replay"
        # keeps its object name for scripts; it leads on to the next level.
        button("Replay", rect((0.5, 0), (0.5, 0), (0, 320), (600, 170)), "art/ui/button_green.svg", "Replay", "", "NEXT", 84),
        button("PlayAgain", rect((0.5, 0), (0.5, 0), (-250, 125), (440, 150)), "art/ui/button_orange.svg", "PlayAgain", "",
               "PLAY AGAIN", 60),
        button("Home", rect((0.5, 0), (0.5, 0), (250, 125), (440, 150)), "art/ui/button_orange.svg", "Home", "", "HOME", 60),
        coins(lambda p: p),
        round_button("Share", rect((1, 1), (1, 1), (-90, -40), (130, 130), (0.5, 1)), "Share", "", "share",
                     "art/ui/button_round_green.svg"),
        celebration(),
    ])


# ---------------------------------------------------------------- the shop
PRICE = 100
BUDDIES = ["Boy", "Girl", "Puppy", "Grandpa", "Cat", "Robot", "Penguin", "Ghost"]
STICKS = ["Glove", "Wand", "Pencil", "Fishing rod", "Lollipop", "Feather"]
# The two groups: the carousel's object, its heading, the stored-settings key of its selection,
# the item id prefix, the items' names (char0 and stick0 are every player's from the start).
SHOP_GROUPS = [("Buddies", "BUDDIES", "selected_player", "char", BUDDIES),
               ("Pointers", "POINTERS", "selected_stick", "stick", STICKS)]
CARD = (320, 400)
CARD_SPACING = 350
CAROUSEL_HEIGHT = 520


def shop_catalogue():
    """Every shop item as the coin ledger sells it."""
    return [{"id": "%s%d" % (prefix, i), "currencyType": 1, "price": PRICE, "virtualCurrencyID": ""}
            for _, _, _, prefix, names in SHOP_GROUPS for i in range(len(names))]


def shop_card(list_path, item_id, key, caption):
    me = list_path + "/Content/" + item_id
    return node(item_id, [centred((0, 0), CARD), image("art/shop/card.svg"),
                          {"type": "Button", "target": me, "message": "Select"},
                          {"type": "ItemInfo", "key": key, "locker": me + "/Locked"},
                          {"type": "SelectedRibbon", "ribbon": me + "/Ribbon", "defaultItem": key_default(key)}], [
        node("Icon", [rect((0.5, 1), (0.5, 1), (0, -20), (280, 280), (0.5, 1)),
                      image("art/shop/icon/%s.svg" % item_id, raycast=False, preserve=True)]),
        node("Name", [rect((0, 0), (1, 0), (0, 18), (-40, 70), (0.5, 0)), text(caption, 40, INK)]),
        node("Locked", [full()], [
            node("Dim", [full(), image("art/shop/card_locked.svg", color="#FFFFFF99", raycast=False)]),
            node("Lock", [rect((0, 1), (0, 1), (14, -12), (80, 90), (0, 1)),
                          image("art/shop/lock.svg", raycast=False, preserve=True)]),
            node("Price", [rect((0.5, 0), (0.5, 0), (0, 14), (260, 104), (0.5, 0)),
                           image("art/shop/price_tag.svg", raycast=False, preserve=True)], [
                node("Amount", [rect((0.3, 0), (1, 1), (0, 0), (-16, 0)), text(str(PRICE), 52, WHITE)])])]),
        node("Ribbon", [rect((1, 1), (1, 1), (6, 6), (150, 150), (1, 1)),
                        image("art/shop/ribbon.svg", raycast=False, preserve=True)], active=False)])


def key_default(key):
    return {"selected_player": "char0", "selected_stick": "stick0"}[key]


def carousel(name, top, key, prefix, names):
    cards = [shop_card(name, "%s%d" % (prefix, i), key, caption) for i, caption in enumerate(names)]
    # Off in the page: the page switches it on once it has pointed it at the stored selection.
    return node(name, [rect((0, 1), (1, 1), (0, -top), (0, CAROUSEL_HEIGHT), (0.5, 1)),
                       image(color="#00000000", raycast=True),
                       {"type": "ScrollView", "content": name + "/Content", "horizontal": True, "vertical": False},
                       {"type": "ScrollSnapLayoutGroup", "spacing": CARD_SPACING, "selectedSize": 1.1,
                        "deselectedSize": 0.8, "offsetToHideItems": 60, "scrollPanel": name + "/Content",
                        "centerTransform": name + "/Center", "putItemsUnderThisObject": name + "/Content"}], [
        node("Content", [centred((0, 0), (0, 0))], cards),
        node("Center", [centred((0, 0), (10, 10))])], active=False)


def shop():
    sections = []
    top = 230
    for name, heading, key, prefix, names in SHOP_GROUPS:
        sections.append(node(name + "Heading", [rect((0, 1), (1, 1), (0, -top), (-120, 90), (0.5, 1)),
                                                text(heading, 60, SOFT)]))
        sections.append(carousel(name, top + 100, key, prefix, names))
        top += 100 + CAROUSEL_HEIGHT + 60
    return node("Shop", [
        full(),
        {"type": "UIPurchase", "currency": "Coins/Amount", "coinRoot": "Coins",
         "playerGroup": SHOP_GROUPS[0][0], "stickGroup": SHOP_GROUPS[1][0]},
        {"type": "UIButton"},
    ], [
        node("Background", [full(), image("art/ui/background.svg")]),
        # Between the coin counter with its "+" and the close button.
        node("Heading", [rect((0, 1), (1, 1), (160, -50), (-620, 130), (0.5, 1)), text("SHOP", 100)]),
        node("Coins", [rect((0, 1), (0, 1), (40, -50), (COINS_WIDTH, 110), (0, 1)),
                       {"type": "UIPurchasePageCurrency", "currencyText": "Coins/Amount"}], [
            node("Icon", [rect((0, 0.5), (0, 0.5), (0, 0), (96, 96), (0, 0.5)), image("art/ui/coin.svg", preserve=True)]),
            # A little smaller than the other pages' counters: the "+" sits right of the digits.
            node("Amount", [rect((0, 0), (1, 1), (56, 0), (-112, 0)), text("0", 52, INK, alignment=3)]),
            round_button("MoreCoins", rect((1, 0.5), (1, 0.5), (50, 0), (100, 100)), "PurchasePopUp", "",
                         "art/shop/plus.svg", "art/ui/button_round_green.svg")]),
        round_button("CloseShop", rect((1, 1), (1, 1), (-90, -45), (120, 120), (0.5, 1)), "Back", "", "close",
                     "art/ui/button_round_orange.svg"),
    ] + sections + [
        node("Advice", [rect((0, 0), (1, 0), (0, 290), (-160, 100), (0.5, 0)),
                        text("Tap a card to choose it. A locked card costs %d coins." % PRICE, 40, SOFT, wrap=True)]),
        # Shown while coins allow a box and something is left to own.
        node("MysteryBoxGroup", [rect((0.5, 0), (0.5, 0), (0, 40), (420, 240), (0.5, 0)),
                                 {"type": "UIMysteryBox", "button": "MysteryBoxGroup/MysteryBox"}], [
            node("MysteryBox", [full(), image(color="#00000000", raycast=True),
                                {"type": "Button", "target": "", "message": "OpenCharacterGiftPanel",
                                 "alsoSend": [call("", "ShowPage", GIFT_PAGE)]}], [
                node("Box", [rect((0.5, 1), (0.5, 1), (0, 0), (170, 170), (0.5, 1)),
                             image("art/shop/mystery_box.svg", raycast=False, preserve=True)]),
                node("Caption", [rect((0, 0), (1, 0), (0, 0), (0, 64), (0.5, 0)),
                                 text("MYSTERY BOX: %d" % PRICE, 40, INK)])])]),
    ])


# ---------------------------------------------------------------- the gift box
GIFT_PAGE = "GiftBox"
ITEM_FOLDER = "assets/shop"  # the items' own templates, shown when the gift box awards one
CAR_START = 1100  # local x of the vehicle before it drives in: off the right edge
CAR = (640, 370)  # the truck's picture is 900 x 520; its bed's top edge is 250 down, from 470 to 860 across
CAR_HOME = -100  # where it stops: a little left of the middle, so that driving off takes it off the screen
BED = (round((470 + 860) / 2 * CAR[0] / 900 - CAR[0] / 2), round(CAR[1] / 2 - 250 * CAR[1] / 520))
BOX = 210
BOX_OPENING = [  # the box's opening: it wobbles, swells and bursts (times in seconds)
    {"time": 0.0, "scale": [1, 1, 1], "alpha": 1},
    {"time": 0.15, "scale": [1.15, 0.85, 1]},
    {"time": 0.3, "scale": [0.9, 1.12, 1]},
    {"time": 0.45, "scale": [1.14, 0.88, 1]},
    {"time": 0.6, "scale": [0.95, 1.05, 1]},
    {"time": 0.75, "scale": [1.3, 1.3, 1], "alpha": 1},
    {"time": 0.95, "scale": [1.6, 1.6, 1], "alpha": 0},
]
BURST = {"burstCount": 70, "lifetime": 1.3, "speed": 6.5, "spreadDegrees": 360, "direction": [0, 1], "gravity": 5.0,
         "startColor": "#FFC83D", "size": 0.24, "playOnAwake": False,
         "loop": False, "seed": 11, "sortingOrder": 60, "overUi": True,
         "palette": ["#FFC83D", "#FFE680", "#FF9F1C", "#FFFFFF"], "speedSpread": 0.7, "sizeSpread": 0.5,
         "lifetimeSpread": 0.4, "spinDegrees": 360}


def item_template(item_id, key, caption):
    """What the gift box shows of an item it awards: its picture and name."""
    return node(item_id, [centred((0, 0), (460, 520)), {"type": "ItemInfo", "key": key}], [
        node("Icon", [rect((0.5, 1), (0.5, 1), (0, 0), (440, 440), (0.5, 1)),
                      image("art/shop/icon/%s.svg" % item_id, raycast=False, preserve=True)]),
        node("Name", [rect((0, 0), (1, 0), (0, 0), (0, 80), (0.5, 0)), text(caption, 64, INK)])])


def shop_items():
    return [item_template("%s%d" % (prefix, i), key, caption)
            for _, _, key, prefix, names in SHOP_GROUPS for i, caption in enumerate(names)]


def gift_box():
    box = "Car/UIGiftBox"
    return node(GIFT_PAGE, [
        full(),
        # The hint rides with the box and goes when the box starts to open.
        {"type": "UICharacterGift", "UIBackButton": "CloseGiftBox", "UIUseCoinButton": "Car/Hint",
         "UICharacterShowCase": "ShowCase", "UICar": "Car",
         "UIGiftBox": box, "UIGiftBoxHolder": box + "/Holder", "UIGiftBoxAnimator": box + "/Holder/Box",
         "particle": "Burst", "message": "Message"},
    ], [
        node("Background", [full(), image("art/ui/background.svg")]),
        node("Heading", [rect((0, 1), (1, 1), (0, -60), (-300, 140), (0.5, 1)), text("MYSTERY BOX", 90)]),
        node("Road", [rect((0, 0.5), (1, 0.5), (0, -330 - CAR[1] // 2 - 12), (0, 24)), image(color="#6B5643")]),
        # The box stands on the truck's bed.
        dict(node("Car", [centred((CAR_HOME, -330), CAR), image("art/shop/car.svg", raycast=False)], [
            node("UIGiftBox", [rect((0.5, 0.5), (0.5, 0.5), (BED[0], BED[1] + BOX // 2), (BOX, BOX)),
                             {"type": "Button", "target": "", "message": "OpenGiftBox"}], [
                node("Holder", [full()], [
                    node("Box", [full(), image("art/shop/mystery_box.svg", preserve=True),
                                 {"type": "Animator", "clips": [{"trigger": "triggerToOpen", "keys": BOX_OPENING}]}])])]),
            node("Hint", [rect((0.5, 1), (0.5, 1), (BED[0] - 60, BOX + 120), (560, 110), (0.5, 0)),
                          text("Tap the box to open it!", 52, INK)])]), position=[CAR_START, 0, 0]),
        node("ShowCase", [centred((0, 120), (700, 700))], [
            node("Glow", [full(), image("art/shop/glow.svg", raycast=False), {"type": "ZRotation", "rotationSpeed": 25,
                                                                              "isSelf": True}]),
            node("Caption", [rect((0, 0), (1, 0), (0, -110), (0, 90), (0.5, 0)), text("It's yours!", 72, INK)])],
             active=False),
        node("Message", [centred((0, 200), (860, 300)), text("", 64, INK, wrap=True)], active=False),
        round_button("CloseGiftBox", rect((1, 1), (1, 1), (-90, -45), (120, 120), (0.5, 1)), "Back", "", "close",
                     "art/ui/button_round_orange.svg", then=[call("Flow", "Purchase")]),
        # Leaving goes back to the shop through the page buttons' handler.
        node("Flow", [{"type": "UIButton"}]),
        dict(node("Burst", [dict({"type": "ParticleEmitter"}, **BURST)]), position=[0, 0, 0]),
    ])


# ---------------------------------------------------------------- the video offer
VIDEO_PANEL = "VideoOffer/VideoCanvas"
TRAILER_PICTURES = ["art/level%d/finish512.svg" % n for n in range(1, LEVELS + 1)]


def video_offer():
    """The video offer: the game's own trailer under an 8-second bar; when it ends (or is skipped
    once skipping is offered) the panel closes and pays 50 coins."""
    me = "VideoOffer"
    box = VIDEO_PANEL + "/Box"
    screen = box + "/Screen"
    return node(me, [{"type": "UIButton"}], [
        node("VideoCanvas", [{"type": "Canvas", "sortingOrder": 35},
                             {"type": "UIVideoOffer", "fillImage": box + "/Bar/Fill", "skipButton": box + "/Skip",
                              "onClosed": [call(me, "DeactiveButton", VIDEO_PANEL), call(me, "GiveCoin")]}], [
            node("Backdrop", [full(), image(color="#1B1426E6", raycast=True)]),
            node("Box", [centred((0, 0), (940, 1340)), image("art/ui/panel.svg")], [
                node("Heading", [rect((0, 1), (1, 1), (0, -60), (-80, 100), (0.5, 1)), text("WATCH & EARN", 70)]),
                node("Screen", [rect((0.5, 1), (0.5, 1), (0, -180), (800, 800), (0.5, 1)), image(color="#1B1426"),
                                {"type": "UITrailer", "back": screen + "/Back", "front": screen + "/Front",
                                 "pictures": TRAILER_PICTURES}], [
                    node("Back", [centred((0, 0), (760, 760)), image(TRAILER_PICTURES[0], raycast=False, preserve=True)]),
                    node("Front", [centred((0, 0), (760, 760)),
                                   image(TRAILER_PICTURES[1], color="#FFFFFF00", raycast=False, preserve=True)])]),
                node("Bar", [rect((0.5, 1), (0.5, 1), (0, -1010), (800, 60), (0.5, 1)), image("art/shop/bar_back.svg")], [
                    node("Fill", [full(), dict(image("art/shop/bar_fill.svg", raycast=False),
                                               fillMethod=1, fillOrigin=0)])]),
                node("Reward", [rect((0.5, 0), (0.5, 0), (-150, 90), (380, 110), (0.5, 0))], [
                    node("Coin", [rect((0, 0.5), (0, 0.5), (0, 0), (90, 90), (0, 0.5)), image("art/ui/coin.svg", preserve=True)]),
                    node("Amount", [rect((0, 0), (1, 1), (50, 0), (-100, 0)), text("50 COINS", 56, INK)])]),
                button("Skip", rect((0.5, 0), (0.5, 0), (230, 90), (300, 120), (0.5, 0)), "art/ui/button_orange.svg",
                       "Close", VIDEO_PANEL, "SKIP", 56)])], active=False)])


# ---------------------------------------------------------------- scene objects
LEVEL_CARD = (240, 304)  # level_card.svg's 300 x 380 at 0.8: the picture well on top, the number's strip under it
CARD_WELL = 202     # the well's side, 19 px in from the card's top and sides
CARD_NUMBER_STRIP = (14, 64)  # the number's box: up from the card's bottom edge, clear of the well


def level_card(me, n, x, y):
    card = "%s/Level%d" % (me, n)
    return node("Level%d" % n, [centred((x, y), LEVEL_CARD), image("art/ui/level_card.svg"),
                                {"type": "Button", "target": me, "message": "StartLevel", "argument": str(n)},
                                {"type": "UILevelCard", "level": n, "thumbnail": card + "/Thumbnail",
                                 "tick": card + "/Tick", "badge": card + "/Thumbnail/Play",
                                 "openingPicture": "art/level%d/frame1.svg" % n,
                                 "finishPicture": "art/level%d/finish512.svg" % n}], [
        # Centred in the well: the opening pictures are wider than tall.
        node("Thumbnail", [rect((0.5, 1), (0.5, 1), (0, -19 - CARD_WELL // 2), (CARD_WELL, CARD_WELL), (0.5, 0.5)),
                           image("art/level%d/frame1.svg" % n, raycast=False, preserve=True)], [
            node("Play", [centred((0, 0), (112, 112)), image("art/ui/card_play.svg", raycast=False, preserve=True)],
                 active=False)]),
        node("Number", [rect((0, 0), (1, 0), (0, CARD_NUMBER_STRIP[0]), (0, CARD_NUMBER_STRIP[1]), (0.5, 0)),
                        text(str(n), 48)]),
        # On the card's corner, over the picture's edge.
        node("Tick", [rect((1, 1), (1, 1), (10, 10), (84, 84), (1, 1)), image("art/board/tick.svg", raycast=False,
                                                                             preserve=True)], active=False)])


def level_selection(prefix):
    me = prefix + "/LevelSelection"
    cards = []
    for n in range(1, LEVELS + 1):
        col, row = (n - 1) % 4, (n - 1) // 4
        cards.append(level_card(me, n, -390 + 260 * col, 540 - 340 * row))
    return node("LevelCanvas", [{"type": "Canvas", "sortingOrder": 5}], [
        node("LevelSelection", [full(), {"type": "UIButton"}], [
            node("Background", [full(), image("art/ui/background.svg", raycast=True)]),
            node("Heading", [rect((0, 1), (1, 1), (0, -60), (-300, 140), (0.5, 1)), text("CHOOSE A LEVEL", 76)]),
            round_button("CloseLevels", rect((0, 1), (0, 1), (90, -50), (120, 120), (0.5, 1)), "DeactiveButton", me, "close",
                         "art/ui/button_round_orange.svg", argument=me),
        ] + cards, active=False)])


STORIES_CANVAS = "StoriesCanvas"


def stories_finished(prefix):
    """The page over the game-over page the first time the last level is behind the player: every
    level's finish picture, and a way on to random levels (the game-over page's NEXT does the same)."""
    canvas = prefix + "/" + STORIES_CANVAS
    me = canvas + "/StoriesFinished"
    pictures = []
    for n in range(1, LEVELS + 1):
        col, row = (n - 1) % 4, (n - 1) // 4
        # The last row holds one picture: centred under the others.
        x = -367 + 245 * col if row < 3 else 0
        pictures.append(node("Finish%d" % n, [centred((x, 440 - 245 * row), (230, 230)), image("art/ui/panel.svg")], [
            node("Picture", [centred((0, 0), (206, 206)), image("art/level%d/finish512.svg" % n, raycast=False,
                                                                 preserve=True)])]))
    return node(STORIES_CANVAS, [{"type": "Canvas", "sortingOrder": 8}, {"type": "UIStoriesFinished", "page": me}], [
        node("StoriesFinished", [full(), {"type": "UIButton"}], [
            node("Background", [full(), image("art/ui/background.svg", raycast=True)]),
            node("Heading", [rect((0, 1), (1, 1), (0, -110), (-260, 130), (0.5, 1)), text("All stories finished!", 80)]),
            node("Subtitle", [rect((0, 1), (1, 1), (0, -250), (-160, 80), (0.5, 1)),
                              text("Every comic strip is complete. Well done!", 44, SOFT, wrap=True)]),
        ] + pictures + [
            node("Invite", [rect((0, 0), (1, 0), (0, 430), (-160, 80), (0.5, 0)),
                            text("Play them again in a random order:", 44, SOFT, wrap=True)]),
            button("PlayOn", rect((0.5, 0), (0.5, 0), (0, 240), (520, 170)), "art/ui/button_green.svg", "Replay", me,
                   "PLAY ON", 72),
            round_button("CloseStories", rect((1, 1), (1, 1), (-90, -50), (120, 120), (0.5, 1)), "Close", canvas,
                         "close", "art/ui/button_round_orange.svg"),
        ], active=False)])


def message_popup():
    me = "Popup"
    canvas = me + "/PopupCanvas"
    box = canvas + "/Box"
    return node(me, [{"type": "PopUp", "canvas": canvas, "panel": canvas + "/Backdrop", "popUpBox": box,
                      "revivePopUp": canvas + "/Revive", "reviveSliceImage": canvas + "/Revive/Slice",
                      "submit": box + "/PopupSubmit", "cancel": box + "/PopupCancel",
                      "submitTextValue": box + "/PopupSubmit/Label", "cancelTextValue": box + "/PopupCancel/Label",
                      "details": box + "/Details"}], [
        node("PopupCanvas", [{"type": "Canvas", "sortingOrder": 30}], [
            backdrop(),
            node("Box", [centred((0, 0), (880, 620)), image("art/ui/panel.svg")], [
                node("Details", [rect((0, 1), (1, 1), (0, -70), (-120, 280), (0.5, 1)), text("", 64, INK, wrap=True)]),
                button("PopupSubmit", rect((0.5, 0), (0.5, 0), (-190, 120), (340, 140)), "art/ui/button_green.svg",
                       "Submit", me, "YES", 60),
                button("PopupCancel", rect((0.5, 0), (0.5, 0), (190, 120), (340, 140)), "art/ui/button_orange.svg",
                       "Cancel", me, "NO", 60)]),
            node("Revive", [centred((0, 0), (760, 700)), image("art/ui/panel.svg")], [
                node("Slice", [centred((0, 120), (260, 260)), image("art/board/bubble_heart.svg", preserve=True)]),
                node("Question", [rect((0, 0.5), (1, 0.5), (0, -80), (-80, 100)), text("KEEP GOING?", 64)]),
                button("ReviveYes", rect((0.5, 0), (0.5, 0), (-170, 110), (300, 130)), "art/ui/button_green.svg",
                       "Submit", me, "YES", 56),
                button("ReviveNo", rect((0.5, 0), (0.5, 0), (170, 110), (300, 130)), "art/ui/button_orange.svg",
                       "Cancel", me, "NO", 56)], active=False)])])


TOAST = "UI/TopCanvas/Toast"


def toast():
    """The three-second message over any page (where a shared screenshot was saved, or why not), above
    the game-over page's buttons and below its picture. Opaque: over the settings panel it covers a row of
    labels, which must not show through its text."""
    return node("Toast", [rect((0.5, 0), (0.5, 0), (0, 525), (1000, 200)), image(color="#1B1426", raycast=False)], [
        node("Text", [rect((0, 0), (1, 1), (0, 0), (-60, -24)), text("", 38, WHITE, wrap=True)])], active=False)


def incentive_popup():
    me = "IncentivePopup"
    canvas = me + "/IncentiveCanvas"
    box = canvas + "/MessageBox"
    coin_box = canvas + "/CoinBox"
    return node(me, [{"type": "IncentivePopUp", "canvas": canvas, "panel": canvas + "/Backdrop", "popUpBox": box,
                      "coinPopUpBox": coin_box, "buttonTextValue": box + "/IncentiveOk/Label", "details": box + "/Details",
                      "characterHolder": box + "/CharacterHolder", "characterImage": box + "/CharacterHolder/Character"}], [
        node("IncentiveCanvas", [{"type": "Canvas", "sortingOrder": 31}], [
            backdrop(),
            node("MessageBox", [centred((0, 0), (800, 640)), image("art/ui/panel.svg")], [
                node("Coin", [rect((0.5, 1), (0.5, 1), (0, -60), (200, 200), (0.5, 1)), image("art/ui/coin.svg", preserve=True)]),
                node("Details", [rect((0, 0.5), (1, 0.5), (0, -10), (-100, 120)), text("", 80, INK)]),
                node("CharacterHolder", [rect((0, 0.5), (1, 0.5), (0, -10), (-100, 200))], [
                    node("Character", [centred((0, 0), (200, 200)), image("", preserve=True)])], active=False),
                button("IncentiveOk", rect((0.5, 0), (0.5, 0), (0, 120), (360, 140)), "art/ui/button_green.svg",
                       "ButtonAction", me, "OK", 60)]),
            node("CoinBox", [centred((0, 0), (820, 760)), image("art/ui/panel.svg")], [
                node("Heading", [rect((0, 1), (1, 1), (0, -70), (-80, 110), (0.5, 1)), text("NEED MORE COINS?", 66)]),
                node("Coins", [centred((0, 110), (200, 200)), image("art/ui/coin.svg", preserve=True)]),
                button("WatchVideo", centred((0, -90), (680, 150)), "art/ui/button_green.svg", "Cancel", me,
                       "Watch a short video: 50 COINS", 42, argument="coin", then=[call("VideoOffer", "ActiveButton", VIDEO_PANEL)]),
                node("Advice", [rect((0, 0), (1, 0), (0, 60), (-120, 110), (0.5, 0)),
                                text("Or open the free gift in the settings.", 40, SOFT, wrap=True)]),
                round_button("IncentiveClose", rect((1, 1), (1, 1), (-10, 30), (110, 110)), "Cancel", me, "close",
                             "art/ui/button_round_orange.svg", argument="coin")], active=False)])])


# ---------------------------------------------------------------- the games service's views
GAMES_VIEWS = "GamesServices"
LEADERBOARD_ROWS = 8


def games_service_views():
    """The social service and the desktop games service's views: the leaderboard with the scores sent
    and their dates, and the seven achievement badges; each closes with its X."""
    me = GAMES_VIEWS
    canvas = me + "/GamesCanvas"
    board = canvas + "/Leaderboard"
    badges = canvas + "/Achievements"
    close = lambda: round_button("Close", rect((1, 1), (1, 1), (-70, -70), (110, 110)), "Close", me, "close",
                                 "art/ui/button_round_orange.svg")
    rows = [node("Row%d" % (i + 1), [rect((0, 1), (1, 1), (0, -330 - 96 * i), (-120, 84), (0.5, 1)),
                                     text("", 52, INK, alignment=3)]) for i in range(LEADERBOARD_ROWS)]
    cells = []
    for i in range(7):
        x, y = (-240 + 240 * (i % 3), 330 - 300 * (i // 3)) if i < 6 else (0, -270)
        cells.append(node("Badge%d" % (i + 1), [centred((x, y), (230, 290))], [
            node("Icon", [rect((0.5, 1), (0.5, 1), (0, 0), (150, 150), (0.5, 1)), image("art/ui/icon_medal.svg", preserve=True)]),
            node("Milestone", [rect((0, 0), (1, 0), (0, 70), (0, 60), (0.5, 0)), text("", 40, INK)]),
            node("Date", [rect((0, 0), (1, 0), (0, 20), (0, 50), (0.5, 0)), text("", 30, SOFT)])]))
    view = {"type": "GamesServiceView", "canvas": canvas, "leaderboard": board, "achievements": badges,
            "player": board + "/Player", "empty": board + "/Empty",
            "rows": [board + "/Row%d" % (i + 1) for i in range(LEADERBOARD_ROWS)],
            "badgeIcons": [badges + "/Badge%d/Icon" % (i + 1) for i in range(7)],
            "badgeTexts": [badges + "/Badge%d/Milestone" % (i + 1) for i in range(7)],
            "badgeDates": [badges + "/Badge%d/Date" % (i + 1) for i in range(7)]}
    return node(me, [{"type": "SocialService", "isEnabled": True}, view], [
        node("GamesCanvas", [{"type": "Canvas", "sortingOrder": 25}], [
            node("Backdrop", [full(), image(color="#000000AA", raycast=True)]),
            node("Leaderboard", [centred((0, 0), (900, 1320)), image("art/ui/panel.svg")], [
                node("Trophy", [rect((0.5, 1), (0.5, 1), (0, -40), (130, 130), (0.5, 1)), image("art/ui/icon_trophy.svg", preserve=True)]),
                node("Heading", [rect((0, 1), (1, 1), (0, -170), (0, 90), (0.5, 1)), text("LEADERBOARD", 68)]),
                node("Player", [rect((0, 1), (1, 1), (0, -260), (-120, 60), (0.5, 1)), text("", 44, SOFT)]),
            ] + rows + [
                node("Empty", [rect((0, 1), (1, 1), (0, -420), (-120, 90), (0.5, 1)), text("No score sent yet", 48, SOFT)]),
                close()], active=False),
            node("Achievements", [centred((0, 0), (900, 1320)), image("art/ui/panel.svg")], [
                node("Heading", [rect((0, 1), (1, 1), (0, -50), (0, 100), (0.5, 1)), text("ACHIEVEMENTS", 68)]),
            ] + cells + [close()], active=False)], active=False)])


# ---------------------------------------------------------------- writing
PAGES = {"Menu": lambda: menu(in_template(None)), "GamePlay": game_play, "GameOver": game_over, "Shop": shop,
         GIFT_PAGE: gift_box}


def build():
    for name, page in PAGES.items():
        content_files.write_json("assets/templates/pages/%s.json" % name, page(), 2)
    items = shop_items()
    for item in items:
        content_files.write_json("%s/%s.json" % (ITEM_FOLDER, item["name"]), item, 2)
    print("make_pages: %d pages, %d shop items" % (len(PAGES), len(items)))
    return 0


def main(argv):
    return content_files.command_line(argv, "Writes the page templates.", build)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
