#include "ui/common/documentundo.h"

#include "model/commanddocument.h"

DocumentUndo::DocumentUndo(CommandDocument *document, QObject *parent)
    : QUndoStack(parent)
    , m_document(document)
{
    connect(this, &QUndoStack::cleanChanged, document,
            [document](bool clean) { document->setModified(!clean); });
}
