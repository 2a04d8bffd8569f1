#!/usr/bin/env python3
"""A district's year in PostgreSQL: RUNS runs of a 40-question test in four computers' logs (as
bench_report's lab: 500 different lines, repeated), loaded by talmir-district into a throw-away
cluster, then read back into talmir-report --json, beside talmir-report --json on the folder itself
in pairs in the same run, so that a busy machine slows both alike.

  python3 bench/district_benchmark.py TALMIR_REPORT [RUNS] [CORES]

RUNS 1 000 000 unless given; everything (the server too) runs on the first CORES processors, 8
unless given. Prints the logs' size; the first load, a load repeated with nothing new; the stored
tests written out; three pairs of the folder's and the database's report (and the COPY alone, and the
database's report with 4 parallel workers of the server); the table's size. Needs the disk for the logs and about as much again for the database."""

import json
import os
import random
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(HERE, "..", "tests", "support"))
from throwaway_cluster import Cluster  # noqa: E402

DISTRICT = os.path.join(HERE, "..", "scripts", "talmir-district")
READ_BACK = ("copy (select line from talmir.log_lines order by school, log, line_no)"
             " to stdout with (format csv, delimiter e'\\x01', quote e'\\x02')")
QUESTIONS = 40


def test_file():
    lines = []
    for q in range(1, QUESTIONS + 1):
        lines += [str(q % 5 + 1), "Question %d?" % q] + ["Answer %d" % a for a in range(1, 6)]
    return ("\r\n".join(lines + ["50", "70", "85", "20"]) + "\r\n").encode()


def run_line(sha256, generator):
    order = list(range(1, QUESTIONS + 1))
    generator.shuffle(order)
    skill = generator.random()
    answers = []
    for q in order:
        right = "ABCDE"[q % 5]
        pick = generator.randrange(6)
        chosen = right if generator.random() < skill else None if pick == 5 else "ABCDE"[pick]
        answers.append({"chosen": chosen, "correct": chosen == right, "q": q, "right": right})
    correct = sum(answer["correct"] for answer in answers)
    percent = correct / QUESTIONS * 100
    grade = 2 if percent < 50 else 3 if percent < 70 else 4 if percent <= 85 else 5
    line = {"answers": answers, "by_time": False, "correct": correct, "edition": "timed",
            "finished": "2026-12-22T09:50:00+05:00", "grade": grade, "host": "lab-07", "language": "kk",
            "percent": percent, "pupil": {"class": "9", "letter": "Ә", "name": "Айгүл Нұрланқызы", "school": "12"},
            "started": "2026-12-22T09:30:00+05:00",
            "test": {"minutes": 20, "name": "talmir2005_Тарих.txt", "questions": QUESTIONS, "sha256": sha256,
                     "thresholds": [50, 70, 85]},
            "v": 1}
    return (json.dumps(line, ensure_ascii=False, separators=(",", ":"), sort_keys=True) + "\n").encode()


def write_lab(folder, runs):
    import hashlib

    test = test_file()
    sha256 = hashlib.sha256(test).hexdigest()
    os.makedirs(os.path.join(folder, "tests"))
    with open(os.path.join(folder, "tests", sha256 + ".txt"), "wb") as file:
        file.write(test)
    generator = random.Random(13)
    lines = [run_line(sha256, generator) for _ in range(500)]
    size = 0
    for computer in range(4):
        with open(os.path.join(folder, "lab-%d.jsonl" % computer), "wb") as file:
            for start in range(computer, runs, 4 * 1000):
                chunk = b"".join(lines[run % 500] for run in range(start, min(runs, start + 4000), 4))
                file.write(chunk)
                size += len(chunk)
    return size


def timed(command, **options):
    started = time.monotonic()
    result = subprocess.run(command, **options)
    if result.returncode not in (0,):
        sys.exit("%s: status %d" % (command[0], result.returncode))
    return time.monotonic() - started, result


# The server's workers turn the jsonb into text side by side, the order kept by a merge.
PARALLEL = "-c max_parallel_workers_per_gather=4 -c parallel_setup_cost=0 -c parallel_tuple_cost=0"


def database_report(report, out, target, options=""):
    started = time.monotonic()
    lines = subprocess.Popen(["psql", "--no-psqlrc", "--command=" + READ_BACK], stdout=subprocess.PIPE,
                             env=dict(os.environ, PGOPTIONS=options))
    result = subprocess.run([report, "--json", "-", out], stdin=lines.stdout, stdout=target)
    lines.stdout.close()
    if lines.wait() != 0 or result.returncode != 0:
        sys.exit("reading back failed")
    return time.monotonic() - started


def main():
    report = os.path.abspath(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 1_000_000
    cores = int(sys.argv[3]) if len(sys.argv) > 3 else 8
    os.sched_setaffinity(0, sorted(os.sched_getaffinity(0))[:cores])
    root = tempfile.mkdtemp(prefix="talmir-district-bench.")
    os.chmod(root, 0o711)
    cluster = Cluster(os.path.join(root, "cluster"), 3600, ["max_wal_size=4GB"])
    if cluster.bin is None:
        sys.exit("no PostgreSQL server in /usr/lib/postgresql")
    try:
        cluster.connect_here()
        cluster.start(sys.exit)
        folder = os.path.join(root, "school")
        out = os.path.join(root, "out")
        size = write_lab(folder, runs)
        print("%d runs, %.0f MiB of logs, on %d processors (load average %.1f)"
              % (runs, size / 2**20, cores, os.getloadavg()[0]))
        seconds, _ = timed([DISTRICT, "load", "Школа №12", folder])
        print("load: %.1f s (%.1f us per run)" % (seconds, seconds / runs * 1e6))
        seconds, _ = timed([DISTRICT, "load", "Школа №12", folder])
        print("load repeated, nothing new: %.1f s" % seconds)
        seconds, _ = timed([DISTRICT, "tests", out])
        print("tests written out: %.2f s" % seconds)
        with open(os.path.join(root, "folder.json"), "wb") as target:
            timed([report, "--json", folder], stdout=target)
        with open(os.path.join(root, "database.json"), "wb") as target:
            database_report(report, out, target)
        with open(os.path.join(root, "folder.json"), "rb") as a, open(os.path.join(root, "database.json"), "rb") as b:
            same = json.load(a)["tests"] == json.load(b)["tests"]
        print("figures the same: %s" % ("yes" if same else "NO"))
        for pair in range(1, 4):
            with open(os.devnull, "wb") as null:
                from_folder, _ = timed([report, "--json", folder], stdout=null)
                from_database = database_report(report, out, null)
                copy_alone, _ = timed(["psql", "--no-psqlrc", "--command=" + READ_BACK], stdout=null)
                in_parallel = database_report(report, out, null, PARALLEL)
            print("pair %d: talmir-report FOLDER %.2f s, psql COPY | talmir-report - %.2f s (%.1f times; "
                  "the COPY alone %.2f s; with 4 parallel workers %.2f s)"
                  % (pair, from_folder, from_database, from_database / from_folder, copy_alone, in_parallel))
        printed = subprocess.run(["psql", "--no-psqlrc", "-At", "--command=select pg_size_pretty("
                                  "pg_total_relation_size('talmir.log_lines'))"], stdout=subprocess.PIPE)
        print("talmir.log_lines: %s" % printed.stdout.decode().strip())
    finally:
        cluster.stop()
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    main()
