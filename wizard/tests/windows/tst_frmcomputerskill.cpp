// SPDX-License-Identifier: MIT
#include "comboboxcontrol.h"
#include "computercomposer.h"
#include "controlgeometry.h"
#include "designchecks.h"
#include "dispatch.h"
#include "frmcomputerskill.h"
#include "labelcontrol.h"
#include "messagerecorder.h"
#include "olecolor.h"
#include "runparagraph.h"
#include "tabstrip.h"
#include "textinput.h"
#include "themedbutton.h"
#include "units.h"
#include "wizardrun.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using Platform::ComboBoxControl;
using Platform::ControlGeometry;
using Platform::Dispatch;
using Platform::LabelControl;
using Platform::MessageIcon;

namespace {

// Tests the computer-skill dialog through its controls collection. It covers the designed layout
// and colours, the three tabbed pages of skill toggles with a counter beside each, the limit of
// three points per page, the limits on the typing-speed boxes, and how confirming or cancelling
// writes the run's computer paragraph. Every test builds its dialogs over m_run, which init
// resets, so answers only carry over where a test opens a second dialog on the same run on
// purpose. The helpers find controls by design name through pageNames, so page indexes 0, 1 and 2
// must follow the tab order. MessageRecorder instances capture message boxes so tests can count
// and read them.
struct PageNames
{
    // Object name of the page's gradient panel, which is also the page widget of its tab.
    QString panel;
    // Control-array name of the page's skill toggles; an index into this array is the skill number
    // used by clickSkill and counter.
    QString toggles;
    // Control-array name of the counter labels, one per toggle at the same index.
    QString counters;
};

// Indexed by tab position, so entry 0 is the paperwork page, 1 programming and 2 visual; the
// visual page's toggles are the cmdImage array.
const PageNames pageNames[3] = {
    {u"panelDocument"_s, u"DocumentSkill"_s, u"labDocument"_s},
    {u"panelProgramming"_s, u"Programming"_s, u"labProgramming"_s},
    {u"panelImage"_s, u"cmdImage"_s, u"labImage"_s},
};

// Reads a member through Dispatch; when the lookup yields nothing an invalid QVariant comes back,
// so a later comparison fails instead of dereferencing an empty result.
QVariant member(QObject *object, const QString &name)
{
    const auto got = Dispatch::get(object, name);
    return got ? got.value() : QVariant();
}

} // namespace

class TestFrmComputerSkill : public QObject
{
    Q_OBJECT

private:
    // qobject_cast gives null when the object is not a QWidget, so callers that need a widget
    // check or rely on a QVERIFY.
    static QWidget *widget(const FrmComputerSkill &dialog, const QString &name, int index = -1)
    {
        return qobject_cast<QWidget *>(dialog.controls().object(name, index));
    }
    // The panel caption carries the remaining point count, for example ending in 3 at opening and
    // in 0 after three skills are on.
    static QString panelCaption(const FrmComputerSkill &dialog, int page)
    {
        return member(dialog.controls().object(pageNames[page].panel), u"Caption"_s).toString();
    }
    // Dereferences the label unchecked; the text is "0" for a skill that is off and "1" once it is
    // on, as the toggling tests show.
    static QString counter(const FrmComputerSkill &dialog, int page, int skill)
    {
        return dialog.controls().get<LabelControl>(pageNames[page].counters, skill)->caption();
    }
    // Shows the skill's page, then clicks its toggle as a user does.
    // Text as a Chinese input method commits it, punctuation such as "、"
    // included, in place of the selection.
    static void typeWithInputMethod(QWidget *box, const QString &text)
    {
        // Focus first so the box is the target of the input method; the commit string replaces the
        // selected text, which is why callers call selectAll beforehand.
        box->setFocus();
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QCoreApplication::sendEvent(box, &commit);
    }

