#!/usr/bin/python3
"""The Linux program native on Wayland, used from outside as a person and a screen reader would.

    check_wayland_session.py PROGRAM

A headless sway session with a D-Bus session and its accessibility bus, and no X server at all.
The program runs on Qt's wayland platform; keys come from a virtual keyboard (wtype); what the
program shows is read from outside: its windows from sway's IPC, its controls over the
accessibility bus (read_accessible_tree.py). Checked: the window is the program's own xdg-shell
window; Slovak letters typed arrive; a letter held in a field repeats; the message box opens as
a window of its own with its text; Enter held on the box closes it once, Enter held on Draw
starts the draw once and Space held on it stops it once. Under Wayland the toolkit repeats a
held key itself, not the display server, so a held key takes another path than on X11.

sway refuses to run as root: run as root, the session runs as a system user of its own
(kalmiseno-wayland, made on the first run), in a runtime folder of its own that holds copies of
the program and of these scripts. Debian's Python, for its AT-SPI bindings.
"""

import glob
import json
import os
import pwd
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
SESSION_USER = "kalmiseno-wayland"
AUDIENCE_MESSAGE = "Toto je tá časť, ktorá je divákom predvádzaná..."
TYPED_NAME = "Ďurišová"
NAME_LIMIT = 12  # characters a winner's name field takes
# The repeat a quick keyboard has (sway's default waits 600 ms, then 25 a second), and how long
# each key is held: a good many repeats.
REPEAT_DELAY_MS = 250
REPEAT_RATE = 30
HOLD_MS = 1000
GAP = "     "  # between the name, the town and the amount of a winner line


class Failure(Exception):
    pass


def until(what, read, accept=bool, deadline_s=20):
    """Reads again and again until accept(read()), at most deadline_s: a bound, not a pace.
    Returns what was read."""
    end = time.monotonic() + deadline_s
    while True:
        value = read()
        if accept(value):
            return value
        if time.monotonic() > end:
            raise Failure(f"{what}: not within {deadline_s} s (last read: {value!r})")
        time.sleep(0.05)


# ---- outside the session: the unprivileged user and the runtime folder ----------------------


def session_user():
    """The system user the compositor runs as, made on the first run."""
    try:
        return pwd.getpwnam(SESSION_USER)
    except KeyError:
        # Another run may make it at the same moment: then its useradd fails, and the user is there.
        subprocess.run(["useradd", "--system", "--no-create-home", "--home-dir", "/nonexistent",
                        "--shell", "/usr/sbin/nologin", SESSION_USER])
        return pwd.getpwnam(SESSION_USER)


