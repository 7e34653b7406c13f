#!/usr/bin/env python3
"""Checks the game's data folder: every JSON file parses, the level records have the right sizes
and ranges, the block table names real ids and layers, and the tutorials fit their stages.

Usage: tools/check-data.py [data-folder]   (default: the data folder next to tools/)
Prints one line per problem and exits with 1 when there is any error.
"""
import json
import os
import re
import sys

EID = {
    "NONE": -1, "NORMAL": 0, "HORIZONTAL": 1, "VERTICAL": 2, "RHOMBUS": 3, "X": 4,
    "COLOR_BOMB": 5, "FISH": 6, "BLANK": 7, "BOX": 8, "OAK": 9, "GOLD": 10, "JAM": 11, "ICE": 12,
    "BOX_COLOR": 13, "GLASS_COLOR": 14, "SPECIAL_TILE": 15, "BIG_SIDE": 16, "BIG_SIDE_COLOR": 17,
    "BIG_SIDE_DIRECTION": 18, "LAVA": 19, "JAIL": 20, "TIMEBOMB_ICE": 21, "TIMEBOMB_LAVA": 22,
    "BANDAGE": 23, "GIFTBOX": 24, "DROP_RELIC1": 25, "DROP_RELIC2": 26, "TARGET_RELIC": 27,
    "TABLET_FLOOR": 32, "BARRICADE": 33, "TUNNEL_ENTRANCE": 34, "TUNNEL_EXIT": 35,
    "CHAMELEON": 36, "RAIL": 37, "SHIELD": 38, "RELIC_IN_INVISIBLE_BOX": 39, "INVISIBLE_BOX": 40,
    "GEAR": 41, "GEAR_CORE": 42, "TABLET": 43, "DROP_RELIC3": 44, "ACTINIARIA": 45, "CLAM": 46,
    "RAIL_COVER": 47, "METAL_BOX": 48, "TURN_BOX": 49, "FIZZ": 50, "DOUBLE": 51,
    "CONNECTION": 52, "CREATOR_LAVA": 53, "CREATOR_BOMB": 54, "METAL_OAK": 55, "FACTION": 56,
}
EID_NAME = {v: k for k, v in EID.items()}
EDEPTH = {"TABLET": 100, "FLOOR": 200, "OVER_RAIL": 300, "NORMAL": 400, "TOP": 600,
          "RELIC": 700, "BARRICADE": 800, "SPECIAL": 900}
COLOR_NONE = 6
UP, LEFT, RIGHT, DOWN, DIR_NONE = 0, 1, 2, 3, 8
STEP = {UP: (0, -1), LEFT: (-1, 0), RIGHT: (1, 0), DOWN: (0, 1)}
T_NORMAL, T_VOID, T_START, T_END, T_LADDER = range(5)
MAX_MOVE_COUNT = 9999  # kMaxMoveCount of the game

FLAG_KEYS = ["swap", "drop", "colorPop", "bombPop", "sidePop", "sideColorPop", "sideBombPop",
             "isBreak", "AnotherDrop", "AnotherPop", "AnotherSwap", "AntiBomb"]
ROW_KEYS = ["id", "depth"] + FLAG_KEYS
LEVEL_KEYS = ["stageNum", "moveCount", "mapSize", "basicBlocks", "multimapOrder", "tiles",
              "missions", "object_XY", "object_EtcID", "object_ColorHp"]
CHAPTER_KEYS = ["condition", "explanation", "isDarkBackground", "isShowCharacter", "isShowHand",
                "highlightPosition", "swapDirection", "swapPosition", "charPosition",
                "charAnimTrigger", "isTextboxDown"]
# Plain and special blocks are made from the plain-block template only when they have no row.
NO_ROW_IDS = {"NORMAL", "HORIZONTAL", "VERTICAL", "RHOMBUS", "X", "COLOR_BOMB", "FISH"}
# The level editor reads the layer of these from the table.
NEEDS_ROW_IDS = {"BIG_SIDE", "BIG_SIDE_COLOR", "BIG_SIDE_DIRECTION", "GEAR", "TABLET"}
# The game's tablet table (TabletShapes in src/board/StageMapData.cpp): kind -> (columns, rows).
TABLET_SHAPES = [(1, 1), (1, 2), (2, 2), (2, 3), (3, 3)]
BIG_SIZE = {"BIG_SIDE": (2, 2), "BIG_SIDE_COLOR": (2, 2), "BIG_SIDE_DIRECTION": (2, 2),
            "GEAR": (3, 3)}