    // Selects the page's tab before clicking, because toggles on any other page are hidden with
    // their panel. The QVERIFY returns only from this helper, so a failure is recorded but the
    // calling test carries on.
    static void clickSkill(FrmComputerSkill &dialog, int page, int skill)
    {
        auto *tabs = dialog.controls().get<Controls::TabStrip>(u"XTab1"_s);
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
        QWidget *toggle = widget(dialog, pageNames[page].toggles, skill);
        QVERIFY(toggle && toggle->isVisible());
        QTest::mouseClick(toggle, Qt::LeftButton, {}, toggle->rect().center());
    }

private Q_SLOTS:
    void initTestCase()
    {
        // A fixed 96 DPI makes twip conversion exact at 15 twips per pixel, so 10965 x 8160 twips
        // gives the 731 x 544 pixels checked below.
        Platform::Units::overrideDpi(96);
    }

    void init()
    {
        // A fresh run per test keeps paragraphs, answers and pickers from one test out of the
        // next.
        m_run = WizardRun();
    }


    // The window as designed: caption, size, no way to close it but its buttons.
    void window()
    {
        // The recorder exists before the dialog is built, so any message raised while the design
        // loads is counted, and isReady's failure text is that last message.
        MessageRecorder messages;
        FrmComputerSkill dialog(m_run);
        QVERIFY2(dialog.isReady(), qPrintable(messages.last().text));
        QCOMPARE(messages.count(), 0);
        QCOMPARE(dialog.objectName(), u"frmComputerSkill"_s);
        QCOMPARE(dialog.windowTitle(), u"電腦技能"_s);
        // With this hint cleared the title bar offers no close button; Escape is tested
        // separately.
        QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(dialog.size(), QSize(731, 544)); // 10965 x 8160 twips

        // Rectangles are in twips, as the design stores them.
        verifyConfirmButtons(&dialog, u"確定"_s, QRectF(9240, 7560, 1635, 495), QRectF(7500, 7560, 1635, 495));
        QCOMPARE(ControlGeometry::twips(widget(dialog, u"XTab1"_s)), QRectF(120, 60, 10725, 7395));

        // Nothing is cut off by the edge of the window, the tab area or a panel.
        verifyNothingCutOff(&dialog,
                            QRegularExpression(u"^(XTab1|panel|Label2|lab|txt|cbo|cmd|DocumentSkill|Programming)"_s));
    }

    // Each page is a gradient panel component with its colours and the
    // count of skills still open in its caption.
    void panels_data()
    {
        // The colour columns hold the design's stored colour values; tabsShowTheirPage shows how
        // ColorBottom maps to the active tab colour.
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<quint32>("foreColor");
        QTest::addColumn<quint32>("borderColor");
        QTest::addColumn<quint32>("colorBottom");

        QTest::newRow("paperwork") << 0 << u"文書處理"_s << 0x00C00000u << 0x00400000u << 0x00FDD7C1u;
        QTest::newRow("programming") << 1 << u"程式設計"_s << 0x000040C0u << 0x00004040u << 0x00C0FFFFu;
        QTest::newRow("visual") << 2 << u"視覺設計"_s << 0x00C000C0u << 0x00800080u << 0x00F4E3FFu;
    }

    // Every page shares one panel rectangle because the panels stack in the same place under the
    // tabs.
    void panels()
    {
        QFETCH(int, page);
        QFETCH(QString, tab);
        QFETCH(quint32, foreColor);
        QFETCH(quint32, borderColor);
        QFETCH(quint32, colorBottom);

        FrmComputerSkill dialog(m_run);
        QObject *panel = dialog.controls().object(pageNames[page].panel);
        QVERIFY(panel);
        // QCOMPARE on two const char* values compares their contents, not the pointers.
        QCOMPARE(panel->metaObject()->className(), "Panel::bPanel");
        QCOMPARE(ControlGeometry::twips(qobject_cast<QWidget *>(panel)), QRectF(180, 810, 10365, 6315));
        // Each page starts with three points.
        QCOMPARE(member(panel, u"Caption"_s).toString(), u"剩餘的技能點數：3"_s);
        QCOMPARE(member(panel, u"ForeColor"_s).value<quint32>(), foreColor);
        QCOMPARE(member(panel, u"BorderColor"_s).value<quint32>(), borderColor);
        QCOMPARE(member(panel, u"ColorBottom"_s).value<quint32>(), colorBottom);

        auto *tabs = dialog.controls().get<Controls::TabStrip>(u"XTab1"_s);
        QCOMPARE(tabs->tabCount(), 3);
        QCOMPARE(tabs->tabCaption(page), tab);
        QVERIFY(!tabs->tabIcon(page).isEmpty());
        QCOMPARE(tabs->tabPage(page), qobject_cast<QWidget *>(panel));

        // Label2 is an array holding one note per page at the page's index, each parented to its
        // own panel.
        const auto *note = dialog.controls().get<LabelControl>(u"Label2"_s, page);
        QVERIFY(note);
        QCOMPARE(note->caption(), u"※為了顯示個人專業化技能，每個領域最多選擇三項"_s);
        QCOMPARE(note->foreColor(), 0x000000FFu);
        QVERIFY(note->font().bold());
        QCOMPARE(note->parentWidget(), qobject_cast<QWidget *>(panel));
    }

