// SPDX-License-Identifier: MIT
#include "hobbycomposer.h"

#include "sentencebanks.h"
#include "typesetting.h"
#include "wizardrun.h"

#include <QList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace HobbyComposer {

namespace {

// Pairs the title, exactly as the step shows it, with the paragraph's segments, each an English
// piece beside its Chinese reading.
struct Hobby {
    QString name;
    QList<ComposedSentence> segments;
};

// Only the reading gains the bank's note; the English of the segment passes through untouched, as
// with the course and the stone count below.
QString fixedClaim(const QString &reading)
{
    return reading + QString::fromUtf16(SentenceBanks::FixedClaimNote);
}

// Every segment but the last ends with a space. The last ends with "." for
// the first five hobbies and with ". " for the other three; the paragraphs
// are joined so that either kind reads as a sentence of its own. A segment
// that stops inside a sentence reads as the start of the sentence.
const QList<Hobby> &hobbies()
{
    // A function-local static is built once, on first call, so the pointers findHobby returns and
    // the references handed out stay valid until the program ends.
    static const QList<Hobby> table = {
        {u"語　　言"_s,
         {{u"In the age of globalization, being able to communicate in a foreign language is more important than ever. "_s,
           u"在全球化的時代，能用外語溝通比以往任何時候都重要。"_s},
          {u"With this in mind, I have taken English courses in my free time to improve my listening and speaking. "_s,
           fixedClaim(u"所以我利用空閒時間上英文課，加強聽力和口說。"_s)},
          {u"Learning a language also opens my eyes to the world and helps me respect cultural differences."_s,
           u"學習語言也讓我放眼世界，學會尊重文化差異。"_s}}},
        {u"旅　　遊"_s,
         {{u"Traveling is one of my favorite ways to relax. "_s, u"旅行是我最喜歡的放鬆方式之一。"_s},
          {u"During holidays I often go on trips with my friends to explore places we have never been to. "_s,
           u"放假時我常和朋友出遊，探索我們沒去過的地方。"_s},
          {u"Each trip refreshes my mind, and I always return to my work with more energy."_s,
           u"每次旅行都讓我神清氣爽，回到工作上時總是更有活力。"_s}}},
        {u"交　　友"_s,
         {{u"I enjoy making friends, and I agree with the saying \"A friend in need is a friend indeed.\" "_s,
           u"我喜歡交朋友，也認同「患難見真情」這句話。"_s},
          {u"I still keep in touch with my old friends from school, and we support each other whenever one of us has difficulties. "_s,
           u"我到現在仍和學生時代的老朋友保持聯絡，只要有人遇到困難，我們就互相扶持。"_s},
          {u"Through friendship I have learned to respect values that are different from my own."_s,
           u"從友誼中，我學會尊重和自己不同的價值觀。"_s}}},
        {u"電　　腦"_s,
         {{u"I like working with computers and finding out what they can do. "_s,
           u"我喜歡使用電腦，探索電腦能做到的事。"_s},
          {u"I am also good at searching online for the information I need."_s, u"我也很擅長在網路上搜尋需要的資訊。"_s}}},
        {u"遊　　戲"_s,
         {{u"In my free time, I sometimes play video games, always in moderation. "_s,
           u"空閒時我偶爾會玩電玩遊戲，但一向有所節制。"_s},
          {u"A game after a long day helps me relieve stress and relax. "_s,
           u"忙了一整天後玩一場遊戲，能幫我紓解壓力、放鬆心情。"_s},
          {u"Online games also let me meet people from different places and make new friends."_s,
           u"線上遊戲也讓我認識來自各地的人，結交新朋友。"_s}}},
        {u"學　　習"_s,
         {{u"I try to learn something new wherever I go, because learning "_s,
           u"不論到哪裡，我都會試著學點新東西，因為學習能"_s},
          {u"keeps me up to date with a fast-changing world. "_s, u"讓我跟上瞬息萬變的世界。"_s},
          {u"In my spare time, I often borrow books from the library to gain new knowledge. "_s,
           u"空閒時，我常到圖書館借書，吸收新知。"_s}}},
        {u"表　　演"_s,
         {{u"I love watching live performances such as plays, concerts and dance. "_s,
           u"我喜歡欣賞戲劇、音樂會和舞蹈等現場表演。"_s},
          {u"They stimulate my imagination and creativity and often give me new ideas. "_s,
           u"它們能激發我的想像力和創造力，常常帶給我新的點子。"_s},
          {u"I also watch films in English, which helps me improve my listening skills. "_s,
           u"我也會看英語電影，這有助於提升我的英文聽力。"_s}}},
        {u"收　　集"_s,
         {{u"One of my hobbies is collecting stones from the places I have visited. "_s,
           u"我的嗜好之一，是在去過的地方撿石頭收藏。"_s},
          {u"Each stone has its own shape and color and reminds me of the trip on which I found it. "_s,
           u"每顆石頭都有獨特的形狀和顏色，也讓我想起撿到它的那趟旅程。"_s},
          {u"So far I have collected more than fifteen stones, and my collection is still growing. "_s,
           fixedClaim(u"到目前為止我已經收集了十五顆以上的石頭，收藏還在持續增加。"_s)}}},
    };
    return table;
}

// A segment that ends in the middle of a sentence: its last word is not
// followed by a closing mark.
bool endsInsideSentence(const QString &english)
{
    // Trimming drops the trailing space every non-final segment carries, so the check sees its
    // real last character: "because learning " ends in 'g', so the next segment continues that
    // sentence.
    const QString trimmed = Typesetting::trimmed(english);
    return !trimmed.isEmpty() && trimmed.back().isLetterOrNumber();
}

// Titles must match character for character, ideographic spaces included; anything else, such as a
// title with ASCII spaces, gives nullptr.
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
    // Names come out in table order, the same order findHobby searches.
    for (const Hobby &hobby : hobbies())
        names.append(hobby.name);
    return names;
}