def run_session(program):
    missing = [tool for tool in ("sway", "swaymsg", "wtype", "dbus-run-session")
               if shutil.which(tool) is None]
    if missing:
        print(f"missing: {' '.join(missing)} (scripts/setup installs them)")
        return 1
    runtime = tempfile.mkdtemp(prefix="kalmiseno-wayland.")
    try:
        # Copies, so that the user needs no access to the build or source folders.
        for source in (program, __file__, os.path.join(HERE, "read_accessible_tree.py")):
            shutil.copy2(source, runtime)
        account = {}
        environment = {"PATH": "/usr/sbin:/usr/bin:/sbin:/bin", "HOME": runtime,
                       "XDG_RUNTIME_DIR": runtime, "LANG": "C.UTF-8"}
        # A sanitized build keeps the sanitizers' settings.
        environment.update({name: value for name, value in os.environ.items()
                            if name in ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS")})
        if os.geteuid() == 0:
            user = session_user()
            for path in [runtime] + glob.glob(os.path.join(runtime, "*")):
                os.chown(path, user.pw_uid, user.pw_gid)
            account = {"user": user.pw_uid, "group": user.pw_gid, "extra_groups": []}
            environment["USER"] = environment["LOGNAME"] = SESSION_USER
        os.chmod(runtime, 0o700)
        inside = ["/usr/bin/python3", os.path.join(runtime, os.path.basename(__file__)), "--inside",
                  os.path.join(runtime, os.path.basename(program))]
        return subprocess.run(["dbus-run-session", "--"] + inside, env=environment, cwd=runtime,
                              **account).returncode
    finally:
        shutil.rmtree(runtime, ignore_errors=True)


# ---- inside the session ----------------------------------------------------------------------


class Session:
    def __init__(self, program):
        self.program_file = program
        self.runtime = os.environ["XDG_RUNTIME_DIR"]
        self.started = []
        self.program = None
        self.swaysock = None

    def start(self, command, log, **environment):
        process = subprocess.Popen(command, stdout=open(os.path.join(self.runtime, log), "w"),
                                   stderr=subprocess.STDOUT, env={**os.environ, **environment})
        self.started.append(process)
        return process

    def stop(self):
        for process in reversed(self.started):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    process.kill()

    def log(self, name):
        with open(os.path.join(self.runtime, name), encoding="utf-8", errors="replace") as file:
            return file.read()

    # -- the accessibility bus, the compositor, the keyboard, the program --

    def start_accessibility_bus(self):
        # Asked for its address, the session bus starts it, as on a desktop; it ends with the
        # session bus.
        asks = ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                "org.a11y.Bus.GetAddress"]
        until("the accessibility bus comes up",
              lambda: subprocess.run(asks, capture_output=True).returncode == 0)

    def start_compositor(self):
        config = os.path.join(self.runtime, "sway.config")
        with open(config, "w", encoding="utf-8") as file:
            file.write("xwayland disable\n"
                       "output HEADLESS-1 resolution 1024x768\n"
                       f"input type:keyboard repeat_delay {REPEAT_DELAY_MS}\n"
                       f"input type:keyboard repeat_rate {REPEAT_RATE}\n")
        sway = self.start(["sway", "--config", config], "sway.log", WLR_BACKENDS="headless",
                          WLR_RENDERER="pixman")

        def ready():
            if sway.poll() is not None:
                raise Failure("sway ended:\n" + self.log("sway.log"))
            sockets = glob.glob(os.path.join(self.runtime, "sway-ipc.*.sock"))
            return sockets and os.path.exists(os.path.join(self.runtime, "wayland-1")) and sockets
        self.swaysock = until("sway takes clients", ready)[0]
        os.environ["WAYLAND_DISPLAY"] = "wayland-1"
        os.environ.pop("DISPLAY", None)
        # A keyboard for the whole session, as a person's is: the seat keeps a keyboard between
        # the short-lived virtual keyboards that type, and the program binds it when it starts.
        self.start(["wtype", "-s", "3600000"], "keyboard.log")
        until("the seat has a keyboard", lambda: any(
            device.get("type") == "keyboard" for device in self.sway("get_inputs")))

    def sway(self, request):
        reply = subprocess.run(["swaymsg", "--socket", self.swaysock, "--raw", "-t", request],
                               capture_output=True, text=True, check=True)
        return json.loads(reply.stdout)

    def start_program(self):
        self.program = self.start([self.program_file], "program.log", QT_QPA_PLATFORM="wayland",
                                  QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")

    def keys(self, *arguments):
        """Keys from a virtual keyboard; wtype returns once the compositor has them all."""
        subprocess.run(["wtype", *arguments], check=True, timeout=30)

    def hold(self, key, *modifiers):
        down = [argument for modifier in modifiers for argument in ("-M", modifier)]
        up = [argument for modifier in modifiers for argument in ("-m", modifier)]
        self.keys(*down, "-P", key, "-s", str(HOLD_MS), "-p", key, *up)

    # -- what shows --

    def views(self):
        """sway's windows of the program: (node, floating)."""
        found = []

        def walk(node, floating):
            if node.get("pid") == self.program.pid:
                found.append((node, floating))
            for child in node.get("nodes", []):
                walk(child, floating)
            for child in node.get("floating_nodes", []):
                walk(child, True)
        walk(self.sway("get_tree"), False)
        return found

    def windows(self):
        if self.program.poll() is not None:
            raise Failure("the program ended:\n" + self.log("program.log"))
        return read_accessible_tree.windows_of(self.program.pid) or []


def nodes(tree, role=None):
    """Every node of a window, depth first, or those with the role."""
    if role is None or tree["role"] == role:
        yield tree
    for child in tree["children"]:
        yield from nodes(child, role)


def showing(tree, role):
    return [node for node in nodes(tree, role) if node["showing"]]


def focused(windows):
    return next((node for window in windows for node in nodes(window) if node["focused"]), None)


def frame(windows):
    return next((window for window in windows if window["role"] == "frame"), None)


def box(windows):
    return next((window for window in windows if window["role"] == "alert"), None)


def draw_button(windows):
    buttons = [button for button in showing(frame(windows), "push button")
               if button["name"].startswith(("LOSUJ", "STOP"))]
    return buttons[0] if buttons else None


def winner_lines(windows):
    return [label["name"] for label in showing(frame(windows), "label") if GAP in label["name"]]


def check(condition, what):
    if not condition:
        raise Failure(what)
    print("ok:", what)


def session_checks(s):
    s.start_accessibility_bus()
    s.start_compositor()
    s.start_program()

    # The window: the program's own, through the xdg-shell protocol (Xwayland is off, and Qt
    # was told wayland: no X11 fallback), titled, and read as a frame.
    view, _ = until("sway shows the program's window", s.views)[0]
    check(view["shell"] == "xdg_shell" and view["app_id"] == "kalmiseno",
          f"a native Wayland window: shell {view['shell']}, app id {view['app_id']}")
    check(view["name"] == "Kalmiseno", f"titled {view['name']!r}")
    windows = until("the window on the accessibility bus", s.windows, frame)
    check(frame(windows)["name"] == "Kalmiseno", "a screen reader reads a frame named Kalmiseno")

    # The winners page; the first name's text is selected, and typing replaces it.
    s.keys("-M", "alt", "-k", "a", "-m", "alt")
    focus = until("Alt+A turns to the winners page, the first name focused",
                  lambda: focused(s.windows()),
                  lambda node: node is not None and node["name"] == "Meno výhercu 1")
    s.keys(TYPED_NAME)
    until(f"{TYPED_NAME} typed", lambda: focused(s.windows())["text"],
          lambda text: text == TYPED_NAME)
    print(f"ok: Slovak letters typed in {focus['name']!r}: {TYPED_NAME}")
    # A letter held in the field repeats: the toolkit's repeat runs, up to the field's limit.
    s.hold("a")
    held_name = TYPED_NAME + "a" * (NAME_LIMIT - len(TYPED_NAME))
    until("the held letter repeats up to the limit", lambda: focused(s.windows())["text"],
          lambda text: text == held_name)
    print(f"ok: a held letter repeats in a field: {held_name}")

    # The town and the amount as a screen reader reads them, for the winner line.
    windows = s.windows()
    town = next(node["text"] for node in nodes(frame(windows), "text")
                if node["name"] == "Bydlisko 1")
    amount = next(node["value"] for node in nodes(frame(windows), "spin button")
                  if node["name"] == "Výherná čiastka 1")
    check(amount == 1000000, f"the first amount reads {amount:.0f}")

    # Next, by its accelerator: the message box opens as a window of its own, above the draw.
    s.keys("-M", "alt", "-k", "a", "-m", "alt")
    windows = until("the message box opens", s.windows, box)
    texts = [label["name"] for label in nodes(box(windows), "label")]
    check(AUDIENCE_MESSAGE in texts, f"the box says {AUDIENCE_MESSAGE!r}")
    # The box's title is the application's, from the program file's name (first letter kept).
    file_name = os.path.basename(s.program_file)
    title = file_name[:1] + file_name[1:].lower()
    floating = [node for node, floats in s.views() if floats]
    check(len(floating) == 1 and floating[0]["name"] == title,
          f"sway shows the box floating, a window of the program's titled {title!r}")

    # Each hold is read once wtype has returned, so once the compositor has sent the release.
    # A later step would also show a press that a repeat made after the read.
    # Enter held on the box closes it; its repeats press nothing behind it.
    s.hold("Return")
    windows = until("the held Enter closes the box", s.windows, lambda w: box(w) is None)
    draw = draw_button(windows)
    check(draw is not None and draw["name"].startswith("LOSUJ") and draw["focused"],
          f"Enter held on the box: the box closed, Draw has the focus and was not pressed "
          f"({draw and draw['name']!r})")
    # Enter held on Draw starts the draw once (a button that Enter presses does not tell a
    # repeat from a press by itself), and Space held stops it once.
    s.hold("Return")
    windows = s.windows()
    check(draw_button(windows)["name"].startswith("STOP") and not winner_lines(windows),
          "Enter held on Draw: the draw races, no winner yet")
    s.hold("space")
    windows = s.windows()
    expected = f"{held_name}{GAP}{town}{GAP}{amount:.0f}"
    check(draw_button(windows)["name"].startswith("LOSUJ") and
          winner_lines(windows) == [expected],
          f"Space held on Draw: stopped once, one winner shown: {winner_lines(windows)}")
    check(len(s.views()) == 1, "one window left")


def inside(program):
    s = Session(program)
    try:
        session_checks(s)
        print("the program works natively under Wayland")
        return 0
    except Failure as failure:
        print("FAIL:", failure)
        for log in ("program.log", "sway.log"):
            if os.path.exists(os.path.join(s.runtime, log)):
                print(f"--- {log} (end)\n" + s.log(log)[-3000:])
        return 1
    finally:
        s.stop()


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "--inside":
        sys.path.insert(0, HERE)
        import read_accessible_tree  # noqa: E402
        sys.exit(inside(sys.argv[2]))
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    sys.exit(run_session(os.path.abspath(sys.argv[1])))
