# SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""What a screen reader meets in the real game window.

Starts the game on a virtual X display of its own, with a private session
bus and accessibility bus, and reads it over AT-SPI as a screen reader does:
the names of the board's counters, the events that announce their changes,
the actions of the buttons and where everything lies on the screen.

    screen_reader_test.py PROGRAM [unittest arguments]

Exits with 77 (skipped) where the accessibility packages are missing.
"""

import importlib.util
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
import warnings

BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
INSIDE = "ZANDREL_SCREEN_READER_DISPLAY"  # set on the display the script started
SKIPPED = 77
# How long the game may take to answer, started with the sanitizers.
PATIENCE = 30.0

COLOURS = ["red", "blue", "green", "yellow", "purple", "orange", "turquoise", "pink", "white"]
JOKER = 9
DEFAULT_STONES = [55, 7, 30, 59, 96]
# The hall of fame disguises every number three times (scores/hall_store.cpp).
HALL_OFFSET_1 = 24819
HALL_OFFSET_3 = 3260


def missing_tools():
    needed = ["Xvfb", "dbus-run-session"]
    missing = [tool for tool in needed if shutil.which(tool) is None]
    if not os.access(BUS_LAUNCHER, os.X_OK):
        missing.append(BUS_LAUNCHER)
    if importlib.util.find_spec("pyatspi") is None:
        missing.append("pyatspi (python3-pyatspi)")
    return missing


def saved_game(score, stocks, cells, clean_level):
    """The keys of a saved-game slot: cells maps a cell to its code."""
    keys = {"Saved": 1, "Stamp2": 42, "Laze": 0, "Score": score, "SuperMode": clean_level}
    for cell in range(100):
        keys[f"P{cell}"] = cells.get(cell, -1)
    for kind, count in enumerate(stocks):
        keys[f"Alat{kind}"] = count
    return keys


def hall_of_fame(*ranks):
    """The keys of a hall of fame whose first ranks are (name, score, game)."""
    keys = {}
    for rank in range(8):
        name, score, game = ranks[rank] if rank < len(ranks) else ("", 0, 0)
        keys.update({
            f"wN{rank}": name,
            f"wS1{rank}": score + HALL_OFFSET_1,
            f"wS2{rank}": score * 3,
            f"wS3{rank}": score * 2 + HALL_OFFSET_3,
            f"wG1{rank}": game + score + HALL_OFFSET_1,
            f"wG2{rank}": game + score * 3,
            f"wG3{rank}": game + score * 2 + HALL_OFFSET_3,
        })
    return keys


def full_board_but(free):
    """Every cell but the stones and `free` holds a chicken, no two alike side by
    side or corner to corner, so no line of five can ever form."""
    return {cell: ((cell // 10) * 3 + cell % 10) % 9 for cell in range(100)
            if cell not in free and cell not in DEFAULT_STONES}


class Game:
    """The game started in a home of its own, with `store` as its settings."""

    def __init__(self, program, store, environment=None):
        import pyatspi
        self.pyatspi = pyatspi
        self.home = tempfile.mkdtemp(prefix="zandrel-screen-reader-")
        folder = os.path.join(self.home, ".config", "Zandrel Redid")
        os.makedirs(folder)
        with open(os.path.join(folder, "Zandrel Redid.conf"), "w", encoding="utf-8") as file:
            for section, keys in store.items():
                file.write(f"[{section}]\n")
                file.writelines(f"{key}={value}\n" for key, value in keys.items())
        env = dict(os.environ, HOME=self.home, XDG_CONFIG_HOME=os.path.join(self.home, ".config"),
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb", **(environment or {}))
        self.output = open(os.path.join(self.home, "output.txt"), "w+", encoding="utf-8")
        self.process = subprocess.Popen([program], env=env, stdout=self.output, stderr=subprocess.STDOUT)
        self.renamed = []
        pyatspi.Registry.registerEventListener(self._heard, "object:property-change:accessible-name")
        self.app = self.wait_for(self._application, "the game on the accessibility bus")
        self.window = self.wait_for(lambda: self.find(lambda a: a.getRoleName() == "frame"), "the main window")
        self.board = self.wait_for(lambda: self.find(lambda a: a.getRoleName() == "filler"), "the board")

    def close(self):
        self.pyatspi.Registry.deregisterEventListener(self._heard, "object:property-change:accessible-name")
        self.process.kill()
        self.process.wait()
        self.output.close()
        shutil.rmtree(self.home, ignore_errors=True)

    def _heard(self, event):
        self.renamed.append(event.source.name)

    def _application(self):
        for app in self.pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == self.process.pid:
                return app
        return None

    def wait_for(self, found, what, timeout=PATIENCE):
        """Polls the bus (and hears its events meanwhile) until `found` gives something."""
        from gi.repository import GLib
        end = time.monotonic() + timeout
        while True:
            while GLib.MainContext.default().iteration(False):
                pass
            if self.process.poll() is not None:
                self.output.seek(0)
                raise AssertionError(f"the game ended ({self.process.returncode}) while waiting for {what}:\n"
                                     + self.output.read()[-3000:])
            result = found()
            if result:
                return result
            if time.monotonic() > end:
                raise AssertionError(f"no {what} within {timeout} s")
            time.sleep(0.05)

    def find(self, test, root=None):
        return next(iter(self.find_all(test, root)), None)

    def find_all(self, test, root=None):
        from gi.repository import GLib
        found = []
        pending = [root or self.app]
        while pending:
            node = pending.pop(0)
            try:
                if node is None:
                    continue
                if test(node):
                    found.append(node)
                pending.extend(node[i] for i in range(node.childCount))
            except GLib.GError:
                pass  # a window that closed meanwhile
        return found

    def named(self, pattern, root=None):
        """The names under `root` that match the whole of `pattern`."""
        return [a.name for a in self.find_all(lambda a: re.fullmatch(pattern, a.name or ""), root or self.board)]

    def press(self, accessible):
        action = accessible.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        assert "Press" in names, f"{accessible.name} offers {names}"
        action.doAction(names.index("Press"))

    def menu_item(self, *path):
        node = self.window
        for name in path:
            node = self.wait_for(lambda: self.find(lambda a, n=name: a.getRoleName() == "menu item" and a.name == n,
                                                   node), f"the menu item {name}")
        return node

    def answer(self, button):
        """Answers the question the game asks with `button`."""
        self.press(self.wait_for(lambda: self.find(lambda a: a.getRoleName() == "push button" and a.name == button),
                                 f"a question with {button}"))

    def load(self, slot):
        self.press(self.menu_item("Game", "Load", slot))
        self.answer("Yes")

    def showing(self, accessible):
        return accessible.getState().contains(self.pyatspi.STATE_SHOWING)

    def extents(self, accessible):
        box = accessible.queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
        return box.x, box.y, box.width, box.height

    def key(self, keysym):
        self.pyatspi.Registry.generateKeyboardEvent(keysym, None, self.pyatspi.KEY_SYM)


class ScreenReaderTest(unittest.TestCase):
    program = None

    def start(self, store, environment=None):
        self.game = Game(self.program, store, environment)
        self.addCleanup(self.game.close)
        return self.game


class TheBoardTellsItsValues(ScreenReaderTest):
    # A quiet game: the clean time of its score was had already.
    CELLS = {0: 0, 11: 1, 22: 0, 45: 4, 99: JOKER}
    STORE = {"Game": saved_game(12345, [2, 0, 5], CELLS, clean_level=24),
             "Game1": saved_game(12345, [2, 0, 5], CELLS, clean_level=0)}

    def test_a_loaded_game_is_heard_with_its_score_stocks_queue_and_counts(self):
        game = self.start(self.STORE)
        self.assertEqual(game.named(r"Score: \d+"), ["Score: 0"])
        game.load("Game 1")
        game.wait_for(lambda: "Score: 12345" in game.renamed, "the new score announced")
        self.assertEqual(game.named(r"Score.*"), ["Score: 12345"])
        self.assertEqual(game.renamed.count("Score: 12345"), 1, "told once")
        self.assertEqual(game.named(r".* stock.*"), ["Pilot stock: 2", "Ghost stock: 0", "Boxer stock: 5"])
        self.assertIn("Boxer stock: 5", game.renamed)
        chicken = "(?:(?:" + "|".join(COLOURS) + ") chicken|joker)"
        queue = game.wait_for(lambda: game.named(f"Next three: {chicken}, {chicken}, {chicken}"), "the next three")
        self.assertEqual(len(queue), 1)
        self.assertIn(queue[0], game.renamed, "the new queue is announced")

        # The saved chickens stand where they were, and the three dropped
        # since are counted with them, colour by colour.
        self.assertEqual(game.named(r"row 1, column 1: .*"), ["row 1, column 1: red chicken"])
        self.assertEqual(game.named(r"row 10, column 10: .*"), ["row 10, column 10: joker"])
        self.assertEqual(len(game.named(f"row .*: {chicken}")), len(self.CELLS) + 3)
        for colour in COLOURS:
            on_board = len(game.named(f"row .*: {colour} chicken"))
            self.assertEqual(game.named(f"On the board, {colour}: .*"), [f"On the board, {colour}: {on_board}"])

    def test_a_clean_time_counts_down_aloud_while_the_stock_is_away(self):
        game = self.start(self.STORE)
        game.load("Game 2")
        countdown = game.wait_for(lambda: [name for name in game.renamed if name.startswith("Clean time left: ")],
                                  "the countdown announced")
        self.assertRegex(countdown[0], r"^Clean time left: (10|[1-9])$")
        label = game.find(lambda a: (a.name or "").startswith("Clean time left"), game.board)
        self.assertTrue(game.showing(label))
        stocks = game.find_all(lambda a: " stock" in (a.name or ""), game.board)
        self.assertEqual([game.showing(stock) for stock in stocks], [False, False, False])

    def test_the_redraw_button_is_pressed_as_a_click_presses_it(self):
        game = self.start({})
        button = game.wait_for(lambda: game.find(lambda a: a.getRoleName() == "push button", game.board),
                               "the re-draw button")
        self.assertEqual(button.name, "Re-draw the next three (F5)")
        self.assertEqual(button.queryAction().getKeyBinding(0), "F5")
        game.wait_for(lambda: game.showing(button), "the re-draw button shown")
        game.press(button)
        # The button goes once the queue it drew has arrived, and stays away.
        game.wait_for(lambda: not game.showing(button), "the used button gone")


class PositionsMatchQtsOwnWidgets(ScreenReaderTest):
    def test_the_board_lines_up_with_the_menu_bar_on_a_denser_screen(self):
        game = self.start({}, {"QT_SCALE_FACTOR": "1.5"})
        bar = game.find(lambda a: a.getRoleName() == "menu bar", game.window)
        bar_x, bar_y, bar_width, bar_height = game.extents(bar)
        window_x, window_y, window_width, window_height = game.extents(game.window)
        self.assertEqual((bar_x, bar_y, bar_width), (window_x, window_y, window_width))
        # The board's 640 x 500 pixels fill the window under the menu bar, in
        # whatever pixels Qt reports its own widgets.
        self.assertEqual(game.extents(game.board), (bar_x, bar_y + bar_height, bar_width, window_height - bar_height))
        unit = bar_width / 640
        for cell in (0, 9, 90, 99):
            x, y = 17 + 40 * (cell % 10), 7 + 40 * (cell // 10)
            accessible = game.find(lambda a, c=cell: a.name.startswith(f"row {c // 10 + 1}, column {c % 10 + 1}:"),
                                   game.board)
            expected = (bar_x + x * unit, bar_y + bar_height + y * unit, 40 * unit, 40 * unit)
            for got, want in zip(game.extents(accessible), expected):
                self.assertAlmostEqual(got, want, delta=1, msg=accessible.name)


class TheHighScoreWindowIsRead(ScreenReaderTest):
    def open_for_a_new_result(self):
        # The drop after loading fills the last three cells and ends the game:
        # the hall of fame takes the result, above Jelena's.
        store = {"Game": {**hall_of_fame(("Jelena", 5000, 7)),
                          **saved_game(12345, [1, 1, 1], full_board_but({0, 9, 90}), clean_level=24)}}
        game = self.start(store)
        game.load("Game 1")
        dialog = game.wait_for(lambda: game.find(lambda a: a.getRoleName() == "dialog" and "High Scores" in a.name),
                               "the high-score window")
        return game, dialog

    def test_the_ranks_and_the_name_box_are_named_and_the_hidden_button_is_absent(self):
        game, dialog = self.open_for_a_new_result()
        table = game.find(lambda a: a.getRoleName() == "list", dialog)
        self.assertEqual(table.name, "High Scores")
        self.assertEqual([table[i].name for i in range(table.childCount)],
                         ["Rank 1: 12345", "Rank 2: Jelena, 5000"] + [f"Rank {r}: 0" for r in range(3, 9)])
        box = game.find(lambda a: a.getRoleName() == "text" and game.showing(a), dialog)
        self.assertEqual(box.name, "Your name")
        self.assertTrue(box.getState().contains(game.pyatspi.STATE_FOCUSED))
        self.assertEqual(game.find_all(lambda a: "Command1" in (a.name or "")), [])

    def test_tab_goes_round_the_controls_in_sight(self):
        game, dialog = self.open_for_a_new_result()
        tab = 0xFF09

        def focused():
            return game.find(lambda a: a.getState().contains(game.pyatspi.STATE_FOCUSED) and a.childCount == 0,
                             dialog)

        heard = []
        for _ in range(4):
            heard.append(game.wait_for(focused, "a focused control").name)
            before = heard[-1]
            game.key(tab)
            game.wait_for(lambda: focused() is not None and focused().name != before, "the focus moving on")
        heard.append(focused().name)
        self.assertEqual(heard, ["Your name", "Send your Highscore to Zandrel Redid website", "Close", "Your name",
                                 "Send your Highscore to Zandrel Redid website"])


def start_display():
    """A virtual X display, ready for clients: its server and its number. The
    server must not start afresh when its first client, the bus launcher,
    leaves: the game would find no display for a moment."""
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                               "-noreset"], pass_fds=[write], stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as ready:
        number = ready.readline().strip()
    if not number:
        raise SystemExit("no virtual display could be started")
    return server, number


def run_on_a_display_of_its_own():
    """Runs this script again on a new virtual display with a session bus of its own."""
    server, number = start_display()
    try:
        env = dict(os.environ, DISPLAY=":" + number, **{INSIDE: number})
        return subprocess.call(["dbus-run-session", "--", sys.executable, os.path.abspath(__file__)] + sys.argv[1:],
                               env=env)
    finally:
        server.terminate()
        server.wait()


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    missing = missing_tools()
    if missing:
        print("skipped, missing:", ", ".join(missing))
        sys.exit(SKIPPED)
    if os.environ.get(INSIDE) is None:
        sys.exit(run_on_a_display_of_its_own())
    # pyatspi's own calls into libatspi are marked deprecated there.
    warnings.filterwarnings("ignore", category=DeprecationWarning, module="pyatspi")
    launcher = subprocess.Popen([BUS_LAUNCHER, "--launch-immediately"], stderr=subprocess.DEVNULL)
    try:
        ScreenReaderTest.program = os.path.abspath(sys.argv[1])
        program = unittest.main(argv=[sys.argv[0]] + sys.argv[2:], exit=False, verbosity=2)
        sys.exit(0 if program.result.wasSuccessful() else 1)
    finally:
        launcher.terminate()
        launcher.wait()


if __name__ == "__main__":
    main()
