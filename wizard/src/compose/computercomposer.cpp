// SPDX-License-Identifier: MIT
#include "computercomposer.h"

#include "sentencebanks.h"
#include "typesetting.h"
#include "wizardrun.h"

using namespace Qt::StringLiterals;

namespace ComputerComposer {

namespace {

// The word the summary uses for each page, and its reading.
const QString &pageWord(int page)
{
    static const std::array<QString, PageCount> words{u"paperwork"_s, u"programming"_s, u"designing"_s};
    return words[std::size_t(page)];
}

const QString &pageReading(int page)
{
    static const std::array<QString, PageCount> words{u"文書處理"_s, u"程式設計"_s, u"設計"_s};
    return words[std::size_t(page)];
}

bool isUsed(const ComputerAnswers &answers, int page)
{
    return answers.remaining[std::size_t(page)] < PointsPerPage;
}

// What the user chose, kept as the English list keeps it: trimmed, without
// empty items.
QStringList keptItems(const QStringList &items)
{
    QStringList kept;
    for (const QString &item : items) {
        const QString trimmed = Typesetting::trimmed(item);
        if (!trimmed.isEmpty())
            kept.append(trimmed);
    }
    return kept;
}

// A sentence that lists what the user chose, with the reading that lists the
// readings of the same items; none when nothing is left of the list once its
// items are trimmed.
ComposedSentence listSentence(const QString &lead, const QString &readingPattern, const QStringList &items,
                              const QStringList &readings)
{
    const QString list = Typesetting::list(items);
    if (list.isEmpty())
        return {};
    return {lead + list + u'.', ComposedText::reading(readingPattern, {ComposedText::readingList(keptItems(readings))})};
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
ComposedSentence typingItem(const QString &skill, const QString &skillReading, const QString &speed,
                            const QString &unit)
{
    const QString typed = speed.trimmed();
    if (typed.isEmpty())
        return {skill, skillReading};
    return {skill + u" at about "_s + typed + u' ' + unit + (typed == u"1"_s ? u""_s : u"s"_s) + u" per minute"_s,
            ComposedText::reading(u"%1（每分鐘約%2字）"_s, {skillReading, typed})};
}

ComposedSentence opening(int pick)
{
    if (pick <= 349)
        return {u"Allow me to briefly introduce the computer skills which I have. "_s, u"請容我簡單介紹我的電腦技能。"_s};
    if (pick <= 799)
        return {u"When it comes to the computer, I have the following skills. "_s, u"說到電腦，我具備以下技能。"_s};
    return {u"Here are some computer skills that I have. "_s, u"以下是我具備的一些電腦技能。"_s};
}

QList<ComposedSentence> summary(const ComputerAnswers &answers, const Picker &pick)
{
    QList<int> usedPages;
    for (int page = 0; page < PageCount; ++page) {
        if (isUsed(answers, page))
            usedPages.append(page);
    }
    if (usedPages.size() == 1) {
        const int page = usedPages.first();
        if (pick(101, 999) > 499)
            return {{u"I have made a lot of effort to learn "_s + pageWord(page) + u'.',
                     ComposedText::reading(u"我下了很多功夫學習%1。"_s, {pageReading(page)})}};
        return {{u"I have spent a lot of time on learning "_s + pageWord(page) + u'.',
                 ComposedText::reading(u"我花了很多時間學習%1。"_s, {pageReading(page)})}};
    }
    if (usedPages.size() == 2) {
        // The two used pages in page order.
        const int first = usedPages.at(0);
        const int second = usedPages.at(1);
        return {{u"I am good at using the computer for both "_s + pageWord(first) + u" and "_s + pageWord(second) + u'.',
                 ComposedText::reading(u"我擅長用電腦做%1和%2。"_s, {pageReading(first), pageReading(second)})}};
    }
    return {{u"I am good at using the computer in three areas. "_s, u"我擅長在三個方面運用電腦。"_s},
            {u"They are paperwork, programming, and designing."_s, u"分別是文書處理、程式設計和設計。"_s}};
}

// The reading of a document tag: the phrase's reading while the tag is the
// phrase the dialog offers, the tag itself otherwise.
QString documentReading(int skill, const QString &tag)
{
    static const std::array<QString, DocumentSkillCount> readings{
        u"資料處理與彙整"_s,
        u"撰寫企劃書"_s,
        QString(),
        QString(),
        QString(),
        QString(),
        u"用 Word 做電腦排版"_s,
        u"用 PowerPoint 製作簡報"_s,
        u"用 Excel 製作電子試算表"_s,
        u"用 FrontPage 製作網頁"_s,
    };
    const QString &reading = readings[std::size_t(skill)];
    return tag == documentPhrases()[std::size_t(skill)] && !reading.isEmpty() ? reading : tag;
}

ComposedText paperworkSentences(const ComputerAnswers &answers)
{
    QStringList items;
    QStringList readings;
    for (int i = 0; i < DocumentSkillCount; ++i) {
        if (!answers.document[std::size_t(i)])
            continue;
        ComposedSentence item;
        if (i == EnglishTyping)
            item = typingItem(u"English typing"_s, u"英文打字"_s, answers.englishTypingSpeed, u"word"_s);
        else if (i == ChineseTyping)
            item = typingItem(u"Chinese typing"_s, u"中文打字"_s, answers.chineseTypingSpeed, u"character"_s);
        else
            item = {answers.documentTags[std::size_t(i)], documentReading(i, answers.documentTags[std::size_t(i)])};
        items.append(item.english);
        readings.append(item.gloss);
    }
    ComposedText text;
    const ComposedSentence sentence =
        listSentence(u"As for paperwork, I am proficient in "_s, u"在文書處理方面，我精通%1。"_s, items, readings);
    if (!sentence.english.isEmpty())
        text.add(sentence.english, sentence.gloss);
    return text;
}

ComposedText programmingSentences(const ComputerAnswers &answers)
{
    const auto on = [&answers](int skill) { return answers.programming[std::size_t(skill)]; };
    QStringList items;
    QStringList readings;
    if (on(HighLevelLanguage)) {
        items.append(answers.highLevelLanguage);
        readings.append(answers.highLevelLanguage);
    }
    if (on(Assembler)) {
        items.append(u"Assembler"_s);
        readings.append(u"組合語言"_s);
    }
    if (on(WebLanguage)) {
        items.append(answers.webLanguage);
        readings.append(answers.webLanguage);
    }

    const QString lead = u"With regard to programming, "_s;
    ComposedText text;
    const ComposedSentence great =
        listSentence(lead + u"I am great at "_s, u"在程式設計方面，我很擅長%1。"_s, items, readings);
    if (!great.english.isEmpty())
        text.add(great.english, great.gloss);
    if (on(Database)) {
        const QString familiar = u"familiar with database systems such as "_s + answers.database + u'.';
        if (text.isEmpty())
            text.add(lead + u"I am "_s + familiar,
                     ComposedText::reading(u"在程式設計方面，我熟悉%1等資料庫系統。"_s, {answers.database}));
        else
            text.add(u" I am also "_s + familiar, ComposedText::reading(u"我也熟悉%1等資料庫系統。"_s, {answers.database}));
    }
    text.add(u" I have had several experiences of playing a part in projects."_s,
             u"我有多次參與專案的經驗。"_s + QString::fromUtf16(SentenceBanks::FixedClaimNote));
    if (on(SystemAnalysis))
        text.add(u" The strongest and most obvious point of my computer ability is systems analysis."_s,
                 u"在我的電腦能力中，最強也最突出的是系統分析。"_s);
    return text;
}

ComposedText visualSentences(const ComputerAnswers &answers)
{
    QStringList items;
    for (int i = 0; i < ImageSkillCount; ++i) {
        if (answers.image[std::size_t(i)])
            items.append(answers.imageSoftware[std::size_t(i)]);
    }
    // One skill on: the singular opening and only the first text.
    ComposedSentence sentence;
    if (answers.remaining[Visual] == PointsPerPage - 1) {
        const QStringList names = softwareNames(items.mid(0, 1));
        sentence = listSentence(u"On the subject of visual art design software, I am most proficient in "_s,
                                u"在視覺設計軟體方面，我最精通%1。"_s, names, names);
    } else {
        const QStringList names = softwareNames(items);
        sentence = listSentence(u"On the subject of visual arts, I am most proficient in "_s,
                                u"在視覺藝術方面，我最精通%1。"_s, names, names);
    }
    ComposedText text;
    if (!sentence.english.isEmpty())
        text.add(sentence.english, sentence.gloss);
    return text;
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

ComputerOutcome compose(const ComputerAnswers &answers, const Picker &pick)
{
    bool anyUsed = false;
    for (int page = 0; page < PageCount; ++page)
        anyUsed = anyUsed || isUsed(answers, page);
    if (!anyUsed)
        return {nothingChosenMessage(), ComposedText()};

    // The opening is picked first, the summary's wording (if any) after it.
    // One line each: the opening with the summary, then each used page.
    ComposedText text;
    const ComposedSentence first = opening(pick(105, 999));
    text.add(first.english, first.gloss);
    text.add(summary(answers, pick));
    // A page whose list came out empty adds no line.
    const auto add = [&text](const ComposedText &page) {
        if (page.isEmpty())
            return;
        text.addLineBreak();
        text.add(page.pieces());
    };
    if (isUsed(answers, Paperwork))
        add(paperworkSentences(answers));
    if (isUsed(answers, Programming))
        add(programmingSentences(answers));
    if (isUsed(answers, Visual))
        add(visualSentences(answers));
    return {QString(), text};
}

ComputerOutcome confirm(WizardRun &run, const ComputerAnswers &answers)
{
    ComputerOutcome outcome = compose(answers, run.picker);
    if (outcome.succeeded()) {
        run.computerAnswers = answers;
        run.computer = outcome.sentences;
    }
    return outcome;
}

void cancel(WizardRun &run)
{
    run.computerAnswers = {};
    run.computer.clear();
}

} // namespace ComputerComposer
