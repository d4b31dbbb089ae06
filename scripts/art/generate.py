#!/usr/bin/env python3
"""Writes every picture the game names under assets/Sprites, the building folder's manifest and
the launcher icon (packaging/regolith.svg).

Run from anywhere: python3 scripts/art/generate.py [--prune]
The output is deterministic, so a run over unchanged sources changes no file. Pictures under
assets/Sprites that this run did not write are listed; --prune deletes them.
"""

import json
import os
import re
import sys

sys.dont_write_bytecode = True  # keep the source tree clean

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import buildings  # noqa: E402
import terrain  # noqa: E402
import icons  # noqa: E402
import ui  # noqa: E402
import ships  # noqa: E402
import title  # noqa: E402
import detail  # noqa: E402
import app_icon  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
SPRITES = os.path.join(ROOT, "assets", "Sprites")
ICON = os.path.join(ROOT, "packaging", "regolith.svg")
WRITTEN = set()


def catalogue():
    """(SpriteIndex, SpriteName) of every catalogue row, read from the catalogue's source."""
    src = open(os.path.join(ROOT, "src", "rules", "building_data.cpp"), encoding="utf-8").read()
    rows = [(int(i), name) for name, i in re.findall(r'\.SpriteName = "([^"]+)", \.SpriteIndex = (\d+)', src)]
    rows.sort()
    if not rows or [i for i, _ in rows] != list(range(len(rows))):
        raise SystemExit("catalogue sprite indices are not 0..n-1")
    return [name for _, name in rows]


def resources():
    """Every Enums.Resource name, read from the enumeration's source."""
    src = open(os.path.join(ROOT, "src", "rules", "enums.h"), encoding="utf-8").read()
    body = re.search(r"enum class Resource[^{]*\{(.*?)\};", src, re.S).group(1)
    return re.findall(r"(\w+)\s*=", body)


def save(svg, rel):
    path = os.path.join(SPRITES, rel + ".svg")
    svg.save(path)
    WRITTEN.add(os.path.normpath(path))


def stale():
    out = []
    for folder, _, files in os.walk(SPRITES):
        for f in files:
            path = os.path.normpath(os.path.join(folder, f))
            if f.endswith(".svg") and path not in WRITTEN:
                out.append(path)
    return sorted(out)


