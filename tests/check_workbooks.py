#!/usr/bin/python3
"""The workbooks of talmir-report --xlsx and talmir-protocol --xlsx read back with openpyxl, a
reader of its own: the sheet names in the chosen language, numbers and dates as numbers and dates
with their formats, texts as texts (never formulas), the journal's fills, the frozen header row
and the autofilter of every table; the same figures on a system whose locale writes a decimal
comma; and a workbook cut by the file-size limit never called written.

    check_workbooks.py TALMIR_REPORT TALMIR_PROTOCOL PROTOCOL_RECORD
"""

import datetime
import hashlib
import json
import locale
import os
import resource
import signal
import subprocess
import sys
import tempfile
import time
import unittest

import openpyxl

REPORT, PROTOCOL, RECORD = sys.argv[1:4]

# Three questions, keys B, A and C; the thresholds 50, 70, 85 and 10 minutes.
TEST_LINES = ["2", "Столица?", "Алматы", "Астана", "Шымкент", "н", "н",
              "1", "2+2?", "4", "5", "3", "22", "н",
              "3", "Река?", "Урал", "Или", "Иртыш", "Ишим", "Сырдарья",
              "50", "70", "85", "10"]
TEST_BYTES = "\r\n".join(TEST_LINES).encode("cp1251") + b"\r\n"
KEYS = "BAC"
SHA = hashlib.sha256(TEST_BYTES).hexdigest()


def start_line(pupil_class, letter, name, started):
    """The line a program writes when the first question is shown: a run that may never finish."""
    return json.dumps({
        "edition": "timed", "host": "pc-01", "kind": "start", "language": "kk",
        "pupil": {"class": pupil_class, "letter": letter, "name": name, "school": "12"},
        "shown": started, "started": started,
        "test": {"minutes": 10, "name": "talmir2005_География.txt", "questions": 3, "sha256": SHA,
                 "thresholds": [50, 70, 85]},
        "v": 1}, ensure_ascii=False, sort_keys=True) + "\n"


def log_line(pupil_class, letter, name, chosen, by_time=False, minute=0, test="talmir2005_География.txt",
             sha=SHA):
    """A line as the programs write it; in `chosen` "-" is nothing chosen."""
    answers = []
    correct = 0
    for q in range(len(KEYS), 0, -1):  # shown last first
        pick = None if chosen[q - 1] == "-" else chosen[q - 1]
        right = pick is not None and pick == KEYS[q - 1]
        correct += right
        answers.append({"q": q, "right": KEYS[q - 1], "chosen": pick, "correct": right})
    percent = 100.0 * correct / len(KEYS)
    grade = 2 if percent < 50 else 3 if percent < 70 else 4 if percent <= 85 else 5
    return json.dumps({
        "answers": answers, "by_time": by_time, "correct": correct, "edition": "timed",
        "finished": "2026-12-22T10:%02d:00+05:00" % minute, "grade": grade, "host": "pc-01",
        "language": "kk", "percent": percent,
        "pupil": {"class": pupil_class, "letter": letter, "name": name, "school": "12"},
        "started": "2026-12-22T09:30:00+05:00",
        "test": {"minutes": 10, "name": test, "questions": 3, "sha256": sha,
                 "thresholds": [50, 70, 85]},
        "v": 1}, ensure_ascii=False, sort_keys=True) + "\n"


# The locales of the schools' computers: both write a decimal comma.
COMMA_LOCALES = ["ru_RU.UTF-8", "kk_KZ.UTF-8"]


def in_locale(name):
    """The environment of a tool run in the locale `name`, which must exist (./dev.sh makes it)."""
    locale.setlocale(locale.LC_ALL, name)  # fails, never skips, where the locale is missing
    try:
        assert locale.localeconv()["decimal_point"] == ",", name
    finally:
        locale.setlocale(locale.LC_ALL, "C")
    return dict(os.environ, LC_ALL=name)


def file_size_limit(size):
    """A preexec_fn that limits the files the tool writes to `size` bytes, as `ulimit -f` does."""
    def limit():
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
        resource.setrlimit(resource.RLIMIT_FSIZE, (size, resource.RLIM_INFINITY))
    return limit


