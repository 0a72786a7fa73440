// SPDX-License-Identifier: MIT
#include "computercomposer.h"

#include "answernormaliser.h"
#include "sentencebanks.h"
#include "typesetting.h"
#include "wizardrun.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace ComputerComposer {

namespace {

// The word the summary uses for each page, and its reading.
const QString &pageWord(int page)
{
    static const std::array<QString, PageCount> words{u"office software"_s, u"programming"_s, u"visual design"_s};
    return words[std::size_t(page)];
}

const QString &pageReading(int page)
{
    static const std::array<QString, PageCount> words{u"文書軟體"_s, u"程式設計"_s, u"視覺設計"_s};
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

// The software texts are lists of their own ("Photoshop, Lightroom", typed
// "Maya、3ds Max"); their names join the sentence's one list, each once.
QStringList softwareNames(const QStringList &texts)
{
    return AnswerNormaliser::list(texts.join(u", "_s));
}

// Added to a reading whose English holds Chinese the user typed.
QString chineseNote(const QStringList &typed)
{
    for (const QString &text : typed) {
        if (AnswerNormaliser::hasChinese(text))
            return QString::fromUtf16(SentenceBanks::ChineseTypedNote);
    }
    return {};
}

// A few programs inside a list of skills: "Word or Google Docs", so that
// their "and" cannot be read as the list's own; in the reading
// "Word 或 Google Docs".
QString alternatives(const QStringList &names)
{
    if (names.size() < 2)
        return names.value(0);
    return names.mid(0, names.size() - 1).join(u", "_s) + u" or "_s + names.constLast();
}

QString alternativesReading(const QStringList &names)
{
    if (names.size() < 2)
        return names.value(0);
    return ComposedText::reading(u"%1或%2"_s, {names.mid(0, names.size() - 1).join(u"、"_s), names.constLast()});
}

// A typing skill, with its speed when one was typed; one unit in the singular.
ComposedSentence typingItem(const QString &skill, const QString &skillReading, const QString &speed,
                            const QString &unit)
{
    const QString typed = AnswerNormaliser::value(speed);
    if (typed.isEmpty())
        return {skill, skillReading};
    return {skill + u" at about "_s + typed + u' ' + unit + (typed == u"1"_s ? u""_s : u"s"_s) + u" per minute"_s,
            ComposedText::reading(u"%1（每分鐘約%2字）"_s, {skillReading, typed})};
}

ComposedSentence opening(int pick)
{
    if (pick <= 349)
        return {u"I would like to briefly describe my computer skills. "_s, u"我想簡單介紹我的電腦技能。"_s};
    if (pick <= 799)
        return {u"Below is a summary of my computer skills. "_s, u"以下是我電腦技能的摘要。"_s};
    return {u"Here is a brief overview of my computer skills. "_s, u"以下簡要介紹我的電腦技能。"_s};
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
            return {{u"I have put a lot of effort into learning "_s + pageWord(page) + u'.',
                     ComposedText::reading(u"我下了很多功夫學習%1。"_s, {pageReading(page)})}};
        return {{u"I have spent a lot of time learning "_s + pageWord(page) + u'.',
                 ComposedText::reading(u"我花了很多時間學習%1。"_s, {pageReading(page)})}};
    }
    if (usedPages.size() == 2) {
        // The two used pages in page order.
        const int first = usedPages.at(0);
        const int second = usedPages.at(1);
        return {{u"They cover both "_s + pageWord(first) + u" and "_s + pageWord(second) + u'.',
                 ComposedText::reading(u"這些技能涵蓋%1和%2兩方面。"_s, {pageReading(first), pageReading(second)})}};
    }
    return {{u"They cover three areas: office software, programming and visual design."_s,
             u"這些技能涵蓋三個方面：文書軟體、程式設計和視覺設計。"_s}};
}

// The reading of a document tag while the tag is the phrase the dialog
// offers, with the software the user typed: with programs, and without any.
struct DocumentReading
{
    QString withSoftware;
    QString withoutSoftware;
};

const DocumentReading &documentReading(int skill)
{
    static const std::array<DocumentReading, DocumentSkillCount> readings{{
        {u"整理並摘要資料"_s, u"整理並摘要資料"_s},
        {u"撰寫企劃書"_s, u"撰寫企劃書"_s},
        {},
        {},
        {},
        {},
        {u"用%1編排文件"_s, u"編排文件"_s},
        {u"用%1製作簡報"_s, u"製作簡報"_s},
        {u"用%1製作試算表"_s, u"製作試算表"_s},
        {u"用%1架設網頁"_s, u"架設網頁"_s},
    }};
    return readings[std::size_t(skill)];
}

// A document skill as the sentence lists it: its tag, with the software the
// user typed beside it in place of the program the tag names by default
// ("formatting documents in Word" with "Google Docs" typed is "formatting
// documents in Google Docs"). A box left empty leaves the program out.
ComposedSentence documentItem(int skill, const QString &tag, const QString &typed)
{
    const QString &program = defaultDocumentSoftware()[std::size_t(skill)];
    const bool offered = tag == documentPhrases()[std::size_t(skill)];
    const DocumentReading &reading = documentReading(skill);
    if (program.isEmpty() || !tag.endsWith(u' ' + program)) {
        if (!offered || reading.withSoftware.isEmpty())
            return {tag, tag};
        return {tag, program.isEmpty() ? reading.withSoftware : ComposedText::reading(reading.withSoftware, {program})};
    }

    const QStringList names = AnswerNormaliser::list(typed);
    QString english = tag.chopped(program.size());
    if (names.isEmpty()) {
        // "formatting documents in " without its program loses its "in".
        static const QRegularExpression preposition(u"\\s*\\b(?:in|with|using)\\s*$"_s);
        english.remove(preposition);
        return {english, offered ? reading.withoutSoftware : english};
    }
    english += alternatives(names);
    if (!offered)
        return {english, english};
    return {english, ComposedText::reading(reading.withSoftware, {alternativesReading(names)})};
}

ComposedText paperworkSentences(const ComputerAnswers &answers)
{
    QStringList items;
    QStringList readings;
    QStringList typed;
    for (int i = 0; i < DocumentSkillCount; ++i) {
        if (!answers.document[std::size_t(i)])
            continue;
        typed.append(answers.documentSoftware[std::size_t(i)]);
        ComposedSentence item;
        if (i == EnglishTyping)
            item = typingItem(u"typing English"_s, u"英文打字"_s, answers.englishTypingSpeed, u"word"_s);
        else if (i == ChineseTyping)
            item = typingItem(u"typing Chinese"_s, u"中文打字"_s, answers.chineseTypingSpeed, u"character"_s);
        else
            item = documentItem(i, answers.documentTags[std::size_t(i)], answers.documentSoftware[std::size_t(i)]);
        items.append(item.english);
        readings.append(item.gloss);
    }
    ComposedText text;
    const ComposedSentence sentence =
        listSentence(u"When it comes to office software, I am proficient in "_s, u"在文書軟體方面，我精通%1。"_s, items,
                     readings);
    if (!sentence.english.isEmpty())
        text.add(sentence.english, sentence.gloss + chineseNote(typed));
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
        items.append(u"assembly language"_s);
        readings.append(u"組合語言"_s);
    }
    if (on(WebLanguage)) {
        items.append(answers.webLanguage);
        readings.append(answers.webLanguage);
    }

