#include "applicationservice.h"
#include "controlgeometry.h"
#include "dispatch.h"
#include "frmpreview.h"
#include "frmsoftware.h"
#include "labelcontrol.h"
#include "messagerecorder.h"
#include "modglob.h"
#include "pictureboxcontrol.h"
#include "shellrecorder.h"
#include "units.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>

#include <csignal>
#include <memory>
#include <sys/resource.h>

using namespace Qt::StringLiterals;
using Platform::ControlGeometry;
using Platform::Dispatch;
using Platform::LabelControl;
using Platform::MessageIcon;

namespace {

QVariant member(QObject *object, const QString &name)
{
    const auto got = Dispatch::get(object, name);
    return got ? got.value() : QVariant();
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Points the home directory somewhere else while alive.
class HomeOverride
{
public:
    explicit HomeOverride(const QString &home) : m_old(qgetenv("HOME")) { qputenv("HOME", home.toLocal8Bit()); }
    ~HomeOverride() { qputenv("HOME", m_old); }

private:
    QByteArray m_old;
};

// Lets files of this process grow to a few bytes only, as a full disk would,
// while alive.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

const QString sample = u"I am Amy Lin,  born in 1985.\r\n\r\nTom & Jerry taught me English; 你好.\r\n\r\nThanks."_s;

} // namespace

class TestFrmPreview : public QObject
{
    Q_OBJECT

private:
    static QWidget *function(const FrmPreview &window, int index)
    {
        return qobject_cast<QWidget *>(window.controls().object(u"cmdFunction"_s, index));
    }
    static void click(const FrmPreview &window, int index)
    {
        QWidget *button = function(window, index);
        QVERIFY(button && button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }

private Q_SLOTS:
    void initTestCase()
    {
        Platform::Units::overrideDpi(96);
        QVERIFY(m_home.isValid());
    }

    void init()
    {
        modGlob::resetState();
        QFile::remove(QDir(m_home.path()).filePath(u"MyAuto.txt"_s));
    }

    // The page with its shadow, the text in bold Times, the emblem and the
    // five picture buttons down the right side.
    void window()
    {
        MessageRecorder messages;
        FrmPreview window;
        QVERIFY2(window.isReady(), qPrintable(messages.last().text));
        QCOMPARE(messages.count(), 0);
        QCOMPARE(window.objectName(), u"frmPreview"_s);
        QCOMPARE(window.windowTitle(), u"預覽 -- Quillora"_s);
        QVERIFY(window.windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(window.windowFlags() & Qt::WindowMinMaxButtonsHint));
        QCOMPARE(window.size(), QSize(884, 677)); // 13260 x 10155 twips

        const auto *shadow = window.controls().get<LabelControl>(u"Label1"_s);
        const auto *page = window.controls().get<LabelControl>(u"label3"_s);
        const auto *text = window.controls().get<LabelControl>(u"labPreview"_s);
        QVERIFY(shadow && page && text);
        QCOMPARE(ControlGeometry::twips(shadow), QRectF(300, 300, 10665, 9765));
        QCOMPARE(ControlGeometry::twips(page), QRectF(180, 180, 10665, 9795));
        QCOMPARE(ControlGeometry::twips(text), QRectF(600, 660, 9885, 9105));
        QCOMPARE(shadow->backColor(), 0x00000000u);
        QCOMPARE(page->backColor(), 0x00FFFFFFu);
        QVERIFY(shadow->hasBorder() && page->hasBorder());
        QVERIFY(text->isTransparent());
        QVERIFY(text->wordWrap());
        QCOMPARE(text->font().pointSizeF(), 11.25);
        QVERIFY(text->font().bold());
        QCOMPARE(QFontInfo(text->font()).family(), QFontInfo(QFont(u"Liberation Serif"_s)).family());
        // Back to front: the shadow, the page, the text.
        const QObjectList order = window.children();
        QVERIFY(order.indexOf(shadow) < order.indexOf(page));
        QVERIFY(order.indexOf(page) < order.indexOf(text));

        const auto *emblem = window.controls().get<Platform::PictureBoxControl>(u"Image1"_s, 0);
        QVERIFY(emblem);
        QCOMPARE(ControlGeometry::twips(emblem), QRectF(11040, 180, 2085, 1635));
        QVERIFY(emblem->stretch());
        QVERIFY(!emblem->picture().isNull());

        for (int i = 0; i < FrmPreview::FunctionCount; ++i) {
            QWidget *button = function(window, i);
            QVERIFY(button);
            QCOMPARE(ControlGeometry::twips(button), QRectF(11130, 5700 + 900 * i, 1995, 735));
            const Platform::PropertyStore store = window.controls().store(u"cmdFunction"_s, i);
            QCOMPARE(store.readBoolean(u"SwitchShowCaption"_s, true).value(), false);
            QCOMPARE(store.readLong(u"ButtonColorSet"_s, 0).value(), 1);
            QCOMPARE(store.readString(u"ButtonSound_Over"_s, u"x"_s).value(), QString());
            QCOMPARE(store.readString(u"ButtonSound_Click"_s, u"x"_s).value(), QString());
            QCOMPARE(store.readColor(u"PictureAreaBackColor"_s, 0).value(), 0x00FFFFFFu);
            QCOMPARE(store.readLong(u"PictureFrame_Width"_s, 0).value(), 134);
            QCOMPARE(store.readLong(u"PictureFrame_Height"_s, 0).value(), 49);
            const auto picture = store.readPicture(u"ButtonPicture_Normal"_s);
            QVERIFY(picture && !picture.value().isNull());
            QCOMPARE(picture.value().sizePixels(), QSize(134, 49));
        }
    }

    // A focused picture button lifts its picture over a grey box of the same
    // size; the picture is opaque, so only the box's offset edge shows.
    void focusedButtonShowsItsPictureRaised()
    {
        FrmPreview window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QWidget *button = function(window, 1);
        button->setFocus();
        QTRY_VERIFY(button->hasFocus());
        const QImage face = button->grab().toImage();
        // The blank right of the label, well inside the lifted picture.
        QVERIFY2(face.pixelColor(110, 8).lightness() > 230, qPrintable(face.pixelColor(110, 8).name()));
        QVERIFY2(face.pixelColor(60, 44).lightness() > 230, qPrintable(face.pixelColor(60, 44).name()));
    }

    // The text as typed, ampersands included, and it can be selected and copied.
    void showsTheTextAsTyped()
    {
        FrmPreview window;
        window.setText(sample);
        QCOMPARE(window.text(), sample);
        auto *text = window.controls().get<LabelControl>(u"labPreview"_s);
        QCOMPARE(text->text(), sample);
        QCOMPARE(text->textFormat(), Qt::PlainText);
        QVERIFY(text->textInteractionFlags() & Qt::TextSelectableByMouse);
    }

    // One tip per button, configured as the window needs it.
    void tooltips()
    {
        FrmPreview window;
        for (int i = 0; i < FrmPreview::FunctionCount; ++i) {
            QObject *tip = window.FunctionTips(i);
            QVERIFY(tip);
            QCOMPARE(member(tip, u"Title"_s).toString(), u"Quillora"_s);
            QCOMPARE(member(tip, u"Icon"_s).toInt(), 1);
            QCOMPARE(member(tip, u"Style"_s).toInt(), 1);
            QCOMPARE(member(tip, u"DelayTime"_s).toInt(), 30);
            QCOMPARE(member(tip, u"VisibleTime"_s).toInt(), 10000);
            QCOMPARE(member(tip, u"TipText"_s).toString(), FrmPreview::tipText(i));
            for (int j = 0; j < i; ++j)
                QVERIFY(window.FunctionTips(j) != tip);
        }
        QCOMPARE(FrmPreview::tipText(0), u"將左列英文自傳輸出至預設印表機（如果沒有正確連線到印表機則不會有任何反應）"_s);
        QCOMPARE(FrmPreview::tipText(4), u"關閉本程式"_s);
    }

    // Saving writes the text and one CR LF in UTF-8 to MyAuto.txt in the
    // home directory, replacing what was there; the message names the file.
    void saveTwiceOverwrites()
    {
        MessageRecorder messages;
        HomeOverride home(m_home.path());
        const QString path = QDir(m_home.path()).filePath(u"MyAuto.txt"_s);
        QCOMPARE(FrmPreview::savePath(), path);

        FrmPreview window;
        window.show();
        window.setText(sample);
        click(window, FrmPreview::Save);
        QCOMPARE(readAll(path), (sample + u"\r\n"_s).toUtf8());
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.last().text, u"已經儲存成檔案："_s + QDir::toNativeSeparators(path));
        QCOMPARE(messages.last().icon, MessageIcon::Information);

        window.setText(u"Short."_s);
        click(window, FrmPreview::Save);
        QCOMPARE(readAll(path), QByteArray("Short.\r\n"));
        QCOMPARE(messages.count(), 2);
        QCOMPARE(QDir(m_home.path()).entryList(QDir::Files), QStringList{u"MyAuto.txt"_s});
    }

