#pragma once

#include "EditorTest.h"

#include <QObject>
#include <QUndoStack>

// The test being edited and its history. Every change goes through change(), which puts it on the
// undo stack as the whole test before and after (a test is at most 99 questions of short texts,
// shared by Qt's copy-on-write, so a step costs little); typing into one field merges into one step.
class TestDocument final : public QObject
{
    Q_OBJECT

public:
    explicit TestDocument(QObject *parent = nullptr);

    const EditorTest &test() const { return m_test; }
    QUndoStack &undoStack() { return m_undo; }

    // Puts `test` in place of the current one as one undoable step named `description`. Steps with
    // the same nonzero `mergeKey` in a row become one (typing into one field).
    void change(const EditorTest &test, const QString &description, int mergeKey = 0);
    // A test opened or made anew: the history starts again, and the test counts as saved.
    void reset(const EditorTest &test);

    bool isModified() const { return !m_undo.isClean(); }
    void markSaved() { m_undo.setClean(); }

    // The merge key of typing into a field (never 0).
    static int mergeKeyOf(const TestField &field);

signals:
    void changed();

private:
    friend class TestChange;
    void set(const EditorTest &test);

    EditorTest m_test;
    QUndoStack m_undo;
};
