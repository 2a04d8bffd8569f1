#!/usr/bin/env python3
"""Two schools' results folders into a throw-away PostgreSQL cluster by talmir-district and back
into talmir-report, whose figures must be those of talmir-report on the folders themselves.

  check_district_database.py TALMIR_REPORT TALMIR_DISTRICT

The cluster runs on a Unix socket in a temporary folder, with no TCP port, as an unprivileged user
(nobody when run as root, as CI does), and is stopped however the check ends. Exit status 77 (a
skip) where PostgreSQL's server is not installed."""

import hashlib
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "support"))
from throwaway_cluster import Cluster  # noqa: E402

REPORT, DISTRICT = sys.argv[1:3]
STEP_SECONDS = 60
# As the README's district section reads the lines back.
README = os.path.join(os.path.dirname(os.path.abspath(DISTRICT)), "..", "README.md")


def read_back_command():
    """The README district section's command that gives the lines, as a user would paste it; the
    help of talmir-district gives the same."""
    with open(README, encoding="utf-8") as file:
        commands = [line.split(" | talmir-report -")[0] for line in file
                    if line.startswith("PGCLIENTENCODING=UTF8 psql") and " | talmir-report -" in line]
    if not commands:
        fail("the README's district section has no psql command piped into talmir-report -")
    if "  " + commands[0] + " | talmir-report -" not in run([DISTRICT, "--help"]).stdout.decode():
        fail("talmir-district --help reads the lines back otherwise than the README")
    return commands[0]


def fail(message):
    sys.stderr.write("FAIL: %s\n" % message)
    sys.exit(1)


def run(command, **options):
    options.setdefault("stdout", subprocess.PIPE)
    options.setdefault("stderr", subprocess.PIPE)
    return subprocess.run(command, timeout=STEP_SECONDS, **options)


def sql(query):
    result = run(["psql", "--no-psqlrc", "--quiet", "--tuples-only", "--no-align", "--set=ON_ERROR_STOP=1",
                  "--command=" + query])
    if result.returncode != 0:
        fail("psql: %s" % result.stderr.decode(errors="replace"))
    return result.stdout.decode()


# A test of three questions in the programs' code page, as teachers save them.
def test_file(title):
    lines = []
    for q, key in enumerate("213", 1):
        lines += [key, "%s %d?" % (title, q), "Алматы", "Астана", "Шымкент", "н", "н"]
    return ("\r\n".join(lines + ["50", "70", "85", "10"]) + "\r\n").encode("cp1251")


def grade(percent):
    return 2 if percent < 50 else 3 if percent < 70 else 4 if percent <= 85 else 5


def run_line(test, name, host, pupil, chosen):
    """A line as the programs write it (keys by name): `chosen` one letter or "-" per question."""
    keys = "BAC"
    answers = [{"chosen": None if c == "-" else c, "correct": c == keys[q], "q": q + 1, "right": keys[q]}
               for q, c in enumerate(chosen)]
    correct = sum(answer["correct"] for answer in answers)
    percent = correct / 3 * 100
    line = {"answers": answers, "by_time": False, "correct": correct, "edition": "timed",
            "finished": "2026-12-22T10:00:00+05:00", "grade": grade(percent), "host": host,
            "language": "kk", "percent": percent, "pupil": pupil, "started": "2026-12-22T09:30:00+05:00",
            "test": {"minutes": 10, "name": name, "questions": 3,
                     "sha256": hashlib.sha256(test).hexdigest(), "thresholds": [50, 70, 85]},
            "v": 1}
    return (json.dumps(line, ensure_ascii=False, separators=(",", ":"), sort_keys=True) + "\n").encode()


def start_line(test, name, host, pupil, started):
    """The line the programs write when a run's first question is shown."""
    line = {"edition": "timed", "host": host, "kind": "start", "language": "ru", "pupil": pupil,
            "shown": started, "started": started,
            "test": {"minutes": 10, "name": name, "questions": 3,
                     "sha256": hashlib.sha256(test).hexdigest(), "thresholds": [50, 70, 85]},
            "v": 1}
    return (json.dumps(line, ensure_ascii=False, separators=(",", ":"), sort_keys=True) + "\n").encode()


