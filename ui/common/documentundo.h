#pragma once

#include <QUndoStack>

class CommandDocument;

// The undo history of a document. It lives on the window side, since
// QUndoStack belongs to Qt GUI and the document to the model, which needs Qt
// Core only. Its clean state, set at each read and save, is the document's
// modified state.
class DocumentUndo : public QUndoStack
{
    Q_OBJECT
public:
    DocumentUndo(CommandDocument *document, QObject *parent = nullptr);

    CommandDocument *document() const { return m_document; }

private:
    CommandDocument *m_document;
};
