// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QSize>
#include <QString>

// One control the Designer plugin offers, as the widget box shows it. The
// class the control really is comes from the control itself once created.
struct DesignerEntry
{
    QString classId;     // what the host's registry creates it by
    QString objectName;  // the name a new one gets on a form
    QString iconPath;
    QString toolTip;
    QString whatsThis;
    bool isContainer = false;
    // The size a new one gets on a form; empty for a control that sizes itself.
    QSize size;

    // The controls of the component libraries, in the widget box's order.
    static QList<DesignerEntry> all();
};