def main():
    names = catalogue()
    for n in names + [buildings.SITE]:
        save(buildings.make(n), "building/" + n)
    for n in buildings.BUILDINGS_DIR_EXTRA:
        save(buildings.make(n), "buildings/" + n)
    save(terrain.ground_tile(), "map/ground")
    save(terrain.placement_mark(), "map/mark")
    save(terrain.selection_highlight(), "map/selected")
    save(terrain.progress_bg(), "map/progress_bg")
    save(terrain.progress_fill(), "map/progress_fill")
    save(terrain.float_backing(), "map/float_backing")
    save(terrain.rock_piece(), "terrain/rock")
    for kind in ("water", "mineral", "iron", "panteniteore"):
        save(terrain.deposit_piece(kind), "terrain/deposit_" + kind)
    for name in resources():
        save(icons.resource_icon(name), "icon/icon_" + name)
    for i, suffix in enumerate(("", "1", "2")):
        save(icons.face(i), "icon/icon_Happiness" + suffix)
    for i in (0, 1):
        save(icons.objective(i == 1), f"icon/icon_Objective{i}")
    save(icons.time_icon(), "icon/icon_Time")
    for name in icons.INDICATORS:
        save(icons.indicator_icon(name), "icon/icon_" + name)
    for name, fn in icons.ALERTS.items():
        save(fn(), "icons/" + name)
    for name, fn in icons.LOG_SIGNS.items():
        save(fn(), "icons/" + name)
    # buttons of the colony screen
    save(ui.round_button(ui.g_build), "buttons/btn_nav_build")
    save(ui.round_button(ui.g_close, face="#a8323a", edge="#ff8a80"), "buttons/btn_nav_close")
    for name, glyph in ui.TABS.items():
        for state in (0, 1):
            save(ui.tab(glyph, state == 1), f"buttons/btn_nav_build_{name}{state}")
    for name, glyph in (("experience", ui.g_experience), ("objectives", ui.g_objectives), ("alerts", ui.g_alerts),
                        ("lifesupport", ui.g_lifesupport), ("resources", ui.g_resources),
                        ("settings", ui.g_settings)):
        save(ui.round_button(glyph), "buttons/btn_menu_" + name)
    save(ui.round_button(ui.g_reward, face="#b8861a", edge="#ffd36a"), "buttons/btn_reward")
    save(ui.help_button(), "buttons/btn_help")
    for rel, fn in detail.PICTURES.items():
        save(fn(), rel)
    # shared interface pieces
    save(ui.panel(), "ui/panel")
    for kind in ui.BUTTON_COLOURS:
        save(ui.text_button(kind, False), "ui/button" + kind)
        save(ui.text_button(kind, True), "ui/button" + kind + "_pressed")
    save(ui.round_button(ui.g_check, face="#2f9e4f", edge="#9dffb0"), "ui/btn_yes")
    save(ui.round_button(ui.g_close, face="#a8323a", edge="#ff8a80"), "ui/btn_no")
    save(ui.round_button(ui.g_close), "ui/btn_close")
    save(ui.round_button(ui.g_plus, face="#2f9e4f", edge="#9dffb0"), "ui/btn_plus")
    save(ui.message_box(), "hud/message_box")
    save(icons.badge(), "hud/level_badge")
    save(ui.banner_reveal(), "hud/banner_reveal")
    save(ui.banner_warning(), "hud/banner_warning")
    for d in ("down", "up", "left", "right"):
        save(ui.arrow(d), "hud/arrow_" + d)
    save(ui.trade_card("buy"), "trade_menu_item1")
    save(ui.trade_card("sell"), "trade_menu_item2")
    save(ui.trade_card("locked"), "trade_menu_item_locked")
    # title screen
    for state in (0, 1):
        save(ui.toggle_button(ui.g_speaker, state == 1), f"mainmenu/btn_sound{state}")
        save(ui.toggle_button(ui.g_note, state == 1), f"mainmenu/btn_music{state}")
        save(ui.toggle_icon(ui.g_speaker, state == 1), f"mainmenu/btn_nav_sound{state}")
        save(ui.toggle_icon(ui.g_note, state == 1), f"mainmenu/btn_nav_music{state}")
    for code in ("ENG", "RUS", "DEU"):
        save(ui.lang_button(code), "mainmenu/btn_lang_" + code)
    save(ui.play_button(), "mainmenu/btn_play")
    save(ui.start_button(), "mainmenu/btn_start")
    save(ui.round_button(ui.g_exit, face="#7a3a40", edge="#ff8a80"), "mainmenu/btn_exit")
    save(ui.round_button(ui.g_leaderboard, face="#b8861a", edge="#ffd36a"), "mainmenu/btn_leaderboard")
    save(title.background(), "mainmenu/title_background")
    save(title.logo(), "mainmenu/logo")
    for rel, fn in ships.SHIPS.items():
        save(fn(), rel)
    app_icon.icon().save(ICON)
    with open(os.path.join(SPRITES, "building", "manifest.json"), "w", encoding="utf-8") as f:
        json.dump(names + [buildings.SITE], f, indent=1)
        f.write("\n")
    for path in stale():
        if "--prune" in sys.argv:
            os.remove(path)
            print("removed", os.path.relpath(path, ROOT))
        else:
            print("not written by this run:", os.path.relpath(path, ROOT))
    print(f"{len(WRITTEN)} pictures under {os.path.relpath(SPRITES, ROOT)}, and {os.path.relpath(ICON, ROOT)}")


if __name__ == "__main__":
    main()
