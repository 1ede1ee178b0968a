"""Drives playtest from Python, for the scripts beside this file."""
import json
import signal
import subprocess
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
PLAYTEST = ROOT / "build/release/playtest"
# The buttons that bring the lobby back to rest, the preferred one first.
WAYS_ON = ("adCloseBtn", "accountCancelBtn", "OnClickSkip", "skipBtn", "P_NegativeBtn", "P_CloseBtn", "P_PositiveBtn",
           "chargeButton")
# An ordinary quit saves and frees everything, which takes the sanitizers a while.
QUIT_SECONDS = 120


def status_text(status):
    if status is None:
        return "still running"
    if status < 0:
        # Most real-time signals have no names.
        named = {number.value: number.name for number in signal.Signals}
        return f"killed by {named.get(-status, f'signal {-status}')}"
    return f"ended with status {status}"


class Game:
    """One process of playtest, told what to do line by line. Leaving the `with` block ends the script, which quits the
    game; it must then exit with status 0, unless `kill` ended it on purpose."""

    def __init__(self, playtest, seed, *arguments):
        command = [playtest, "--strict", "--seed", str(seed), *arguments, "-"]
        self.errors = tempfile.TemporaryFile("w+")
        self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.errors, text=True)
        self.killed = False

    def __enter__(self):
        return self

    def __exit__(self, failure, *_):
        try:
            fault = self.quit()
            if fault and not failure:
                self.fail(fault)
        finally:
            self.errors.close()

    def quit(self):
        """Ends the script, and says what went wrong with the quit, if anything did."""
        try:
            self.process.communicate(timeout=QUIT_SECONDS)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.communicate()
            return f"did not quit within {QUIT_SECONDS} s"
        status = self.process.returncode
        return None if status == 0 or (self.killed and status == -signal.SIGKILL) else status_text(status)

    def kill(self):
        """Ends the process at once, as a power cut would."""
        self.killed = True
        self.process.kill()

    def fail(self, why=None):
        self.errors.seek(0)
        why = why or status_text(self.process.poll())
        raise RuntimeError(f"{' '.join(map(str, self.process.args))}: {why}: {self.errors.read()[-2000:]}")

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
