#!/usr/bin/env python3
"""Usage: second_run_test.py BUILD_FOLDER
The real program, in a real window, is clicked from its first start to its second run.

A rehearsal in playtest finds where the buttons will be. The clicks then go round those places until the event log
tells of a wave in a run that was entered from the lobby, so the test does not depend on the machine's speed."""
import json
import os
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))
from playtest_client import Game  # noqa: E402

VIEW_WIDTH = 11.25
PATIENCE_SECONDS = 500
LOBBY_PATH = ("exitButton", "chargeButton", "P_CloseBtn", "tabUpgrade", "pullBtn", "tabStage", "enterBtn")


def write_short_game(build, path):
    """One wave, of scrap that falls apart at a touch and is too little for a level-up."""
    document = json.loads((build / "assets/GameData.json").read_text())
    for sheet, column, value in (("StageData", "max_wave:int", "1"), ("StageData", "weight:float", "20"),
                                 ("StageData", "delay:float", "1"), ("UnitData", "hp:float", "0.1")):
        cells = document["jsonObject"][sheet][column]
        cells[:] = [value] * len(cells)
    path.write_text(json.dumps(document))


def rehearse(build, game_data):
    places = []
    with Game(build / "playtest", 1, "--game-data", game_data) as game:
        game.do("until run.state Playing", "play idle")
        for name in LOBBY_PATH:
            game.do(f"until buttons {name}", "wait 1")
            places.append(game.get(f"buttonPlaces.{name}"))
            game.do(f"hold {name} 0.8")
    return places


def click(window, place):
    unit = int(window["WIDTH"]) / VIEW_WIDTH
    x, y = round(int(window["WIDTH"]) / 2 + place[0] * unit), round(int(window["HEIGHT"]) / 2 - place[1] * unit)
    motions = f"mousemove --window {window['WINDOW']} {x} {y} mousedown 1 sleep 0.7 mouseup 1"
    subprocess.run(["xdotool", *motions.split()], check=True)


def second_run_has_begun(data):
    logs = [log.read_text() for log in data.glob("*.jsonl")]
    return any("m_lv_step" in log.partition("m_lv_start")[2] for log in logs)


def play(build, work):
    write_short_game(build, work / "short.json")
    places = rehearse(build, work / "short.json")
    # The display's libraries keep memory to the end, which is no leak of the game's.
    quiet = os.environ | {"ASAN_OPTIONS": "detect_leaks=0", "SDL_AUDIODRIVER": "dummy"}
    settings = [f"--set=game_data_file={work / 'short.json'}", "--set=time_server=http://127.0.0.1:1/"]
    game = subprocess.Popen([build / "scrapline", "--data", work / "data", *settings], env=quiet, stderr=subprocess.PIPE, text=True)
    try:
        find = ["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Scrapline$", "getwindowgeometry", "--shell"]
        window = dict(line.split("=") for line in subprocess.check_output(find, text=True, timeout=120).split())
        deadline = time.monotonic() + PATIENCE_SECONDS
        while not second_run_has_begun(work / "data"):
            assert game.poll() is None and time.monotonic() < deadline, "the second run never began"
            for place in places:
                click(window, place)
    finally:
        game.terminate()
        errors = game.communicate()[1]
    assert game.returncode == 0 and "error:" not in errors, errors


if "--inside" not in sys.argv:
    desktop = {name: value for name, value in os.environ.items() if name not in ("SDL_VIDEODRIVER", "WAYLAND_DISPLAY")}
    os.execvpe("xvfb-run", ["xvfb-run", "-a", "-s", "-screen 0 800x600x24", *sys.argv, "--inside"], desktop)
with tempfile.TemporaryDirectory() as folder:
    play(Path(sys.argv[1]), Path(folder))
