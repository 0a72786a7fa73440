// SPDX-License-Identifier: MIT
#include "comboboxcontrol.h"
#include "controlgeometry.h"
#include "designchecks.h"
#include "dispatch.h"
#include "frmlanguage.h"
#include "labelcontrol.h"
#include "languagecomposer.h"
#include "messagerecorder.h"
#include "runparagraph.h"
#include "textinput.h"
#include "themedbutton.h"
#include "units.h"
#include "wizardrun.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;
using Platform::ComboBoxControl;
using Platform::ControlGeometry;
using Platform::Dispatch;

namespace {

// Builds a QString from a UTF-16 literal, so the CJK captions and list entries compare exactly
// with the widgets.
QString tr16(const char16_t *text) { return QString::fromUtf16(text); }

// Picks an entry of a drop-down list with the keyboard, as a user does.
bool choose(ComboBoxControl *combo, const QString &entry)
{
    // A missing list or an entry the list does not hold returns false at once, so the caller's
    // QVERIFY2 names the list.
    if (!combo || combo->findText(entry) < 0)
        return false;
    combo->setFocus();
    // Home selects the first entry, then each Down press moves one entry, so the third entry takes
    // two presses. The count bounds the loop even if the selection stops moving.
    QTest::keyClick(combo, Qt::Key_Home);
    for (int i = 0; i < combo->count() && combo->currentText() != entry; ++i)
        QTest::keyClick(combo, Qt::Key_Down);
    return combo->currentText() == entry;
}

// Key by key, as a keyboard or an input method in full-width mode types,
// whatever the characters are.
void typeKeys(QWidget *widget, const QString &text)
{
    // Key_unknown carrying the character as text means the widget gets only the text, as from an
    // input method. Any filter must therefore judge by the character, not by the key code.
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

} // namespace

// Each private slot is a Qt Test function run by QTEST_MAIN; init() resets the shared run before
// every one, data-driven rows included.
class TestFrmLanguage : public QObject
{
    Q_OBJECT

private:
    template<typename T = QWidget>
    static T *find(const QWidget *dialog, const QString &name)
    {
        return dialog->findChild<T *>(name);
    }
    // Looks up ThemedButton children only, so a name that belongs to a widget of another type also
    // fails.
    static void click(const QWidget *dialog, const char *name)
    {
        auto *button = find<Controls::ThemedButton>(dialog, QLatin1String(name));
        QVERIFY2(button, name);
        QTest::mouseClick(button, Qt::LeftButton);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // With the DPI fixed at 96, one pixel is 15 twips, so the twip rectangles below are
        // machine-independent.
        Platform::Units::overrideDpi(96);
    }

    void init()
    {
        // Every test starts from an empty run, which is also the state in which the lists show
        // their defaults.
        m_run = WizardRun();
    }

    // The window as designed: caption, size, no way to close it but its buttons.
    void window()
    {
        FrmLanguage dialog(m_run);
        QCOMPARE(dialog.objectName(), QStringLiteral("frmLanguage"));
        QCOMPARE(dialog.windowTitle(), tr16(u"語言能力"));
        QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(dialog.windowFlags() & Qt::WindowMinMaxButtonsHint));
        // 7080 x 6795 twips of room for the panels and the buttons below them.
        QCOMPARE(dialog.size(), QSize(472, 453));

        // At 15 twips per pixel, 7080 x 6795 twips are 472 x 453 pixels. Both buttons sit in one
        // row at y 6240, with the second (x 3600) to the left of the first (x 5340).
        verifyConfirmButtons(&dialog, tr16(u"確定"), QRectF(5340, 6240, 1635, 495), QRectF(3600, 6240, 1635, 495));
        // Nothing is cut off by the window's edge or by the panel it lies in.
        verifyNothingCutOff(&dialog, QRegularExpression(QStringLiteral("^(bPanel|cbo|txt|lab|cmd)")));
    }

