// SPDX-License-Identifier: MIT
#include "pagereadings.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The composed sentences every row is aligned against, each an English sentence with its gloss;
// the index given to read() is a position in this list.
const QList<ComposedSentence> composed{
    {u"I am Amy Lin, born in 2007."_s, u"我是 Amy Lin，2007 年出生。"_s},
    {u"I am female."_s, u"我是女性。"_s},
    {u"Traveling is my favorite leisure activity."_s, u"旅行是我最喜歡的休閒活動。"_s},
    {u"Thanks for your consideration."_s, u"感謝您的考慮。"_s},
};

// Expected entry for a page sentence that still matches composed sentence index: its English and
// gloss, changed left false, and startsLine set only when the sentence opens a paragraph.
PageSentence read(int index, bool startsLine = false)
{
    return {composed.at(index).english, composed.at(index).gloss, false, startsLine};
}

// Expected entry for page text that matches no composed sentence: the text as it stands on the
// page, no gloss, and changed set.
PageSentence changed(const QString &text, bool startsLine = false)
{
    return {text, QString(), true, startsLine};
}

// Expected entry for a paragraph break: no text, not changed, startsLine set.
const PageSentence gap{QString(), QString(), false, true};

} // namespace

// Registers the list type so QTest columns and QFETCH can carry it by value.
Q_DECLARE_METATYPE(QList<PageSentence>)

class TestPageReadings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void align_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QList<PageSentence>>("expected");

        // CR LF CR LF separates paragraphs, so the first sentence of each paragraph has startsLine
        // set and a single gap entry stands between paragraphs.
        QTest::newRow("as composed") << u"I am Amy Lin, born in 2007. I am female.\r\n\r\nTraveling is my favorite "
                                        u"leisure activity.\r\n\r\nThanks for your consideration."_s
                                     << QList<PageSentence>{read(0, true), read(1), gap, read(2, true), gap,
                                                            read(3, true)};
        QTest::newRow("a word changed: that sentence alone loses its reading")
            << u"I am Amy Lin, born in 2006. I am female."_s
            << QList<PageSentence>{changed(u"I am Amy Lin, born in 2006."_s, true), read(1)};
        QTest::newRow("a sentence deleted: the others keep theirs")
            << u"I am female.\r\n\r\nThanks for your consideration."_s
            << QList<PageSentence>{read(1, true), gap, read(3, true)};
        // The two sentences that were added come back as one changed entry, because they run on
        // until the next composed sentence is recognised.
        QTest::newRow("sentences added run up to the next composed one")
            << u"I am Amy Lin, born in 2007. I love cats. Dogs too. I am female."_s
            << QList<PageSentence>{read(0, true), changed(u"I love cats. Dogs too."_s), read(1)};
        // With no space after the stop, the text cannot be split at it, so both sentences together
        // form one changed entry.
        QTest::newRow("a sentence glued to the next is changed")
            << u"I am female.Traveling is my favorite leisure activity."_s
            << QList<PageSentence>{changed(u"I am female.Traveling is my favorite leisure activity."_s, true)};
        QTest::newRow("extra empty lines and spaces make one gap")
            << u"  I am female.  \r\n\r\n\r\n\n  Thanks for your consideration.\r\n\r\n"_s
            << QList<PageSentence>{read(1, true), gap, read(3, true)};
        // Alignment only moves forward: once composed sentence 3 has matched, composed sentence 1
        // after it no longer matches and is reported as changed.
        QTest::newRow("sentences moved before one already passed are changed")
            << u"Thanks for your consideration. I am female."_s
            << QList<PageSentence>{read(3, true), changed(u"I am female."_s)};
        // An empty page yields no entries at all, not even a gap.
        QTest::newRow("an empty page") << QString() << QList<PageSentence>{};
    }
    void align()
    {
        QFETCH(QString, page);
        QFETCH(QList<PageSentence>, expected);
        // Each row checks both the entries and anyChanged, which must be true exactly when some
        // expected entry has changed set.
        const QList<PageSentence> aligned = PageReadings::align(page, composed);
        QCOMPARE(aligned, expected);
        QCOMPARE(PageReadings::anyChanged(aligned),
                 std::any_of(expected.cbegin(), expected.cend(), [](const PageSentence &s) { return s.changed; }));
    }
};

QTEST_GUILESS_MAIN(TestPageReadings)
#include "tst_pagereadings.moc"
