// SPDX-License-Identifier: MIT
#include "digitforms.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

// Checks that DigitForms::narrowed turns full-width digits and the full-width point into ASCII,
// leaves every other character as typed, and keeps the string's length.
class TestDigitForms : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void narrowed_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");

        QTest::newRow("every full-width digit") << u"０１２３４５６７８９"_s << u"0123456789"_s;
        QTest::newRow("full-width point") << u"６０．５"_s << u"60.5"_s;
        QTest::newRow("mixed with ASCII digits") << u"1７0"_s << u"170"_s;
        QTest::newRow("unit and other full-width forms stay") << u"１７０ｃｍ，＋"_s << u"170ｃｍ，＋"_s;
        QTest::newRow("ideographic full stop and Chinese numerals stay") << u"一。"_s << u"一。"_s;
        // U+FF0F and U+FF1A sit just below and above the full-width digits U+FF10 to U+FF19, so
        // this row catches a range that is one too wide.
        QTest::newRow("neighbours of the digits stay") << u"\uff0f\uff1a"_s << u"\uff0f\uff1a"_s;
        QTest::newRow("empty") << QString() << QString();
    }
    void narrowed()
    {
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        QCOMPARE(DigitForms::narrowed(typed), expected);
        // Each full-width character maps to one ASCII one, so positions in the typed text hold in
        // the narrowed text.
        QCOMPARE(DigitForms::narrowed(typed).size(), typed.size());
    }
};

QTEST_GUILESS_MAIN(TestDigitForms)
#include "tst_digitforms.moc"
