#!/usr/bin/env python3
"""Checks that every source compiled in a batch also compiles on its own.

In a batch a source sees whatever the sources before it included, so one that forgot an include
still builds there and breaks only where sources compile one by one (scripts/test --plain). Each
batched source is compiled here with its batch's own command, syntax only, through the compiler
cache when the build uses one.

Only the sources a change can have broken are compiled: those changed against the merge base
with main (committed or not) and those including a changed header directly; where nothing has
changed since main (a fresh clone), the last commit's. NOLVAR_SOURCES_ALONE=all compiles every one.

Usage: compile_sources_alone.py <build folder> <source folder> [launcher…]
"""
import concurrent.futures
import json
import os
import re
import shlex
import subprocess
import sys

INCLUDE = re.compile(r'^#include "([^"]+)"$')


def batched_sources(batch_path):
    """The sources a batch file includes, without the moc output some batches take in."""
    folder = os.path.dirname(batch_path)
    with open(batch_path, encoding="utf-8") as batch:
        for line in batch:
            found = INCLUDE.match(line.strip())
            if found and "_autogen/" not in found.group(1):
                yield os.path.normpath(os.path.join(folder, found.group(1)))


def alone_command(entry, source):
    """The batch's command for one source of it, checking its syntax and writing nothing."""
    arguments = entry.get("arguments") or shlex.split(entry["command"])
    command = []
    skip = False
    for argument in arguments:
        if skip:
            skip = False
            continue
        if argument == "-o":
            skip = True
            continue
        if argument == entry["file"]:
            continue
        command.append(argument)
    # Wherever the compiler stood, the command ends in "-c <file>".
    if command and command[-1] == "-c":
        command.pop()
    return command + ["-fsyntax-only", source]


def git_lines(source_root, *arguments):
    done = subprocess.run(["git", "-C", source_root, *arguments], capture_output=True, text=True)
    return done.stdout.split() if done.returncode == 0 else []


def changed_files(source_root):
    """The files changed since the merge base with main, else in the last commit; None: unknown."""
    if not git_lines(source_root, "rev-parse", "--is-inside-work-tree"):
        return None
    for main in ("main", "origin/main"):
        base = git_lines(source_root, "merge-base", "HEAD", main)
        if base:
            changed = git_lines(source_root, "diff", "--name-only", "--diff-filter=ACMR", base[0])
            if changed:
                return {os.path.join(source_root, path) for path in changed}
            break
    previous = git_lines(source_root, "rev-parse", "--verify", "--quiet", "HEAD~1")
    if not previous:
        return None
    changed = git_lines(source_root, "diff", "--name-only", "--diff-filter=ACMR", previous[0])
    return {os.path.join(source_root, path) for path in changed}


def touched_by(source, changed, source_root):
    """Whether a change can break `source` alone: it changed, or a header it includes did."""
    if source in changed:
        return True
    with open(source, encoding="utf-8", errors="replace") as text:
        for line in text:
            found = re.match(r'\s*#\s*include\s+"([^"]+)"', line)
            if found and os.path.join(source_root, "src", found.group(1)) in changed:
                return True
    return False


def main():
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    build, source_root = (os.path.realpath(path) for path in sys.argv[1:3])
    launcher = sys.argv[3:]
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as commands:
        entries = json.load(commands)
    source_prefix = os.path.join(source_root, "src") + os.sep
    changed = None if os.environ.get("NOLVAR_SOURCES_ALONE") == "all" else changed_files(source_root)
    jobs = []
    for entry in entries:
        batch = entry["file"]
        if "_batches" + os.sep not in batch or not batch.startswith(os.path.join(build, "src") + os.sep):
            continue
        sources = list(batched_sources(batch))
        # The first source of a batch sees nothing before it: the batch itself compiled it alone.
        for source in sources[1:]:
            if source.startswith(source_prefix) and (changed is None or touched_by(source, changed, source_root)):
                jobs.append((source, entry["directory"], launcher + alone_command(entry, source)))

    def compile_alone(job):
        source, directory, command = job
        done = subprocess.run(command, cwd=directory, capture_output=True, text=True)
        return source, done.returncode, done.stderr

    failures = []
    workers = len(os.sched_getaffinity(0))
    with concurrent.futures.ThreadPoolExecutor(max_workers=workers) as pool:
        for source, returncode, errors in pool.map(compile_alone, jobs):
            if returncode != 0:
                failures.append(os.path.relpath(source, source_root))
                sys.stderr.write(errors)
    if failures:
        print("These sources compile only inside their batch (an include is missing):", file=sys.stderr)
        for source in failures:
            print("  " + source, file=sys.stderr)
        return 1
    print(f"{len(jobs)} batched sources compile on their own")
    return 0


if __name__ == "__main__":
    sys.exit(main())