    void unwritableHomeShowsTheError()
    {
        MessageRecorder messages;
        // A home that is a file: nothing can be created under it, whoever runs the test.
        const QString notADirectory = QDir(m_home.path()).filePath(u"plain-file"_s);
        QFile file(notADirectory);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        HomeOverride home(notADirectory);

        FrmPreview window;
        window.show();
        window.setText(sample);
        click(window, FrmPreview::Save);
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.last().icon, MessageIcon::Error);
        QCOMPARE(messages.last().text,
                 u"無法儲存成檔案："_s + QDir::toNativeSeparators(notADirectory + u"/MyAuto.txt"_s));
        QFile::remove(notADirectory);
    }

    // A save that fails half-way leaves the earlier file as it was.
    void failedSaveKeepsTheEarlierFile()
    {
        MessageRecorder messages;
        HomeOverride home(m_home.path());
        const QString path = FrmPreview::savePath();
        {
            QFile earlier(path);
            QVERIFY(earlier.open(QIODevice::WriteOnly));
            earlier.write("Earlier.\r\n");
        }

        FrmPreview window;
        window.show();
        // Smaller than a file's write buffer: the case where a full disk
        // would only show when the buffer is flushed.
        window.setText(sample.repeated(200));
        {
            FileSizeLimit full(64);
            click(window, FrmPreview::Save);
        }
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.last().icon, MessageIcon::Error);
        QCOMPARE(readAll(path), QByteArray("Earlier.\r\n"));
        QCOMPARE(QDir(m_home.path()).entryList(QDir::Files), QStringList{u"MyAuto.txt"_s});
    }

    void forum_data()
    {
        QTest::addColumn<bool>("opens");
        QTest::newRow("yes opens the forum") << true;
        QTest::newRow("no opens nothing") << false;
    }

    void forum()
    {
        QFETCH(bool, opens);

        MessageRecorder messages;
        messages.queueAnswer(opens ? Platform::MessageAnswer::Yes : Platform::MessageAnswer::No);
        ShellRecorder shell;
        FrmPreview window;
        window.show();
        click(window, FrmPreview::Forum);
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.last().text,
                 u"下一個動作會開啟預設瀏覽器並拜訪 [ 英文履歷自傳免費修改討論區 ]，必須有網路連線存在。您現在要連線嗎？"_s);
        QCOMPARE(messages.last().icon, MessageIcon::Question);
        QCOMPARE(messages.last().buttons, Platform::MessageButtons::YesNo);
        QCOMPARE(shell.opened().size(), opens ? 1 : 0);
        if (opens) {
            const QUrl url(shell.opened().first());
            QCOMPARE(url.scheme(), u"http"_s);
            QVERIFY(!url.host().isEmpty());
            QCOMPARE(url.path(), u"/forum/forumdisplay.php"_s);
            const QUrlQuery query(url);
            QCOMPARE(query.queryItemValue(u"fid"_s), u"2"_s);
            QCOMPARE(query.queryItemValue(u"sid"_s).size(), 6);
        }
    }

    // Without a printer nothing happens, and every button is back afterwards.
    void printWithoutPrinterBringsTheButtonsBack()
    {
        MessageRecorder messages;
        FrmPreview window;
        window.show();
        window.setText(sample);
        click(window, FrmPreview::Print);
        for (int i = 0; i < FrmPreview::FunctionCount; ++i)
            QVERIFY(function(window, i)->isVisible());
        QCOMPARE(messages.count(), 0);
        QVERIFY(window.isVisible());
    }

    // The showcase opens modally over the result window.
    void showcase()
    {
        FrmPreview window;
        window.show();
        QString opened;
        bool modal = false;
        QTimer::singleShot(0, &window, [&] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            opened = dialog->objectName();
            modal = dialog->parentWidget() == &window;
            dialog->close();
        });
        click(window, FrmPreview::Showcase);
        QCOMPARE(opened, u"frmSoftware"_s);
        QVERIFY(modal);
        QVERIFY(window.isVisible());
    }

    void showcaseWindow()
    {
        FrmSoftware window;
        QVERIFY(window.isReady());
        QCOMPARE(window.windowTitle(), u"Fennick Tallow 軟體展示"_s);
        QCOMPARE(window.size(), QSize(681, 625)); // 10215 x 9375 twips
        QVERIFY(window.windowFlags() & Qt::WindowCloseButtonHint);
        const QStringList names = {u"imgBanner"_s, u"imgMotto"_s};
        for (const QString &name : names)
            QVERIFY(!window.controls().get<Platform::PictureBoxControl>(name)->picture().isNull());
        QCOMPARE(ControlGeometry::twips(window.controls().get<QWidget>(u"imgBanner"_s)), QRectF(360, 90, 9555, 1770));
        QCOMPARE(ControlGeometry::twips(window.controls().get<QWidget>(u"imgMotto"_s)), QRectF(1080, 1980, 8280, 1125));
        QStringList captions;
        for (int i = 0; i < 6; ++i) {
            const auto *picture = window.controls().get<Platform::PictureBoxControl>(u"imgProduct"_s, i);
            const auto *caption = window.controls().get<LabelControl>(u"labProduct"_s, i);
            QVERIFY(picture && caption);
            QCOMPARE(ControlGeometry::twips(picture),
                     QRectF(QList<int>{180, 3510, 6840}.at(i % 3), i < 3 ? 3420 : 6480, 3225, 2445));
            QVERIFY(picture->hasBorder() && picture->stretch() && !picture->picture().isNull());
            QCOMPARE(ControlGeometry::twips(caption).top(), i < 3 ? 5940 : 9000);
            QVERIFY(caption->font().bold());
            QCOMPARE(caption->font().pointSizeF(), 11.25);
            QCOMPARE(caption->textAlignment(), 2);
            QVERIFY(!caption->caption().isEmpty());
            // The maker's other programs, not this one.
            QVERIFY(!caption->caption().contains(u"Quillora"_s));
            captions << caption->caption();
        }
        captions.removeDuplicates();
        QCOMPARE(captions.size(), 6);
    }

    // Neither window has a cancel button: Escape, wherever the focus is,
    // leaves it open; the close box closes it.
    void onlyTheCloseBoxCloses_data()
    {
        QTest::addColumn<bool>("preview");
        QTest::newRow("result window") << true;
        QTest::newRow("showcase") << false;
    }

    void onlyTheCloseBoxCloses()
    {
        QFETCH(bool, preview);
        std::unique_ptr<QDialog> window;
        if (preview)
            window = std::make_unique<FrmPreview>();
        else
            window = std::make_unique<FrmSoftware>();
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        if (preview) {
            // The first button has the focus, not the page of text.
            QTRY_COMPARE(window->focusWidget(), function(*static_cast<FrmPreview *>(window.get()), 0));
        }
        QTest::keyClick(window->focusWidget() ? window->focusWidget() : window.get(), Qt::Key_Escape);
        QVERIFY(window->isVisible());
        window->close();
        QVERIFY(!window->isVisible());
    }

    void endQuitsAtOnce()
    {
        MessageRecorder messages;
        int ends = 0;
        Platform::ApplicationService::setHandler([&ends] { ++ends; });
        FrmPreview window;
        window.show();
        click(window, FrmPreview::End);
        Platform::ApplicationService::setHandler({});
        QCOMPARE(ends, 1);
        QCOMPARE(messages.count(), 0);
    }

private:
    QTemporaryDir m_home;
};

QTEST_MAIN(TestFrmPreview)
#include "tst_frmpreview.moc"