# Ids the board places as markers or board objects rather than as cell layers.
MARKER_IDS = {"BLANK", "SPECIAL_TILE", "TARGET_RELIC", "BARRICADE", "TUNNEL_ENTRANCE",
              "TUNNEL_EXIT", "RAIL", "CONNECTION", "TABLET"} | set(BIG_SIZE)
RANDOM_COLOUR_IDS = {"NORMAL", "HORIZONTAL", "VERTICAL", "RHOMBUS", "X", "TIMEBOMB_ICE",
                     "TIMEBOMB_LAVA", "GIFTBOX", "CHAMELEON"}


class Report:
    def __init__(self):
        self.errors = 0
        self.warnings = 0

    def error(self, where, text):
        self.errors += 1
        print("error: %s: %s" % (where, text))

    def warn(self, where, text):
        self.warnings += 1
        print("warning: %s: %s" % (where, text))


def is_int(v):
    return isinstance(v, int) and not isinstance(v, bool)


def int_list(rep, where, rec, key):
    v = rec.get(key)
    if not isinstance(v, list) or not all(is_int(x) for x in v):
        rep.error(where, "'%s' must be an array of integers" % key)
        return None
    return v


def load_all(rep, root):
    docs = {}
    for folder, _, files in os.walk(root):
        for name in sorted(files):
            path = os.path.join(folder, name)
            rel = os.path.relpath(path, root).replace(os.sep, "/")
            if not name.endswith(".json"):
                rep.warn(rel, "not a JSON file; the game reads only .json resources here")
                continue
            try:
                with open(path, encoding="utf-8") as f:
                    docs[rel[:-5]] = json.load(f)
            except (OSError, UnicodeDecodeError, json.JSONDecodeError) as ex:
                rep.error(rel, "does not parse: %s" % ex)
    return docs


def check_block_data(rep, doc):
    where = "BlockData.json"
    depths = {}
    if not isinstance(doc, dict) or not isinstance(doc.get("obstacleDatas"), list):
        rep.error(where, "expected an object with the array 'obstacleDatas'")
        return depths
    for i, row in enumerate(doc["obstacleDatas"]):
        w = "%s row %d" % (where, i)
        if not isinstance(row, dict):
            rep.error(w, "row is not an object")
            continue
        if list(row.keys()) != ROW_KEYS:
            missing = [k for k in ROW_KEYS if k not in row]
            extra = [k for k in row if k not in ROW_KEYS]
            if missing or extra:
                rep.error(w, "keys missing %s, unknown %s" % (missing, extra))
            else:
                rep.warn(w, "keys not in the table's order")
        name, depth = row.get("id"), row.get("depth")
        if name not in EID or name == "NONE":
            rep.error(w, "id %r is not a block id name" % (name,))
            continue
        w = "%s row %d (%s)" % (where, i, name)
        if depth not in EDEPTH:
            rep.error(w, "depth %r is not a layer name" % (depth,))
        for k in FLAG_KEYS:
            if k in row and not isinstance(row[k], bool):
                rep.error(w, "'%s' must be true or false" % k)
        if name in depths:
            rep.warn(w, "second row for this id; the first row is used")
            continue
        depths[name] = EDEPTH.get(depth, 400)
        if name in NO_ROW_IDS:
            rep.error(w, "plain and special blocks must have no row, or they are made as obstacles")
        flags = {k: row.get(k) is True for k in FLAG_KEYS}
        if depths[name] in (EDEPTH["FLOOR"], EDEPTH["TABLET"], EDEPTH["OVER_RAIL"]):
            for k in ("AnotherDrop", "AnotherSwap"):
                if not flags[k]:
                    rep.warn(w, "a layer under the block without '%s' pins the block above it" % k)
            if not (flags["AnotherPop"] or flags["colorPop"]):
                rep.warn(w, "a layer under the block that is not pop-able stops the block matching")
        if depths[name] == EDEPTH["NORMAL"] and not flags["colorPop"] and flags["AnotherPop"]:
            rep.warn(w, "a colourless block on the block layer whose cell stays pop-able can match")
    for name in sorted(NEEDS_ROW_IDS - set(depths)):
        rep.error(where, "no row for %s (the level editor reads its layer)" % name)
    return depths