    // Both panels are the gradient panel component, loaded from the design's
    // property store, and hold the rows of their section.
    void panels_data()
    {
        // Colours are compared as raw 32-bit property values read through Dispatch, not as QColor.
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QRectF>("place");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<quint32>("colorTop");
        QTest::addColumn<quint32>("colorBottom");
        QTest::addColumn<quint32>("borderColor");
        QTest::addColumn<QStringList>("contents");

        // The English panel is 4065 twips tall, ending at 4185; the other-languages panel starts
        // at 4260, 75 twips below it. Each contents list names only the first and last of an
        // indexed set, such as cboEnglish(0) and cboEnglish(3).
        QTest::newRow("English") << QStringLiteral("bPanel1") << QRectF(120, 120, 6855, 4065) << tr16(u"英文")
                                 << quint32(0x00FFFFFF) << quint32(0x00D7FDEF) << quint32(0x00004000)
                                 << QStringList{QStringLiteral("cboEnglish(0)"), QStringLiteral("cboEnglish(3)"),
                                                QStringLiteral("cboCerti(0)"), QStringLiteral("cboCerti(3)"),
                                                QStringLiteral("txtGrade(0)"), QStringLiteral("txtGrade(1)"),
                                                QStringLiteral("cboGEPT"), QStringLiteral("cboIELTS"),
                                                QStringLiteral("txtOtherCer")};
        QTest::newRow("other languages") << QStringLiteral("bPanel2") << QRectF(120, 4260, 6855, 1875)
                                         << tr16(u"其他語言能力") << quint32(0x00FFFFFF) << quint32(0x00F3E9DA)
                                         << quint32(0x80000008)
                                         << QStringList{QStringLiteral("cboOtherLan(0)"),
                                                        QStringLiteral("cboOtherLan(3)"),
                                                        QStringLiteral("txtOtherLan")};
    }

    void panels()
    {
        QFETCH(QString, panel);
        QFETCH(QRectF, place);
        QFETCH(QString, caption);
        QFETCH(quint32, colorTop);
        QFETCH(quint32, colorBottom);
        QFETCH(quint32, borderColor);
        QFETCH(QStringList, contents);

        FrmLanguage dialog(m_run);
        // The panel is reached by name through the dialog's control registry rather than
        // findChild. Its meta-object must report the class Panel::bPanel.
        QObject *object = dialog.controls().object(panel);
        QVERIFY(object);
        QCOMPARE(object->metaObject()->className(), "Panel::bPanel");
        auto *widget = qobject_cast<QWidget *>(object);
        QCOMPARE(ControlGeometry::twips(widget), place);

        // A property Dispatch cannot read becomes an invalid QVariant, whose toString() is empty
        // and value<quint32>() is 0, so the comparisons fail instead of crashing.
        const auto value = [object](const char *name) {
            const auto got = Dispatch::get(object, QLatin1String(name));
            return got ? got.value() : QVariant();
        };
        QCOMPARE(value("Caption").toString(), caption);
        QCOMPARE(value("ColorTop").value<quint32>(), colorTop);
        QCOMPARE(value("ColorBottom").value<quint32>(), colorBottom);
        QCOMPARE(value("BorderColor").value<quint32>(), borderColor);

        // Each listed child must have the panel widget itself as its direct parent.
        for (const QString &name : contents) {
            const QWidget *child = find(&dialog, name);
            QVERIFY2(child, qPrintable(name));
            QCOMPARE(child->parentWidget(), widget);
        }
    }

    // Every list holds the entries the composer counts positions in, and
    // the first opening of a run shows the defaults.
    void listsAndDefaults_data()
    {
        using namespace LanguageComposer;
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("shown");

        // Indexes 0 to 3 give four rows each for cboEnglish, cboCerti and cboOtherLan; with GEPT
        // and IELTS that makes 14 rows.
        for (int i = 0; i < 4; ++i) {
            const QString english = QStringLiteral("cboEnglish(%1)").arg(i);
            QTest::newRow(qPrintable(english)) << english << ratings() << tr16(u"略過");
            const QString certificate = QStringLiteral("cboCerti(%1)").arg(i);
            QTest::newRow(qPrintable(certificate)) << certificate << certificateChoices() << tr16(u"無");
            const QString other = QStringLiteral("cboOtherLan(%1)").arg(i);
            QTest::newRow(qPrintable(other)) << other << ratings() << tr16(u"略過");
        }
        // The GEPT and IELTS lists open on entries of their own, not on the entry the rating and
        // certificate lists start with.
        QTest::newRow("cboGEPT") << QStringLiteral("cboGEPT") << geptLevels() << tr16(u"中高級");
        QTest::newRow("cboIELTS") << QStringLiteral("cboIELTS") << ieltsBands() << QStringLiteral("7.5");
    }

