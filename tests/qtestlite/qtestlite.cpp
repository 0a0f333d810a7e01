#include <QTest>

namespace QTest {

namespace {

// The text a key press carries: the character of a printable key.
QString keyText(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return QStringLiteral("\r");
    if (key == Qt::Key_Escape)
        return QString(QChar(27));
    if (key == Qt::Key_Tab)
        return QStringLiteral("\t");
    if (key == Qt::Key_Backspace)
        return QString(QChar(8));
    if (key < Qt::Key_Space || key > Qt::Key_AsciiTilde)
        return {};
    QChar c(static_cast<char16_t>(key));
    return QString(modifiers.testFlag(Qt::ShiftModifier) ? c : c.toLower());
}

ulong timestamp()
{
    static ulong last = 0;
    return ++last;
}

void sendKey(QWidget *widget, bool press, Qt::Key key, Qt::KeyboardModifiers modifiers,
             const QString &text)
{
    if (!widget)
        widget = QApplication::focusWidget();
    if (!widget)
        return;
    QKeyEvent event(press ? QEvent::KeyPress : QEvent::KeyRelease, key, modifiers, text);
    event.setTimestamp(timestamp());
    QSpontaneKeyEvent::setSpontaneous(&event);
    if (press
        && qt_sendShortcutOverrideEvent(widget, event.timestamp(), key, modifiers, text, false))
        return;
    QApplication::instance()->notify(widget, &event);
}

void sendMouse(QWidget *widget, QEvent::Type type, Qt::MouseButton button,
               Qt::KeyboardModifiers modifiers, QPoint pos)
{
    if (pos.isNull())
        pos = widget->rect().center();
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, held, modifiers);
    event.setTimestamp(timestamp());
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::instance()->notify(widget, &event);
}

} // namespace

void keyPress(QWidget *widget, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    sendKey(widget, true, key, modifiers, keyText(key, modifiers));
}

void keyRelease(QWidget *widget, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    sendKey(widget, false, key, modifiers, keyText(key, modifiers));
}

void keyClick(QWidget *widget, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // The press may close the widget's window and delete the widget.
    QPointer<QWidget> target(widget);
    keyPress(widget, key, modifiers);
    if (target)
        keyRelease(widget, key, modifiers);
}

void keyClicks(QWidget *widget, const QString &sequence, Qt::KeyboardModifiers modifiers)
{
    // A printable ASCII character's key is its upper-case code; the event
    // carries the character itself.
    QPointer<QWidget> target(widget);
    for (const QChar c : sequence) {
        const auto key = static_cast<Qt::Key>(c.toUpper().unicode());
        sendKey(widget, true, key, modifiers, QString(c));
        if (!target)
            return;
        sendKey(widget, false, key, modifiers, QString(c));
    }
}

void mouseClick(QWidget *widget, Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                QPoint pos)
{
    QPointer<QWidget> target(widget);
    sendMouse(widget, QEvent::MouseButtonPress, button, modifiers, pos);
    if (target)
        sendMouse(widget, QEvent::MouseButtonRelease, button, modifiers, pos);
}

void mouseDClick(QWidget *widget, Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                 QPoint pos)
{
    QPointer<QWidget> target(widget);
    sendMouse(widget, QEvent::MouseButtonPress, button, modifiers, pos);
    if (target)
        sendMouse(widget, QEvent::MouseButtonDblClick, button, modifiers, pos);
    if (target)
        sendMouse(widget, QEvent::MouseButtonRelease, button, modifiers, pos);
}

} // namespace QTest
