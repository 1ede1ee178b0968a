"""Drives playtest from Python, for the scripts beside this file."""
import json
import subprocess
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
PLAYTEST = ROOT / "build/release/playtest"
# The buttons that bring the lobby back to rest, the preferred one first.
WAYS_ON = ("adCloseBtn", "accountCancelBtn", "OnClickSkip", "skipBtn", "P_NegativeBtn", "P_CloseBtn", "P_PositiveBtn",
           "chargeButton")


class Game:
    """One process of playtest, told what to do line by line."""

    def __init__(self, playtest, seed, *arguments):
        command = [playtest, "--strict", "--seed", str(seed), *arguments, "-"]
        self.errors = tempfile.TemporaryFile("w+")
        self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.errors, text=True)

    def __enter__(self):
        return self

    def __exit__(self, failure, *_):
        self.process.communicate()
        if self.process.returncode > 0 and not failure:
            self.fail()

    def fail(self):
        self.errors.seek(0)
        raise RuntimeError(f"{' '.join(map(str, self.process.args))}: {self.errors.read()[-2000:]}")

    def do(self, *lines):
        try:
            print(*lines, sep="\n", file=self.process.stdin, flush=True)
        except BrokenPipeError:
            self.fail()

    def get(self, path):
        self.do(f"print {path}")
        answer = self.process.stdout.readline()
        if not answer:
            self.fail()
        return json.loads(answer)

    def count(self, item):
        amount = self.get("record.Inventory").get(item)
        return round(amount["coefficient"] * 1000 ** amount["magnitude"]) if amount else 0

    def settle(self):
        """Closes popups, charges blocks and follows the tutorial, until the lobby is free."""
        for _ in range(200):
            self.do("wait 1")
            buttons = self.get("buttons")
            name = next((name for name in WAYS_ON if name in buttons), None)
            if name is None and ("OnClickOption" in buttons or buttons == ["enterBtn"]):
                return
            if name or buttons:
                self.do(f"tap {name or buttons[0]}")
        raise RuntimeError(f"the lobby never came free: {buttons}")

    def open_tab(self, name):
        """False when it is locked."""
        if name not in self.get("buttons"):
            return False
        self.do(f"tap {name}")
        self.settle()
        return True
