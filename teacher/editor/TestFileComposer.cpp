/*
 * Turns an edited test into the lines and bytes of a test file, and maps file lines to test fields
 * and back. Each question becomes one record; the encoder then reports the characters it lacks by
 * line, and these are translated to fields so that the editor can point at them.
 */
#include "TestFileComposer.h"

#include "KazakhPlacement.h"

using namespace TestFileFormat;

ComposedTestFile composeTestFile(const EditorTest &test)
{
    TestFileContent content{
        {}, test.edition, {test.thresholds, test.minutes}, test.encoding, test.kazakhPlacement};
    content.records.reserve(test.questions.size());
    for (const EditorQuestion &question : test.questions) {
        TestFileRecord record{question.right, question.text, {}};
        // An option from FirstOmissibleOption on that is switched off leaves its record answer at
        // the default, even if its text is still kept.
        for (int option = 0; option < OptionCount; ++option)
            if (option < FirstOmissibleOption || question.present[option])
                record.answers[option] = question.answers[option];
        content.records.append(record);
    }
    EncodedTestFile encoded = encodeTestFile(content);
    ComposedTestFile file{std::move(encoded.lines), std::move(encoded.bytes), {}};
    for (const LackingCharacter &lacking : std::as_const(encoded.lacking))
        file.unsavable.append({fieldOfLine(test, lacking.line), lacking.position, lacking.character});
    return file;
}

TestField fieldOfLine(const EditorTest &test, int line)
{
    return fieldOfLine(line, int(test.questions.size()), test.edition);
}

int lineOfField(const EditorTest &test, const TestField &field)
{
    return lineOfField(field, int(test.questions.size()));
}

QString shownText(QStringView line, bool kazakhPlacement)
{
    return kazakhPlacement ? fromKazakhPlacement(line.toString()) : line.toString();
}