def write_results(folder, lines, tests=((SHA, TEST_BYTES),)):
    """A results folder: the stored copies of `tests` (hash, bytes) and one log of `lines`."""
    os.makedirs(os.path.join(folder, "tests"))
    for sha, test_bytes in tests:
        with open(os.path.join(folder, "tests", sha + ".txt"), "wb") as copy:
            copy.write(test_bytes)
    with open(os.path.join(folder, "pc-01.jsonl"), "w", encoding="utf-8") as log:
        log.writelines(lines)


def rows(sheet):
    return [list(row) for row in sheet.iter_rows(values_only=True)]


def fill(cell):
    return cell.fill.fgColor.rgb[-6:] if cell.fill and cell.fill.fill_type else None


class ReportWorkbook(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        results = cls.folder.name
        write_results(results, [
            log_line("9", "Б", "Ержан", "CAC", minute=1),
            log_line("9", "А", "Оспан", "BB-", minute=2),
            log_line("9", "А", "=1+2", "BAC", minute=3),  # a formula typed as a name
            # Shown last first, question 3 was the last answered when the time ran out.
            log_line("9", "А", "Әлия\x1b", "--C", by_time=True, minute=4),
            start_line("9", "Б", "Нұрлан", "2026-12-22T09:40:00+05:00")])  # never finished
        cls.path = os.path.join(results, "report.xlsx")
        done = subprocess.run([REPORT, results, "--xlsx", cls.path, "--lang", "kk"],
                              capture_output=True, text=True, timeout=60)
        assert done.returncode == 0, done.stderr
        assert done.stdout == cls.path + ": жазылды\n" or cls.path in done.stdout, done.stdout
        cls.book = openpyxl.load_workbook(cls.path)

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def test_sheets_in_the_chosen_language_each_a_filtered_table_with_a_frozen_header(self):
        self.assertEqual(self.book.sheetnames, ["Сұрақтар", "Журнал talmir2005_География", "Тапсырулар",
                                                "Сыныптар", "Бестен бір бөліктер", "Тесттер"])
        for sheet in self.book.worksheets:
            self.assertEqual(sheet.freeze_panes, "A2", sheet.title)
            last = openpyxl.utils.get_column_letter(sheet.max_column)
            self.assertEqual(sheet.auto_filter.ref, "A1:%s%d" % (last, sheet.max_row), sheet.title)
            # The widest text of a column fits it.
            for column in range(1, sheet.max_column + 1):
                letter = openpyxl.utils.get_column_letter(column)
                longest = max(len(cell.value) if isinstance(cell.value, str) else 0 for cell in sheet[letter])
                self.assertGreaterEqual(sheet.column_dimensions[letter].width, min(longest, 58),
                                        "%s!%s" % (sheet.title, letter))

    def test_questions_hold_numbers_with_two_places_and_flags_as_text(self):
        sheet = self.book["Сұрақтар"]
        table = rows(sheet)
        self.assertEqual(table[0][:6], ["тест", "№", "сұрақ", "дұрыс", "дұрыс үлесі", "айырымдылық"])
        self.assertEqual(len(table), 4)
        self.assertEqual(table[1][1:4], [1, "Столица?", "B"])
        third = table[3]
        self.assertEqual(third[3], "C")
        self.assertAlmostEqual(third[4], 0.75)  # C C C and nothing
        self.assertEqual(sheet["E4"].number_format, "0.00")
        self.assertEqual(sheet["F2"].number_format, "0.00")
        self.assertEqual(third[6:12], [0, 0, 3, 0, 0, 1])  # A to E and none
        self.assertIsInstance(third[12], (str, type(None)))
        # The colour scale runs from red to green over the facilities, and only there.
        scales = [(str(formatting.sqref), [rule.type for rule in formatting.rules])
                  for formatting in sheet.conditional_formatting]
        self.assertEqual(scales, [("E2:E4", ["colorScale"])])

    def test_journal_rows_by_class_and_name_with_the_answers_coloured(self):
        sheet = self.book["Журнал talmir2005_География"]
        table = rows(sheet)
        self.assertEqual(table[0][8:], ["1", "2", "3"])
        # 9А first, its pupils in Kazakh alphabetical order ("=" before letters, Ә before О), then 9Б.
        self.assertEqual([row[2] for row in table[1:]], ["=1+2", "Әлия?", "Оспан", "Ержан"])
        self.assertEqual(sheet["C2"].data_type, "s")  # the typed formula stays text
        self.assertEqual([row[1] for row in table[1:]], ["А", "А", "А", "Б"])
        finished = sheet["E2"]
        self.assertEqual(finished.value, datetime.datetime(2026, 12, 22, 10, 3))
        self.assertEqual(finished.number_format, "yyyy-mm-dd hh:mm")
        self.assertAlmostEqual(table[2][5], 100.0 / 3)
        # Әлия ran out of time after question 3: 1 and 2 never reached; Оспан left 3 empty.
        self.assertEqual(table[2][7], "уақыт бітті")
        self.assertEqual(table[2][8:], [".", ".", "C"])
        self.assertEqual(table[3][8:], ["B", "B", "-"])
        right, wrong, nothing, unreached = (fill(sheet["I4"]), fill(sheet["J4"]), fill(sheet["K4"]),
                                            fill(sheet["I3"]))
        self.assertEqual(len({right, wrong, nothing, unreached}), 4)
        self.assertEqual(fill(sheet["I2"]), right)
        self.assertEqual(fill(sheet["I5"]), wrong)  # Ержан chose C for B

    def test_the_same_runs_give_the_same_bytes_dated_by_the_newest_run(self):
        # The newest run finished at 10:04 in UTC+5.
        self.assertEqual(self.book.properties.created, datetime.datetime(2026, 12, 22, 5, 4))
        time.sleep(1.1)  # into another second of the clock
        again = os.path.join(self.folder.name, "again.xlsx")
        done = subprocess.run([REPORT, self.folder.name, "--xlsx", again, "--lang", "kk"],
                              capture_output=True, text=True, timeout=60)
        self.assertEqual(done.returncode, 0, done.stderr)
        with open(self.path, "rb") as first, open(again, "rb") as second:
            self.assertEqual(first.read(), second.read())

    def test_runs_classes_groups_and_tests(self):
        runs = self.book["Тапсырулар"]
        self.assertEqual(len(rows(runs)), 5)
        self.assertEqual(runs["G2"].value, datetime.datetime(2026, 12, 22, 10, 1))
        self.assertEqual(runs["K2"].value, "CAC")
        self.assertEqual(runs["H2"].number_format, "0.0")
        # Ержан of 9 Б: the class and the letter each in its own column.
        self.assertEqual(rows(runs)[0][2:5], ["сынып", "литер", "оқушы"])
        self.assertEqual([runs["C2"].value, runs["D2"].value, runs["E2"].value], ["9", "Б", "Ержан"])

        classes = self.book["Сыныптар"]
        table = rows(classes)
        self.assertEqual([row[1] + row[2] for row in table[1:]], ["9А", "9Б"])
        self.assertEqual(table[1][3], 3)
        # 9А: grades 2, 5 and 2.
        self.assertEqual(table[0][11:13], ["үлгерім, %", "білім сапасы, %"])
        self.assertAlmostEqual(table[1][11], 100 / 3)
        self.assertAlmostEqual(table[1][12], 100 / 3)
        self.assertEqual(classes["L2"].number_format, "0.0")
        self.assertAlmostEqual(table[1][15], 2 / 3)  # C, nothing, C
        self.assertEqual(classes["N2"].number_format, "0.00")
        # The figures are coloured by value.
        ranges = [str(formatting.sqref) for formatting in classes.conditional_formatting]
        self.assertIn("N2:P3", ranges)

        groups = rows(self.book["Бестен бір бөліктер"])
        self.assertEqual(len(groups), 1 + 3 * 5)
        self.assertEqual([row[2] for row in groups[1:6]], [1, 2, 3, 4, 5])
        # Question 1: the run that never reached it is in no group.
        self.assertEqual(sum(row[3] for row in groups[1:6]), 3)
        self.assertEqual(sum(row[3] for row in groups[11:16]), 4)

        tests = rows(self.book["Тесттер"])
        self.assertEqual(tests[1][1], SHA)
        self.assertEqual(tests[1][2:4], [3, 4])
        # Grades 2, 2, 3 and 5: half passed, a quarter with a 4 or 5.
        self.assertEqual(tests[1][11:13], [50, 25])
        self.assertIsInstance(tests[1][13], (int, float))  # KR-20, a number
        # Нұрлан started and never finished: counted, and no run.
        self.assertEqual((tests[0][-1], tests[1][-1]), ("бастап, аяқтамағандар", 1))


class Heading(unittest.TestCase):
    def test_title_above_every_table_and_at_the_top_of_the_page(self):
        heading = "9 А · География · =Иванова <b>"
        with tempfile.TemporaryDirectory() as results:
            write_results(results, [log_line("9", "А", "Оспан", "BAC"),
                                    log_line("9", "Б", "Ержан", "CAC", minute=1)])
            path = os.path.join(results, "report.xlsx")
            page = os.path.join(results, "report.html")
            done = subprocess.run([REPORT, results, "--xlsx", path, "--html", page, "--title", heading],
                                  capture_output=True, encoding="utf-8", timeout=60)
            self.assertEqual(done.returncode, 0, done.stderr)
            book = openpyxl.load_workbook(path)
            with open(page, encoding="utf-8") as html:
                self.assertIn('<p class="title">9 А · География · =Иванова &lt;b&gt;</p>', html.read())
        for sheet in book.worksheets:
            self.assertEqual(sheet["A1"].value, heading, sheet.title)
            self.assertEqual(sheet["A1"].data_type, "s")
            self.assertEqual(sheet.freeze_panes, "A3", sheet.title)
            self.assertTrue(sheet.auto_filter.ref.startswith("A2:"), sheet.title)
        self.assertEqual(book["Классы"]["B3"].value, "9")
        ranges = [str(formatting.sqref) for formatting in book["Классы"].conditional_formatting]
        self.assertIn("E3:F4", ranges)


class JournalSheetCap(unittest.TestCase):
    def test_journal_capped_as_the_page_runs_sheet_holds_every_run(self):
        with tempfile.TemporaryDirectory() as results:
            write_results(results, [log_line("9", "А", "Оқушы %04d" % number, ["BAC", "C-C"][number % 2],
                                             minute=number % 60) for number in range(2003)])
            path = os.path.join(results, "report.xlsx")
            done = subprocess.run([REPORT, results, "--xlsx", path, "--lang", "en"], capture_output=True,
                                  encoding="utf-8", timeout=60)
            self.assertEqual(done.returncode, 0, done.stderr)
            book = openpyxl.load_workbook(path)
        journal = rows(book["Journal talmir2005_География"])
        self.assertEqual(journal[2000][2], "Оқушы 1999")  # in the journal's order
        self.assertEqual(journal[2001], [None] * len(journal[0]))
        self.assertEqual(journal[2002][0], "The sheet shows the first 2000 of 2003 runs. Narrow the choice "
                                           "(--class, --since, --test); the sheet \u201cRuns\u201d holds every run.")
        self.assertEqual(len(journal), 2003)
        self.assertEqual(book["Journal talmir2005_География"].auto_filter.ref, "A1:K2001")
        runs = rows(book["Runs"])
        self.assertEqual(len(runs), 2004)
        chosen = [row[10] for row in runs[1:]]
        self.assertEqual((chosen.count("BAC"), chosen.count("C-C")), (1002, 1001))


class SheetNames(unittest.TestCase):
    def test_every_test_gets_a_journal_sheet_under_a_valid_name(self):
        # Each name as it comes in the log, then its journal sheet's.
        names = [("'Тарих'.txt", "Journal 'Тарих_"),
                 ("a/b[c]:d*e?f\\g.txt", "Journal a_b_c__d_e_f_g"),
                 # 31 characters at most, a letter outside the BMP counted once and never split.
                 ("x" * 22 + "\U0001D54F" * 3 + ".txt", "Journal " + "x" * 22 + "\U0001D54F"),
                 ("x" * 22 + "\U0001D54F" * 4 + ".txt", "Journal " + "x" * 19 + " (2)")]
        with tempfile.TemporaryDirectory() as results:
            # A test of its own each: its first question's text differs.
            tests = [TEST_BYTES.replace("Столица?".encode("cp1251"), b"Q%d?" % number)
                     for number in range(len(names))]
            tests = [(hashlib.sha256(test_bytes).hexdigest(), test_bytes) for test_bytes in tests]
            write_results(results, [log_line("9", "А", "Оспан", "BAC", test=test, sha=sha)
                                    for (test, _), (sha, _) in zip(names, tests)], tests)
            path = os.path.join(results, "report.xlsx")
            done = subprocess.run([REPORT, results, "--xlsx", path, "--lang", "en"], capture_output=True,
                                  encoding="utf-8", timeout=60)
            self.assertEqual(done.returncode, 0, done.stderr)
            journals = [name for name in openpyxl.load_workbook(path).sheetnames if name.startswith("Journal")]
        self.assertEqual(sorted(journals), sorted(sheet for _, sheet in names))


class WorkbookOnACommaLocale(unittest.TestCase):
    """The figures of the workbook written where the locale writes 0,5 equal those of --json."""

    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        results = cls.folder.name
        write_results(results, [log_line("9", "АБ"[number % 2], "Оқушы %d" % number, chosen, minute=number)
                                for number, chosen in enumerate(["CAC", "BB-", "BAC", "BAA", "BCC", "AAC", "B-C"])])

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def run_report(self, environment, *options):
        done = subprocess.run([REPORT, self.folder.name, *options], capture_output=True, env=environment,
                              timeout=60)
        self.assertEqual(done.returncode, 0, done.stderr)
        return done.stdout

    def test_numbers_read_back_as_the_json_gives_them(self):
        figures = json.loads(self.run_report(dict(os.environ, LC_ALL="C"), "--json"))["tests"][0]
        for name in COMMA_LOCALES:
            with self.subTest(locale=name):
                path = os.path.join(self.folder.name, name + ".xlsx")
                self.run_report(in_locale(name), "--xlsx", path, "--lang", "en")
                book = openpyxl.load_workbook(path)
                tests = rows(book["Tests"])[1]
                self.assertAlmostEqual(tests[4], figures["mean_percent"])
                self.assertAlmostEqual(tests[5], figures["median_percent"])
                self.assertAlmostEqual(tests[6], figures["sd_percent"])
                self.assertAlmostEqual(tests[11], figures["success_percent"])
                self.assertAlmostEqual(tests[12], figures["quality_percent"])
                self.assertAlmostEqual(tests[13], figures["kr20"])
                questions = rows(book["Questions"])[1:]
                self.assertEqual(len(questions), len(figures["items"]))
                for row, item in zip(questions, figures["items"]):
                    self.assertAlmostEqual(row[4], item["facility"])
                    self.assertAlmostEqual(row[5], item["discrimination"])
                runs = rows(book["Runs"])[1:]
                self.assertEqual(runs[1][6], datetime.datetime(2026, 12, 22, 10, 1))
                self.assertAlmostEqual(runs[1][7], 100.0 / 3)

    def test_page_csv_and_json_do_not_follow_the_locale(self):
        plain = dict(os.environ, LC_ALL="C")
        for name in COMMA_LOCALES:
            for option, suffix in [("--html", "html"), ("--csv", "csv")]:
                with self.subTest(locale=name, output=option):
                    paths = [os.path.join(self.folder.name, "%s-%s.%s" % (where, name, suffix))
                             for where in ["c", "comma"]]
                    self.run_report(plain, option, paths[0])
                    self.run_report(in_locale(name), option, paths[1])
                    with open(paths[0], "rb") as first, open(paths[1], "rb") as second:
                        self.assertEqual(first.read(), second.read())
            with self.subTest(locale=name, output="--json"):
                self.assertEqual(self.run_report(in_locale(name), "--json", "--runs"),
                                 self.run_report(plain, "--json", "--runs"))

    def test_protocol_times_read_back_as_times(self):
        for name in COMMA_LOCALES:
            with self.subTest(locale=name):
                path = os.path.join(self.folder.name, "protocol-%s.xlsx" % name)
                done = subprocess.run([PROTOCOL, RECORD, "--xlsx", path], capture_output=True,
                                      env=in_locale(name), timeout=60)
                self.assertEqual(done.returncode, 0, done.stderr)
                sheet = openpyxl.load_workbook(path).active
                self.assertEqual(sheet["B2"].value, datetime.time(9, 0))
                self.assertEqual(sheet["C2"].value, datetime.time(10, 0))


class WorkbookPastTheFileSizeLimit(unittest.TestCase):
    """Rows enough for the workbook's parts to pass a limit that its zip is well under: it is
    never called written, nothing is left, and the reason is the system's, in the tool's language."""

    LIMIT = 200 * 1024

    def check_refused(self, command, path):
        done = subprocess.run(command, capture_output=True, encoding="utf-8", timeout=120,
                              preexec_fn=file_size_limit(self.LIMIT))
        self.assertEqual(done.returncode, 2, done.stderr)
        self.assertEqual(done.stderr, path + ": не записан: файл слишком большой\n")
        self.assertNotIn("записан", done.stdout)
        self.assertFalse(os.path.exists(path))
        # Without the limit the same workbook is whole, and smaller than the limit.
        done = subprocess.run(command, capture_output=True, encoding="utf-8", timeout=120)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertLess(os.path.getsize(path), self.LIMIT)
        openpyxl.load_workbook(path)

    def test_report(self):
        with tempfile.TemporaryDirectory() as results:
            write_results(results, [log_line("9", "А", "Оқушы %d" % number, "BAC", minute=number % 60)
                                    for number in range(1000)])
            path = os.path.join(results, "report.xlsx")
            self.check_refused([REPORT, results, "--xlsx", path], path)

    def test_protocol(self):
        with tempfile.TemporaryDirectory() as folder:
            records = os.path.join(folder, "Protokol.txt")
            with open(RECORD, "rb") as record, open(records, "wb") as copies:
                copies.write(record.read() * 3000)
            path = os.path.join(folder, "protocol.xlsx")
            self.check_refused([PROTOCOL, records, "--xlsx", path], path)


class ProtocolWorkbook(unittest.TestCase):
    def test_dates_as_dates_and_counts_as_numbers(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "protocol.xlsx")
            done = subprocess.run([PROTOCOL, RECORD, "--xlsx", path, "--lang", "en"],
                                  capture_output=True, text=True, timeout=60)
            self.assertEqual(done.returncode, 0, done.stderr)
            self.assertEqual(done.stdout, path + ": written\n")
            book = openpyxl.load_workbook(path)
        self.assertEqual(book.sheetnames, ["Protocol"])
        sheet = book["Protocol"]
        table = rows(sheet)
        self.assertEqual(table[0][:4], ["date", "start", "end", "minutes"])
        self.assertEqual(len(table), 2)
        self.assertEqual(sheet["A2"].value, datetime.datetime(2026, 12, 22))
        self.assertEqual(sheet["A2"].number_format, "yyyy-mm-dd")
        self.assertEqual(sheet["B2"].value, datetime.time(9, 0))
        self.assertEqual(sheet["B2"].number_format, "hh:mm:ss")
        self.assertEqual(table[1][3], 60)
        self.assertEqual(table[1][7], "Айгүл Нұрланқызы")
        self.assertEqual(table[1][8:13], [3, 2, 66, 3, 1])
        self.assertEqual(sheet.freeze_panes, "A2")
        self.assertEqual(sheet.auto_filter.ref, "A1:M2")

    def test_the_same_records_give_the_same_bytes_dated_by_the_newest_record(self):
        with tempfile.TemporaryDirectory() as folder:
            written = []
            for name in ["first.xlsx", "second.xlsx"]:
                path = os.path.join(folder, name)
                done = subprocess.run([PROTOCOL, RECORD, "--xlsx", path], capture_output=True, timeout=60)
                self.assertEqual(done.returncode, 0, done.stderr)
                with open(path, "rb") as workbook:
                    written.append(workbook.read())
                time.sleep(1.1)
            self.assertEqual(written[0], written[1])
            # The record ended at 10:00, its zone unknown.
            created = openpyxl.load_workbook(os.path.join(folder, "first.xlsx")).properties.created
            self.assertEqual(created, datetime.datetime(2026, 12, 22, 10, 0))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
