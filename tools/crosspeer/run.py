#!/usr/bin/env python3
"""Times the game's crossword series against the npm crossword-layout-generator on the same word
lists and prints, for each list size, both times and their ratio.

    python3 tools/crosspeer/run.py [--build build/release] [--runs 5] [--min-seconds 0.2]

Our side is `crosstime` (target of the Release build given, built here when missing or out of
date); the other is tools/crosspeer/peer.js on node, with the npm package installed into
tools/node_modules (git-ignored) on first use. The two take turns, once per run, so that both
meet the same load on the machine; a run's ratio is the peer's time over ours in that run.
Times are microseconds of the main thread's processor time per layout, so that waits for a core
on a loaded machine do not count; min and median are over the runs."""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
PEER = "crossword-layout-generator@0.1.1"
sys.path.insert(0, HERE)
import lists  # noqa: E402


def ensure_peer():
    for tool in ("node", "npm"):
        if not shutil.which(tool):
            sys.exit(f"run.py: {tool} is missing (apt-get install nodejs npm)")
    if not os.path.isdir(os.path.join(ROOT, "tools", "node_modules", "crossword-layout-generator")):
        subprocess.run(["npm", "install", "--no-save", "--no-audit", "--no-fund", "--prefix",
                        os.path.join(ROOT, "tools"), PEER], check=True)


def ensure_crosstime(build):
    if not os.path.isfile(os.path.join(build, "build.ninja")):
        sys.exit(f"run.py: no build in {build}; configure one first:\n"
                 f"  cmake -S . -B {build} -G Ninja -DCMAKE_BUILD_TYPE=Release "
                 "-DCMAKE_CXX_COMPILER_LAUNCHER=ccache")
    subprocess.run(["cmake", "--build", build, "--target", "crosstime"], check=True,
                   stdout=subprocess.DEVNULL)
    return os.path.join(build, "tools", "crosstime")


def parse(output):
    """{size: (microseconds, lists, complete)} from the lines of crosstime or peer.js."""
    groups = {}
    for line in output.splitlines():
        f = line.split()
        if len(f) == 8 and f[0] == "size":
            groups[int(f[1])] = (float(f[7]), int(f[3]), int(f[5]))
    return groups


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build", "release"))
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--min-seconds", type=float, default=0.2)
    args = parser.parse_args()

    ensure_peer()
    crosstime = ensure_crosstime(os.path.abspath(args.build))
    all_lists = lists.all_lists()
    level_sizes = {len(words) for kind, _, words in all_lists if kind == "level"}
    with tempfile.NamedTemporaryFile("w", encoding="utf-8", suffix=".txt", delete=False) as f:
        for kind, seed, words in all_lists:
            f.write(f"{kind} {'-' if seed is None else seed} {' '.join(words)}\n")
        list_file = f.name
    ours, peer = [], []
    try:
        for run in range(args.runs):
            for runs, command in ((ours, [crosstime]), (peer, ["node", os.path.join(HERE, "peer.js")])):
                with open(list_file, encoding="utf-8") as stdin:
                    done = subprocess.run(command + ["--min-seconds", str(args.min_seconds)], stdin=stdin,
                                          capture_output=True, text=True, check=True)
                runs.append(parse(done.stdout))
            print(f"run {run + 1} of {args.runs} done", file=sys.stderr)
    finally:
        os.unlink(list_file)

    print("size  lists  ours us (min / median)   peer us (min / median)   ratio (min / median)"
          "   complete ours / peer")
    lowest = None
    for size in sorted(ours[0]):
        mine = [r[size][0] for r in ours]
        theirs = [r[size][0] for r in peer]
        ratios = [p / o for p, o in zip(theirs, mine)]
        _, count, complete = ours[0][size]
        kind = "level" if size in level_sizes else "long"
        print(f"{size:4d}  {count:5d}  {min(mine):10.1f} / {statistics.median(mine):10.1f}"
              f"   {min(theirs):10.1f} / {statistics.median(theirs):10.1f}"
              f"   {min(ratios):7.1f} / {statistics.median(ratios):7.1f}"
              f"   {complete:5d} / {peer[0][size][2]:5d}  {kind}")
        lowest = min(lowest or ratios[0], min(ratios))
    levels = [(r[1], r[2]) for size, r in ours[0].items() if size in level_sizes]
    print(f"lowest ratio of a run: {lowest:.1f}; the levels' own lists complete: "
          f"{sum(c for _, c in levels)} of {sum(n for n, _ in levels)}")


if __name__ == "__main__":
    main()