def pupil(klass, letter, name):
    return {"class": klass, "letter": letter, "name": name, "school": "12"}


def write(path, data, mode="wb"):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, mode) as file:
        file.write(data)


# Lines a jsonb cannot hold as they are, with what talmir-district says of each: one that slipped
# through would stop the whole school's load.
UNFIT = [
    (b'{"name":"\\u0000"}', "a text holds \\u0000 or half a surrogate pair"),
    (b'{"name":"\\ud800"}', "a text holds \\u0000 or half a surrogate pair"),
    (b'{"n\\u0061me":1,"name":2}', 'the key "name" written twice'),
    (b'{"\\u0000":1,"\\u0000":2}', 'the key "\\u0000" written twice'),
    (b'{"percent":NaN}', "NaN is not JSON"),
    (b'{"percent":1e999999}', "a number of more than 1000 digits"),
    (b'{"q":' + b"9" * 1001 + b"}", "a number of more than 1000 digits"),
    (b"\xff\xfe{}", "not UTF-8"),
    (b"[1,2]", "not a JSON object"),
    (b"", "not JSON"),
    (b'{"name":"' + b"x" * (1 << 20) + b'"}', "longer than 1048576 bytes"),
]

HISTORY = test_file("Тарих")
PHYSICS = test_file("Физика")
TORN = run_line(HISTORY, "talmir2005_Тарих.txt", "pc-01", pupil("9", "Ә", "Соңғы 😀"), "BAC")


def make_schools(root):
    """Two schools' folders with names of quotes, backslashes, Kazakh letters and emoji; a junk line,
    a key written twice, a byte-order mark, a torn last line, a pipe in place of a log, a log reached
    by three names and a hidden one."""
    first = os.path.join(root, 'Мектеп "Ақ" \\ 😀')
    second = os.path.join(root, "Школа №2 'Б'")
    history = ("talmir2005_Тарих.txt", HISTORY)
    for folder in (first, second):
        write(os.path.join(folder, "tests", hashlib.sha256(HISTORY).hexdigest() + ".txt"), HISTORY)
    write(os.path.join(second, "tests", hashlib.sha256(PHYSICS).hexdigest() + ".txt"), PHYSICS)
    line = run_line(HISTORY, history[0], "pc-01", pupil("9", "А", 'Ерлан "Қ" \\ Ә'), "BAA")
    write(os.path.join(first, "pc-01-o'brien.jsonl"),
          b"\xef\xbb\xbf" + line
          + run_line(HISTORY, history[0], "pc-01", pupil("9", "а", "Айгүл 😀\tНұр"), "BA-")
          + b"junk\n"
          + line.replace(b'"v":1', b'"v":1,"v":1')
          + TORN[:70])
    write(os.path.join(first, "Pc-09-pupil.jsonl"),
          run_line(HISTORY, history[0], "Pc-09", pupil("9", "А", "Бас әріп"), "BCA"))
    write(os.path.join(first, "кабинет_7-Әсел😀.jsonl"),
          run_line(HISTORY, history[0], "кабинет 7", pupil("10", "Б", "\\\\server\\Ә\u0001"), "CCC"))
    # The same log by a link a pupil planted and by a second hard link, and a hidden log: talmir-report
    # reads the first once and the hidden one not at all.
    os.symlink("кабинет_7-Әсел😀.jsonl", os.path.join(first, "a-link.jsonl"))
    os.link(os.path.join(first, "кабинет_7-Әсел😀.jsonl"), os.path.join(first, "z-hard-link.jsonl"))
    write(os.path.join(first, ".hidden.jsonl"), line)
    # A start before its finish, and one whose run has not finished.
    maria = pupil("9", "Б", "Мария <b>")
    write(os.path.join(second, "pc-02-pupil.jsonl"),
          start_line(HISTORY, history[0], "pc-02", maria, "2026-12-22T09:30:00+05:00")
          + run_line(HISTORY, history[0], "pc-02", maria, "BAC")
          + start_line(PHYSICS, "talmir23_Физика.txt", "pc-02", pupil("11", "В", "Ким 😀"), "2026-12-22T11:00:00+05:00")
          + b"".join(line + b"\n" for line, _ in UNFIT)
          + run_line(PHYSICS, "talmir23_Физика.txt", "pc-02", pupil("11", "В", "Ольга 'Ким'"), "-A-"))
    os.mkfifo(os.path.join(second, "pc-03-pupil.jsonl"))
    return first, second