    void listsAndDefaults()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, entries);
        QFETCH(QString, shown);

        FrmLanguage dialog(m_run);
        auto *combo = find<ComboBoxControl>(&dialog, name);
        QVERIFY(combo);
        QCOMPARE(combo->style(), 2);
        QCOMPARE(combo->list(), entries);
        QCOMPARE(combo->currentText(), shown);
    }

    void labelsAndTextBoxes()
    {
        FrmLanguage dialog(m_run);
        // A missing label yields an empty caption, so the comparison reports a wrong value instead
        // of dereferencing null.
        const auto caption = [&dialog](const QString &name) {
            const auto *label = find<Platform::LabelControl>(&dialog, name);
            return label ? label->caption() : QString();
        };
        // The four skill headings are separated by six ideographic spaces (U+3000) each.
        QCOMPARE(caption(QStringLiteral("labSkills")),
                 tr16(u"聽\u3000\u3000\u3000\u3000\u3000\u3000讀\u3000\u3000\u3000\u3000\u3000\u3000"
                      u"說\u3000\u3000\u3000\u3000\u3000\u3000寫"));
        QCOMPARE(caption(QStringLiteral("labCerti(0)")), tr16(u"多益證照(TOEIC)"));
        QCOMPARE(caption(QStringLiteral("labCerti(1)")), tr16(u"全民英檢證照(GEPT)"));
        QCOMPARE(caption(QStringLiteral("labCerti(2)")), tr16(u"托福(TOEFL)"));
        QCOMPARE(caption(QStringLiteral("labCerti(3)")), tr16(u"雅思(IELTS)"));
        QCOMPARE(caption(QStringLiteral("labGrade(1)")), tr16(u"級別"));
        QCOMPARE(caption(QStringLiteral("labOtherCer")), tr16(u"其他證照（請填寫證照英文名稱）："));
        QCOMPARE(caption(QStringLiteral("labOtherLanName")), tr16(u"其他語言（請填寫語言英文名稱）："));
        // The four other-language labels take caption and tag from the composer's lists at the
        // same index, so label order and composer order must match.
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(caption(QStringLiteral("labOtherLan(%1)").arg(i)), LanguageComposer::otherLanguageNames().at(i));
            QCOMPARE(find<Platform::LabelControl>(&dialog, QStringLiteral("labOtherLan(%1)").arg(i))->tag(),
                     LanguageComposer::otherLanguageTags().at(i));
        }

        // All four text boxes, the score boxes as well as the free texts, start empty in Arial at
        // 12 points.
        for (const char *name : {"txtGrade(0)", "txtGrade(1)", "txtOtherCer", "txtOtherLan"}) {
            const auto *box = find<Controls::TextInput>(&dialog, QLatin1String(name));
            QVERIFY2(box, name);
            QVERIFY(box->text().isEmpty());
            QCOMPARE(box->font().family(), QStringLiteral("Arial"));
            QCOMPARE(box->font().pointSizeF(), 12.0);
        }
    }

    // Answers given through the widgets reach the paragraph; the composer's
    // own cases are tested with the composer.
    void confirmComposes_data()
    {
        QTest::addColumn<QVariantMap>("choices"); // list name -> entry to pick
        QTest::addColumn<QVariantMap>("typed");   // text box name -> keys to type
        QTest::addColumn<QString>("expected");

        // With every list at its default, the paragraph comes out empty and replaces the earlier
        // paragraph this test sets.
        QTest::newRow("everything at its default") << QVariantMap{} << QVariantMap{} << QString();
        QTest::newRow("TOEIC with a typed score (mended)")
            << QVariantMap{{QStringLiteral("cboCerti(0)"), tr16(u"有")}}
            << QVariantMap{{QStringLiteral("txtGrade(0)"), QStringLiteral("800")}}
            << QStringLiteral("I scored 800 on the TOEIC.");
        // A trailing point in the score is dropped from the sentence ("850." reads 850). The GEPT
        // level comes from the list's default, since cboGEPT is not picked.
        QTest::newRow("score typed with a point of its own")
            << QVariantMap{{QStringLiteral("cboCerti(0)"), tr16(u"有")}, {QStringLiteral("cboCerti(1)"), tr16(u"有")}}
            << QVariantMap{{QStringLiteral("txtGrade(0)"), QStringLiteral("850.")}}
            << QStringLiteral("I scored 850 on the TOEIC and hold a GEPT High-Intermediate certificate.");
        // Indexes 0 and 3 share one rating and come out as listening and writing; 1 and 2 come out
        // as reading and speaking.
        QTest::newRow("skills and TOEFL (mended)")
            << QVariantMap{{QStringLiteral("cboEnglish(0)"), tr16(u"精通")},
                           {QStringLiteral("cboEnglish(1)"), tr16(u"平均")},
                           {QStringLiteral("cboEnglish(2)"), tr16(u"平均")},
                           {QStringLiteral("cboEnglish(3)"), tr16(u"精通")},
                           {QStringLiteral("cboCerti(2)"), tr16(u"有")}}
            << QVariantMap{{QStringLiteral("txtGrade(1)"), QStringLiteral("100")}}
            << QStringLiteral("I am confident in my English listening and writing, and my reading and speaking are at a "
                              "working level. I scored 100 on the TOEFL iBT.");
        // Per the expected text, index 3 of the other-language lists is Spanish and index 0
        // Japanese. The typed language joins the group introduced by "as well as some".
        QTest::newRow("GEPT level, IELTS band, free certificate and languages (mended)")
            << QVariantMap{{QStringLiteral("cboCerti(1)"), tr16(u"有")},
                           {QStringLiteral("cboGEPT"), tr16(u"高級")},
                           {QStringLiteral("cboCerti(3)"), tr16(u"有")},
                           {QStringLiteral("cboIELTS"), QStringLiteral("6.5")},
                           {QStringLiteral("cboOtherLan(0)"), tr16(u"平均")},
                           {QStringLiteral("cboOtherLan(3)"), tr16(u"精通")}}
            << QVariantMap{{QStringLiteral("txtOtherCer"), QStringLiteral("BEC Higher")},
                           {QStringLiteral("txtOtherLan"), QStringLiteral("Korean")}}
            << QStringLiteral("I hold a GEPT Advanced certificate. In addition, I achieved an overall band score of 6.5 "
                              "on the IELTS. I also hold the BEC Higher certificate. Besides English, I speak Spanish, as well as "
                              "some Japanese and Korean.");
        // Typed texts are tidied: a final point is dropped, names are capitalised, and split at
        // commas and "and". Japanese, typed again after being rated in a list, appears once, in
        // the list's group.
        QTest::newRow("typed lists, a rated language typed again")
            << QVariantMap{{QStringLiteral("cboOtherLan(0)"), tr16(u"精通")}}
            << QVariantMap{{QStringLiteral("txtOtherCer"), QStringLiteral("JLPT N2.")},
                           {QStringLiteral("txtOtherLan"), QStringLiteral("japanese, korean and french.")}}
            << QStringLiteral("I hold the JLPT N2 certificate. Besides English, I speak Japanese, as well as some Korean and French.");
    }

    void confirmComposes()
    {
        QFETCH(QVariantMap, choices);
        QFETCH(QVariantMap, typed);
        QFETCH(QString, expected);

        // The earlier paragraph lets the default row prove that confirming overwrites it, here
        // with an empty text.
        m_run.language = paragraphOf(QStringLiteral("an earlier paragraph"));
        FrmLanguage dialog(m_run);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // QVariantMap iterates in key order, not in the order a row was written, so lists are
        // picked by name order before any text is typed.
        for (auto it = choices.cbegin(); it != choices.cend(); ++it)
            QVERIFY2(choose(find<ComboBoxControl>(&dialog, it.key()), it.value().toString()), qPrintable(it.key()));
        for (auto it = typed.cbegin(); it != typed.cend(); ++it) {
            auto *box = find<Controls::TextInput>(&dialog, it.key());
            QVERIFY2(box, qPrintable(it.key()));
            box->setFocus();
            // keyClicks sends real key codes, unlike typeKeys, so this exercises ordinary typing.
            QTest::keyClicks(box, it.value().toString());
        }

        // The recorder is created after the picks and typing, so only messages raised by
        // confirming are counted.
        MessageRecorder messages;
        click(&dialog, "cmdOK(0)");
        QCOMPARE(m_run.language.text(), expected);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(messages.count(), 0);
        // The hub's own result button is not the dialog's business.
        QVERIFY(m_run.basic.text().isEmpty());
    }

    void cancelEmptiesText()
    {
        m_run.language = paragraphOf(QStringLiteral("I obtained a TOEIC certificate."));
        FrmLanguage dialog(m_run);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(choose(find<ComboBoxControl>(&dialog, QStringLiteral("cboCerti(0)")), tr16(u"有")));
        find(&dialog, QStringLiteral("txtGrade(0)"))->setFocus();
        QTest::keyClicks(find(&dialog, QStringLiteral("txtGrade(0)")), QStringLiteral("900"));

        MessageRecorder messages;
        click(&dialog, "cmdOK(1)");
        // Cancel does not merely leave the paragraph alone: it empties it, and the TOEIC choice
        // and score entered are not used.
        QVERIFY(m_run.language.text().isEmpty());
        QVERIFY(!dialog.isVisible());
        QCOMPARE(messages.count(), 0);
    }

    // Opened the way the hub opens it: modal, closed only by its buttons, and
    // every opening shows the answers last confirmed.
    void modalOpenings()
    {
        // A shown parent widget lets the timer callbacks find the dialog with findChild, since
        // each dialog is constructed with hub as its parent.
        QWidget hub;
        hub.show();

        bool modal = false;
        bool stayedOpen = false;
        // The zero-delay timer fires after exec() has started its loop. Escape on the dialog,
        // Escape on a score box and close() must all leave it open.
        QTimer::singleShot(0, &hub, [&hub, &modal, &stayedOpen] {
            auto *dialog = hub.findChild<FrmLanguage *>();
            modal = dialog && QApplication::activeModalWidget() == dialog;
            QTest::keyClick(dialog, Qt::Key_Escape);
            QTest::keyClick(find(dialog, QStringLiteral("txtGrade(1)")), Qt::Key_Escape);
            dialog->close();
            stayedOpen = dialog->isVisible();
            choose(find<ComboBoxControl>(dialog, QStringLiteral("cboCerti(3)")), tr16(u"有"));
            choose(find<ComboBoxControl>(dialog, QStringLiteral("cboEnglish(0)")), tr16(u"精通"));
            QTest::mouseClick(find(dialog, QStringLiteral("cmdOK(0)")), Qt::LeftButton);
        });
        {
            FrmLanguage dialog(m_run, &hub);
            dialog.exec();
        }
        QVERIFY(modal);
        QVERIFY(stayedOpen);
        // Only the IELTS sentence appears, with the list's default band 7.5, although
        // cboEnglish(0) was changed too.
        QCOMPARE(m_run.language.text(), QStringLiteral("I achieved an overall band score of 7.5 on the IELTS."));

        QString second;
        // The second opening is a new dialog on the same run; it must show the picks confirmed by
        // the first, read here before cancelling.
        QTimer::singleShot(0, &hub, [&hub, &second] {
            auto *dialog = hub.findChild<FrmLanguage *>();
            second = find<ComboBoxControl>(dialog, QStringLiteral("cboCerti(3)"))->currentText()
                + find<ComboBoxControl>(dialog, QStringLiteral("cboEnglish(0)"))->currentText();
            QTest::mouseClick(find(dialog, QStringLiteral("cmdOK(1)")), Qt::LeftButton);
        });
        {
            FrmLanguage dialog(m_run, &hub);
            dialog.exec();
        }
        QCOMPARE(second, tr16(u"有精通"));
        // Cancelling the second opening empties the paragraph the first one wrote.
        QVERIFY(m_run.language.text().isEmpty());
    }

    // The score boxes keep digits and points only, whichever way text arrives.
    void scoreKeys_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("expected");

        QTest::newRow("letters among digits") << QStringLiteral("7a5.0x") << QStringLiteral("75.0");
        // The number of points is not limited while typing: "1..2." stays as typed and is judged
        // only on confirm.
        QTest::newRow("several points as typed") << QStringLiteral("1..2.") << QStringLiteral("1..2.");
        // From " -9,9+0 " only the digits 9, 9 and 0 survive, giving "990".
        QTest::newRow("spaces, signs and commas") << QStringLiteral(" -9,9+0 ") << QStringLiteral("990");
        QTest::newRow("no digit at all") << QStringLiteral("abc/") << QString();
        QTest::newRow("full-width digits and point, kept in ASCII")
            << QString::fromUtf16(u"８５０．５") << QStringLiteral("850.5");
        // "9ａ０，0" keeps 9, turns the full-width zero into 0, refuses the full-width letter and
        // comma, then keeps 0, giving "900".
        QTest::newRow("full-width among ASCII, other full-width forms refused")
            << QString::fromUtf16(u"9ａ０，0") << QStringLiteral("900");
    }

    void scoreKeys()
    {
        QFETCH(QString, keys);
        QFETCH(QString, expected);

        FrmLanguage dialog(m_run);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Both score boxes are checked with the same keys and must filter them the same way.
        for (const char *name : {"txtGrade(0)", "txtGrade(1)"}) {
            auto *box = find<Controls::TextInput>(&dialog, QLatin1String(name));
            box->setFocus();
            typeKeys(box, keys);
            QCOMPARE(box->text(), expected);
        }
    }

    void scoreEditing()
    {
        FrmLanguage dialog(m_run);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *box = find<Controls::TextInput>(&dialog, QStringLiteral("txtGrade(0)"));
        box->setFocus();
        // Editing keys pass the filter. "8250" becomes "825" after Backspace and "25" after Home
        // and Delete. End then Left places the cursor between 2 and 5, where "q." inserts only the
        // point, giving "2.5".
        QTest::keyClicks(box, QStringLiteral("8250"));
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->text(), QStringLiteral("825"));
        QTest::keyClick(box, Qt::Key_Home);
        QTest::keyClick(box, Qt::Key_Delete);
        QCOMPARE(box->text(), QStringLiteral("25"));
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClick(box, Qt::Key_Left);
        QTest::keyClicks(box, QStringLiteral("q."));
        QCOMPARE(box->text(), QStringLiteral("2.5"));

        // A refused key is discarded before the box sees it, so it does not
        // even replace a selection.
        QTest::keySequence(box, QKeySequence(QKeySequence::SelectAll));
        QTest::keyClick(box, Qt::Key_X);
        QCOMPARE(box->text(), QStringLiteral("2.5"));
        QCOMPARE(box->selectedText(), QStringLiteral("2.5"));
        QTest::keyClick(box, Qt::Key_End);

        // Enter and Escape pass the filter and leave the dialog open.
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClick(box, Qt::Key_Escape);
        QVERIFY(dialog.isVisible());
        QCOMPARE(box->text(), QStringLiteral("2.5"));

        // Tab moves on.
        QTest::keyClick(box, Qt::Key_Tab);
        // Tab is not filtered either, so focus leaves the box.
        QVERIFY(!box->hasFocus());
        QVERIFY(dialog.isVisible());
    }

    void scorePasteAndInputMethod()
    {
        FrmLanguage dialog(m_run);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *box = find<Controls::TextInput>(&dialog, QStringLiteral("txtGrade(1)"));
        box->setFocus();

        // A paste is filtered as a whole. After "1", pasting "0a9 . 5 points" keeps 0, 9, the
        // point and 5, giving "109.5" with the cursor at 5, after the pasted part.
        QTest::keyClicks(box, QStringLiteral("1"));
        QGuiApplication::clipboard()->setText(QStringLiteral("0a9 . 5 points"));
        QTest::keySequence(box, QKeySequence(QKeySequence::Paste));
        QCOMPARE(box->text(), QStringLiteral("109.5"));
        QCOMPARE(box->cursorPosition(), 5);

        // A commit of an input method in the middle of the score.
        box->setCursorPosition(1);
        QInputMethodEvent commit;
        commit.setCommitString(tr16(u"分7分"));
        QApplication::sendEvent(box, &commit);
        QCOMPARE(box->text(), QStringLiteral("1709.5"));
        QCOMPARE(box->cursorPosition(), 2);

        // Full-width digits and point from an input method, in their ASCII form.
        QInputMethodEvent wide;
        // "８．" arrives as "8." at position 2, so "17" + "8." + "09.5" gives "178.09.5" with the
        // cursor at 4.
        wide.setCommitString(tr16(u"８．"));
        QApplication::sendEvent(box, &wide);
        QCOMPARE(box->text(), QStringLiteral("178.09.5"));
        QCOMPARE(box->cursorPosition(), 4);

        // Select-all and cut still work on the score.
        QTest::keySequence(box, QKeySequence(QKeySequence::SelectAll));
        QTest::keySequence(box, QKeySequence(QKeySequence::Cut));
        QVERIFY(box->text().isEmpty());
        // Cut puts the whole score on the clipboard unchanged.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("178.09.5"));
    }

    // A score the paragraph states must read as a number its test reports,
    // as height and weight must; one the paragraph leaves out (its
    // certificate "無") is not looked at.
    void scoreMustBeANumberInRange_data()
    {
        QTest::addColumn<QString>("certificate"); // the list whose "有" brings the score in
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message"); // empty: accepted

        // Each test has its own range message; rows with an empty message must confirm without any
        // message.
        const QString toeic = tr16(u"請填寫 10 至 990 分的多益分數");
        const QString toefl = tr16(u"請填寫 0 至 120 分的托福 iBT 分數");
        const QString cboToeic = u"cboCerti(0)"_s;
        const QString cboToefl = u"cboCerti(2)"_s;
        QTest::newRow("TOEIC score") << cboToeic << u"txtGrade(0)"_s << u"800"_s << QString();
        QTest::newRow("TOEIC with no score") << cboToeic << u"txtGrade(0)"_s << QString() << QString();
        QTest::newRow("TOEIC lowest") << cboToeic << u"txtGrade(0)"_s << u"10"_s << QString();
        QTest::newRow("TOEIC highest") << cboToeic << u"txtGrade(0)"_s << u"990"_s << QString();
        // A single closing point still reads as a number, while "8.5.0" with two points does not.
        QTest::newRow("TOEIC with a closing point") << cboToeic << u"txtGrade(0)"_s << u"850."_s << QString();
        QTest::newRow("TOEIC two points") << cboToeic << u"txtGrade(0)"_s << u"8.5.0"_s << toeic;
        QTest::newRow("TOEIC too high") << cboToeic << u"txtGrade(0)"_s << u"9999"_s << toeic;
        // 990 passes but 995 is refused, so 990 is the highest TOEIC score accepted.
        QTest::newRow("TOEIC just too high") << cboToeic << u"txtGrade(0)"_s << u"995"_s << toeic;
        QTest::newRow("TOEIC too low") << cboToeic << u"txtGrade(0)"_s << u"5"_s << toeic;
        // A lone point holds no digit and is not a number.
        QTest::newRow("TOEFL a lone point") << cboToefl << u"txtGrade(1)"_s << u"."_s << toefl;
        // Fractions are accepted, as 99.5 on the TOEFL shows.
        QTest::newRow("TOEFL with a fraction") << cboToefl << u"txtGrade(1)"_s << u"99.5"_s << QString();
        QTest::newRow("TOEFL highest") << cboToefl << u"txtGrade(1)"_s << u"120"_s << QString();
        QTest::newRow("TOEFL zero") << cboToefl << u"txtGrade(1)"_s << u"0"_s << QString();
        QTest::newRow("TOEFL just too high") << cboToefl << u"txtGrade(1)"_s << u"121"_s << toefl;
        // Each box is judged by its own range: 850 fits TOEIC's 10 to 990 but not TOEFL's 0 to
        // 120.
        QTest::newRow("TOEIC score in the TOEFL box") << cboToefl << u"txtGrade(1)"_s << u"850"_s << toefl;
        // With no certificate picked, the score is not stated, so "1.2.3" is not checked and
        // confirm succeeds.
        QTest::newRow("score without its certificate") << QString() << u"txtGrade(1)"_s << u"1.2.3"_s << QString();
    }

    void scoreMustBeANumberInRange()
    {
        QFETCH(QString, certificate);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, message);

        m_run.language = paragraphOf(QStringLiteral("an earlier paragraph"));
        FrmLanguage dialog(m_run);
        dialog.show();
        // The window must be active, not just exposed, for the focus checks further down to hold.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        if (!certificate.isEmpty())
            QVERIFY(choose(find<ComboBoxControl>(&dialog, certificate), tr16(u"有")));
        auto *score = find<Controls::TextInput>(&dialog, box);
        score->setFocus();
        QTest::keyClicks(score, typed);
        // The typed text must pass the key filter unchanged, so any refusal below comes from the
        // check made on confirm.
        QCOMPARE(score->text(), typed);
        // Focus is moved away first, so the later check shows that the dialog itself returns focus
        // to the failing box.
        find<QWidget>(&dialog, QStringLiteral("txtOtherCer"))->setFocus();

        MessageRecorder messages;
        click(&dialog, "cmdOK(0)");
        // Accepted rows close the dialog without a message and replace the earlier paragraph.
        if (message.isEmpty()) {
            QCOMPARE(messages.count(), 0);
            QVERIFY(!dialog.isVisible());
            QVERIFY(m_run.language.text() != QStringLiteral("an earlier paragraph"));
            return;
        }
        // Refused rows raise exactly one error message and keep the dialog open and the earlier
        // paragraph unchanged. QTRY_VERIFY waits because focus may return after the message.
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.last().text, message);
        QCOMPARE(messages.last().icon, Platform::MessageIcon::Error);
        QVERIFY(dialog.isVisible());
        QTRY_VERIFY(score->hasFocus());
        QCOMPARE(m_run.language.text(), QStringLiteral("an earlier paragraph"));

        // Emptied, the box is allowed again.
        QTest::keySequence(score, QKeySequence(QKeySequence::SelectAll));
        QTest::keyClick(score, Qt::Key_Backspace);
        QVERIFY(score->text().isEmpty());
        click(&dialog, "cmdOK(0)");
        // The count stays at 1: an empty score raises no new message, and the dialog closes.
        QCOMPARE(messages.count(), 1);
        QVERIFY(!dialog.isVisible());
    }

    // Only the score boxes are filtered: the free texts take any name.
    void freeTextsUnfiltered()
    {
        FrmLanguage dialog(m_run);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        for (const char *name : {"txtOtherCer", "txtOtherLan"}) {
            auto *box = find<Controls::TextInput>(&dialog, QLatin1String(name));
            box->setFocus();
            // Leading and trailing spaces, digits, points and brackets all stay as typed in the
            // free texts.
            QTest::keyClicks(box, QStringLiteral(" TOEIC 2.0 (B2) "));
            QCOMPARE(box->text(), QStringLiteral(" TOEIC 2.0 (B2) "));
        }
    }

private:
    // The run the dialogs read when constructed and write when confirmed or cancelled; init()
    // resets it before every test.
    WizardRun m_run;
};

QTEST_MAIN(TestFrmLanguage)
#include "tst_frmlanguage.moc"
