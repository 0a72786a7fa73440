// SPDX-License-Identifier: MIT
#include "sentencebanks.h"

#include <QStringList>

#include <utility>

using namespace Qt::StringLiterals;

SentenceBank::SentenceBank(QList<Entry> entries)
    : m_entries(std::move(entries))
{
    // Iterates by reference so that the rebuilt text is stored in m_entries itself rather than in
    // a copy.
    for (Entry &entry : m_entries) {
        // Cleared first because any text passed in is discarded in favour of the sentences.
        entry.text.clear();
        // std::as_const keeps the inner loop from detaching the sentence list of an entry that is
        // being modified.
        for (const ComposedSentence &sentence : std::as_const(entry.sentences))
            entry.text += sentence.english;
    }
}

// The smallest pick any entry answers. It reads only the first entry, so it relies on entries
// being listed in ascending pick order, as every bank in this file is.
int SentenceBank::lowestPick() const
{
    // An empty bank, such as the one personality() returns for an unknown trait, reports 0.
    return m_entries.isEmpty() ? 0 : m_entries.constFirst().firstPick;
}

// The largest pick any entry answers, read from the last entry under the same ascending-order
// rule. For the closing bank the range is 1 to 15; for every personality bank it is 1 to 10.
int SentenceBank::highestPick() const
{
    // For an empty bank this is 0, so the range is 0..0 and entryFor(0) finds nothing.
    return m_entries.isEmpty() ? 0 : m_entries.constLast().lastPick;
}

QString SentenceBank::entryFor(int pick) const
{
    for (const Entry &entry : m_entries) {
        // Both ends are inclusive. If ranges overlapped, the earlier entry would win.
        if (pick >= entry.firstPick && pick <= entry.lastPick)
            return entry.text;
    }
    // A pick outside every range, or in a gap between ranges, yields an empty string rather than a
    // default entry.
    return {};
}

// Tells a composer whether the entry chosen by pick already speaks of pressure or quality, so that
// the pressure group is not appended after it. It uses the same inclusive range search as
// entryFor.
bool SentenceBank::coversPressureGroup(int pick) const
{
    for (const Entry &entry : m_entries) {
        if (pick >= entry.firstPick && pick <= entry.lastPick)
            return entry.coversPressureGroup;
    }
    // An unmatched pick reports false, so the flag never blocks the pressure group when no entry
    // was found.
    return false;
}

// The same lookup as entryFor, but it returns the sentence list with readings. Its English joins
// to exactly entryFor(pick) for the same pick, because the constructor built text from these
// sentences.
QList<ComposedSentence> SentenceBank::sentencesFor(int pick) const
{
    for (const Entry &entry : m_entries) {
        if (pick >= entry.firstPick && pick <= entry.lastPick)
            return entry.sentences;
    }
    // An unmatched pick gives an empty list, matching the empty text of entryFor.
    return {};
}