def decode_packed(v):
    """count/weight, EID, colour of a spawn or mission entry."""
    return v // 10000, (v % 10000) // 10, (v % 10000) % 10


def check_level(rep, where, rec, depths, stage):
    if not isinstance(rec, dict):
        rep.error(where, "expected a JSON object")
        return None
    keys = list(rec.keys())
    missing = [k for k in LEVEL_KEYS if k not in rec]
    extra = [k for k in keys if k not in LEVEL_KEYS]
    if missing or extra:
        rep.error(where, "keys missing %s, unknown %s" % (missing, extra))
        if missing:
            return None
    elif keys != LEVEL_KEYS:
        rep.warn(where, "keys not in the record's field order")
    for k in ("stageNum", "moveCount", "mapSize"):
        if not is_int(rec[k]):
            rep.error(where, "'%s' must be an integer" % k)
            return None
    lists = {k: int_list(rep, where, rec, k) for k in LEVEL_KEYS[3:]}
    if any(v is None for v in lists.values()):
        return None
    if stage is not None and rec["stageNum"] != stage:
        rep.warn(where, "stageNum %d differs from the file's number %d" % (rec["stageNum"], stage))
    if rec["moveCount"] < 1:
        rep.error(where, "moveCount %d leaves no move" % rec["moveCount"])
    elif rec["moveCount"] > MAX_MOVE_COUNT:
        rep.error(where, "moveCount %d is above %d, the most the game takes" % (rec["moveCount"], MAX_MOVE_COUNT))

    sx, sy = rec["mapSize"] // 10, rec["mapSize"] % 10
    if not (1 <= sx <= 3 and 1 <= sy <= 3):
        rep.error(where, "mapSize %d is not X*10+Y with X and Y from 1 to 3" % rec["mapSize"])
        return None
    cols, rows = 9 * sx, 9 * sy
    order = lists["multimapOrder"]
    if not order:
        rep.error(where, "multimapOrder needs at least one screen")
    for o in order:
        if not (0 <= o // 10 < sx and 0 <= o % 10 < sy):
            rep.error(where, "multimapOrder entry %d names a screen outside mapSize" % o)
    if len(order) == 1 and rec["mapSize"] != 11:
        rep.warn(where, "a one-screen stage should have mapSize 11")

    tiles = lists["tiles"]
    if len(tiles) != cols * rows:
        rep.error(where, "tiles has %d entries, mapSize %d needs %d"
                  % (len(tiles), rec["mapSize"], cols * rows))
        return None
    grid = {}
    for i, v in enumerate(tiles):
        c, r = i % cols, i // cols
        if v < 0:
            rep.error(where, "tile (%d, %d) is negative" % (c, r))
            continue
        d, k = (v // 10, v % 10) if v >= 10 else (UP, v)
        if k > T_LADDER or d > DOWN:
            rep.error(where, "tile (%d, %d) value %d has no such kind or direction" % (c, r, v))
            continue
        grid[(c, r)] = (k, d)

    # Spawn table: a NORMAL entry with weight, and NORMAL colours 0..n-1.
    spawn_colours = set()
    for v in lists["basicBlocks"]:
        w, eid, col = decode_packed(v)
        if v < 0 or eid not in EID_NAME or col > COLOR_NONE:
            rep.error(where, "basicBlocks entry %d does not decode to a block and colour" % v)
            continue
        if eid == 0 and w > 0:
            spawn_colours.add(col)
    if not spawn_colours:
        rep.error(where, "basicBlocks holds no NORMAL entry with a positive weight")
    elif len(spawn_colours) < 2:
        rep.error(where, "basicBlocks has one NORMAL colour; every board of one colour is a match")
    elif spawn_colours != set(range(len(spawn_colours))):
        rep.error(where, "NORMAL spawn colours %s are not 0..n-1" % sorted(spawn_colours))

    for v in lists["missions"]:
        if v == -1:
            continue
        cnt, eid, col = decode_packed(v)
        if v < 0 or eid not in EID_NAME or col > COLOR_NONE or cnt < 1:
            rep.error(where, "missions entry %d does not decode to count, block and colour" % v)
        elif eid == 0 and col != COLOR_NONE and col not in spawn_colours:
            rep.error(where, "mission colour %d never spawns on this stage" % col)
    if not lists["missions"]:
        rep.warn(where, "stage has no mission")

    # Placed objects, read as the board reads them.
    xy, et, ch = lists["object_XY"], lists["object_EtcID"], lists["object_ColorHp"]
    if not (len(xy) == len(et) == len(ch)):
        rep.warn(where, "the three object arrays differ in length")
    layers = {}
    fixed = {}
    for k in range(len(xy)):
        if k >= len(et) or k >= len(ch):
            continue
        if xy[k] == -1 or et[k] == -1 or ch[k] == -1:
            if k != len(xy) - 1:
                rep.warn(where, "object entries after the terminator at %d are never read" % k)
            break
        if xy[k] < 0 or et[k] < 0 or ch[k] < 0:
            rep.error(where, "object entry %d has a negative value" % k)
            continue
        x, y = xy[k] // 100, xy[k] % 100
        eid, etc = et[k] % 1000, et[k] // 1000
        col, hp = ch[k] // 100, ch[k] % 100
        name = EID_NAME.get(eid)
        w = "%s object %d at (%d, %d)" % (where, k, x, y)
        if name is None or name == "NONE":
            rep.error(w, "EID %d is no block id" % eid)
            continue
        if (x, y) not in grid:
            rep.error(w, "cell is not on the board")
            continue
        if grid[(x, y)][0] in (T_VOID, T_LADDER):
            rep.warn(w, "%s placed on a VOID or LADDER cell" % name)
        if col > COLOR_NONE and name not in ("RAIL",):
            rep.error(w, "colour %d is no colour" % col)
        if name in ("TUNNEL_ENTRANCE", "TUNNEL_EXIT"):
            if (etc // 100, etc % 100) not in grid:
                rep.error(w, "tunnel partner (%d, %d) is not on the board" % (etc // 100, etc % 100))
            continue
        if name in BIG_SIZE or name == "TABLET":
            if name == "TABLET":
                if hp >= len(TABLET_SHAPES):
                    rep.error(w, "tablet kind %d is not in the tablet table (0 to %d)" % (hp, len(TABLET_SHAPES) - 1))
                    continue
                bw, bh = TABLET_SHAPES[hp]
                if etc in (1, 2):  # a quarter turn
                    bw, bh = bh, bw
            else:
                bw, bh = BIG_SIZE[name]
            for i in range(bw):
                for j in range(bh):
                    if (x + i, y + j) not in grid:
                        rep.error(w, "%s covers (%d, %d), off the board" % (name, x + i, y + j))
            continue
        if name == "RAIL" and not 1 <= hp <= 12:
            rep.error(w, "rail kind %d is not 1 to 12" % hp)
        if name == "CONNECTION" and not 1 <= etc % 100 <= 12:
            rep.error(w, "rope direction %d is not 1 to 12" % (etc % 100))
        if name in ("BARRICADE", "RAIL", "TUNNEL_ENTRANCE", "TUNNEL_EXIT"):
            continue
        depth = depths.get(name, EDEPTH["NORMAL"])
        if (x, y, depth) in layers:
            rep.error(w, "%s and %s share one layer of the cell" % (layers[(x, y, depth)], name))
        layers[(x, y, depth)] = name
        if name not in MARKER_IDS and hp < 1:
            rep.warn(w, "%s with 0 hit points" % name)
        if name == "NORMAL" and col != COLOR_NONE:
            fixed[(x, y)] = col
            if col not in spawn_colours:
                rep.warn(w, "fixed colour %d is not one of the stage's colours" % col)
    check_chains(rep, where, grid, xy, et)
    for line in fixed_matches(fixed):
        rep.error(where, "fixed colours already line up from %s; they survive the start" % (line,))
    return {"grid": grid, "fixed": fixed, "cols": cols, "rows": rows}


def check_chains(rep, where, grid, xy, et):
    """Every chain from a START cell must reach an END cell, or its blocks never fall."""
    exits = {}
    for k in range(min(len(xy), len(et))):
        if xy[k] < 0 or et[k] < 0:
            break
        if et[k] % 1000 == EID["TUNNEL_ENTRANCE"]:
            e = et[k] // 1000
            exits[(xy[k] // 100, xy[k] % 100)] = (e // 100, e % 100)
    visited = set()
    for cell in sorted((c for c, t in grid.items() if t[0] == T_START), key=lambda c: (c[1], c[0])):
        cur, chain = cell, []
        end_ok = False
        while True:
            if cur not in chain:
                chain.append(cur)
                visited.add(cur)
            if grid[cur][0] == T_END:
                end_ok = True
                break
            if cur in exits:
                nxt = exits[cur]
            else:
                dx, dy = STEP[grid[cur][1]]
                nxt = (cur[0] + dx, cur[1] + dy)
                steps = 0
                while nxt in grid and grid[nxt][0] == T_LADDER and steps < 1000:
                    dx, dy = STEP[grid[nxt][1]]
                    nxt = (nxt[0] + dx, nxt[1] + dy)
                    steps += 1
            if nxt not in grid or grid[nxt][0] == T_VOID:
                break
            if nxt in visited:
                end_ok = True  # joins an earlier chain, which is checked on its own
                break
            cur = nxt
        if not end_ok:
            rep.error(where, "the drop chain from START %s ends at %s, not at an END cell"
                      % (cell, chain[-1]))


def fixed_matches(colours):
    found = []
    for (x, y), c in colours.items():
        for dx, dy in ((1, 0), (0, 1)):
            if colours.get((x + dx, y + dy)) == c and colours.get((x + 2 * dx, y + 2 * dy)) == c \
                    and colours.get((x - dx, y - dy)) != c:
                found.append((x, y))
    return found


def check_tutorials(rep, docs, levels):
    table = docs.get("PracticeTutorialData")
    where = "PracticeTutorialData.json"
    if table is None:
        rep.error(where, "missing; the game requires it")
        return
    if not isinstance(table, dict) or not isinstance(table.get("tutoDatas"), list):
        rep.error(where, "expected an object with the array 'tutoDatas'")
        return
    seen = {}
    for i, row in enumerate(table["tutoDatas"]):
        w = "%s row %d" % (where, i)
        if not isinstance(row, dict) or not is_int(row.get("id")) or not is_int(row.get("stage")):
            rep.error(w, "a row needs integer 'id' and 'stage'")
            continue
        if row["stage"] in seen:
            rep.warn(w, "stage %d already has tutorial %d; this row is ignored"
                     % (row["stage"], seen[row["stage"]]))
            continue
        seen[row["stage"]] = row["id"]
        script = "PTutoData/TUTO%04d" % row["id"]
        if script not in docs:
            rep.warn(w, "no %s.json: stage %d starts without its tutorial" % (script, row["stage"]))
            continue
        level = levels.get(row["stage"])
        if level is None:
            rep.warn(w, "stage %d has no level file; the tutorial runs on the base board"
                     % row["stage"])
        check_script(rep, script + ".json", docs[script], level)


def check_script(rep, where, doc, level):
    if not isinstance(doc, dict) or not isinstance(doc.get("pracTutoDatas"), list):
        rep.error(where, "expected an object with the array 'pracTutoDatas'")
        return
    if not doc["pracTutoDatas"]:
        rep.error(where, "a tutorial without chapters must not be listed")
    for i, ch in enumerate(doc["pracTutoDatas"]):
        w = "%s chapter %d" % (where, i)
        if not isinstance(ch, dict):
            rep.error(w, "chapter is not an object")
            continue
        extra = [k for k in ch if k not in CHAPTER_KEYS]
        if extra:
            rep.error(w, "unknown keys %s (they would be ignored)" % extra)
        types = {"condition": is_int, "swapDirection": is_int, "swapPosition": is_int,
                 "charPosition": is_int, "explanation": lambda v: isinstance(v, str),
                 "charAnimTrigger": lambda v: isinstance(v, str),
                 "isDarkBackground": lambda v: isinstance(v, bool),
                 "isShowCharacter": lambda v: isinstance(v, bool),
                 "isShowHand": lambda v: isinstance(v, bool),
                 "isTextboxDown": lambda v: isinstance(v, bool),
                 "highlightPosition": lambda v: isinstance(v, list) and all(is_int(x) for x in v)}
        bad = False
        for k, test in types.items():
            if k in ch and not test(ch[k]):
                rep.error(w, "'%s' has the wrong type" % k)
                bad = True
        if bad:
            continue
        cond = ch.get("condition", 0)
        if cond not in (0, 1, 2):
            rep.error(w, "condition %d is not 0, 1 or 2" % cond)
        elif cond == 0:
            rep.error(w, "condition 0 (NONE) never ends the chapter and refuses every swap; "
                      "use 1 (SWAP) or 2 (TOUCH)")
        cells = [("highlightPosition", v) for v in ch.get("highlightPosition", [])]
        if cond == 1:
            cells.append(("swapPosition", ch.get("swapPosition", 0)))
        for key, v in cells:
            if v < 0 or v % 100 > 99:
                rep.error(w, "%s value %d cannot be a cell" % (key, v))
            elif level is not None and (v // 100, v % 100) not in level["grid"]:
                rep.error(w, "%s cell (%d, %d) is not on the stage's board"
                          % (key, v // 100, v % 100))
        if cond != 1:
            continue
        d = ch.get("swapDirection", 0)
        if d not in STEP:
            rep.error(w, "a swap chapter needs swapDirection 0 to 3, not %d" % d)
            continue
        if level is None:
            continue
        check_swap(rep, w, level, ch.get("swapPosition", 0), d)


def check_swap(rep, where, level, pos, d):
    a = (pos // 100, pos % 100)
    b = (a[0] + STEP[d][0], a[1] + STEP[d][1])
    grid, fixed = level["grid"], dict(level["fixed"])
    for cell in (a, b):
        if cell not in grid or grid[cell][0] in (T_VOID, T_LADDER):
            rep.error(where, "the admitted swap uses %s, which is no playable cell" % (cell,))
            return
    if a not in fixed or b not in fixed:
        rep.warn(where, "the swap's cells have random colours; its match cannot be checked")
        return
    fixed[a], fixed[b] = fixed[b], fixed[a]
    for cell in (a, b):
        c = fixed[cell]
        for dx, dy in ((1, 0), (0, 1)):
            run = 1
            for s in (1, -1):
                n = 1
                while fixed.get((cell[0] + s * n * dx, cell[1] + s * n * dy)) == c:
                    run += 1
                    n += 1
            if run >= 3:
                return
    rep.error(where, "the admitted swap makes no match with the stage's fixed colours")


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "data")
    root = os.path.normpath(root)
    rep = Report()
    if not os.path.isdir(root):
        rep.error(root, "no such folder")
        return 1
    docs = load_all(rep, root)
    depths = {}
    if "BlockData" in docs:
        depths = check_block_data(rep, docs["BlockData"])
    else:
        rep.error("BlockData.json", "missing; the game requires it")
    levels = {}
    if "MapData/Base_Mapdata" in docs:
        check_level(rep, "MapData/Base_Mapdata.json", docs["MapData/Base_Mapdata"], depths, None)
    else:
        rep.warn("MapData/Base_Mapdata.json", "missing; stages without a file get no board")
    for key in sorted(docs):
        m = re.fullmatch(r"MapData/(\d+)", key)
        if key.startswith("MapData/") and key != "MapData/Base_Mapdata" and not m:
            rep.warn(key + ".json", "not named by a stage number; the game never reads it")
            continue
        if not m:
            continue
        num = int(m.group(1))
        if len(m.group(1)) < 4 or (len(m.group(1)) > 4 and m.group(1)[0] == "0"):
            rep.warn(key + ".json", "stage files are named with at least four digits")
        if not 1 <= num <= 2900:
            rep.warn(key + ".json", "stage %d is outside 1 to 2900" % num)
        level = check_level(rep, key + ".json", docs[key], depths, num)
        if level is not None:
            levels[num] = level
    check_tutorials(rep, docs, levels)
    for key in sorted(docs):
        if key.startswith("PTutoData/") and not re.fullmatch(r"PTutoData/TUTO\d{4,}", key):
            rep.warn(key + ".json", "not named TUTO plus a four-digit id; the game never reads it")
    print("%d file(s) checked: %d error(s), %d warning(s)" % (len(docs), rep.errors, rep.warnings))
    return 1 if rep.errors else 0


if __name__ == "__main__":
    sys.exit(main())
