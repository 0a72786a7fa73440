#include "computercomposer.h"

#include "modglob.h"
#include "typesetting.h"

using namespace Qt::StringLiterals;

namespace ComputerComposer {

namespace {

const QString lineBreak = QString::fromUtf16(modGlob::CrLf);

// The word the summary uses for each page.
const QString &pageWord(int page)
{
    static const std::array<QString, PageCount> words{u"paperwork"_s, u"programming"_s, u"designing"_s};
    return words[std::size_t(page)];
}

bool isUsed(const ComputerAnswers &answers, int page)
{
    return answers.remaining[std::size_t(page)] < PointsPerPage;
}

// A sentence that lists what the user chose; none when nothing is left of
// the list once its items are trimmed.
QString listSentence(const QString &lead, const QStringList &items)
{
    const QString list = Typesetting::list(items);
    return list.isEmpty() ? QString() : lead + list + u'.';
}

// The software texts are lists of their own ("Photoshop, CorelDRAW,
// Illustrator"); their names join the sentence's one list.
QStringList softwareNames(const QStringList &texts)
{
    QStringList names;
    for (const QString &text : texts)
        names += text.split(u',');
    return names;
}

// A typing skill, with its speed when one was typed; one unit in the singular.
QString typingItem(const QString &skill, const QString &speed, const QString &unit)
{
    const QString typed = speed.trimmed();
    if (typed.isEmpty())
        return skill;
    return skill + u" at about "_s + typed + u' ' + unit + (typed == u"1"_s ? u""_s : u"s"_s) + u" per minute"_s;
}

QString opening(int pick)
{
    if (pick <= 349)
        return u"Allow me to briefly introduce the computer skills which I have. "_s;
    if (pick <= 799)
        return u"When it comes to the computer, I have the following skills. "_s;
    return u"Here are some computer skills that I have. "_s;
}

QString summary(const ComputerAnswers &answers)
{
    int used = 0;
    int onlyPage = -1;
    for (int page = 0; page < PageCount; ++page) {
        if (isUsed(answers, page)) {
            ++used;
            onlyPage = page;
        }
    }
    if (used == 1) {
        const QString lead = modGlob::PickRandom(101, 999) > 499 ? u"I have made a lot of effort to learn "_s
                                                                 : u"I have spent a lot of time on learning "_s;
        return lead + pageWord(onlyPage) + u'.';
    }
    if (used == 2) {
        // Two placeholders filled in page order: the first used page takes
        // '@', the second '#'.
        QString s = u"I am good at using the computer for both '@' and '#'."_s;
        if (isUsed(answers, Paperwork))
            s.replace(u"'@'"_s, pageWord(Paperwork));
        if (isUsed(answers, Programming)) {
            if (s.contains(u"'@'"_s))
                s.replace(u"'@'"_s, pageWord(Programming));
            else
                s.replace(u"'#'"_s, pageWord(Programming));
        }
        if (isUsed(answers, Visual))
            s.replace(u"'#'"_s, pageWord(Visual));
        return s;
    }
    return u"I am good at using the computer in three areas. They are paperwork, programming, and designing."_s;
}

QString paperworkSentence(const ComputerAnswers &answers)
{
    QStringList items;
    for (int i = 0; i < DocumentSkillCount; ++i) {
        if (!answers.document[std::size_t(i)])
            continue;
        if (i == EnglishTyping)
            items.append(typingItem(u"English typing"_s, answers.englishTypingSpeed, u"word"_s));
        else if (i == ChineseTyping)
            items.append(typingItem(u"Chinese typing"_s, answers.chineseTypingSpeed, u"character"_s));
        else
            items.append(answers.documentTags[std::size_t(i)]);
    }
    return listSentence(u"As for paperwork, I am proficient in "_s, items);
}

QString programmingSentence(const ComputerAnswers &answers)
{
    const auto on = [&answers](int skill) { return answers.programming[std::size_t(skill)]; };
    QStringList items;
    if (on(HighLevelLanguage))
        items.append(answers.highLevelLanguage);
    if (on(Assembler))
        items.append(u"Assembler"_s);
    if (on(WebLanguage))
        items.append(answers.webLanguage);

    const QString lead = u"With regard to programming, "_s;
    QString s = listSentence(lead + u"I am great at "_s, items);
    if (on(Database)) {
        const QString familiar = u"familiar with database systems such as "_s + answers.database + u'.';
        s += s.isEmpty() ? lead + u"I am "_s + familiar : u" I am also "_s + familiar;
    }
    s += u" I have had several experiences of playing a part in projects."_s;
    if (on(SystemAnalysis))
        s += u" The strongest and most obvious point of my computer ability is systems analysis."_s;
    return s;
}

QString visualSentence(const ComputerAnswers &answers)
{
    QStringList items;
    for (int i = 0; i < ImageSkillCount; ++i) {
        if (answers.image[std::size_t(i)])
            items.append(answers.imageSoftware[std::size_t(i)]);
    }
    // One skill on: the singular opening and only the first text.
    if (answers.remaining[Visual] == PointsPerPage - 1)
        return listSentence(u"On the subject of visual art design software, I am most proficient in "_s,
                            softwareNames(items.mid(0, 1)));
    return listSentence(u"On the subject of visual arts, I am most proficient in "_s, softwareNames(items));
}

} // namespace

const std::array<QString, DocumentSkillCount> &documentPhrases()
{
    static const std::array<QString, DocumentSkillCount> phrases{
        u"data processing and summarizing"_s,
        u"writing project proposals"_s,
        QString(),
        QString(),
        QString(),
        QString(),
        u"computer typesetting with Word"_s,
        u"making a presentation with PowerPoint"_s,
        u"electronic spreadsheets with Excel"_s,
        u"making webpages with FrontPage"_s,
    };
    return phrases;
}

const QStringList &highLevelLanguages()
{
    static const QStringList list{u"Visual Basic"_s, u"VB.NET"_s, u"Visual C++"_s, u"C#"_s, u"Delphi"_s, u"Java"_s};
    return list;
}

const QStringList &webLanguages()
{
    static const QStringList list{u"HTML"_s, u"DHTML"_s, u"PHP"_s, u"VBScript"_s, u"JavaScript"_s, u"ASP"_s};
    return list;
}

const QStringList &databases()
{
    static const QStringList list{u"MS SQL"_s, u"MySQL"_s, u"FoxPro"_s};
    return list;
}

const std::array<QString, ImageSkillCount> &defaultImageSoftware()
{
    static const std::array<QString, ImageSkillCount> texts{
        u"PhotoImpact"_s,
        u"Photoshop, CorelDRAW, Illustrator"_s,
        u"Painter, FreeHand"_s,
        u"Maya"_s,
        u"AutoCAD"_s,
        u"Director, After Effects, Premiere"_s,
    };
    return texts;
}

QString defaultTypingSpeed()
{
    return u"60"_s;
}

QString panelCaption(int remaining)
{
    return u"剩餘的技能點數："_s + QString::number(remaining);
}

int remainingCount(const QString &caption)
{
    if (caption.isEmpty())
        return 0;
    const int digit = caption.back().digitValue();
    return digit < 0 ? 0 : digit;
}

bool counterOn(const QString &caption)
{
    bool isNumber = false;
    const double value = caption.trimmed().toDouble(&isNumber);
    return isNumber && value != 0;
}

QString counterCaption(bool on)
{
    return on ? u"1"_s : u"0"_s;
}

Toggle toggle(bool on, int remaining)
{
    if (on)
        return {false, remaining + 1, false};
    if (remaining > 0)
        return {true, remaining - 1, false};
    return {false, remaining, true};
}

QString exhaustedMessage(Page page)
{
    return page == Visual ? u"技能點數已用完"_s : u"技能點數已用盡"_s;
}

QString nothingChosenMessage()
{
    return u"您沒有選擇任何電腦技能"_s;
}

ComputerOutcome compose(const ComputerAnswers &answers)
{
    bool anyUsed = false;
    for (int page = 0; page < PageCount; ++page)
        anyUsed = anyUsed || isUsed(answers, page);
    if (!anyUsed)
        return {nothingChosenMessage(), QString()};

    // The opening is picked first, the summary's wording (if any) after it.
    // One line each: the opening with the summary, then each used page.
    const QString first = opening(modGlob::PickRandom(105, 999));
    QStringList lines{first + summary(answers)};
    // A page whose list came out empty adds no line.
    const auto add = [&lines](const QString &sentence) {
        if (!sentence.isEmpty())
            lines.append(sentence);
    };
    if (isUsed(answers, Paperwork))
        add(paperworkSentence(answers));
    if (isUsed(answers, Programming))
        add(programmingSentence(answers));
    if (isUsed(answers, Visual))
        add(visualSentence(answers));
    return {QString(), Typesetting::text(lines.join(lineBreak))};
}

ComputerOutcome confirm(const ComputerAnswers &answers)
{
    ComputerOutcome outcome = compose(answers);
    if (outcome.succeeded())
        modGlob::ComputerText = outcome.text;
    return outcome;
}

void cancel()
{
    modGlob::ComputerText.clear();
}

} // namespace ComputerComposer