def report(arguments, stdin=None):
    result = run([REPORT, "--json", "--runs"] + arguments, stdin=stdin)
    return result.returncode, json.loads(result.stdout)


def load(school, folder):
    result = run([DISTRICT, "load", school, folder])
    return result.returncode, result.stderr.decode()


def count(table):
    return int(sql("select count(*) from talmir.%s" % table))


def read_back(out):
    tests = run([DISTRICT, "tests", out])
    if tests.returncode != 0:
        fail("talmir-district tests: %s" % tests.stderr.decode())
    lines = subprocess.Popen(["bash", "-c", read_back_command()], stdout=subprocess.PIPE)
    try:
        return report(["-", out], stdin=lines.stdout)
    finally:
        lines.stdout.close()
        lines.wait(timeout=STEP_SECONDS)


def same_figures(schools, out, runs):
    folder_status, from_folders = report(list(schools))
    status, from_database = read_back(out)
    if status != 0 or from_database["skipped"]:
        fail("the lines read back were not all taken: %s" % from_database["skipped"])
    if from_database["tests"] != from_folders["tests"]:
        fail("the figures differ:\n%s\n%s" % (json.dumps(from_folders["tests"], ensure_ascii=False),
                                              json.dumps(from_database["tests"], ensure_ascii=False)))
    if sum(test["runs"] for test in from_database["tests"]) != runs:
        fail("expected %d runs, got %s" % (runs, [test["runs"] for test in from_database["tests"]]))
    if sum(test["started_not_finished"] for test in from_database["tests"]) != 1:
        fail("the run started and not finished is not counted once")


