#include "hobbycomposer.h"

#include "modglob.h"
#include "typesetting.h"

#include <QList>

using namespace Qt::StringLiterals;

namespace HobbyComposer {

namespace {

struct Hobby {
    QString name;
    QStringList segments;
};

// Every segment but the last ends with a space. The last ends with "." for
// the first five hobbies and with ". " for the other three; the paragraphs
// are joined so that either kind reads as a sentence of its own.
const QList<Hobby> &hobbies()
{
    static const QList<Hobby> table = {
        {u"語　　言"_s,
         {u"In the age of globalization, being able to communicate in a foreign language is more important than ever. "_s,
          u"That is why I have taken English courses in my free time to improve my listening and speaking. "_s,
          u"Learning a language also opens my eyes to the world and helps me respect cultural differences."_s}},
        {u"旅　　遊"_s,
         {u"Traveling is my favorite leisure activity. "_s,
          u"During holidays I often go on trips with my friends to explore places we have never been to. "_s,
          u"Relaxing in this way refreshes my mind, and I always return to my work with more energy."_s}},
        {u"交　　友"_s,
         {u"I enjoy making friends, and I agree with the proverb 'A friend in need is a friend indeed.' "_s,
          u"I still keep in touch with my old friends from school, and we support each other whenever one of us has difficulties. "_s,
          u"Through friendship I have learned to respect values that are different from my own."_s}},
        {u"電　　腦"_s,
         {u"I like working with the computer, which I consider a very useful tool. "_s,
          u"I can find the information I need on the Internet."_s}},
        {u"遊　　戲"_s,
         {u"I enjoy playing computer games, but I am not addicted to them. "_s,
          u"A game after a long day helps me relieve pressure and relax. "_s,
          u"Online games also let me meet people from different places and make new friends."_s}},
        {u"學　　習"_s,
         {u"I try to learn something new wherever I go, because learning can "_s,
          u"keep me up to date with the fast-changing world. "_s,
          u"In my spare time, I often borrow books from the library to gain new knowledge. "_s}},
        {u"表　　演"_s,
         {u"I enjoy watching performances such as plays, operas and movies. "_s,
          u"They stimulate my imagination and creativity and often give me new ideas. "_s,
          u"Watching foreign-language films also helps me improve my listening skills. "_s}},
        {u"收　　集"_s,
         {u"My hobby is collecting stones from the places I have visited. "_s,
          u"Each stone has its own shape and color, which inspires my imagination and reminds me of the journey. "_s,
          u"So far I have collected more than fifteen stones, and my collection is still growing. "_s}},
    };
    return table;
}

const Hobby *findHobby(const QString &title)
{
    for (const Hobby &hobby : hobbies()) {
        if (hobby.name == title)
            return &hobby;
    }
    return nullptr;
}

} // namespace

QStringList hobbyNames()
{
    QStringList names;
    for (const Hobby &hobby : hobbies())
        names.append(hobby.name);
    return names;
}

QStringList hobbyTitlesFor(int jobCategory)
{
    // Each category offers hobbies that suit the work it stands for.
    static const std::array<QStringList, 5> titles = {{
        {u"語　　言"_s, u"旅　　遊"_s, u"交　　友"_s},
        {u"電　　腦"_s, u"表　　演"_s, u"遊　　戲"_s},
        {u"收　　集"_s, u"學　　習"_s, u"旅　　遊"_s},
        {u"語　　言"_s, u"收　　集"_s, u"電　　腦"_s},
        {u"收　　集"_s, u"表　　演"_s, u"學　　習"_s},
    }};
    if (jobCategory < 0 || jobCategory >= int(titles.size()))
        return {};
    return titles[std::size_t(jobCategory)];
}

QStringList hobbySegments(const QString &title)
{
    const Hobby *hobby = findHobby(title);
    return hobby ? hobby->segments : QStringList();
}

QString hobbyParagraph(const QString &title)
{
    return hobbySegments(title).join(QString());
}

void confirmHobbies(const std::array<QString, 3> &captions, const std::array<bool, 3> &ticked)
{
    QString text;
    for (std::size_t i = 0; i < captions.size(); ++i) {
        if (!ticked[i]) {
            modGlob::HobbyTicks[i] = 0;
            continue;
        }
        modGlob::HobbyTicks[i] = 1;
        // A paragraph that closes on a bare full stop would run into the next
        // one ("differences.Traveling"); one space keeps them two sentences.
        if (text.endsWith(u'.'))
            text += u' ';
        text += hobbyParagraph(captions[i]);
        modGlob::HobbyText = Typesetting::text(text);
    }
}

} // namespace HobbyComposer
