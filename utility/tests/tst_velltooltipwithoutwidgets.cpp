// SPDX-License-Identifier: MIT
#include "velltooltip.h"

#include <QTest>

using Gearbin::VellTooltip;
using Platform::HostError;

// The class in a client that runs without widgets (a service, a command-line
// tool): what needs no window works, what needs one says so.
class TestVellTooltipWithoutWidgets : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void bannerIsRefusedNotFatal()
    {
        VellTooltip tooltip;
        QCOMPARE(tooltip.DesktopText(QStringLiteral("Quillora 英文自傳精靈"), QStringLiteral("40"), 0x0000FFFF),
                 HostError::CannotCreateObject);
        // A size that is no number is still reported as such.
        QCOMPARE(tooltip.DesktopText(QStringLiteral("x"), QStringLiteral("big"), 0), HostError::TypeMismatch);
        QCOMPARE(tooltip.GetStrokes(QStringLiteral("刀")), qint16(3));
    }
};

QTEST_GUILESS_MAIN(TestVellTooltipWithoutWidgets)
#include "tst_velltooltipwithoutwidgets.moc"