    // Showing a page gives the active tab that page's colour; only its panel shows.
    void tabsShowTheirPage()
    {
        // Page 0 is current on showing; its tab colour 0xC1, 0xD7, 0xFD is the low bits of page
        // 0's ColorBottom 0x00FDD7C1 read with the lowest byte as red.
        FrmComputerSkill dialog(m_run);
        dialog.show();
        auto *tabs = dialog.controls().get<Controls::TabStrip>(u"XTab1"_s);
        QCOMPARE(tabs->currentTab(), 0);
        QCOMPARE(tabs->activeTabColor(), QColor(0xC1, 0xD7, 0xFD));
        // The order 2, 1, 0 makes every click change the tab, ending back on page 0, which was
        // current at the start.
        for (int page : {2, 1, 0}) {
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
            QCOMPARE(tabs->currentTab(), page);
            const quint32 bottom = member(dialog.controls().object(pageNames[page].panel), u"ColorBottom"_s).value<quint32>();
            QCOMPARE(tabs->activeTabColor(), Platform::OleColors::lowBits(bottom));
            // Exactly one panel shows at a time: the one whose tab is current.
            for (int other = 0; other < 3; ++other)
                QCOMPARE(widget(dialog, pageNames[other].panel)->isVisible(), other == page);
        }
    }

    // The toggles are button components with the settings the design stores
    // for them; the counters beside them start at "0".
    void toggles_data()
    {
        // hidden lists toggle indexes that exist in the array but are not shown; their counters
        // are hidden with them.
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QList<int>>("hidden");
        QTest::addColumn<quint32>("overColor");

        // Ten toggles with 3 and 5 hidden; the programming row has six with 5 hidden, the visual
        // row six with none hidden.
        QTest::newRow("paperwork")
            << 0
            << QStringList{u"資料整理與摘要"_s, u"文案企劃撰寫完稿"_s, u"英文打字"_s, u"英文打字有證照"_s,
                           u"中文打字"_s, u"中文打字有證照"_s, u"電腦文書編輯與排版"_s, u"簡報製作與展示"_s,
                           u"試算表製作與運算"_s, u"網頁編排"_s}
            << QList<int>{3, 5} << 0x00808000u;
        QTest::newRow("programming")
            << 1
            << QStringList{u"高階與中階程式語言"_s, u"組合語言"_s, u"網頁語法"_s, u"資料庫結構設計與管理"_s,
                           u"資訊系統分析"_s, u"專案管理"_s}
            << QList<int>{5} << 0x00008000u;
        QTest::newRow("visual") << 2
                                << QStringList{u"基本影像處理"_s, u"影像編輯與合成"_s, u"平面繪圖"_s, u"3D 繪圖"_s,
                                               u"CAD 繪圖"_s, u"多媒體技術"_s}
                                << QList<int>{} << 0x00A605E2u;
    }

