# quorlin-cli against the tools a user would pick instead (a Python loop,
# perl file-rename, mmv) on the same realistic names, dry run and real
# rename, relative and absolute paths. Run through bench/peers.sh.
#
#   peers.py BUILD_DIR COUNT...
# Environment: REPS repetitions (default 5), MODES "dry real" or one of them,
# RULES "a b c" or some of them; BEFORE another build folder, whose
# quorlin-cli runs alongside, for a table of this build against it.
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

PYTHON = "/usr/bin/python3"
PERL = "/usr/bin/perl"
FILE_RENAME = "/usr/bin/file-rename"
MMV = "/usr/bin/mmv"

# What a Python user would write: the rule on the name part (the last dot
# starts the extension unless the name starts with it), the new name
# printed or renamed to.
PYTHON_LOOP = r'''
import os, re, sys
mode, rule, paths_file = sys.argv[1:4]
digits = re.compile(r"(\d+)")
with open(paths_file, encoding="utf-8") as f:
    paths = f.read().splitlines()
out = []
for i, path in enumerate(paths):
    cut = path.rfind("/") + 1
    name = path[cut:]
    dot = name.rfind(".")
    stem, ext = (name, "") if dot < 0 or name.startswith(".") else (name[:dot], name[dot:])
    if rule == "a":
        stem = stem.replace("IMG_", "Photo_")
    elif rule == "b":
        stem = digits.sub(r"第\1集", stem)
    else:
        stem = "{:06d}_".format(i + 1) + stem
    new = stem + ext
    if mode == "dry":
        out.append(path + "\t" + new)
    elif new != name:
        os.rename(path, path[:cut] + new)
if out:
    sys.stdout.write("\n".join(out) + "\n")
'''

# The same rules for file-rename; (b) and (c) keep to the name part and
# the extension as the Python loop does.
PERL_RULES = {
    "a": r"s/IMG_/Photo_/g",
    "b": r's{([^/]+)$}{my $n = $1; my ($s, $e) = $n =~ /^(?!\.)(.*)(\.[^.]*)$/s ? ($1, $2) : ($n, "");'
    r' $s =~ s/(\d+)/第$1集/g; $s . $e}e',
    "c": r's{([^/]+)$}{sprintf("%06d_", ++$::n) . $1}e',
}

QUORLIN_RULES = {
    "a": ["replace_enabled=true", "replace_find=IMG_", "replace_with=Photo_", "replace_case_sensitive=true"],
    "b": ["regex_enabled=true", r"regex_pattern=(\d+)", r"regex_replace=第\1集"],
    "c": ["numbering_enabled=true", "numbering_mode=1", "numbering_type=8", "numbering_padding=6",
          "numbering_separator=_"],
}

RULE_TITLES = {"a": "(a) IMG_→Photo_", "b": "(b) (\\d+)→第\\1集", "c": "(c) %06d_"}


def realistic_names(count):
    """Camera, episode, CJK, accented and several-dot names, each unique
    and each with a digit; about a fifth hold IMG_."""
    shows = ["The.Expanse", "Breaking.Bad", "Dark", "Sherlock"]
    cjk = ["会议记录 {i}", "照片 第{i}张", "東京タワー_{i}", "旅行 写真 {i}", "报告（定稿）{i}", "한국어 문서 {i}"]
    accented = ["Café résumé {i}", "Ångström_measure_{i}", "naïve façade {i}", "Žluťoučký kůň {i}",
                "São Paulo - {i}", "Crème brûlée {i}"]
    dotted = ["backup.2024.01.{i}.tar.gz", "v1.2.{i}.release.notes.txt", "archive.part{i}.rar",
              "report.final.v{i}.docx", "photo.edit.{i}.jpeg"]
    names = []
    for i in range(count):
        kind = i % 10
        v = (i * 7919) % 97
        if kind in (0, 1):
            names.append("IMG_{:05d}.{}".format(i, ["JPG", "HEIC", "jpg"][v % 3]))
        elif kind == 2:
            names.append(["DSC{:05d}.NEF", "PXL_20240101_{:06d}.jpg", "Screenshot 2024-{:05d}.png"][v % 3]
                         .format(i))
        elif kind == 3:
            names.append("{}.S{:02d}E{:05d}.1080p.WEB-DL.x264.mkv".format(shows[v % 4], v % 9 + 1, i))
        elif kind in (4, 5):
            names.append(cjk[v % len(cjk)].format(i=i) + [".docx", ".jpg", ".mp4", ".txt"][v % 4])
        elif kind in (6, 7):
            names.append(accented[v % len(accented)].format(i=i) + [".pdf", ".csv", ".mp3", ".odt"][v % 4])
        elif kind == 8:
            names.append(dotted[v % len(dotted)].format(i=i))
        else:
            names.append("IMG_{:05d} (edited).JPG".format(i) if v % 2 else "track {:05d} live.flac".format(i))
    return names


