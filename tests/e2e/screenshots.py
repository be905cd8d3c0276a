#!/usr/bin/python3
"""Save a PNG of each Vemsa window at each display scale, walking through the
program as a person would (tour.py).

    /usr/bin/python3 tests/e2e/screenshots.py --program build/vemsa --out shots/

The pictures of scale 1.5 go to shots/scale-1.5/, and so on; `--scale 2` takes
one scale only. Each scale runs in a process of its own, as a process can read
only one desktop's accessibility tree.
"""

import os
import subprocess
import sys

import harness as h
import tour

SCALES = ("1", "1.5", "2")
BASE_SCREEN = (1280, 1024)


def save_all(program, scale, folder):
    os.makedirs(folder, exist_ok=True)
    factor = float(scale)
    screen = tuple(int(side * factor) for side in BASE_SCREEN)

    def save(s, shot):
        path = s.screenshot(s.x_window(shot.title), os.path.join(folder, shot.file), as_seen=shot.as_seen)
        print(f"saved {path}", flush=True)

    with h.Session(program, screen=screen, program_env={"QT_SCALE_FACTOR": scale}) as s:
        tour.walk(s, save)


def main():
    args = h.parse_args(__doc__, [("--out", dict(required=True, help="folder for the PNG files")),
                                  ("--scale", dict(choices=SCALES, help="only this scale"))])
    if args.scale:
        save_all(args.program, args.scale, os.path.join(args.out, f"scale-{args.scale}"))
        return
    for scale in SCALES:
        run = subprocess.run([sys.executable, __file__, "--program", args.program, "--out", args.out,
                              "--scale", scale])
        h.check(run.returncode == 0, f"the screenshots at scale {scale} failed")


if __name__ == "__main__":
    h.run_main(main)
