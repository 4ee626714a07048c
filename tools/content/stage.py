#!/usr/bin/env python3
"""Stages content/ into the folder that the programs read: stage.py SOURCE TARGET.

Each source file goes to the first rule that claims it. An output is made again only when one of its inputs is newer,
and outputs that no rule makes any more are removed.
"""
import os
import re
import shutil
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

sys.dont_write_bytecode = True
import libraries

SYSTEM_FONTS = Path("/usr/share/fonts")
FONT_FILE = re.compile(r'"([^"/]+\.[ot]tf)"')


@dataclass
class Job:
    output: Path  # relative to the target folder
    inputs: list[Path]
    make: Callable[[Path], None]  # writes the given file or folder


def claim(files, pattern):
    """Takes the files that match out of the list."""
    claimed = [path for path in files if path.match(pattern)]
    files[:] = [path for path in files if not path.match(pattern)]
    return claimed


def pictures(source, files):
    for path in claim(files, "*.svg"):
        yield Job(path.relative_to(source).with_suffix(".png"), [path],
                  lambda output, path=path: subprocess.run(["rsvg-convert", "-o", output, path], check=True))


def font_files(source, files):
    """The system's font files that the font assets name."""
    names = {name for path in files if path.suffix == ".font" for name in FONT_FILE.findall(path.read_text("utf-8"))}
    installed = {path.name: path for path in SYSTEM_FONTS.rglob("*.[ot]tf")}
    for name in sorted(names):
        if name not in installed:
            sys.exit(f"The font file {name} is not installed; packages.txt lists the packages to install.")
        yield Job(Path("Fonts/Files", name), [installed[name]], lambda output, name=name: shutil.copyfile(installed[name], output))


def text_libraries(source, files):
    all_files = list(files)
    for library in libraries.LIBRARIES:
        sources = [path for path in all_files if library.is_made_from(path.relative_to(source))]
        files[:] = [path for path in files if path not in sources]
        # The folders count as inputs so that a removed source is noticed.
        inputs = [*sources, *{path.parent for path in sources}, Path(libraries.__file__)]
        yield Job(library.file, inputs, lambda output, library=library, sources=sources:
                  output.write_bytes(libraries.build(library, sources)))


def sounds(source, files):
    """One job makes the whole folder of clips, which appears only once it is complete."""
    scripts = claim(files, "Audio/synth/*.py")

    def make(output):
        unfinished = output.with_suffix(".unfinished")
        subprocess.run([source / "Audio/synth/synthesize.py", unfinished], check=True,
                       env=os.environ | {"PYTHONDONTWRITEBYTECODE": "1"})
        unfinished.rename(output)

    if scripts:
        yield Job(Path("Audio/Clips"), scripts, make)


def copies(source, files):
    for path in claim(files, "*"):
        if path.suffix not in (".md", ".py", ".pyc"):
            yield Job(path.relative_to(source), [path], lambda output, path=path: shutil.copyfile(path, output))


RULES = [
    pictures,
    font_files,
    text_libraries,
    sounds,
    copies,
]


def remove(path):
    if path.is_dir():
        shutil.rmtree(path)
    else:
        path.unlink(missing_ok=True)


def run(job, target):
    output = target / job.output
    if output.exists() and all(path.stat().st_mtime < output.stat().st_mtime for path in job.inputs):
        return
    output.parent.mkdir(parents=True, exist_ok=True)
    remove(output)
    try:
        job.make(output)
    except BaseException:
        remove(output)
        raise


def main():
    source, target = (Path(argument).resolve() for argument in sys.argv[1:3])
    files = sorted(path for path in source.rglob("*") if path.is_file())
    jobs = [job for rule in RULES for job in rule(source, files)]

    target.mkdir(parents=True, exist_ok=True)
    wanted = {target / job.output for job in jobs}
    for path in list(target.rglob("*")):
        if path.is_file() and path not in wanted and path.parent not in wanted:
            path.unlink()
    with ThreadPoolExecutor() as pool:
        list(pool.map(lambda job: run(job, target), jobs))


if __name__ == "__main__":
    try:
        main()
    except libraries.SourceError as error:
        sys.exit(str(error))