def expected_new_name(rule, index, name):
    dot = name.rfind(".")
    stem, ext = (name, "") if dot < 0 or name.startswith(".") else (name[:dot], name[dot:])
    if rule == "a":
        stem = stem.replace("IMG_", "Photo_")
    elif rule == "b":
        stem = re.sub(r"(\d+)", r"第\1集", stem)
    else:
        stem = "{:06d}_".format(index + 1) + stem
    return stem + ext


class Bench:
    def __init__(self, build, work, reps):
        self.cli = os.path.join(build, "bin", "quorlin-cli")
        self.floor = os.path.join(build, "bin", "rename_floor")
        before = os.environ.get("BEFORE")
        self.before = os.path.join(before, "bin", "quorlin-cli") if before else None
        self.work = work
        self.reps = reps
        self.logs = os.path.join(work, "logs")
        with open(os.path.join(work, "loop.py"), "w", encoding="utf-8") as f:
            f.write(PYTHON_LOOP)

    def tools(self, rule, mode):
        """(name, command builder) of each tool; a builder takes the folder
        as the tool names it and the paths file and returns argv and stdin."""
        loop = os.path.join(self.work, "loop.py")
        quorlin_args = [a for s in QUORLIN_RULES[rule] for a in ("--set", s)]
        command = "preview" if mode == "dry" else "rename"
        tools = [
            ("quorlin-cli", lambda d, paths: ([self.cli, command, "--paths-from", paths] + quorlin_args, None)),
            ("python", lambda d, paths: ([PYTHON, loop, mode, rule, paths], None)),
            ("perl", lambda d, paths: ([PERL, FILE_RENAME] + (["-n"] if mode == "dry" else [])
                                       + [PERL_RULES[rule]], paths)),
        ]
        if rule == "a":
            tools.append(("mmv", lambda d, paths: ([MMV] + (["-n"] if mode == "dry" else [])
                                                   + [d + "/*IMG_*", d + "/#1Photo_#2"], None)))
        if self.before:
            tools.append(("before", lambda d, paths: (
                [self.before, command, "--paths-from", paths] + quorlin_args, None)))
        if mode == "real":
            # The default order plans the batch, which asks the file system
            # about every new name first; the given order leaves that to the
            # no-replace rename.
            tools.append(("given order", lambda d, paths: (
                [self.cli, command, "--order", "given", "--paths-from", paths] + quorlin_args, None)))
            tools.append(("floor", lambda d, paths: ([self.floor, paths + ".pairs"], None)))
        return tools

    def run(self, argv, stdin_path, cwd, out_path):
        env = dict(os.environ, QUORLIN_LOG_DIR=self.logs, LC_ALL="C.UTF-8")
        with open(out_path, "wb") as out, open(stdin_path or os.devnull, "rb") as stdin:
            start = time.perf_counter()
            done = subprocess.run(argv, stdin=stdin, stdout=out, stderr=subprocess.PIPE, cwd=cwd, env=env)
            seconds = time.perf_counter() - start
        if done.returncode != 0:
            sys.exit("{} failed ({}): {}".format(argv[0], done.returncode, done.stderr.decode()[:500]))
        return seconds


def changed_pairs(tool, out_path):
    """The (old name, new name) pairs a dry run reports, as a sorted list."""
    pairs = []
    with open(out_path, encoding="utf-8") as f:
        for line in f.read().splitlines():
            if tool in ("quorlin-cli", "before", "python"):
                path, new = line.split("\t")
            elif tool == "perl":
                path, new = line[len("rename("):-1].split(", ")
            else:
                path, new = line.split(" -> ")
            old = os.path.basename(path)
            new = os.path.basename(new)
            if old != new:
                pairs.append((old, new))
    return sorted(pairs)


