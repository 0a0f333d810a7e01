#include "ui/common/tooltipswitch.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

ToolTipSwitch::ToolTipSwitch(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    qApp->installEventFilter(this);
}

ToolTipSwitch::~ToolTipSwitch() { qApp->removeEventFilter(this); }

bool ToolTipSwitch::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ToolTip || m_active)
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    if (widget && widget->property(AlwaysShown).toBool())
        return false;
    return widget && (widget == m_window || m_window->isAncestorOf(widget));
}
