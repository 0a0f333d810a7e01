#pragma once

#include <QObject>

class QWidget;

// Switches every tooltip of one window on or off as a whole: while off it
// swallows the tooltip events of the window and all its children, so the
// controls keep their tooltip texts.
class ToolTipSwitch : public QObject
{
    Q_OBJECT
public:
    // Installs itself on the application; only events of widgets inside
    // window are filtered.
    explicit ToolTipSwitch(QWidget *window);
    ~ToolTipSwitch() override;

    // A widget with this property set to true keeps its tooltip while the
    // rest are off: one that tells something the window shows no other way.
    static constexpr const char *AlwaysShown = "alwaysShowToolTip";

    void setActive(bool active) { m_active = active; }
    bool isActive() const { return m_active; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    bool m_active = true;
};