    void toggles()
    {
        QFETCH(int, page);
        QFETCH(QStringList, captions);
        QFETCH(QList<int>, hidden);
        QFETCH(quint32, overColor);

        FrmComputerSkill dialog(m_run);
        dialog.show();
        auto *tabs = dialog.controls().get<Controls::TabStrip>(u"XTab1"_s);
        // Switch to the page first; otherwise every toggle on it would read as not visible and the
        // hidden checks would prove nothing.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());

        // Index i of the array pairs with caption i, the store at index i and counter i.
        const QList<QObject *> toggles = dialog.controls().array(pageNames[page].toggles);
        QCOMPARE(toggles.size(), captions.size());
        for (int i = 0; i < toggles.size(); ++i) {
            QObject *toggle = toggles.at(i);
            const QString name = toggle->objectName();
            QCOMPARE(member(toggle, u"Caption"_s).toString(), captions.at(i));
            QCOMPARE(qobject_cast<QWidget *>(toggle)->isVisible(), !hidden.contains(i));

            // The store holds the design's stored settings; the second argument of each read is
            // its default, so reading PictureForeColor with default 1 and getting 0 proves the
            // value is stored rather than defaulted.
            const Platform::PropertyStore store = dialog.controls().store(pageNames[page].toggles, i);
            QCOMPARE(store.readColor(u"Frame_Color"_s, 0).value(), 0x00008000u);
            QCOMPARE(store.readInteger(u"ShadowLength"_s, 0).value(), qint16(4));
            QCOMPARE(store.readInteger(u"FocusRectDis"_s, 0).value(), qint16(8));
            QCOMPARE(store.readDouble(u"ButtonCaptionPercent"_s, 0).value(), 100.0);
            QCOMPARE(store.readLong(u"PictureFrameEffect"_s, 0).value(), 1);
            QCOMPARE(store.readColor(u"PictureAreaBackSmoothColor"_s, 0).value(), 0x00E3F2E0u);
            QCOMPARE(store.readColor(u"SwitchCaptionOverColor"_s, 0).value(), overColor);
            QVERIFY2(store.contains(u"PictureForeColor"_s), qPrintable(name));
            QCOMPARE(store.readColor(u"PictureForeColor"_s, 1).value(), 0u);
            QCOMPARE(store.readFont(u"Font"_s, {}).value().size, 11.25);

            const auto *count = dialog.controls().get<LabelControl>(pageNames[page].counters, i);
            QVERIFY(count);
            QCOMPARE(count->caption(), u"0"_s);
            QCOMPARE(count->isVisible(), !hidden.contains(i));
            QCOMPARE(count->foreColor(), 0x00404000u);
            QCOMPARE(count->font().pointSizeF(), 18.0);
            QVERIFY(count->font().bold());
            // Both sides go through QFontInfo, so the check holds where the named family is
            // substituted: each side resolves to the same actual family.
            QCOMPARE(QFontInfo(count->font()).family(), QFontInfo(QFont(u"Liberation Sans"_s)).family());
            // The counter lies left of its toggle.
            QVERIFY(count->geometry().right() < qobject_cast<QWidget *>(toggle)->geometry().left());
        }
    }

    // The detail controls at every opening.
    void details()
    {
        // Not shown: only initial values are read here.
        FrmComputerSkill dialog(m_run);
        // The default index -1 mirrors widget(); only txtImage is read by index.
        const auto text = [&dialog](const QString &name, int index = -1) {
            return dialog.controls().get<Controls::TextInput>(name, index);
        };
        for (const QString &name : {u"txtETyping"_s, u"txtCTyping"_s}) {
            // Both speed boxes start at 60, right-aligned and capped at three characters, the cap
            // that turns "1234" into "123" in confirmComposes.
            QCOMPARE(text(name)->text(), u"60"_s);
            QCOMPARE(text(name)->maxLength(), 3);
            QCOMPARE(text(name)->textAlign(), Controls::TextInput::Right);
        }
        // The programs the phrases of the document skills name.
        QCOMPARE(text(u"txtWord"_s)->text(), u"Word"_s);
        QCOMPARE(text(u"txtPPT"_s)->text(), u"PowerPoint"_s);
        QCOMPARE(text(u"txtExcel"_s)->text(), u"Excel"_s);
        QCOMPARE(text(u"txtFrontpage"_s)->text(), u"WordPress"_s);
        // The answers of an untouched dialog are the defaults, these boxes'
        // programs among them.
        QCOMPARE(dialog.answers(), ComputerAnswers());
        // For skills from index 6 on, each document phrase ends with its default program, so the
        // default answers already name what the four program boxes show.
        for (int i = 6; i < ComputerComposer::DocumentSkillCount; ++i)
            QVERIFY(ComputerComposer::documentPhrases()[std::size_t(i)].endsWith(
                ComputerComposer::defaultDocumentSoftware()[std::size_t(i)]));

        // get takes a QString, hence the QLatin1String wrapper around each literal name.
        const auto list = [&dialog](const char *name) { return dialog.controls().get<ComboBoxControl>(QLatin1String(name)); };
        QCOMPARE(list("cboProgHigh")->list(), ComputerComposer::highLevelLanguages());
        QCOMPARE(list("cboHTML")->list(), ComputerComposer::webLanguages());
        QCOMPARE(list("cboDB")->list(), ComputerComposer::databases());
        for (const char *name : {"cboProgHigh", "cboHTML", "cboDB"}) {
            // Each list starts on its first entry and cannot be typed into, so only listed entries
            // can be chosen.
            QCOMPARE(list(name)->currentIndex(), 0);
            QVERIFY(!list(name)->isEditable());
        }

        // The image boxes are editable, pale yellow and prefilled with the composer's defaults,
        // index for index.
        for (int i = 0; i < ComputerComposer::ImageSkillCount; ++i) {
            QCOMPARE(text(u"txtImage"_s, i)->text(), ComputerComposer::defaultImageSoftware()[std::size_t(i)]);
            QCOMPARE(text(u"txtImage"_s, i)->backColor(), QColor(0xFF, 0xFF, 0xC0));
            QVERIFY(!text(u"txtImage"_s, i)->isReadOnly());
        }
        // The counters carry the phrases of the paperwork sentence.
        for (int i = 0; i < ComputerComposer::DocumentSkillCount; ++i) {
            // Each counter's tag holds the composer's phrase for its document skill.
            QCOMPARE(dialog.controls().get<LabelControl>(u"labDocument"_s, i)->tag(),
                     ComputerComposer::documentPhrases()[std::size_t(i)]);
        }
    }

