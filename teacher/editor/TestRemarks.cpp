/*
 * Checks a test by what its saved bytes would say. The test is composed first, since the file
 * check, the search for unsavable characters and the reading back all work on that result. Their
 * findings are gathered as remarks tied to fields and at the end sorted into the order of the
 * file's lines.
 */
#include "TestRemarks.h"

#include "Cp1251Decoder.h"
#include "EditorTexts.h"
#include "TestFileText.h"

#include <algorithm>

using Severity = CheckProblem::Severity;

namespace {

// A character as the teacher knows it: a letter itself, and only one that cannot be shown by its code.
QString characterText(char32_t character)
{
    if (QChar::isPrint(character))
        return QString::fromUcs4(&character, 1);
    // For 0x1F this builds "U+001f", padded to four digits, and toUpper() makes it "U+001F".
    return QStringLiteral("U+%1").arg(uint(character), 4, 16, QChar(u'0')).toUpper();
}

// A text that the loader would read as another: a placement character meant as itself, code page
// bytes that form UTF-8, an answer that reads as the no-answer mark.
void addReadBackRemarks(const EditorTest &test, const ComposedTestFile &file, ToolLanguage language,
                        QList<Remark> &remarks)
{
    TestFileText read;
    try {
        read = decodeTestFile(file.bytes, TestFileFormat::MaxLineCount + 1);
    } catch (const DecodingError &) {
        return; // the check says it
    }
    for (int i = 0; i < file.lines.size() && i < read.lines.size(); ++i) {
        const TestField field = fieldOfLine(test, i + 1);
        // A field with an unsavable character is bound to read back differently, as "?" was
        // written in its place. It gets an error of its own, so the warning is left out.
        const bool lacking = std::any_of(file.unsavable.cbegin(), file.unsavable.cend(),
                                         [&](const UnsavableCharacter &u) { return u.field == field; });
        const QString readBack = shownText(read.lines[i], test.kazakhPlacement);
        if (!lacking && readBack != file.lines[i])
            remarks.append({field, Severity::Warning, EditorTexts::ReadsBackAs.in(language).arg(readBack)});
    }
    // An answer equal to the mark comes back as the same text, so the comparison above cannot
    // notice it. Options before FirstOmissibleOption are not looked at, as they cannot be left
    // out.
    for (int q = 0; q < test.questions.size(); ++q) {
        const EditorQuestion &question = test.questions[q];
        for (int option = TestFileFormat::FirstOmissibleOption; option < TestFileFormat::OptionCount;
             ++option)
            if (question.present[option] && question.answers[option] == TestFileFormat::NoAnswerMark)
                remarks.append({{TestField::Kind::Answer, q, option},
                                Severity::Warning,
                                EditorTexts::AnswerReadsAsNoAnswer.in(language)});
    }
}

int orderOf(const EditorTest &test, const Remark &remark)
{
    return lineOfField(test, remark.field);
}

} // namespace

bool TestCheck::hasWarnings() const
{
    return std::any_of(remarks.cbegin(), remarks.cend(),
                       [](const Remark &remark) { return remark.severity == Severity::Warning; });
}

// A smaller Severity value counts as worse, so the order of that enum matters here. A question
// without remarks gives an empty result.
std::optional<Severity> TestCheck::worstAt(int question) const
{
    std::optional<Severity> worst;
    for (const Remark &remark : remarks)
        if (remark.field.question == question && (!worst || remark.severity < *worst))
            worst = remark.severity;
    return worst;
}

TestCheck checkEditorTest(const EditorTest &given, ToolLanguage language, QuestionFormat format)
{
    // Works on a copy, so that forcing UTF-8 for a question bank leaves the caller's encoding as
    // it was.
    EditorTest test = given;
    if (format != QuestionFormat::TestFile)
        test.encoding = TestFileEncoding::Utf8;
    TestCheck result;
    result.format = format;
    result.file = composeTestFile(test);
    result.check = checkTestBytes(result.file.bytes, QString(), test.edition, language);
    for (const CheckProblem &problem : result.check.problems) {
        // The editor writes the file itself: its line ends and encoding are no news to the teacher.
        if (problem.severity == Severity::Note)
            continue;
        result.remarks.append({problem.line ? fieldOfLine(test, *problem.line) : TestField{},
                               problem.severity, problem.message});
    }
    for (const UnsavableCharacter &unsavable : result.file.unsavable)
        result.remarks.append(
            {unsavable.field, Severity::Error,
             EditorTexts::NotInCodePage.in(language).arg(characterText(unsavable.character)),
             unsavable.position});
    addReadBackRemarks(test, result.file, language, result.remarks);
    // The sort is stable: remarks on one line stay in the order added, the file check's first,
    // then unsavable characters, then texts that read back differently.
    std::stable_sort(result.remarks.begin(), result.remarks.end(),
                     [&](const Remark &a, const Remark &b) { return orderOf(test, a) < orderOf(test, b); });
    return result;
}