def check(root):
    first, second = make_schools(os.path.join(root, "schools"))
    out = os.path.join(root, "from the database")
    # A pipe where a stored test goes is replaced, not waited on.
    os.makedirs(os.path.join(out, "tests"))
    os.mkfifo(os.path.join(out, "tests", hashlib.sha256(HISTORY).hexdigest() + ".txt"))
    sql("create database district")
    os.environ["PGDATABASE"] = "district"

    schools = {'Мектеп "Ақ" \\ 😀': first, "Школа №2 'Б'": second}
    said = ""
    for school, folder in schools.items():
        status, told = load(school, folder)
        said += told
        # The junk line, the key written twice and the pipe are named; nothing stops the load.
        if status != 1:
            fail("load %s: status %d, %s" % (school, status, told))
    remarks = ["pc-01-o'brien.jsonl:3: rejected: not JSON", 'o\'brien.jsonl:4: rejected: the key "v" written twice',
               "pc-03-pupil.jsonl: not an ordinary file"]
    remarks += ["pc-02-pupil.jsonl:%d: rejected: %s" % (number, reason) for number, (_, reason) in enumerate(UNFIT, 4)]
    for remark in remarks:
        if remark not in said:
            fail("not said: %s in\n%s" % (remark, said))
    if count("log_lines") != 8 or count("rejected_lines") != 2 + len(UNFIT) or count("tests") != 2:
        fail("loaded %d lines, %d rejected, %d tests" % (count("log_lines"), count("rejected_lines"),
                                                         count("tests")))
    if sql("select encode(bytes, 'escape') from talmir.rejected_lines where line_no = 3 and log like 'pc-01%'").strip() != "junk":
        fail("the junk line is not kept as it was")
    # The torn line is in neither: talmir-report on the folder skips it as not JSON.
    same_figures(schools.values(), out, 6)
    # A plain file where the stored tests go is named as such.
    blocked = os.path.join(root, "blocked")
    write(os.path.join(blocked, "tests"), b"")
    result = run([DISTRICT, "tests", blocked])
    if result.returncode != 1 or result.stderr.decode() != os.path.join(blocked, "tests") + ": not a folder\n":
        fail("tests into a plain file: status %d, %s" % (result.returncode, result.stderr.decode()))

    # The line finished, a run after it and a junk line; a load that fails between its lines and
    # its rejected lines (held up by a lock) leaves nothing of either.
    write(os.path.join(first, "pc-01-o'brien.jsonl"), TORN[70:], "ab")
    write(os.path.join(first, "pc-01-o'brien.jsonl"),
          run_line(HISTORY, "talmir2005_Тарих.txt", "pc-01", pupil("9", "А", "Кейін"), "ABC") + b"junk\n", "ab")
    locker = subprocess.Popen(["psql", "--no-psqlrc", "--quiet", "-At", "--set=ON_ERROR_STOP=1"], stdin=subprocess.PIPE,
                              stdout=subprocess.PIPE, text=True)
    locker.stdin.write("begin; lock table talmir.rejected_lines in exclusive mode; select 'locked';\n")
    locker.stdin.flush()
    if locker.stdout.readline().strip() != "locked":
        fail("no lock")
    result = run([DISTRICT, "load", 'Мектеп "Ақ" \\ 😀', first],
                 env=dict(os.environ, PGOPTIONS="-c lock_timeout=500"))
    locker.communicate("rollback;\n", timeout=STEP_SECONDS)
    if result.returncode != 2 or b"insert into talmir.rejected_lines" not in result.stderr:
        fail("the load did not fail where it should: status %d, %s" % (result.returncode, result.stderr.decode()))
    if count("log_lines") != 8 or count("rejected_lines") != 2 + len(UNFIT):
        fail("a failed load left %d lines" % count("log_lines"))
    # Run again, and once more: the three lines come in once.
    for expected in (1, 0):
        status, said = load('Мектеп "Ақ" \\ 😀', first)
        if status != expected:
            fail("the load repeated: status %d, %s" % (status, said))
    if count("log_lines") != 10 or count("rejected_lines") != 3 + len(UNFIT):
        fail("after the loads repeated: %d lines, %d rejected" % (count("log_lines"), count("rejected_lines")))
    name = sql("select line->'pupil'->>'name' from talmir.log_lines where log like 'pc-01%' and line_no = 5").strip()
    if name != "Соңғы 😀":
        fail("the torn line came in as %r" % name)
    same_figures(schools.values(), out, 8)


def main():
    folder = tempfile.mkdtemp(prefix="talmir-district.")
    os.chmod(folder, 0o711)  # for the server's user to reach its own folder inside
    # A language that orders "pc-01" before "Pc-09", unlike the folders' order, where there is one.
    locales = subprocess.run(["locale", "-a"], stdout=subprocess.PIPE, text=True).stdout.split()
    language = "ru_RU.UTF-8" if "ru_RU.utf8" in locales else "C.UTF-8"
    cluster = Cluster(os.path.join(folder, "cluster"), STEP_SECONDS, ["fsync=off"], language)
    if cluster.bin is None:
        print("SKIP: no PostgreSQL server in /usr/lib/postgresql (./dev.sh installs postgresql)")
        sys.exit(77)
    # A ^C, a stop, or the check's own deadline (before ctest's, which kills outright) still stops
    # the cluster.
    for number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP, signal.SIGALRM):
        signal.signal(number, lambda number, _: fail("stopped by signal %d" % number))
    signal.alarm(240)
    try:
        cluster.connect_here()
        os.environ["PGOPTIONS"] = "-c statement_timeout=%d" % (STEP_SECONDS * 1000)
        cluster.start(fail)
        check(folder)
        print("PASS")
    finally:
        cluster.stop()
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
