#include "languagecomposer.h"

#include "digitforms.h"
#include "modglob.h"
#include "typesetting.h"

using namespace Qt::Literals::StringLiterals;

namespace LanguageComposer {

namespace {

bool isRated(int rating)
{
    return rating == Proficient || rating == Average;
}

void removeLeadingSpaces(QString &text)
{
    qsizetype count = 0;
    while (count < text.size() && text.at(count) == u' ')
        ++count;
    text.remove(0, count);
}

} // namespace

QString compose(const LanguageAnswers &answers)
{
    QString d;

    // A level sentence only when all four skills were rated.
    bool allRated = true;
    int averages = 0;
    for (int rating : answers.english) {
        allRated = allRated && isRated(rating);
        averages += rating == Average ? 1 : 0;
    }
    if (allRated) {
        if (averages <= 1)
            d = u"I have a good command of English."_s;
        else if (averages <= 3)
            d = u"I am confident of my English ability."_s;
        else
            d = u"My English is above average."_s;
    }

    if (answers.certificates[Toeic]) {
        const QString score = modGlob::Trim(answers.toeicScore);
        if (!score.isEmpty())
            d += u" I obtained a TOEIC certificate with a score of "_s + score;
        else
            d += u" I obtained a TOEIC certificate"_s;
    }

    if (answers.certificates[Gept] && answers.geptLevel >= 0 && answers.geptLevel < 5) {
        static const char16_t *const levels[5] = {u"Basic", u"Intermediate", u"High-Intermediate",
                                                  u"Advanced", u"Superior"};
        const QString level = QString::fromUtf16(levels[answers.geptLevel]);
        // Without a TOEIC sentence to join, the GEPT sentence takes the place
        // of whatever came before it, the level sentence included.
        if (!d.contains(u"TOEIC certificate"_s))
            d = u"I obtained a GEPT "_s + level + u" certificate"_s;
        else
            d += u" and a GEPT "_s + level + u" certificate"_s;
    }

    if (answers.certificates[Toefl]) {
        if (d.isEmpty())
            d = u"I took the TOEFL iBT"_s;
        else if (d.endsWith(u'.'))
            d += u" I took the TOEFL exam"_s;
        else
            d += u", and I took the TOEFL exam"_s;
        const QString score = modGlob::Trim(answers.toeflScore);
        if (!score.isEmpty())
            d += u" and received a score of "_s + score + u"."_s;
    }

    if (!d.endsWith(u'.'))
        d += u'.';

    if (answers.certificates[Ielts]) {
        const bool firstCertificate = !d.contains(u"TOEIC"_s) && !d.contains(u"TOEFL"_s)
            && !d.contains(u"GEPT"_s);
        d += firstCertificate ? u" I took IELTS and received a score of "_s
                              : u" Besides, I took IELTS and received a score of "_s;
        d += answers.ieltsBand + u"."_s;
    }

    removeLeadingSpaces(d);
    if (modGlob::Trim(d).size() < 2)
        d.clear();

    if (!modGlob::Trim(answers.otherCertificate).isEmpty())
        d += u" I have a certificate named "_s + answers.otherCertificate + u"."_s;

    QStringList rated;
    for (int i = 0; i < int(answers.otherLanguages.size()); ++i) {
        if (isRated(answers.otherLanguages[i]))
            rated.append(otherLanguageTags().at(i));
    }
    if (rated.size() == 1) {
        d += u" I am good at "_s + rated.first() + u"."_s;
        if (!answers.otherLanguage.isEmpty()) {
            d.chop(1);
            d += u" and "_s + answers.otherLanguage + u"."_s;
        }
    } else if (rated.size() >= 2) {
        d += u" I specialize in the following languages: "_s + Typesetting::list(rated) + u"."_s;
    }

    // With one rated language the free one is already named beside it.
    if (!answers.otherLanguage.isEmpty() && rated.size() != 1)
        d += u" I excel in "_s + answers.otherLanguage + u"."_s;

    d.replace(u",."_s, u"."_s);

    // The lone point that stood in for an empty paragraph before the IELTS
    // sentence goes, with its space; only at the very start, so that a level
    // sentence followed by the IELTS sentence keeps its point and space.
    if (d.startsWith(u". "_s))
        d.remove(0, 2);
    return Typesetting::text(d);
}

QString confirm(const LanguageAnswers &answers)
{
    modGlob::LanguageText = compose(answers);
    return modGlob::LanguageText;
}

void cancel()
{
    modGlob::LanguageText.clear();
}

bool acceptsScoreCharacter(QChar character)
{
    const char16_t code = DigitForms::narrowed(character).unicode();
    return code == 8 || code == 13 || code == 9 || code == 27 || code == u'.'
        || (code >= u'0' && code <= u'9');
}

bool acceptsScoreKey(int key, const QString &text)
{
    switch (key) {
    // Delete edits without typing a character, whatever text the platform
    // attaches to it.
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
        return true;
    default:
        break;
    }
    for (QChar character : text) {
        if (!acceptsScoreCharacter(character))
            return false;
    }
    return true;
}

QString scoreCharacters(const QString &text)
{
    QString kept;
    for (QChar character : DigitForms::narrowed(text)) {
        if (character == u'.' || (character >= u'0' && character <= u'9'))
            kept += character;
    }
    return kept;
}

const QStringList &ratings()
{
    static const QStringList list{u"精通"_s, u"平均"_s, u"略過"_s};
    return list;
}

const QStringList &certificateChoices()
{
    static const QStringList list{u"無"_s, u"有"_s};
    return list;
}

const QStringList &geptLevels()
{
    static const QStringList list{u"初級"_s, u"中級"_s, u"中高級"_s, u"高級"_s, u"優級"_s};
    return list;
}

const QStringList &ieltsBands()
{
    static const QStringList list{u"9.0"_s, u"8.5"_s, u"8.0"_s, u"7.5"_s, u"7.0"_s,
                                  u"6.5"_s, u"6.0"_s, u"5.5"_s, u"5.0"_s, u"4.5"_s,
                                  u"4.0"_s, u"3.5"_s, u"3.0"_s, u"2.5"_s, u"2.0"_s};
    return list;
}

const QStringList &otherLanguageNames()
{
    static const QStringList list{u"日文"_s, u"德文"_s, u"俄文"_s, u"西班牙文"_s};
    return list;
}

const QStringList &otherLanguageTags()
{
    static const QStringList list{u"Japanese"_s, u"German"_s, u"Russian"_s, u"Spanish"_s};
    return list;
}

} // namespace LanguageComposer
