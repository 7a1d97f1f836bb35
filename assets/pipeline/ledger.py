"""Runs the jobs whose files are missing or out of date, and removes files that no job makes.

A job has `outputs()`, the relative paths that it makes; `inputs()`, bytes that change whenever
its result would; and `run(folder)`. The ledger holds, for each file, a digest of those inputs.
"""

import hashlib
import json
from concurrent.futures import ProcessPoolExecutor


class BuildError(Exception):
    """A fault in a source, worded for whoever wrote it."""


def update(jobs, folder, ledger_path):
    wanted = _digests(jobs)
    recorded = _read(ledger_path)
    for name in recorded.keys() - wanted.keys():
        (folder / name).unlink(missing_ok=True)

    ledger = {
        name: digest
        for name, digest in wanted.items()
        if recorded.get(name) == digest and (folder / name).exists()
    }
    stale = [job for job in jobs if not all(name in ledger for name in job.outputs())]
    # Until a file is known to be whole it is recorded without a digest, so that an interrupted
    # run leaves nothing that a later one trusts or fails to remove.
    _write(ledger_path, dict.fromkeys(wanted) | ledger)
    if stale:
        _run(stale, folder)
        _write(ledger_path, wanted)


def _digests(jobs):
    digests = {}
    for job in jobs:
        digest = hashlib.sha1(job.inputs()).hexdigest()
        for name in job.outputs():
            if name in digests:
                raise BuildError(f"{name} has two sources")
            digests[name] = digest
    return digests


def _run(jobs, folder):
    for job in jobs:
        for name in job.outputs():
            (folder / name).parent.mkdir(parents=True, exist_ok=True)
    with ProcessPoolExecutor() as pool:
        for result in [pool.submit(job.run, folder) for job in jobs]:
            result.result()


def _read(path):
    try:
        return json.loads(path.read_text())
    except (FileNotFoundError, json.JSONDecodeError):
        return {}


def _write(path, ledger):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(ledger))
