# quorlin-cli's start against a bare Qt Core program and mmv: each command
# run in alternation, medians of the wall time and of the page faults.
#
#   /usr/bin/python3 bench/cli_start.py [BUILD_DIR]   REPS=N (default 101)
#
# Needs the targets quorlin-cli and qt_start_floor built in BUILD_DIR.
import os
import statistics
import sys
import tempfile
import time

build = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "build")
reps = int(os.environ.get("REPS", "101"))
cli = os.path.join(build, "bin", "quorlin-cli")
with tempfile.NamedTemporaryFile(suffix=".txt") as empty:
    commands = [
        ("Qt Core floor", [os.path.join(build, "bin", "qt_start_floor")]),
        ("quorlin-cli --version", [cli, "--version"]),
        ("quorlin-cli preview, empty paths file", [cli, "preview", "--paths-from", empty.name]),
        # A rule set named on bytes: the listing makes no application object.
        ("quorlin-cli preview (a), empty paths file", [cli, "preview", "--paths-from", empty.name,
                                                        "--set", "replace_enabled=true", "--set", "replace_find=IMG_",
                                                        "--set", "replace_with=Photo_",
                                                        "--set", "replace_case_sensitive=true"]),
        ("mmv -n, nothing to do", ["/usr/bin/mmv", "-n", "/nonexistent/*", "/nonexistent/#1"]),
        ("/bin/true", ["/bin/true"]),
    ]
    commands = [(name, argv) for name, argv in commands if os.access(argv[0], os.X_OK)]
    devnull = os.open(os.devnull, os.O_WRONLY)
    runs = {name: [] for name, _ in commands}
    for rep in range(reps):
        for name, argv in commands[rep % len(commands):] + commands[:rep % len(commands)]:
            start = time.perf_counter()
            pid = os.posix_spawn(argv[0], argv, dict(os.environ, LC_ALL="C.UTF-8"),
                                 file_actions=[(os.POSIX_SPAWN_DUP2, devnull, 1), (os.POSIX_SPAWN_DUP2, devnull, 2)])
            _, _, usage = os.wait4(pid, 0)
            runs[name].append((time.perf_counter() - start, usage.ru_minflt))
floor = statistics.median(t for t, _ in runs["Qt Core floor"])
print("Medians of {} alternating runs.".format(reps))
print()
print("| command | ms | ÷ Qt Core floor | page faults |")
print("|---|---|---|---|")
for name, _ in commands:
    ms = statistics.median(t for t, _ in runs[name])
    faults = statistics.median(f for _, f in runs[name])
    print("| {} | {:.2f} | {:.2f}× | {:.0f} |".format(name, ms * 1000, ms / floor, faults))
