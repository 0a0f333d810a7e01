#pragma once

#include <QObject>
#include <QString>
#include <stdexcept>
#include <string>

// The child of root with that object name and type. A missing one throws, so
// the test fails naming it rather than crashing on a null pointer.
template<typename T = QObject>
T *childOf(const QObject &root, const QString &name)
{
    T *found = root.findChild<T *>(name);
    if (!found)
        throw std::runtime_error("no child " + name.toStdString() + " of "
                                 + root.objectName().toStdString());
    return found;
}