QStringList hobbyTitlesFor(std::optional<JobCategory> job)
{
    // No category gives an empty list rather than a default set.
    if (!job)
        return {};
    // Each category offers hobbies that suit the work it stands for.
    switch (*job) {
    case JobCategory::ForeignTrade:
        return {u"語　　言"_s, u"旅　　遊"_s, u"交　　友"_s};
    case JobCategory::Software:
        return {u"電　　腦"_s, u"表　　演"_s, u"遊　　戲"_s};
    case JobCategory::Administration:
        return {u"收　　集"_s, u"學　　習"_s, u"旅　　遊"_s};
    case JobCategory::MarketingDesign:
        return {u"語　　言"_s, u"收　　集"_s, u"電　　腦"_s};
    case JobCategory::Service:
        // Service breaks out to the list below the switch, which also serves any value that is not
        // one of the enumerators.
        break;
    }
    return {u"收　　集"_s, u"表　　演"_s, u"學　　習"_s};
}

QStringList hobbySegments(const QString &title)
{
    QStringList segments;
    for (const ComposedSentence &segment : hobbySegmentReadings(title))
        segments.append(segment.english);
    return segments;
}

QList<ComposedSentence> hobbySegmentReadings(const QString &title)
{
    const Hobby *hobby = findHobby(title);
    // An unknown title yields an empty list, so hobbySegments, hobbySentences and hobbyParagraph
    // all come out empty for it.
    return hobby ? hobby->segments : QList<ComposedSentence>();
}

ComposedText hobbySentences(const QString &title)
{
    ComposedText text;
    // False at the start, so the first segment always opens a sentence of its own.
    bool continues = false;
    for (const ComposedSentence &segment : hobbySegmentReadings(title)) {
        if (continues)
            text.extend(segment.english, segment.gloss);
        else
            text.add(segment.english, segment.gloss);
        // Set after the segment is added, so it decides how the following one joins: "because
        // learning " ends on a letter, and "keeps me up to date..." extends that sentence and its
        // reading.
        continues = endsInsideSentence(segment.english);
    }
    return text;
}

QString hobbyParagraph(const QString &title)
{
    // An empty separator suffices because each non-final segment already ends with its own space.
    return hobbySegments(title).join(QString());
}

ComposedText compose(const std::array<QString, 3> &captions, const std::array<bool, 3> &ticked)
{
    ComposedText text;
    for (std::size_t i = 0; i < captions.size(); ++i) {
        if (!ticked[i])
            continue;
        // A paragraph that closes on a bare full stop would run into the next
        // one ("differences.Traveling"); one space keeps them two sentences.
        if (text.rawEnglish().endsWith(u'.'))
            text.extend(u" "_s);
        // Each hobby's sentences are composed on their own first, so continuation never crosses
        // from one hobby into the next.
        text.add(hobbySentences(captions[i]).pieces());
    }
    return text;
}

void confirm(WizardRun &run, const std::array<QString, 3> &captions, const std::array<bool, 3> &ticked)
{
    run.hobbyTicks = ticked;
    // A ticked box whose caption matches no hobby still counts here and adds nothing, so the
    // stored paragraph may be empty.
    if (std::find(ticked.cbegin(), ticked.cend(), true) != ticked.cend())
        run.hobby = compose(captions, ticked);
}

} // namespace HobbyComposer
