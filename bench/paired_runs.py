# Two commands run back to back in each repetition, in alternating order,
# and the median of the per-pair ratios B ÷ A with its quartiles: on a
# machine whose speed drifts from minute to minute, each pair meets the
# same drift. Output goes to a file, as a user's redirection would.
#
#   /usr/bin/python3 bench/paired_runs.py 'COMMAND A' 'COMMAND B'   REPS=N (default 201)
import os
import shlex
import statistics
import subprocess
import sys
import tempfile
import time

reps = int(os.environ.get("REPS", "201"))
commands = [shlex.split(sys.argv[1]), shlex.split(sys.argv[2])]
env = dict(os.environ, LC_ALL="C.UTF-8")
with tempfile.TemporaryDirectory() as work:
    env.setdefault("QUORLIN_LOG_DIR", work)
    out_path = os.path.join(work, "out")

    def seconds(argv):
        with open(out_path, "wb") as out:
            start = time.perf_counter()
            subprocess.run(argv, stdout=out, stderr=subprocess.DEVNULL, env=env, check=True)
            return time.perf_counter() - start

    times = [[], []]
    for rep in range(reps):
        for which in (0, 1) if rep % 2 else (1, 0):
            times[which].append(seconds(commands[which]))
ratios = [b / a for a, b in zip(*times)]
low, _, high = statistics.quantiles(ratios, n=4)
print("B ÷ A: median {:.3f} (quartiles {:.3f}–{:.3f}) over {} pairs; A {:.2f} ms, B {:.2f} ms".format(
    statistics.median(ratios), low, high, reps, statistics.median(times[0]) * 1000,
    statistics.median(times[1]) * 1000))
