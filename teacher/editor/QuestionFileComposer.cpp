/*
 * Turns the edited test into a question bank for the writer of the chosen format and notes the
 * questions that cannot go in.
 */
#include "QuestionFileComposer.h"

#include "QuestionWriters.h"

ComposedQuestionFile composeQuestionFile(const EditorTest &test, QuestionFormat format)
{
    ComposedQuestionFile file;
    QuestionBank bank;
    for (int q = 0; q < test.questions.size(); ++q) {
        const EditorQuestion &question = test.questions[q];
        Question written;
        written.question.text = question.text;
        written.right = -1;
        for (int option = 0; option < TestFileFormat::OptionCount; ++option) {
            if (!question.present[option])
                continue;
            // The position among the answers written, not the option: with D switched off, a right
            // E moves from 4 to 3.
            if (option == question.right)
                written.right = written.answers.size();
            written.answers.append({question.answers[option], 0});
        }
        // Holds also when the right answer is one that is switched off.
        if (written.right < 0)
            file.leftOut.append(q + 1);
        else
            bank.questions.append(written);
    }
    file.bytes = (format == QuestionFormat::Aiken ? writeAiken(bank) : writeGift(bank)).bytes;
    return file;
}
