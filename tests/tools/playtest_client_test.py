#!/usr/bin/env python3
"""The client of playtest counts a game as broken unless its quit ends with status 0: a death by a signal, a crash
on the way out included, is a failure, and so is a quit that never ends. Only a kill it was asked for is not."""
import signal
import sys
import tempfile
import textwrap
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))
import playtest_client  # noqa: E402
from playtest_client import Game  # noqa: E402

# Answers `print` with null, and quits at the end of its script as its last option says.
STAND_IN = textwrap.dedent("""\
    #!/usr/bin/env python3
    import os, resource, signal, sys, time
    resource.setrlimit(resource.RLIMIT_CORE, (0, 0))
    ending = sys.argv[-2]
    for line in sys.stdin:
        if line.startswith("print "):
            print("null", flush=True)
    if ending == "crash":
        os.kill(os.getpid(), signal.SIGSEGV)
    if ending == "real-time signal":
        os.kill(os.getpid(), signal.SIGRTMIN + 6)
    if ending == "hang":
        time.sleep(60)
    sys.exit(int(ending))
    """)


class Quitting(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.playtest = Path(folder.name) / "playtest"
        self.playtest.write_text(STAND_IN)
        self.playtest.chmod(0o755)
        playtest_client.QUIT_SECONDS = 2

    def play(self, ending):
        with Game(self.playtest, 1, ending) as game:
            self.assertIsNone(game.get("scene"))

    def test_only_status_0_is_an_ordinary_quit(self):
        self.play("0")
        for ending, told in (("1", "ended with status 1"), ("3", "ended with status 3"),
                             ("crash", "killed by SIGSEGV"), ("hang", "did not quit within 2 s"),
                             ("real-time signal", f"killed by signal {signal.SIGRTMIN + 6}")):
            with self.subTest(ending), self.assertRaisesRegex(RuntimeError, told):
                self.play(ending)

    def test_a_kill_on_purpose_is_no_failure(self):
        with Game(self.playtest, 1, "0") as game:
            game.kill()


if __name__ == "__main__":
    unittest.main()
