// SPDX-License-Identifier: MIT
#pragma once

#include "controlgeometry.h"
#include "themedbutton.h"

#include <QRegularExpression>
#include <QTest>
#include <QWidget>

// Checks of a step dialog as designed, shared by the windows' suites. They
// record a failure and return; the caller's next check still runs.

// The confirm and cancel buttons (cmdOK(0) and cmdOK(1)): their captions and
// their places in twips.
inline void verifyConfirmButtons(const QWidget *dialog, const QString &confirmCaption, const QRectF &confirm,
                                 const QRectF &cancel)
{
    const auto *ok = dialog->findChild<Controls::ThemedButton *>(QStringLiteral("cmdOK(0)"));
    const auto *no = dialog->findChild<Controls::ThemedButton *>(QStringLiteral("cmdOK(1)"));
    QVERIFY(ok && no);
    QCOMPARE(ok->caption(), confirmCaption);
    QCOMPARE(no->caption(), QStringLiteral("取消(&C)"));
    QCOMPARE(Platform::ControlGeometry::twips(ok), confirm);
    QCOMPARE(Platform::ControlGeometry::twips(no), cancel);
}

// No control whose name matches designed (any named one by default) is cut
// off by the edge of the window or of the control it lies in.
inline void verifyNothingCutOff(const QWidget *dialog,
                                const QRegularExpression &designed = QRegularExpression(QStringLiteral(".")))
{
    for (const QWidget *child : dialog->findChildren<QWidget *>()) {
        if (designed.match(child->objectName()).hasMatch())
            QVERIFY2(child->parentWidget()->rect().contains(child->geometry()), qPrintable(child->objectName()));
    }
}
