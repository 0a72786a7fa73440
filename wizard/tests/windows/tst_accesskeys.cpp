// SPDX-License-Identifier: MIT
// Every button and field title of the hub and the steps carries an access
// key, unique in its window, and Alt with that key reaches the control.
#include "frmbasicinfo.h"
#include "frmcomputerskill.h"
#include "frmglobalstep.h"
#include "frmhobby.h"
#include "frmlanguage.h"
#include "frmselectjob.h"
#include "messagerecorder.h"
#include "units.h"
#include "wizardrun.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

using WindowFactory = std::function<QWidget *()>;

// The text as the window shows it: an access key's "&" is not drawn.
QString shown(const QString &caption)
{
    QString out;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == u'&' && i + 1 < caption.size())
            ++i;
        out += caption.at(i);
    }
    return out;
}

QString captionOf(QWidget *widget)
{
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return button->text();
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    return {};
}

// The buttons and labels of a window that are on show, wherever they sit.
QList<QWidget *> captioned(QWidget *window)
{
    QList<QWidget *> found;
    for (QWidget *child : window->findChildren<QWidget *>()) {
        if (!child->isVisibleTo(window) || captionOf(child).isEmpty())
            continue;
        if (qobject_cast<QAbstractButton *>(child) || qobject_cast<QLabel *>(child))
            found << child;
    }
    return found;
}

// Swallows the shortcut a button gets, so that pressing it does not close
// the window under test; records that it came.
class ShortcutCatcher : public QObject
{
public:
    QObject *reached = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Shortcut) {
            reached = watched;
            return true;
        }
        return false;
    }
};

} // namespace

class TestAccessKeys : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Platform::Units::overrideDpi(96); }

    void init()
    {
        m_run = WizardRun();
        m_run.job = jobCategoryAt(0);
    }

    void everyWindow_data()
    {
        QTest::addColumn<WindowFactory>("make");
        QTest::addColumn<int>("expected"); // controls with an access key
        QTest::newRow("hub") << WindowFactory([] { return new FrmGlobalStep; }) << 5;
        QTest::newRow("job") << WindowFactory([this] { return new FrmSelectJob(m_run); }) << 7;
        QTest::newRow("basic data") << WindowFactory([this] { return new FrmBasicInfo(m_run); }) << 13;
        QTest::newRow("hobbies") << WindowFactory([this] { return new FrmHobby(m_run); }) << 5;
        QTest::newRow("languages") << WindowFactory([this] { return new FrmLanguage(m_run); }) << 16;
        QTest::newRow("computer") << WindowFactory([this] { return new FrmComputerSkill(m_run); }) << 2;
    }
    void everyWindow()
    {
        QFETCH(WindowFactory, make);
        QFETCH(int, expected);
        MessageRecorder messages;
        std::unique_ptr<QWidget> window(make());
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));

        QHash<QKeyCombination, QWidget *> keys;
        for (QWidget *control : captioned(window.get())) {
            const QString caption = captionOf(control);
            const QKeySequence key = QKeySequence::mnemonic(caption);
            if (qobject_cast<QAbstractButton *>(control))
                QVERIFY2(!key.isEmpty(), qPrintable(control->objectName() + u": no access key"_s));
            if (key.isEmpty()) {
                // Without a key, a caption shows every "&" it has.
                QVERIFY2(!caption.contains(u'&'), qPrintable(control->objectName()));
                continue;
            }
            QVERIFY2(!keys.contains(key[0]), qPrintable(caption + u" shares its key with "_s
                                                        + captionOf(keys.value(key[0]))));
            keys.insert(key[0], control);
            // A title's key goes to the field it names; a title without one
            // would show its "&".
            if (auto *label = qobject_cast<QLabel *>(control))
                QVERIFY2(label->buddy(), qPrintable(label->objectName() + u": no field for its key"_s));
            // The key is the text in brackets or a letter of it, never a
            // stray sign in what is read.
            QVERIFY(!shown(caption).contains(u'&'));
        }
        QCOMPARE(int(keys.size()), expected);

        for (auto it = keys.cbegin(); it != keys.cend(); ++it) {
            QWidget *control = it.value();
            // A grey button waits for its step; its key comes with it.
            if (!control->isEnabled())
                continue;
            ShortcutCatcher catcher;
            const bool button = qobject_cast<QAbstractButton *>(control);
            if (button)
                control->installEventFilter(&catcher);
            window->setFocus();
            QTest::keyClick(window.get(), it.key().key(), Qt::AltModifier);
            if (button) {
                QVERIFY2(catcher.reached == control, qPrintable(control->objectName()));
            } else {
                QWidget *field = static_cast<QLabel *>(control)->buddy();
                QWidget *focused = QApplication::focusWidget();
                QVERIFY2(focused && (focused == field || field->isAncestorOf(focused)
                                     || focused->focusProxy() == field || field->focusProxy() == focused),
                         qPrintable(control->objectName() + u" -> "_s
                                    + (focused ? focused->objectName() : QStringLiteral("nothing"))));
            }
        }
        QCOMPARE(messages.count(), 0);
    }

private:
    // The run the step dialogs write into, fresh for every case.
    WizardRun m_run;
};

QTEST_MAIN(TestAccessKeys)
#include "tst_accesskeys.moc"