    // Three skills per page; the fourth is refused with the page's message.
    void toggling_data()
    {
        // The first three skills are taken and the fourth is refused; the rows pin each page's
        // refusal text exactly, as the visual page's text differs from the other two.
        QTest::addColumn<int>("page");
        QTest::addColumn<QList<int>>("skills");
        QTest::addColumn<QString>("message");

        QTest::newRow("paperwork") << 0 << QList<int>{0, 2, 9, 6} << u"技能點數已用盡"_s;
        QTest::newRow("programming") << 1 << QList<int>{4, 3, 0, 1} << u"技能點數已用盡"_s;
        QTest::newRow("visual") << 2 << QList<int>{5, 1, 2, 0} << u"技能點數已用完"_s;
    }

    void toggling()
    {
        QFETCH(int, page);
        QFETCH(QList<int>, skills);
        QFETCH(QString, message);

        MessageRecorder messages;
        FrmComputerSkill dialog(m_run);
        dialog.show();
        // The remaining count after the n-th click is 2 - n, so the caption ends in 2, 1, then 0.
        for (int n = 0; n < 3; ++n) {
            clickSkill(dialog, page, skills.at(n));
            QCOMPARE(counter(dialog, page, skills.at(n)), u"1"_s);
            QCOMPARE(panelCaption(dialog, page), u"剩餘的技能點數："_s + QString::number(2 - n));
        }
        QCOMPARE(messages.count(), 0);

        // With no points left the click raises one warning, and the counter and the caption stay
        // at 0.
        clickSkill(dialog, page, skills.at(3));
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.last().text, message);
        QCOMPARE(messages.last().icon, MessageIcon::Warning);
        QCOMPARE(counter(dialog, page, skills.at(3)), u"0"_s);
        QCOMPARE(panelCaption(dialog, page), u"剩餘的技能點數：0"_s);

        // Switching one off frees its point for another.
        clickSkill(dialog, page, skills.at(1));
        QCOMPARE(counter(dialog, page, skills.at(1)), u"0"_s);
        QCOMPARE(panelCaption(dialog, page), u"剩餘的技能點數：1"_s);
        clickSkill(dialog, page, skills.at(3));
        QCOMPARE(counter(dialog, page, skills.at(3)), u"1"_s);
        QCOMPARE(panelCaption(dialog, page), u"剩餘的技能點數：0"_s);
        QCOMPARE(messages.count(), 1);

