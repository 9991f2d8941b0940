"""Makes every sound of the game from the tables in assets/sounds: build.py SOURCE_FOLDER OUTPUT_FOLDER

Finished audio is kept in the user's cache folder under a digest of all that went into it, so only what has changed
is made again, and build folders share the work.
"""

import concurrent.futures
import contextlib
import dataclasses
import filecmp
import hashlib
import os
import pathlib
import shutil
import sys
import tempfile
import typing

import render
import tables

CATALOGUE = "Sound Data.xml"
RENDERER_SOURCE = pathlib.Path(render.__file__).read_text(encoding="utf-8")


@dataclasses.dataclass
class Job:
    row: tables.Row
    file_name: str
    renderer: typing.Callable
    material: object


@contextlib.contextmanager
def blaming(row):
    try:
        yield
    except (tables.TableError, OSError, ValueError) as error:
        raise tables.TableError(f"{row.place}: {row.name}: {error}") from error


def list_jobs(source):
    instruments = {row.name: row for row in tables.read_table(source / "instruments.txt")}
    # Music is lossless, since a lossy coder would leave a step where a loop joins.
    kinds = [
        ("music.txt", ".flac", render.render_score, lambda body: (source / "scores" / body).read_text("utf-8")),
        ("effects.txt", ".wav", render.render_effect, lambda body: render.recipe_chains(body, instruments)),
        ("voice.txt", ".ogg", render.render_voice, str),
    ]
    for table, extension, renderer, read_material in kinds:
        for row in tables.read_table(source / table):
            with blaming(row):
                job = Job(row, row.stem + extension, renderer, read_material(row.body))
            yield job


def cache_folder(output):
    folder = pathlib.Path(os.environ.get("XDG_CACHE_HOME") or os.path.expanduser("~/.cache")) / "quillory" / "sounds"
    with contextlib.suppress(OSError):
        folder.mkdir(parents=True, exist_ok=True)
    if not os.access(folder, os.W_OK):
        folder = output.parent.parent / "sound-cache"
        folder.mkdir(exist_ok=True)
    return folder


def make(job, cache, output):
    target = output / job.file_name
    ingredients = (RENDERER_SOURCE, job.renderer.__name__, job.material, job.row.settings)
    cached = cache / (hashlib.sha256(repr(ingredients).encode()).hexdigest() + target.suffix)
    if not cached.exists():
        # Moved into place whole, since another build may be reading the cache.
        with blaming(job.row), tempfile.TemporaryDirectory(dir=cache) as scratch:
            made = pathlib.Path(scratch, "made" + target.suffix)
            job.renderer(job.material, job.row.settings, made.parent, made)
            made.replace(cached)
    if not target.exists() or not filecmp.cmp(cached, target):
        shutil.copy2(cached, target)


def build(source, output):
    jobs = list(list_jobs(source))
    sets = tables.read_table(source / "sets.txt")
    tables.check_names([job.row for job in jobs] + sets)
    catalogue = tables.catalogue([(job.row, f"{output.name}/{job.file_name}") for job in jobs], sets)

    output.mkdir(parents=True, exist_ok=True)
    cache = cache_folder(output)
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count()) as pool:
        list(pool.map(lambda job: make(job, cache, output), jobs))
    for stale in set(output.iterdir()) - {output / job.file_name for job in jobs}:
        stale.unlink()
    (output / CATALOGUE).write_text(catalogue, encoding="utf-8")


if __name__ == "__main__":
    try:
        build(pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]))
    except tables.TableError as failure:
        sys.exit(str(failure))
