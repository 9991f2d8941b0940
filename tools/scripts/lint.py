"""Runs clang-tidy over the sources in batches.

Nearly all of its time goes on library headers, so each run is given one file that includes many sources. Sources whose
private names would clash are kept in different batches.
"""

import argparse
import json
import os
import re
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass, field
from pathlib import Path

PROJECT = Path(__file__).resolve().parents[2]
BUILD = PROJECT / "build" / "debug"
BATCH_SIZE = 60

UNNAMED_NAMESPACE = re.compile(r"^namespace \{$(.*?)^\} // namespace$", re.M | re.S)
DECLARED_NAME = re.compile(r"^(?!template|using \w*::)\w[^=({;\n]*? (\w+)(?: =| : | final| \{|[({;\[])", re.M)
FINDING_START = re.compile(r"^(?=\S+:\d+:\d+: (?:warning|error): )", re.M)


@dataclass
class Batch:
    flags: list
    sources: list = field(default_factory=list)
    private_names: set = field(default_factory=set)


def flags_of(command):
    """The options that decide what a source means: its macros, include folders and language."""
    flags = shlex.split(" ".join(re.findall(r"(?<= )(?:-D|-I|-isystem |-std=)\S+", command)))
    return flags + ["-include", PROJECT / "cmake" / "Precompiled.h"]


def private_names_of(source):
    text = source.read_text()
    names = set(DECLARED_NAME.findall("".join(UNNAMED_NAMESPACE.findall(text))))
    return names | {"main"} if "int main(" in text else names


def make_batches(paths):
    entries = json.loads((BUILD / "compile_commands.json").read_text())
    commands = {Path(entry["file"]): entry["command"] for entry in entries}
    batches = []
    for source, command in sorted(commands.items()):
        if not any(source.is_relative_to(path) for path in paths):
            continue
        flags, names = flags_of(command), private_names_of(source)
        for batch in batches:
            if batch.flags == flags and len(batch.sources) < BATCH_SIZE and not batch.private_names & names:
                break
        else:
            batches.append(batch := Batch(flags))
        batch.sources.append(source)
        batch.private_names |= names
    return sorted(batches, key=lambda batch: -len(batch.sources))


def findings_in(sources, flags):
    if len(sources) == 1:
        unit = sources[0]
    else:
        unit = BUILD / "lint" / "-".join(sources[0].relative_to(PROJECT).parts)
        unit.parent.mkdir(exist_ok=True)
        unit.write_text("".join(f'#include "{source}" // NOLINT(bugprone-suspicious-include)\n' for source in sources))
    run = subprocess.run(["clang-tidy-19", "--quiet", unit, "--", *flags], capture_output=True, text=True)
    if "[clang-diagnostic-error]" in run.stdout and len(sources) > 1:
        # A clash that the names did not show, such as a private name that hides a public one.
        print(f"Splitting the batch {unit.name}:", re.search(r".*clang-diagnostic-error.", run.stdout)[0], file=sys.stderr)
        return findings_in(sources[::2], flags) + findings_in(sources[1::2], flags)
    findings = [finding for finding in FINDING_START.split(run.stdout) if finding.strip()]
    return findings or ([f"clang-tidy failed on {unit}\n{run.stderr}"] if run.returncode else [])


def main():
    parser = argparse.ArgumentParser(prog="lint", description=__doc__)
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("paths", nargs="*", type=Path, default=[PROJECT])
    arguments = parser.parse_args()

    batches = make_batches([path.resolve() for path in arguments.paths])
    seen = set()
    with ThreadPoolExecutor(arguments.jobs) as pool:
        for findings in pool.map(lambda batch: findings_in(batch.sources, batch.flags), batches):
            for finding in findings:
                # A header's finding comes from every batch that includes it.
                if (headline := finding.partition("\n")[0]) not in seen:
                    seen.add(headline)
                    print(finding, end="", flush=True)
    print(f"{len(seen)} findings in {sum(len(batch.sources) for batch in batches)} sources")
    return 1 if seen or not batches else 0


if __name__ == "__main__":
    sys.exit(main())
