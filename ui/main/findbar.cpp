#include "ui/main/findbar.h"

#include "model/commanddocument.h"
#include "model/commandsearch.h"
#include "ui/common/dialogs.h"

#include <QAction>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <functional>

namespace {

// Reports the find box receiving the keyboard focus from the user. Focus
// that only comes back to it when the window is activated again or a menu
// closes is no new entry into the box, and must not restart the search.
class FocusEntry : public QObject
{
public:
    FocusEntry(QObject *parent, std::function<void()> entered)
        : QObject(parent)
        , m_entered(std::move(entered))
    {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                m_entered();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_entered;
};

} // namespace

FindBar::FindBar(const Controls &controls, const CommandDocument *document, QWidget *window)
    : QObject(window)
    , m_controls(controls)
    , m_document(document)
    , m_window(window)
{
    connect(m_controls.open, &QAction::triggered, this, [this] { setShown(true); });
    connect(m_controls.next, &QPushButton::clicked, this, &FindBar::btnFindNext_Click);
    connect(m_controls.done, &QPushButton::clicked, this, [this] { setShown(false); });
    m_controls.box->installEventFilter(new FocusEntry(m_controls.box, [this] { txtFind_Enter(); }));
}

void FindBar::setShown(bool shown)
{
    m_controls.label->setHidden(!shown);
    m_controls.box->setHidden(!shown);
    m_controls.next->setHidden(!shown);
    m_controls.done->setHidden(!shown);
}

void FindBar::txtFind_Enter()
{
    m_position = 0;
    m_afterMatch = false;
}

void FindBar::btnFindNext_Click()
{
    const QString text = m_controls.box->text();
    if (text.isEmpty())
        return;
    const CommandSearch::Step step =
        CommandSearch::step(m_document->displayNames(), m_document->commandCount(),
                            CommandSearch::startRow(m_position, m_afterMatch), text);
    if (step.row >= 0) {
        m_position = step.row;
        m_afterMatch = true;
        // Selecting the row shows its command as a click on it would.
        m_controls.commandList->setCurrentRow(step.row);
    }
    if (step.complete) {
        Dialogs::notice(m_window, QStringLiteral("Search Complete"), QStringLiteral("Find"));
        m_position = 0;
        m_afterMatch = false;
    }
}
