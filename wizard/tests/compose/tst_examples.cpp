// SPDX-License-Identifier: MIT
#include "basiccomposer.h"
#include "closingcomposer.h"
#include "computercomposer.h"
#include "hobbycomposer.h"
#include "languagecomposer.h"
#include "pagereadings.h"
#include "readingcheck.h"
#include "scriptedpicks.h"
#include "wizardrun.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace LanguageComposer;

// The autobiographies of docs/examples/, one per job category, composed from
// the answers each dialog offers at its first opening: a name typed and the
// basic entries the dialog leaves unchosen filled in, the personality box
// ticked, every hobby ticked, and in the professional step
// the choices listed in docs/examples/README.md with their details left as
// offered. Run with QUILLORA_WRITE_EXAMPLES=1 to write the files anew after
// a change of wording, then read them whole before committing them.
namespace {

struct Example
{
    const char *file;
    JobCategory category;
    QList<int> basicPicks; // opening words, trait group, trait entry, ending
    QList<int> computerPicks;
    int closingPick;
    ComputerAnswers computer;
    LanguageAnswers language;
};

ComputerAnswers computerSkills(std::initializer_list<int> document, std::initializer_list<int> programming,
                               std::initializer_list<int> image)
{
    ComputerAnswers a;
    for (int i : document)
        a.document[std::size_t(i)] = true;
    for (int i : programming)
        a.programming[std::size_t(i)] = true;
    for (int i : image)
        a.image[std::size_t(i)] = true;
    a.remaining = {3 - int(document.size()), 3 - int(programming.size()), 3 - int(image.size())};
    return a;
}

LanguageAnswers languageAnswers(std::array<int, 4> english, std::array<bool, 4> certificates,
                                std::array<int, 4> others)
{
    LanguageAnswers a;
    a.english = english;
    a.certificates = certificates;
    a.otherLanguages = others;
    return a;
}

QList<Example> examples()
{
    QList<Example> list;

    LanguageAnswers trade = languageAnswers({Proficient, Average, Average, Proficient}, {true, true, false, false},
                                            {Average, Proficient, Skip, Average});
    trade.toeicScore = u"850"_s;
    trade.otherLanguage = u"Korean"_s;
    list.append({"0-foreign-trade.txt", JobCategory::ForeignTrade, {3, 0, 2, 5}, {}, 2, {}, trade});

    list.append({"1-mis-software.txt", JobCategory::Software, {8, 8, 9, 9}, {500}, 6,
                 computerSkills({0, 2, 6}, {0, 2, 3}, {}), {}});

    LanguageAnswers office = languageAnswers({Proficient, Proficient, Proficient, Proficient},
                                             {true, false, true, false}, {Proficient, Skip, Skip, Average});
    office.toeicScore = u"750"_s;
    office.toeflScore = u"90"_s;
    list.append({"2-administration.txt", JobCategory::Administration, {1, 4, 1, 3}, {}, 10, {}, office});

    list.append({"3-marketing-design.txt", JobCategory::MarketingDesign, {7, 6, 10, 8}, {900}, 15,
                 computerSkills({1, 7, 9}, {2, 4}, {0, 1, 5}), {}});

    LanguageAnswers service = languageAnswers({Skip, Skip, Skip, Skip}, {false, true, false, true},
                                              {Average, Skip, Skip, Skip});
    service.otherLanguage = u"Korean"_s;
    list.append({"4-service-management.txt", JobCategory::Service, {5, 11, 6, 2}, {}, 1, {}, service});
    return list;
}

struct Composed
{
    QString text;
    ComposedText sentences;
};

// Each sentence on a line of its own with its reading indented below, an
// empty line between paragraphs.
QString readingDocument(const QString &text, const ComposedText &sentences)
{
    QString document;
    for (const PageSentence &sentence : PageReadings::align(text, sentences.sentences())) {
        if (sentence.english.isEmpty()) {
            document += u"\r\n"_s;
            continue;
        }
        document += sentence.english + u"\r\n"_s;
        document += u"    "_s + sentence.gloss + u"\r\n"_s;
    }
    return document;
}

Composed compose(const Example &example)
{
    WizardRun run;
    run.job = example.category;

    ScriptedPicks picks;
    picks.answers.assign(example.basicPicks.cbegin(), example.basicPicks.cend());
    picks.answers.insert(picks.answers.end(), example.computerPicks.cbegin(), example.computerPicks.cend());
    picks.answers.push_back(example.closingPick);
    run.picker = picks.picker();

    BasicAnswers basic;
    basic.name = u"Amy Lin"_s;
    basic.birthday = QDate(2007, 2, 27);
    basic.sex = u"女"_s;
    basic.height = u"160"_s;
    basic.weight = u"60"_s;
    basic.school = u"國立中央大學,National Central University"_s;
    basic.major = u"外文系,Department of Foreign Languages"_s;
    basic.personality = true;
    BasicComposer::confirm(run, basic);

    const QStringList titles = HobbyComposer::hobbyTitlesFor(example.category);
    HobbyComposer::confirm(run, {titles.at(0), titles.at(1), titles.at(2)}, {true, true, true});

    if (asksComputerSkills(example.category))
        ComputerComposer::confirm(run, example.computer);
    else
        LanguageComposer::confirm(run, example.language);

    run.closing = ClosingComposer::closing(run.picker);
    const ComposedText autobiography = run.autobiography();
    // Every scripted pick was asked for, none more.
    if (!picks.answers.empty())
        return {};
    return {autobiography.text(), autobiography};
}

// Writes the file anew when asked to, or compares it with what it should hold.
void keepFile(const QString &file, const QString &contents)
{
    QFile stored(QDir(QStringLiteral(QUILLORA_EXAMPLES_DIR)).filePath(file));
    if (qEnvironmentVariableIsSet("QUILLORA_WRITE_EXAMPLES")) {
        QVERIFY(stored.open(QIODevice::WriteOnly | QIODevice::Truncate));
        stored.write(contents.toUtf8());
        return;
    }
    QVERIFY2(stored.open(QIODevice::ReadOnly), qPrintable(stored.fileName()));
    QCOMPARE(QString::fromUtf8(stored.readAll()), contents);
}

} // namespace

Q_DECLARE_METATYPE(ComposedText)

class TestExamples : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void examplesAreWhatTheComposersWrite_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("text");
        QTest::addColumn<ComposedText>("sentences");
        for (const Example &example : examples()) {
            const Composed composed = compose(example);
            QTest::newRow(example.file) << QString::fromLatin1(example.file) << composed.text << composed.sentences;
        }
    }
    void examplesAreWhatTheComposersWrite()
    {
        QFETCH(QString, file);
        QFETCH(QString, text);
        QFETCH(ComposedText, sentences);
        QVERIFY(!text.isEmpty());
        // Saved as the result window saves it: CR LF line ends, a final one.
        keepFile(file, text + u"\r\n"_s);

        // The same autobiography with the reading under every sentence.
        QCOMPARE(sentenceWithoutReading(text, sentences), QString());
        keepFile(QString(file).replace(u".txt"_s, u".gloss.txt"_s), readingDocument(text, sentences));
    }
};

QTEST_GUILESS_MAIN(TestExamples)
#include "tst_examples.moc"
