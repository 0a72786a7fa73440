// SPDX-License-Identifier: MIT
#include "commandline.h"

#include <QLocale>
#include <QStringList>

namespace CommandLine {

namespace {

// Holds one message in both languages, so every console text is written once per language and then
// ordered.
struct Said
{
    QString chinese;
    QString english;
};

// Returns exactly two entries, the first language first. Callers pick the separator: a newline, a
// space or " / ".
QStringList inOrder(const Said &said, bool chineseFirst)
{
    return chineseFirst ? QStringList{said.chinese, said.english} : QStringList{said.english, said.chinese};
}

} // namespace

bool chineseFirst()
{
    // Only the language is compared, so any Chinese locale counts, whatever its script or country.
    return QLocale::system().language() == QLocale::Chinese;
}

QString helpText(bool chineseFirst)
{
    struct Option
    {
        QString names;
        Said meaning;
    };
    const Said usage{QStringLiteral("用法：quillora [選項]"), QStringLiteral("Usage: quillora [options]")};
    const Said about{QStringLiteral("為求職者寫出應徵工作用的英文自傳。"),
                     QStringLiteral("Writes an English autobiography for a job application.")};
    const Said options{QStringLiteral("選項："), QStringLiteral("Options:")};
    const Option list[] = {
        {QStringLiteral("-h, --help"), {QStringLiteral("顯示這份說明，然後結束。"), QStringLiteral("Show this help and exit.")}},
        {QStringLiteral("-v, --version"), {QStringLiteral("顯示版本，然後結束。"), QStringLiteral("Show the version and exit.")}},
        {QStringLiteral("--self-check"),
         {QStringLiteral("建立精靈用到的每個元件並逐一回報；全部建立成功時結束狀態為 0。"),
          QStringLiteral("Create every component the wizard uses, report each, and exit with status 0 only when "
                         "all were created.")}},
    };
    const Said qtOptions{QStringLiteral("也接受每個 Qt 程式都有的選項，例如 -platform 名稱、-style 名稱。"),
                         QStringLiteral("The options of every Qt program, such as -platform name and -style name, "
                                        "are accepted too.")};

    constexpr int Column = 18;
    QString text;
    // Usage and description each take two lines, one per language, followed by a blank line.
    for (const Said &said : {usage, about})
        text += inOrder(said, chineseFirst).join(u'\n') + QStringLiteral("\n\n");
    // The heading is the only pair joined by a space, onto one line.
    text += inOrder(options, chineseFirst).join(u' ') + u'\n';
    for (const Option &option : list) {
        const QStringList lines = inOrder(option.meaning, chineseFirst);
        // Option names are padded to 18 characters after a two-space indent, so the meaning starts
        // at column 20. The other language's line is indented by 20 spaces to line up under it.
        text += QStringLiteral("  ") + option.names.leftJustified(Column) + lines.at(0) + u'\n';
        text += QString(Column + 2, u' ') + lines.at(1) + u'\n';
    }
    text += u'\n' + inOrder(qtOptions, chineseFirst).join(u'\n') + u'\n';
    return text;
}

QString noDisplayMessage(bool chineseFirst)
{
    const Said said{QStringLiteral("quillora：找不到可以開啟視窗的顯示器（DISPLAY 或 WAYLAND_DISPLAY）"),
                    QStringLiteral("quillora: no display to open a window on (DISPLAY or WAYLAND_DISPLAY)")};
    // Both languages go on one line, separated by " / ".
    return inOrder(said, chineseFirst).join(QStringLiteral(" / "));
}

} // namespace CommandLine