def measure(bench, names, rule, mode, paths_kind):
    """Median seconds per tool; exits when any tool's result differs."""
    count = len(names)
    base = os.path.join(bench.work, "n{}".format(count))
    master = os.path.join(base, "master")
    as_named = "names" if paths_kind == "relative" else os.path.join(base, "names")
    paths_file = os.path.join(base, "paths-{}.txt".format(paths_kind))
    with open(paths_file, "w", encoding="utf-8") as f:
        f.write("".join(as_named + "/" + n + "\n" for n in names))
    expected = [(n, expected_new_name(rule, i, n)) for i, n in enumerate(names)]
    with open(paths_file + ".pairs", "wb") as f:
        for old, new in expected:
            if old != new:
                f.write((as_named + "/" + old + "\0" + as_named + "/" + new + "\0").encode())
    expected_changed = sorted(p for p in expected if p[0] != p[1])
    expected_listing = sorted(new for _, new in expected)

    tools = bench.tools(rule, mode)
    times = {name: [] for name, _ in tools}
    for rep in range(bench.reps):
        # Alternating: each repetition starts with the next tool.
        order = tools[rep % len(tools):] + tools[:rep % len(tools)]
        for name, build in order:
            folder = os.path.join(base, "names")
            if mode == "real":
                shutil.rmtree(folder, ignore_errors=True)
                subprocess.run(["cp", "-al", master, folder], check=True)
            else:
                if not os.path.isdir(folder):
                    subprocess.run(["cp", "-al", master, folder], check=True)
            argv, stdin = build(as_named, paths_file)
            out = os.path.join(bench.work, "out-" + name)
            times[name].append(bench.run(argv, stdin, base, out))
            if mode == "dry" and changed_pairs(name, out) != expected_changed:
                sys.exit("{}: the dry run of {} {} differs".format(name, rule, paths_kind))
            if mode == "real" and sorted(os.listdir(folder)) != expected_listing:
                sys.exit("{}: the renamed folder for {} {} differs".format(name, rule, paths_kind))
        if mode == "dry" and rep == 0:
            with open(os.path.join(bench.work, "out-quorlin-cli"), "rb") as a, \
                    open(os.path.join(bench.work, "out-python"), "rb") as b:
                if a.read() != b.read():
                    sys.exit("quorlin-cli and python print different dry runs for " + rule)
    shutil.rmtree(os.path.join(base, "names"), ignore_errors=True)
    return {name: statistics.median(t) for name, t in times.items()}


def main():
    build = sys.argv[1]
    counts = [int(c) for c in sys.argv[2:]] or [10000, 100000]
    reps = int(os.environ.get("REPS", "5"))
    modes = os.environ.get("MODES", "dry real").split()
    rules = os.environ.get("RULES", "a b c").split()
    work = tempfile.mkdtemp(prefix="quorlin-peers-")
    try:
        bench = Bench(build, work, reps)
        rows = []
        for count in counts:
            names = realistic_names(count)
            master = os.path.join(work, "n{}".format(count), "master")
            os.makedirs(master)
            for n in names:
                open(os.path.join(master, n), "wb").close()
            for mode in modes:
                for rule in rules:
                    for paths_kind in ("relative", "absolute"):
                        medians = measure(bench, names, rule, mode, paths_kind)
                        rows.append((count, rule, mode, paths_kind, medians))
                        print(".", end="", file=sys.stderr, flush=True)
            shutil.rmtree(os.path.join(work, "n{}".format(count)))
        print(file=sys.stderr)
        print_table(rows, reps)
    finally:
        shutil.rmtree(work, ignore_errors=True)


def print_table(rows, reps):
    print("Medians of {} alternating runs, milliseconds, process start included; every tool's".format(reps))
    print("result checked against the others (dry run: the changed names; real: the folder).")
    print()
    print("| names | rule | run | paths | quorlin-cli | python | perl | mmv | floor "
          "| ÷ fastest peer | ÷ floor | --order given | ÷ fastest peer | ÷ floor |")
    print("|---|---|---|---|---|---|---|---|---|---|---|---|---|---|")
    for count, rule, mode, paths_kind, m in rows:
        peers = {k: v for k, v in m.items() if k not in ("quorlin-cli", "given order", "floor", "before")}
        fastest = min(peers, key=peers.get)
        ms = lambda k: "{:.1f}".format(m[k] * 1000) if k in m else "–"
        ratio = lambda k, base: "{:.2f}×".format(m[k] / m[base]) if k in m and base in m else "–"
        print("| {:,} | {} | {} | {} | {} | {} | {} | {} | {} | {} ({}) | {} | {} | {} | {} |".format(
            count, RULE_TITLES[rule], "dry run" if mode == "dry" else "rename", paths_kind,
            ms("quorlin-cli"), ms("python"), ms("perl"), ms("mmv"), ms("floor"),
            ratio("quorlin-cli", fastest), fastest, ratio("quorlin-cli", "floor"),
            ms("given order"), ratio("given order", fastest), ratio("given order", "floor")))
    if not any("before" in m for *_, m in rows):
        return
    print()
    print("| names | rule | run | paths | before | ÷ floor | quorlin-cli | ÷ floor | ÷ before |")
    print("|---|---|---|---|---|---|---|---|---|")
    for count, rule, mode, paths_kind, m in rows:
        floor = "{:.2f}×".format(m["before"] / m["floor"]) if "floor" in m else "–"
        print("| {:,} | {} | {} | {} | {:.1f} | {} | {:.1f} | {} | {:.2f}× |".format(
            count, RULE_TITLES[rule], "dry run" if mode == "dry" else "rename", paths_kind,
            m["before"] * 1000, floor, m["quorlin-cli"] * 1000,
            "{:.2f}×".format(m["quorlin-cli"] / m["floor"]) if "floor" in m else "–",
            m["quorlin-cli"] / m["before"]))


if __name__ == "__main__":
    main()