    const QString lead = u"In programming, "_s;
    ComposedText text;
    const ComposedSentence great =
        listSentence(lead + u"I am skilled in "_s, u"在程式設計方面，我擅長%1。"_s, items, readings);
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
    // The skills first, then the experience that shows them.
    if (on(SystemAnalysis))
        text.add(u" My greatest strength is systems analysis."_s, u"我最大的強項是系統分析。"_s);
    text.add(u" I have taken part in several software projects."_s,
             u"我參與過好幾個軟體專案。"_s + QString::fromUtf16(SentenceBanks::FixedClaimNote));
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
    const bool single = answers.remaining[Visual] == PointsPerPage - 1;
    const QStringList names = softwareNames(single ? items.mid(0, 1) : items);
    const ComposedSentence sentence = single
        ? listSentence(u"For visual design, I work mainly with "_s, u"在視覺設計方面，我主要使用%1。"_s, names, names)
        : listSentence(u"For visual design and multimedia, I am proficient in "_s, u"在視覺設計和多媒體方面，我精通%1。"_s,
                       names, names);
    ComposedText text;
    if (!sentence.english.isEmpty())
        text.add(sentence.english, sentence.gloss + chineseNote(names));
    return text;
}

} // namespace

const std::array<QString, DocumentSkillCount> &documentPhrases()
{
    static const std::array<QString, DocumentSkillCount> phrases{
        u"organizing and summarizing data"_s,
        u"writing project proposals"_s,
        QString(),
        QString(),
        QString(),
        QString(),
        u"formatting documents in Word"_s,
        u"creating presentations in PowerPoint"_s,
        u"building spreadsheets in Excel"_s,
        u"building web pages with WordPress"_s,
    };
    return phrases;
}

const QStringList &highLevelLanguages()
{
    static const QStringList list{u"Python"_s, u"Java"_s, u"C#"_s, u"C++"_s, u"C"_s, u"Kotlin"_s, u"Swift"_s};
    return list;
}

const QStringList &webLanguages()
{
    static const QStringList list{u"HTML"_s, u"CSS"_s, u"JavaScript"_s, u"TypeScript"_s, u"PHP"_s, u"ASP.NET"_s};
    return list;
}

const QStringList &databases()
{
    static const QStringList list{u"MySQL"_s, u"Microsoft SQL Server"_s, u"PostgreSQL"_s, u"Oracle Database"_s};
    return list;
}

const std::array<QString, DocumentSkillCount> &defaultDocumentSoftware()
{
    static const std::array<QString, DocumentSkillCount> texts{
        QString(), QString(), QString(), QString(), QString(), QString(),
        u"Word"_s, u"PowerPoint"_s, u"Excel"_s, u"WordPress"_s,
    };
    return texts;
}

const std::array<QString, ImageSkillCount> &defaultImageSoftware()
{
    static const std::array<QString, ImageSkillCount> texts{
        u"Canva"_s,
        u"Photoshop, Lightroom"_s,
        u"Illustrator, Figma"_s,
        u"Blender, Maya"_s,
        u"AutoCAD, SketchUp"_s,
        u"Premiere Pro, After Effects"_s,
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
