#pragma once
// A control of a window found by its objectName, as the operator's tools and the tests
// know it: "txtStationID", array members "txtValue1(0)". Warns when there is none.
#include <QString>
#include <QWidget>
#include <QtGlobal>

template <typename T> T *Control(const QWidget *window, const QString &name)
{
    T *found = window->findChild<T *>(name);
    if (!found)
        qWarning("the window has no control %s", qPrintable(name));
    return found;
}

template <typename T> T *Control(const QWidget *window, const QString &name, int index)
{
    return Control<T>(window, QStringLiteral("%1(%2)").arg(name).arg(index));
}
