#!/usr/bin/env python3
"""Writes examples/commands_en.cfg, a sample command file of our own in the
game's layout, for trying the program out and for the benchmarks.

The file is written exactly the way the program saves a command file, so that
loading and saving it unchanged reproduces it byte for byte.

    scripts/make_example.py [OUTPUT]
"""

import random
import sys
from pathlib import Path

GROUPS = {
    7: [";" + "_" * 38, ""],
    70: [";" + "-" * 19, ""],
    120: [";" + "-" * 19, ""],
    150: [";" + "_" * 38, ";MANEUVER OFFICER (CHIEF HELMSMAN)", ""],
    160: [";" + "_" * 18, ""],
    180: [";" + "_" * 18, ""],
    190: [";" + "_" * 18, ""],
    250: [";" + "_" * 38, ";NAVIGATION OFFICER", ""],
    300: [";" + "_" * 38, ";WEAPONS OFFICER", ""],
    400: [";" + "_" * 38, ";WATCH OFFICER", ""],
    450: [";" + "_" * 38, ";RADIO OPERATOR", ""],
    480: [";" + "_" * 38, ";SONAR OPERATOR", ""],
}

ACTIONS = ["Toggle", "Open", "Close", "Raise", "Lower", "Increase", "Decrease", "Select",
           "Show", "Hide", "Cycle", "Center", "Zoom_In", "Zoom_Out", "Set", "Fire", "Load",
           "Mark", "Report", "Request", "Switch", "Reset", "Lock", "Release", "Flood", "Vent"]
OBJECTS = ["Periscope", "Compass", "Chart", "Depth_Gauge", "Hatch", "Stern_Tube", "Bow_Tube",
           "Deck_Gun", "Flak_Gun", "Ballast", "Rudder", "Diesel_Engine", "Radio_Log",
           "Sonar_Sweep", "Hydrophone", "Map_Ruler", "Free_Camera", "Binoculars", "Crew_Roster",
           "Battery_Meter", "Snorkel", "Speed_Dial", "Heading_Bug", "Target_Data", "Stopwatch",
           "Dive_Planes", "Log_Book", "Weather_Report", "Fuel_Gauge", "Star_Shell",
           "Searchlight", "Attack_Map", "Range_Finder", "Bearing_Ring", "Watch_Crew"]

# Key codes with the names the program gives them on a US keyboard.
KEYS = {0x08: "BackSpace", 0x09: "Tab", 0x0D: "Enter", 0x13: "Pause", 0x1B: "Esc",
        0x20: "Space", 0x21: "Page Up", 0x22: "Page Down", 0x23: "End", 0x24: "Home",
        0x25: "Left Arrow", 0x26: "Up Arrow", 0x27: "Right Arrow", 0x28: "Down Arrow",
        0x2D: "Insert", 0x2E: "Delete", 0x6A: "NumPad *", 0x6B: "NumPad +",
        0x6D: "NumPad -", 0x6E: "NumPad .", 0x6F: "NumPad /", 0x91: "Scroll Lock",
        0xBA: ";", 0xBB: "=", 0xBC: ",", 0xBD: "-", 0xBE: ".", 0xBF: "/", 0xC0: "`",
        0xDB: "[", 0xDC: "|", 0xDD: "]", 0xDE: "'"}
KEYS.update({code: chr(code) for code in range(0x30, 0x3A)})
KEYS.update({code: chr(code) for code in range(0x41, 0x5B)})
KEYS.update({0x60 + d: f"NumPad {d}" for d in range(10)})
KEYS.update({0x70 + f: f"F{f + 1}" for f in range(12)})

FLAG_SETS = ["", "", "", "c", "s", "C", "R", "CR", "Cc", "cs", "Cs", "n", "m", "CRn"]


def key_line(slot, code, flags):
    label = ""
    if "c" in flags:
        label += "CTRL "
    if "s" in flags:
        label += "SHIFT "
    label += KEYS[code]
    return f'Key{slot}=0x{code:02X},{flags},"{label}"'


def command(rng, number, names):
    while True:
        name = f"{rng.choice(ACTIONS)}_{rng.choice(OBJECTS)}"
        if name not in names:
            break
        name = f"{name}_{number}"
        if name not in names:
            break
    names.add(name)

    lines = [f"[Cmd{number}]", f"Name={name}"]
    contexts = ["1"] if number < 250 else rng.choice([["1"], ["1", "2"], ["1", "3"], ["2"]])
    lines.append("Ctxt=" + ",".join(contexts))
    if rng.random() < 0.3:
        lines.append(f"MnID={rng.randrange(100, 900)}")
    if rng.random() < 0.25:
        lines.append(f"Str={rng.randrange(1000, 4000)}")
    key_count = rng.choice([0, 1, 1, 1, 2, 2, 3])
    if number == 333:
        key_count = 7  # one command with more key lines than there are slots
    codes = rng.sample(sorted(KEYS), key_count)
    for slot, code in enumerate(codes):
        lines.append(key_line(slot, code, rng.choice(FLAG_SETS)))
    if number >= 400 and rng.random() < 0.4:
        lines.append(f"Page={rng.randrange(1, 12)},{rng.randrange(5000, 6000)}")
    if rng.random() < 0.05:
        lines.append("GoBack=1")
    return lines, key_count


def main():
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else \
        Path(__file__).resolve().parent.parent / "examples" / "commands_en.cfg"
    rng = random.Random(1943)
    numbers = [n for n in range(1, 501) if n in GROUPS or n == 1 or n % 13 != 0]
    names = set()
    body = []
    keys = 0
    for number in numbers:
        lines, count = command(rng, number, names)
        keys += count
        body += GROUPS.get(number, []) + lines + [""]

    preamble = [
        "", "[Contexts]", "ContextsNb=11; max contexts nb is 16",
        "Context0=None; default - should not be changed", "Context1=Game", "Context2=Pause",
        "Context3=Spectator", "Context4=Console", "Context5=Museum", "Context6=Effects",
        "Context7=Final", "Context8=Edit", "Context9=Replay", "Context10=ModalMsg", "",
        "[Commands]", "CommandsNb=500",
        f"MaxKeyCommandsNb={min(keys + 25, 500)}; Keys number shoud be smaller than this value "
        "(in order to accelerate the loading)",
        ";Name = command name -> will be translated in command index",
        ";Ctxt = command context(s) as indexes -> see [Contexts] section",
        ";MnID = menu item id associated with this command",
        ";Str  = string id (from en_menu.txt) associated with this command",
        ";KeyX = an entry containing <key_code>,<flags chars>,<help text id>; flags chars could "
        "be C=executed by the crew, R=repeat key, c=with control, s=with shift, m=only when mouse "
        "is captured (enabled), n=only when mouse is not captured (enabled)",
        ";Page = <page_id>,<title_id>; associated page (only for user commands) and a title if "
        "is necessary",
        "", ";" + "_" * 38, ";USER COMMANDS", "",
    ]
    trailer = [";" + "_" * 38, "",
               ";don't forget to increase <CommandsNb> from [Commands] section when add new "
               "commands at the end"]
    text = "".join(line + "\r\n" for line in preamble + body + trailer)
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_bytes(text.encode("utf-8"))
    print(f"{out}: {len(numbers)} commands, {keys} key entries")


if __name__ == "__main__":
    main()