namespace SentenceBanks {

namespace {

// Builds the two-sentence motto entry of trait 4 from MottoWords, MottoRest and their readings.
// The quoted words and the first sentence of the rest form one sentence; the remainder of
// MottoRest forms the second.
QList<ComposedSentence> mottoSentences()
{
    // A straight ASCII double quote, placed around MottoWords.
    const QChar quote(u'"');
    const QString rest = QString::fromUtf16(MottoRest);
    // The split point sits just past the first ". " of MottoRest, so the period and the following
    // space stay with the first sentence. Without ". " in the text, indexOf gives -1 and secondAt
    // is 1.
    const qsizetype secondAt = rest.indexOf(u". "_s) + 2;
    // Only the first sentence gets the quotes, so concatenating both English parts reproduces the
    // quoted words followed by MottoRest unchanged.
    return {
        {quote + QString::fromUtf16(MottoWords) + quote + rest.left(secondAt), QString::fromUtf16(MottoGloss)},
        {rest.mid(secondAt), QString::fromUtf16(MottoRestGloss)},
    };
}

// A reading of a sentence that states a fact about the user's past or about
// what others think of them, which the user never told us.
QString fixedClaim(const QString &reading)
{
    // The reading gets FixedClaimNote appended, and the English sentence is left untouched.
    return reading + QString::fromUtf16(FixedClaimNote);
}

// Personality entries: first person, two or three sentences, 150 to 240
// characters, ending with "." and no space (the ending group supplies the
// space). Only the motto of trait 4 is shorter; its wording is fixed. An
// entry that speaks of calm under pressure or of the quality of its work
// says it covers the pressure group, which then never follows it; so does
// the motto, which already says that difficulties drive me on.
QList<SentenceBank> makePersonalityBanks()
{
    // The list position is the trait group, 0 to 11, as personality() indexes it. Each of the
    // twelve banks covers picks 1 to 10 without gaps. For example, trait 0 splits them 1..3, 4..8
    // and 9..10, so a uniform pick from 1 to 10 lands on the middle entry five times in ten.
    return {
        // 0: self-starter; works alone after directions; independent but a team player
        SentenceBank({
            {1, 3, {{u"I take the initiative and always see my work through to the end. "_s,
                     u"我做事主動，一定把工作貫徹到底。"_s},
                    {u"If I need help while working alone, I do not hesitate to ask my supervisor or more experienced colleagues."_s,
                     u"獨自工作時如果需要協助，我會毫不猶豫地請教主管或更有經驗的同事。"_s}}},
            {4, 8, {{u"Once I have been given initial directions, I can work on my own and complete an assignment without close supervision. "_s,
                     u"只要先給我初步的指示，我就能獨立作業，不需要有人在旁緊盯也能完成任務。"_s},
                    {u"When a question goes beyond my experience, I consult colleagues who know the subject better."_s,
                     u"遇到超出我經驗的問題時，我會請教更熟悉該領域的同事。"_s}}},
            {9, 10, {{u"I work independently, planning my own schedule and meeting deadlines. "_s,
                      u"我能獨立工作，自己安排進度並如期完成。"_s},
                     {u"At the same time, I enjoy being part of a team, sharing ideas with my colleagues and helping the group reach its goals."_s,
                      u"同時，我也喜歡當團隊的一分子，和同事交流想法，幫助團隊達成目標。"_s}}},
        }),
        // 1: sociable; adapts and shares; accommodating
        SentenceBank({
            {1, 3, {{u"I am a sociable person who gets along well with people from all walks of life. "_s,
                     u"我個性隨和、喜歡交朋友，和各行各業的人都處得來。"_s},
                    {u"Once I start a task, I become completely absorbed in it and give it my full attention."_s,
                     u"一旦開始做一件事，我就會全心投入，專注在這件事上。"_s}}},
            {4, 5, {{u"I adapt quickly to new environments and new people, so I can become a productive member of the team in a short time. "_s,
                     u"我能很快適應新環境和新同事，因此能在短時間內成為團隊中有生產力的一員。"_s},
                    {u"I am also glad to share my experience with colleagues so that we can learn from each other."_s,
                     u"我也樂於和同事分享經驗，彼此互相學習。"_s}}},
            {6, 10, {{u"I am accommodating, willing to listen to different opinions and to adjust my plans when needed. "_s,
                      u"我為人隨和，願意聽取不同的意見，必要時也會調整自己的計畫。"_s},
                     {u"I am always ready to take on new challenges and regard each of them as a chance to grow."_s,
                      u"我隨時準備好接受新挑戰，並把每一次挑戰都當成成長的機會。"_s}}},
        }),
        // 2: organised and logical; adjusts easily, likes challenges
        SentenceBank({
            {1, 4, {{u"I am well organized and communicate clearly with the people I work with. "_s,
                     u"我做事很有條理，和共事的人溝通清楚明確。"_s},
                    {u"I approach every task in a systematic and logical way, so that nothing important is overlooked."_s,
                     u"我用有系統、有邏輯的方式處理每件工作，不會遺漏任何重要的事。"_s}}},
            {5, 10, {{u"I can adjust to a new job easily because I am eager to learn and not afraid of change. "_s,
                      u"我能輕鬆適應新工作，因為我渴望學習，也不怕改變。"_s},
                     {u"I like challenges, since every difficult task teaches me something new and makes me stronger."_s,
                      u"我喜歡挑戰，因為每件困難的工作都能讓我學到新東西，也讓我變得更強。"_s}}},
        }),
        // 3: doing one's best; more challenges; patient, will work overtime
        SentenceBank({
            {1, 2, {{u"I always do my best, no matter how small the task may seem. "_s,
                     u"不論工作看起來多麼微不足道，我都會盡力而為。"_s},
                    {u"I believe that hard work pays off in the end, so I never leave a job unfinished or hand in careless work."_s,
                     u"我相信努力終會有回報，所以我做事從不半途而廢，也不會敷衍交差。"_s}}},
            {3, 6, {{u"I am looking for more challenges to test my abilities and broaden my horizons. "_s,
                     u"我希望接受更多挑戰，來考驗自己的能力並開拓視野。"_s},
                    {u"Since I adapt quickly to new situations, I am confident that I can handle unfamiliar tasks and learn whatever the job requires."_s,
                     u"由於我能很快適應新狀況，我有信心處理不熟悉的工作，並學會工作需要的一切。"_s}}},
            {7, 10, {{u"I am patient, pay close attention to details and check my work carefully. "_s,
                      u"我很有耐心，非常注意細節，也會仔細檢查自己的工作。"_s},
                     {u"When a project has to be finished on time, I am willing to work overtime until the job is done properly."_s,
                      u"專案必須準時完成時，我願意加班，直到把工作做好為止。"_s}},
             true},
        }),
        // 4: never give up; supervisor past too many obstacles; the same with difficulties
        SentenceBank({
            {1, 3, mottoSentences(), true},
            {4, 6, {{u"I always try to solve problems on my own first, using what I have learned and experienced. "_s,
                     u"我總是先運用自己的所學和經驗，試著自己解決問題。"_s},
                    {u"If a problem proves too difficult to solve alone, I turn to my supervisor for advice rather than let the work fall behind."_s,
                     u"如果問題難到無法獨自解決，我會向主管請教，而不是讓工作進度落後。"_s}}},
            {7, 10, {{u"I prefer to handle my tasks independently and think through every problem carefully. "_s,
                      u"我比較喜歡獨立處理工作，並仔細想清楚每個問題。"_s},
                     {u"When a difficulty is more than I can handle by myself, I do not hesitate to ask my supervisor for guidance."_s,
                      u"當困難超出我自己能處理的範圍時，我會毫不猶豫地請主管指導。"_s}}},
        }),
        // 5: positive attitude (difficult situations); positive attitude (achievement); keeps learning
        SentenceBank({
            {1, 2, {{u"I always keep a positive attitude, even when things do not go as planned. "_s,
                     u"即使事情不如預期，我也總是保持積極的態度。"_s},
                    {u"I believe a positive attitude is the key to solving problems, and it has helped me through many difficult situations."_s,
                     fixedClaim(u"我相信積極的態度是解決問題的關鍵，它也幫助我度過了許多難關。"_s)}}},
            {3, 7, {{u"I face every task with a positive attitude and look for the best way to get it done. "_s,
                     u"我以積極的態度面對每項工作，並尋找完成它的最好方法。"_s},
                    {u"Nothing makes me happier than a difficult task done well, and I enjoy the satisfaction that it brings."_s,
                     u"最讓我開心的，莫過於把一件困難的工作做好，我也很享受隨之而來的滿足感。"_s}}},
            {8, 10, {{u"I am curious by nature and enjoy picking up new skills, whether from a course, a book or a colleague. "_s,
                      u"我天生好奇，喜歡學習新技能，不論是從課程、書本還是同事身上。"_s},
                     {u"I apply what I learn quickly and keep looking for better ways to do my work."_s,
                      u"我會很快把學到的東西用上，並不斷尋找把工作做得更好的方法。"_s}}},
        }),
        // 6: careful and energetic; practical and meticulous; extrovert; outgoing
        SentenceBank({
            {1, 2, {{u"I am a careful and responsible person who takes every assignment seriously. "_s,
                     u"我細心又負責，認真看待每一項任務。"_s},
                    {u"I am also energetic and hardworking, so I can keep up a high level of performance even on the busiest days."_s,
                     u"我也精力充沛、工作勤奮，即使在最忙的日子也能維持高水準的表現。"_s}}},
            {3, 5, {{u"I am practical and cool-headed, and I do not panic when unexpected problems come up. "_s,
                     u"我務實又冷靜，遇到突發問題時不會慌張。"_s},
                    {u"I am meticulous in my work, checking every detail to make sure that the results are accurate."_s,
                     u"我工作一絲不苟，會檢查每個細節，確保結果正確無誤。"_s}},
             true},
            {6, 8, {{u"I am an extrovert who enjoys talking with people and exchanging ideas. "_s,
                     u"我個性外向，喜歡和人聊天、交流想法。"_s},
                    {u"I believe that everyone has something to teach me, so I am always willing to learn from the experience of others."_s,
                     u"我相信每個人都有值得我學習的地方，所以總是樂於從別人的經驗中學習。"_s}}},
            {9, 10, {{u"I am outgoing and enjoy meeting new people in different situations. "_s,
                      u"我個性開朗，喜歡在各種場合認識新朋友。"_s},
                     {u"I am not afraid of challenges; instead, I see them as opportunities to prove myself and develop new abilities."_s,
                      u"我不怕挑戰，反而把挑戰看成證明自己、培養新能力的機會。"_s}}},
        }),
        // 7: optimism in the office; alone but welcomes help; confident, open to advice
        SentenceBank({
            {1, 4, {{u"I have an optimistic attitude toward life and work. "_s,
                     u"我對生活和工作都抱持樂觀的態度。"_s},
                    {u"I believe that a cheerful mood is contagious, and I hope my optimism can help create a pleasant and productive atmosphere in the office."_s,
                     u"我相信好心情是會傳染的，希望我的樂觀能讓辦公室的氣氛愉快又有效率。"_s}}},
            {5, 6, {{u"I am used to working alone and can manage my own time well. "_s,
                     u"我習慣獨立工作，也能把自己的時間管理好。"_s},
                    {u"However, when I encounter an obstacle that I cannot overcome on my own, I welcome help from my colleagues and appreciate their support."_s,
                     u"不過，遇到自己無法克服的障礙時，我也樂於接受同事幫忙，並感謝他們的支持。"_s}}},
            {7, 10, {{u"I am confident in my skills and know that I can complete the tasks assigned to me. "_s,
                      u"我對自己的能力有信心，知道自己能完成交付的任務。"_s},
                     {u"At the same time, I welcome suggestions from others, because good advice helps me do an even better job."_s,
                      u"同時，我也歡迎別人給我建議，因為好的建議能讓我把工作做得更好。"_s}}},
        }),
        // 8: details and flexibility; decisions and reliability; dependable, merit
        SentenceBank({
            {1, 4, {{u"I am attentive to details and seldom make careless mistakes. "_s,
                     u"我注重細節，很少因為粗心而出錯。"_s},
                    {u"I am also flexible and able to change my approach quickly when priorities shift or a better method comes along."_s,
                     u"我也很有彈性，當優先順序改變或有更好的方法時，能很快調整做法。"_s}}},
            {5, 7, {{u"I am able to make good decisions after weighing all the facts carefully. "_s,
                     u"我能在仔細衡量所有事實之後，做出好的決定。"_s},
                    {u"I am responsible and reliable, and my teachers and classmates know that they can always count on me."_s,
                     fixedClaim(u"我負責又可靠，老師和同學都知道隨時可以信賴我。"_s)}}},
            {8, 10, {{u"I am dependable and fully committed to my work. "_s,
                      u"我值得信賴，並全心投入工作。"_s},
                     {u"I believe that recognition should be earned through merit, and I am ready to prove myself through hard work and results."_s,
                      u"我相信肯定應該憑實力爭取，我也準備好用努力和成果來證明自己。"_s}}},
        }),
        // 9: business judgement and patience; organised, communicates well
        SentenceBank({
            {1, 5, {{u"I have sound business judgment and can quickly see what matters most in a situation. "_s,
                     fixedClaim(u"我有良好的商業判斷力，能很快看出一件事最重要的關鍵。"_s)},
                    {u"I am also patient and willing to spend time listening to customers and colleagues before reaching a conclusion."_s,
                     u"我也很有耐心，願意先花時間聽取客戶和同事的意見，再下結論。"_s}}},
            {6, 10, {{u"I keep my work well organized, with clear plans and schedules for every project. "_s,
                      u"我的工作井然有序，每個專案都有清楚的計畫和時程。"_s},
                     {u"I communicate well with others, which allows me to cooperate smoothly with colleagues in different departments."_s,
                      u"我善於和人溝通，因此能和不同部門的同事順利合作。"_s}}},
        }),
        // 10: teamwork from studies, alone after clear instructions; efficient with resources
        SentenceBank({
            {1, 6, {{u"My studies and team projects at school have taught me how a team works together. "_s,
                     fixedClaim(u"求學期間的課業和團隊專題，讓我了解團隊如何合作。"_s)},
                    {u"Given clear instructions, I am able to work alone and finish my tasks efficiently without constant supervision."_s,
                     u"只要有清楚的指示，我就能獨立工作，不需要時時督導也能有效率地完成任務。"_s}}},
            {7, 10, {{u"I work efficiently when I am given enough directions and resources. "_s,
                      u"只要有足夠的指示和資源，我就能很有效率地工作。"_s},
                     {u"I make full use of the tools and information available to me, and I always try to finish my assignments ahead of schedule."_s,
                      u"我會充分運用手邊的工具和資訊，並總是設法提前完成任務。"_s}}},
        }),
        // 11: self-starter who asks; helpful; self-disciplined under pressure
        SentenceBank({
            {1, 2, {{u"I am a self-starter who takes the initiative instead of waiting to be told what to do. "_s,
                     u"我做事主動，不會等別人告訴我該做什麼。"_s},
                    {u"Whenever I am unsure of the best approach, I ask for advice from people with more experience."_s,
                     u"每當我不確定最好的做法時，我會向更有經驗的人請教。"_s}}},
            {3, 5, {{u"I get along well with people and enjoy working in a friendly environment. "_s,
                     u"我和人相處融洽，喜歡在友善的環境中工作。"_s},
                    {u"When I see that a colleague is busy or in trouble, I am always willing to offer help so that the whole team can succeed."_s,
                     u"看到同事忙不過來或遇到麻煩時，我總是樂於伸出援手，讓整個團隊都能成功。"_s}}},
            {6, 10, {{u"I am a self-disciplined person who sets clear goals and sticks to them. "_s,
                      u"我很自律，會訂下明確的目標並堅持到底。"_s},
                     {u"I stay calm and productive under pressure, and tight deadlines only make me more focused on my work."_s,
                      u"在壓力下我能保持冷靜和效率，緊迫的期限只會讓我更專注在工作上。"_s}},
             true},
        }),
    };
}

// Concatenates the English of the sentences in order, with no separator, just as the SentenceBank
// constructor builds an entry's text.
QString joinedEnglish(const QList<ComposedSentence> &sentences)
{
    QString text;
    for (const ComposedSentence &sentence : sentences)
        text += sentence.english;
    // An empty list gives an empty string.
    return text;
}

} // namespace

// The bank for a trait group. The banks are built once, on the first call, and live until the
// program ends.
const SentenceBank &personality(int trait)
{
    // A function-local static, so it is initialised on first use, and C++ guarantees that
    // initialisation happens once even with concurrent callers.
    static const QList<SentenceBank> banks = makePersonalityBanks();
    static const SentenceBank none;
    // Any trait below 0 or above 11 gets the shared empty bank instead of an out-of-range access.
    // Its picks are 0..0 and every lookup on it comes back empty or false.
    if (trait < 0 || trait >= banks.size())
        return none;
    // The reference stays valid for the whole run because banks is static.
    return banks.at(trait);
}

// Closing entries: one or two sentences, 80 to 120 characters.
const SentenceBank &closing()
{
    // Four entries covering picks 1 to 15 without gaps, of widths 3, 5, 5 and 2. The last entry,
    // 14..15, is the only one with a single sentence, which therefore ends with a period and no
    // trailing space.
    static const SentenceBank bank({
        {1, 3, {{u"I would appreciate the opportunity for an interview. "_s,
                 u"若能獲得面試的機會，我將非常感激。"_s},
                {u"Thank you for your consideration."_s, u"謝謝您撥冗考慮。"_s}}},
        {4, 8, {{u"I am available to discuss my background, experience and abilities at any time. "_s,
                 u"我隨時都可以和您談談我的背景、經驗和能力。"_s},
                {u"Please feel free to contact me."_s, u"歡迎隨時和我聯絡。"_s}}},
        {9, 13, {{u"Thank you for considering me. "_s, u"感謝您考慮我。"_s},
                 {u"I would welcome a chance to discuss my background and qualifications with you."_s,
                  u"若有機會和您談談我的背景與資格，我將十分樂意。"_s}}},
        {14, 15, {{u"I look forward to hearing from you soon so that we can arrange an interview at your convenience."_s,
                   u"期待很快收到您的回音，在您方便的時候安排面試。"_s}}},
    });
    // Returned by reference to the static, so callers never copy the bank.
    return bank;
}

// The fixed sentences that open the closing paragraph, in the order they are joined. Every
// sentence but the last ends with a space, so joining them needs no separator.
QList<ComposedSentence> closingOpeningSentences()
{
    // The second sentence's reading goes through fixedClaim because it asserts something the user
    // never stated.
    return {
        {u"I am eager to put what I have learned into practice and to gain real work experience. "_s,
         u"我渴望把所學付諸實行，累積實際的工作經驗。"_s},
        {u"I am also working toward professional certifications that prove my abilities. "_s,
         fixedClaim(u"我也正在努力考取能證明自己能力的專業證照。"_s)},
        {u"I hope to learn from experienced colleagues and keep developing my professional skills. "_s,
         u"我希望向資深同事學習，持續提升自己的專業技能。"_s},
        {u"Above all, I am ready to contribute to your company's success."_s,
         u"最重要的是，我已準備好為貴公司的成功貢獻一己之力。"_s},
    };
}

// The closing opening as one string, built from the same sentences so the text and the readings
// cannot drift apart.
QString closingOpening()
{
    return joinedEnglish(closingOpeningSentences());
}

// Sentences appended after a personality entry whose coversPressureGroup is false. The first
// begins with a space because personality entries end with "." and no space. The last ends with a
// space, so whatever follows needs none.
QList<ComposedSentence> pressureGroupSentences()
{
    return {
        {u" Quality is always my top priority. "_s, u"品質永遠是我的第一優先。"_s},
        {u"Pressure motivates me instead of discouraging me. "_s, u"壓力只會激勵我，不會讓我灰心。"_s},
        {u"Even when deadlines are tight, I stay calm and do my job well. "_s,
         u"即使期限緊迫，我也能保持冷靜，把工作做好。"_s},
    };
}

// The pressure group as one string. Like closingOpening, it is derived from the sentence list so
// that its English always matches the readings.
QString pressureGroup()
{
    return joinedEnglish(pressureGroupSentences());
}

// A note for the reading view when the English states more strongly than the user's choice. said
// is the English wording and answered is the user's choice, each shown inside the full-width
// brackets.
QString strongerThanAnswerNote(const QString &said, const QString &answered)
{
    // The two-argument arg fills %1 and %2 in a single pass, so a percent sign inside said is not
    // substituted again by answered.
    return u"（英文寫的是「%1」，比您選的「%2」更強）"_s.arg(said, answered);
}

} // namespace SentenceBanks