        // The other pages keep their own counts.
        for (int other = 0; other < 3; ++other) {
            if (other != page)
                QCOMPARE(panelCaption(dialog, other), u"剩餘的技能點數：3"_s);
        }
    }

    // A second click on the same toggle switches it off and returns its point, so caption and
    // counter are back at their opening values.
    void togglingTwiceRestores()
    {
        MessageRecorder messages;
        FrmComputerSkill dialog(m_run);
        dialog.show();
        clickSkill(dialog, 1, 2);
        clickSkill(dialog, 1, 2);
        QCOMPARE(counter(dialog, 1, 2), u"0"_s);
        QCOMPARE(panelCaption(dialog, 1), u"剩餘的技能點數：3"_s);
    }

    // Confirming composes from what the controls show, the software typed
    // on the document page as on the visual page.
    void confirmComposes()
    {
        MessageRecorder messages;
        // Fixed picks make the paragraph predictable: a range starting at 105 gives 900 and every
        // other range gives its upper bound.
        m_run.picker = [](int lo, int hi) { return lo == 105 ? 900 : hi; };
        FrmComputerSkill dialog(m_run);
        dialog.show();
        // The skills switched on are document 4 and 6, programming 3, and visual 1 and 3; the
        // expected paragraph mentions only these.
        clickSkill(dialog, 0, 4);
        clickSkill(dialog, 0, 6);
        clickSkill(dialog, 1, 3);
        clickSkill(dialog, 2, 1);
        clickSkill(dialog, 2, 3);
        auto *typing = dialog.controls().get<Controls::TextInput>(u"txtCTyping"_s);
        typing->clear();
        // Four keys are typed but maxLength 3 drops the last, so the paragraph states 123
        // characters per minute.
        QTest::keyClicks(typing, u"1234"_s);
        QCOMPARE(typing->text(), u"123"_s);
        auto *word = dialog.controls().get<Controls::TextInput>(u"txtWord"_s);
        word->selectAll();
        // The input method commits a list with its own separator; in the paragraph the two items
        // are joined with "or".
        typeWithInputMethod(word, u"Google Docs、Word"_s);
        auto *image = dialog.controls().get<Controls::TextInput>(u"txtImage"_s, 3);
        image->selectAll();
        // This text repeats an item and ends with its own full stop; the expected paragraph names
        // each item once and has a single closing full stop.
        typeWithInputMethod(image, u"Blender、Blender and Maya."_s);
        auto *db = dialog.controls().get<ComboBoxControl>(u"cboDB"_s);
        db->setFocus();
        // Down moves the list from index 0 to index 1, the entry named in the paragraph.
        QTest::keyClick(db, Qt::Key_Down);
        QCOMPARE(db->currentText(), u"Microsoft SQL Server"_s);

        // cmdOK is a two-member array: index 0 confirms and index 1 cancels, as cancelEmpties
        // uses.
        QTest::mouseClick(widget(dialog, u"cmdOK"_s, 0), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(messages.count(), 0);
        // The paragraph's sentences for each area are separated by CR LF.
        QCOMPARE(m_run.computer.text(),
                 u"Here is a brief overview of my computer skills. They cover three areas: office software, "
                 u"programming and visual design.\r\n"
                 u"When it comes to office software, I am proficient in typing Chinese at about 123 characters per minute and "
                 u"formatting documents in Google Docs or Word.\r\n"
                 u"In programming, I am familiar with database systems such as Microsoft SQL Server. "
                 u"I have taken part in several software projects.\r\n"
                 u"For visual design and multimedia, I am proficient in Photoshop, Lightroom, Blender and Maya."_s);
    }

    // A typing speed the paragraph states is a whole number a person can
    // type; the box takes digits only, up to three.
    void typingSpeedBounds_data()
    {
        QTest::addColumn<int>("skill"); // switched on, or -1 for none of the two
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("message"); // empty: accepted

        // Each page of the speed box has its own error text for the range 1 to 250.
        const QString english = u"請填寫 1 至 250 字／分鐘的英文打字速度"_s;
        const QString chinese = u"請填寫 1 至 250 字／分鐘的中文打字速度"_s;
        const int e = ComputerComposer::EnglishTyping;
        const int c = ComputerComposer::ChineseTyping;
        // 1 and 250 are the accepted ends and 0 and 251 lie just outside. 9999 is cut to 999 by
        // the length cap and then refused. Letters are dropped entirely, and "-7.5" keeps only 75,
        // which is accepted. The last row shows a speed is checked only for a skill that is on.
        QTest::newRow("slowest") << e << u"txtETyping"_s << u"1"_s << u"1"_s << QString();
        QTest::newRow("fastest") << c << u"txtCTyping"_s << u"250"_s << u"250"_s << QString();
        QTest::newRow("none a minute") << e << u"txtETyping"_s << u"0"_s << u"0"_s << english;
        QTest::newRow("just too fast") << c << u"txtCTyping"_s << u"251"_s << u"251"_s << chinese;
        QTest::newRow("three digits only") << e << u"txtETyping"_s << u"9999"_s << u"999"_s << english;
        QTest::newRow("letters never get in") << e << u"txtETyping"_s << u"abc"_s << QString() << QString();
        QTest::newRow("no point, no sign") << c << u"txtCTyping"_s << u"-7.5"_s << u"75"_s << QString();
        QTest::newRow("speed of a skill that is off") << -1 << u"txtETyping"_s << u"0"_s << u"0"_s << QString();
    }

    void typingSpeedBounds()
    {
        QFETCH(int, skill);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, message);

        MessageRecorder messages;
        // Setting an earlier paragraph lets a refused confirm be shown to leave it untouched.
        m_run.computer = paragraphOf(u"an earlier paragraph"_s);
        FrmComputerSkill dialog(m_run);
        dialog.show();
        // Waiting for activation makes the focus moves and the later hasFocus check dependable.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // With skill -1 the first document toggle, index 0, is clicked instead, so a skill is on
        // and the confirm is not refused for choosing nothing.
        clickSkill(dialog, 0, skill < 0 ? 0 : skill);
        auto *speed = dialog.controls().get<Controls::TextInput>(box);
        speed->setFocus();
        speed->selectAll();
        QTest::keyClicks(speed, typed);
        QCOMPARE(speed->text(), shown);
        // Confirmed from another page.
        clickSkill(dialog, 2, 0);
        QTest::mouseClick(widget(dialog, u"cmdOK"_s, 0), Qt::LeftButton);

        // English speeds are counted in words, Chinese ones in characters;
        // a speed of one in the singular.
        const QString plural = shown == u"1"_s ? QString() : u"s"_s;
        const QString unit = (box == u"txtETyping"_s ? u" word"_s : u" character"_s) + plural + u" per minute"_s;
        if (message.isEmpty()) {
            QCOMPARE(messages.count(), 0);
            QVERIFY(!dialog.isVisible());
            if (skill >= 0 && !shown.isEmpty())
                QVERIFY2(m_run.computer.text().contains(u" at about "_s + shown + unit),
                         qPrintable(m_run.computer.text()));
            // Without a speed the skill stands alone.
            if (skill >= 0 && shown.isEmpty())
                QVERIFY2(!m_run.computer.text().contains(u"at about"_s), qPrintable(m_run.computer.text()));
            return;
        }
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.last().text, message);
        QCOMPARE(messages.last().icon, MessageIcon::Error);
        QVERIFY(dialog.isVisible());
        // The refusal returns to the document tab and focuses the bad box; QTRY_VERIFY polls
        // because focus can arrive after further event processing.
        QCOMPARE(dialog.controls().get<Controls::TabStrip>(u"XTab1"_s)->currentTab(), 0);
        QTRY_VERIFY(speed->hasFocus());
        QCOMPARE(m_run.computer.text(), u"an earlier paragraph"_s);

        // The typed 80 replaces the whole bad value; the second confirm raises nothing new, so the
        // count stays at 1.
        QTest::keySequence(speed, QKeySequence(QKeySequence::SelectAll));
        QTest::keyClicks(speed, u"80"_s);
        QTest::mouseClick(widget(dialog, u"cmdOK"_s, 0), Qt::LeftButton);
        QCOMPARE(messages.count(), 1);
        QVERIFY(!dialog.isVisible());
        QVERIFY2(m_run.computer.text().contains(u" at about 80"_s + unit), qPrintable(m_run.computer.text()));
    }

    // Nothing chosen: the error, the dialog still closes, the paragraph stays.
    void confirmWithNothingChosen()
    {
        // With nothing chosen, the confirm shows an error yet still closes, and the earlier
        // paragraph stays as it was.
        MessageRecorder messages;
        m_run.computer = paragraphOf(u"an earlier paragraph"_s);
        FrmComputerSkill dialog(m_run);
        dialog.show();
        QTest::mouseClick(widget(dialog, u"cmdOK"_s, 0), Qt::LeftButton);
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.last().text, u"您沒有選擇任何電腦技能"_s);
        QCOMPARE(messages.last().icon, MessageIcon::Error);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(m_run.computer.text(), u"an earlier paragraph"_s);
    }

    // Cancelling empties the computer paragraph even with a skill on and leaves the language
    // paragraph alone.
    void cancelEmpties()
    {
        MessageRecorder messages;
        m_run.computer = paragraphOf(u"an earlier paragraph"_s);
        m_run.language = paragraphOf(u"language"_s);
        FrmComputerSkill dialog(m_run);
        dialog.show();
        clickSkill(dialog, 0, 0);
        QTest::mouseClick(widget(dialog, u"cmdOK"_s, 1), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(m_run.computer.text().isEmpty());
        QCOMPARE(m_run.language.text(), u"language"_s);
    }

    // Only the two buttons close it; what was not confirmed is gone at the next opening.
    void escapeKeepsItOpenAndReopeningStartsAfresh()
    {
        // The inner scope destroys the dialog without confirming; the second dialog reads only
        // what the run holds.
        MessageRecorder messages;
        {
            FrmComputerSkill dialog(m_run);
            dialog.show();
            clickSkill(dialog, 2, 0);
            // Escape neither closes the dialog nor undoes the toggle, so page 2 still shows 2
            // points.
            QTest::keyClick(&dialog, Qt::Key_Escape);
            QVERIFY(dialog.isVisible());
            QCOMPARE(panelCaption(dialog, 2), u"剩餘的技能點數：2"_s);
        }
        FrmComputerSkill again(m_run);
        QCOMPARE(panelCaption(again, 2), u"剩餘的技能點數：3"_s);
        QCOMPARE(counter(again, 2, 0), u"0"_s);
    }

    // What was typed beside a document skill and confirmed is there again
    // at the next opening, and still reaches the paragraph.
    void reopeningKeepsTypedSoftware()
    {
        MessageRecorder messages;
        // Every pick takes its lower bound, fixing the paragraph for the comparison after
        // reopening.
        m_run.picker = [](int lo, int) { return lo; };
        {
            FrmComputerSkill dialog(m_run);
            dialog.show();
            clickSkill(dialog, 0, 7);
            auto *slides = dialog.controls().get<Controls::TextInput>(u"txtPPT"_s);
            slides->selectAll();
            // The typed list is separated by a semicolon, yet the paragraph joins its two items
            // with "or".
            QTest::keyClicks(slides, u"Keynote; Google Slides"_s);
            QTest::mouseClick(widget(dialog, u"cmdOK"_s, 0), Qt::LeftButton);
            QVERIFY(!dialog.isVisible());
        }
        const QString paragraph = m_run.computer.text();
        QVERIFY2(paragraph.endsWith(u"creating presentations in Keynote or Google Slides."_s), qPrintable(paragraph));

        FrmComputerSkill again(m_run);
        again.show();
        QCOMPARE(again.controls().get<Controls::TextInput>(u"txtPPT"_s)->text(), u"Keynote; Google Slides"_s);
        // The reopened dialog's answers equal those stored on the run, so confirming it unchanged
        // reproduces the same paragraph.
        QCOMPARE(again.answers(), m_run.computerAnswers);
        QTest::mouseClick(widget(again, u"cmdOK"_s, 0), Qt::LeftButton);
        QCOMPARE(m_run.computer.text(), paragraph);
        QCOMPARE(messages.count(), 0);
    }

private:
    // The run every dialog reads from and writes into; init replaces it before each test.
    WizardRun m_run;
};

// QTEST_MAIN supplies main with a QApplication; the moc include is needed because the Q_OBJECT
// class is defined in this .cpp.
QTEST_MAIN(TestFrmComputerSkill)
#include "tst_frmcomputerskill.moc"
