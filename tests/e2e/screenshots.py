#!/usr/bin/python3
"""Save a PNG of each Vemsa window at each display scale and in each language,
walking through the program as a person would (tour.py).

    /usr/bin/python3 tests/e2e/screenshots.py --program build/vemsa --out shots/

The English pictures of scale 1.5 go to shots/scale-1.5/, the German ones to
shots/de/scale-1.5/, and so on; `--scale 2` and `--language de` take one scale
and one language only. Each scale and language runs in a process of its own,
as a process can read only one desktop's accessibility tree.
"""

import argparse
import os
import subprocess
import sys

import interface
import tour
from desktop import Desktop
from program import Program

SCALES = ("1", "1.5", "2")
LANGUAGES = ("en", "de")
BASE_SCREEN = (1280, 1024)


def save_all(program_path, scale, language, folder):
    os.makedirs(folder, exist_ok=True)
    interface.use(language)
    factor = float(scale)
    screen = tuple(int(side * factor) for side in BASE_SCREEN)

    def save(s, shot):
        path = s.screenshot(s.x_window(shot.title), os.path.join(folder, shot.file), as_seen=shot.as_seen)
        print(f"saved {path}", flush=True)

    with Desktop(screen=screen) as desktop:
        program = Program(desktop, program_path, env={"QT_SCALE_FACTOR": scale, **interface.environment()})
        program.start()
        try:
            tour.walk(program, save)
        finally:
            program.stop()


def parse_args():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", required=True, help="path of the vemsa binary")
    parser.add_argument("--out", required=True, help="folder for the PNG files")
    parser.add_argument("--scale", choices=SCALES, help="only this scale")
    parser.add_argument("--language", choices=LANGUAGES, help="only this language")
    args = parser.parse_args()
    if not os.access(args.program, os.X_OK):
        parser.error(f"program not found or not executable: {args.program}")
    return args


def main():
    """Each scale in a child process; the exit status says whether all were saved."""
    args = parse_args()
    program_path = os.path.abspath(args.program)
    if args.scale and args.language:
        folder = args.out if args.language == "en" else os.path.join(args.out, args.language)
        save_all(program_path, args.scale, args.language, os.path.join(folder, f"scale-{args.scale}"))
        return 0
    failed = [(language, scale) for language in ([args.language] if args.language else LANGUAGES)
              for scale in ([args.scale] if args.scale else SCALES)
              if subprocess.run([sys.executable, "-B", __file__, "--program", program_path, "--out", args.out,
                                 "--scale", scale, "--language", language]).returncode != 0]
    for language, scale in failed:
        print(f"FAIL: the screenshots in {language} at scale {scale} failed (see above)", file=sys.stderr)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
