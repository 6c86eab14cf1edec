#!/usr/bin/python3
"""Reads the pictures the workshop exported (its program test leaves them in
tests/bin/workshop_exports, with viewport.txt holding the view's width and height) with an outside
image tool, ImageMagick's identify: each BMP, PNG, JPEG and TIFF must be read whole, in the format
its name gives, at the viewport's size. Needs the Debian package imagemagick; without it, or
without pictures, the check is skipped (exit 77).

usage: check_picture_exports.py FOLDER"""
import os
import shutil
import subprocess
import sys

SKIP = 77
FORMATS = {'.bmp': {'BMP', 'BMP3'}, '.png': {'PNG'}, '.jpg': {'JPEG'}, '.tif': {'TIFF'}}


def main():
    identify = shutil.which('identify')
    if not identify:
        print('identify (imagemagick) is not installed: skipped')
        return SKIP
    folder = sys.argv[1]
    names = sorted(n for n in os.listdir(folder) if os.path.splitext(n)[1].lower() in FORMATS) \
        if os.path.isdir(folder) else []
    size_file = os.path.join(folder, 'viewport.txt')
    if not names or not os.path.exists(size_file):
        print('no exported pictures in', folder, ': skipped')
        return SKIP
    width, height = (int(v) for v in open(size_file).read().split())
    failures = []
    for name in names:
        path = os.path.join(folder, name)
        # -regard-warnings turns a damaged or cut-off file into an error.
        run = subprocess.run([identify, '-regard-warnings', '-format', '%m %w %h\\n', path],
                             capture_output=True, text=True)
        print(name, run.stdout.strip(), run.stderr.strip())
        if run.returncode != 0:
            failures.append(f'{name}: not read ({run.stderr.strip()})')
            continue
        kind, w, h = run.stdout.split()[:3]
        if kind not in FORMATS[os.path.splitext(name)[1].lower()]:
            failures.append(f'{name}: read as {kind}')
        if (int(w), int(h)) != (width, height):
            failures.append(f'{name}: {w} x {h}, not the viewport\'s {width} x {height}')
    for failure in failures:
        print('FAIL', failure)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
