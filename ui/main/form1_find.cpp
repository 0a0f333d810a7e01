#include "ui/main/form1.h"

#include "model/commanddocument.h"
#include "model/commandsearch.h"
#include "settings/options.h"
#include "ui/common/dialogs.h"
#include "ui/common/picturebutton.h"

#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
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

void Form1::connectFind()
{
    connect(menuItem26, &QAction::triggered, this, &Form1::menuItem26_Click);
    connect(btnFindNext, &QPushButton::clicked, this, &Form1::btnFindNext_Click);
    connect(btnFindDone, &QPushButton::clicked, this, &Form1::btnFindDone_Click);
    txtFind->installEventFilter(new FocusEntry(txtFind, [this] { txtFind_Enter(); }));
}

void Form1::menuItem26_Click()
{
    lblFind->show();
    txtFind->show();
    btnFindNext->show();
    btnFindDone->show();
}

void Form1::btnFindDone_Click()
{
    lblFind->hide();
    txtFind->hide();
    btnFindNext->hide();
    btnFindDone->hide();
}

void Form1::txtFind_Enter()
{
    searchPosition = 0;
    m_searchAfterMatch = false;
}

void Form1::btnFindNext_Click()
{
    const QString text = txtFind->text();
    if (text.isEmpty())
        return;
    const CommandSearch::Step step =
        CommandSearch::step(document->displayNames(), document->commandCount(),
                            CommandSearch::startRow(searchPosition, m_searchAfterMatch), text);
    if (step.row >= 0) {
        searchPosition = step.row;
        m_searchAfterMatch = true;
        // Selecting the row shows its command as a click on it would.
        listBox1->setCurrentRow(step.row);
    }
    if (step.complete) {
        Dialogs::notice(this, QStringLiteral("Search Complete"), QStringLiteral("Find"));
        searchPosition = 0;
        m_searchAfterMatch = false;
    }
}
