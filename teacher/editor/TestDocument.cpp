/*
 * Replaces whole tests through the undo stack. change() pushes a step, the stack runs its redo()
 * at once, and that calls set(), which stores the test and emits changed(). Undoing takes the same
 * way with the earlier test, while reset() stores a test without making a step.
 */
#include "TestDocument.h"

// One step of the history: the whole test before and after it.
class TestChange final : public QUndoCommand
{
public:
    TestChange(TestDocument &document, EditorTest after, const QString &description, int mergeKey)
        : QUndoCommand(description), m_document(document), m_before(document.test()),
          m_after(std::move(after)), m_mergeKey(mergeKey)
    {
    }

    void undo() override { m_document.set(m_before); }
    void redo() override { m_document.set(m_after); }
    // An id of -1 tells the stack not to try a merge, so key 0 keeps a step on its own.
    int id() const override { return m_mergeKey == 0 ? -1 : m_mergeKey; }
    bool mergeWith(const QUndoCommand *other) override
    {
        // m_before stays as it was: undoing a merged step goes back to before its first keystroke.
        m_after = static_cast<const TestChange *>(other)->m_after;
        return true;
    }

private:
    TestDocument &m_document;
    EditorTest m_before;
    EditorTest m_after;
    int m_mergeKey;
};

TestDocument::TestDocument(QObject *parent) : QObject(parent) {}

void TestDocument::change(const EditorTest &test, const QString &description, int mergeKey)
{
    if (test == m_test)
        return;
    m_undo.push(new TestChange(*this, test, description, mergeKey));
}

void TestDocument::reset(const EditorTest &test)
{
    // Cleared before the test is set, so that listeners of changed() already find it unmodified.
    m_undo.clear();
    set(test);
}

void TestDocument::set(const EditorTest &test)
{
    m_test = test;
    emit changed();
}

// Questions lie 128 keys apart and indexes 16, so a kind must stay below 16 and an index below 8.
int TestDocument::mergeKeyOf(const TestField &field)
{
    // Distinct for every field of every question; 1 and up.
    return 1 + int(field.kind) + 16 * (field.index + 8 * (field.question + 1));
}
