#include "sentencebanks.h"

#include <QStringList>

#include <utility>

using namespace Qt::StringLiterals;

SentenceBank::SentenceBank(QList<Entry> entries)
    : m_entries(std::move(entries))
{
}

int SentenceBank::lowestPick() const
{
    return m_entries.isEmpty() ? 0 : m_entries.constFirst().firstPick;
}

int SentenceBank::highestPick() const
{
    return m_entries.isEmpty() ? 0 : m_entries.constLast().lastPick;
}

QString SentenceBank::entryFor(int pick) const
{
    for (const Entry &entry : m_entries) {
        if (pick >= entry.firstPick && pick <= entry.lastPick)
            return entry.text;
    }
    return {};
}

namespace SentenceBanks {

namespace {

QString mottoEntry()
{
    const QChar quote(u'"');
    return quote + QString::fromUtf16(MottoWords) + quote + QString::fromUtf16(MottoRest);
}

// Personality entries: first person, two or three sentences, 150 to 240
// characters, ending with "." and no space (the ending group supplies the
// space). Only the motto of trait 4 is shorter; its wording is fixed.
QList<SentenceBank> makePersonalityBanks()
{
    return {
        // 0: self-starter; works alone after directions; independent but a team player
        SentenceBank({
            {1, 3, u"I am a self-starter and finisher, always putting high emphasis on the quality of the job. "
                   u"If I need help while working alone, I will actively ask my supervisor or people who are more experienced."_s},
            {4, 8, u"Once I have been given initial directions, I can work on my own and complete an assignment without close supervision. "
                   u"When a question goes beyond my experience, I consult colleagues who know the subject better."_s},
            {9, 10, u"I am an independent worker who can plan my own schedule and meet deadlines. "
                    u"At the same time, I enjoy being part of a team, sharing ideas with my colleagues and helping the group reach its goals."_s},
        }),
        // 1: convivial; adapts and shares; accommodating
        SentenceBank({
            {1, 3, u"I am a convivial person who gets along well with people from all walks of life. "
                   u"When my career matches my interests, I become completely absorbed in my work and give it my full attention."_s},
            {4, 5, u"I adapt quickly to new environments and new people, so I can become a productive member of the staff within a short time. "
                   u"I am also glad to share my experience with colleagues so that we can learn from each other."_s},
            {6, 10, u"I am an accommodating person who is willing to listen to different opinions and adjust my plans when needed. "
                    u"I am always ready to take on new challenges and regard each of them as a chance to grow."_s},
        }),
        // 2: organised and logical; adjusts easily, likes challenges
        SentenceBank({
            {1, 4, u"I am well organized and communicate clearly with the people I work with. "
                   u"I approach every task in a systematic and logical way, so that nothing important is overlooked."_s},
            {5, 10, u"I can adjust to a new job easily because I am eager to learn and not afraid of change. "
                    u"I like challenges, since every difficult task teaches me something new and makes me stronger."_s},
        }),
        // 3: doing one's best; more challenges; patient, will work overtime
        SentenceBank({
            {1, 2, u"My motto is to try my best in everything I do, no matter how small the task may seem. "
                   u"I believe that sincere effort always pays off, and I never leave a job half done."_s},
            {3, 6, u"I am looking for more challenges to test my abilities and broaden my horizons. "
                   u"Since I adapt quickly to new situations, I am confident that I can handle unfamiliar tasks and learn whatever the job requires."_s},
            {7, 10, u"I am a patient person who pays close attention to details and checks my work carefully. "
                    u"When a project has to be finished on time, I am willing to work overtime until the job is done properly."_s},
        }),
        // 4: never give up; supervisor past too many obstacles; the same with difficulties
        SentenceBank({
            {1, 3, mottoEntry()},
            {4, 6, u"I always try to solve problems on my own first, using what I have learned and experienced. "
                   u"If I meet too many obstacles to overcome alone, I will turn to my supervisor for advice instead of letting the work fall behind."_s},
            {7, 10, u"I prefer to handle my tasks independently and think through every problem carefully. "
                    u"When the difficulties are more than I can deal with by myself, I will not hesitate to ask my supervisor for guidance."_s},
        }),
        // 5: positive attitude (accomplishments); positive attitude (achievement); training
        SentenceBank({
            {1, 2, u"I always keep a positive attitude, even when things do not go as planned. "
                   u"I believe a positive attitude is the key to solving problems, and it has helped me turn many difficult situations into accomplishments."_s},
            {3, 7, u"I face every task with a positive attitude and look for the best way to get it done. "
                   u"Nothing makes me happier than completing a difficult assignment and enjoying the sense of achievement it brings."_s},
            {8, 10, u"I hope to work for a company with a good training system, where I can keep improving my knowledge and skills. "
                    u"I believe that a well-trained employee can contribute more to the company and grow along with it."_s},
        }),
        // 6: careful and energetic; practical and meticulous; extrovert; outgoing
        SentenceBank({
            {1, 2, u"I am a careful and responsible person who takes every assignment seriously. "
                   u"I am also energetic and hardworking, so I can keep up a high level of performance even on the busiest days."_s},
            {3, 5, u"I am practical and cool-headed, and I do not panic when unexpected problems come up. "
                   u"I am meticulous in my work, checking every detail to make sure that the results are accurate."_s},
            {6, 8, u"I am an extrovert who enjoys talking with people and exchanging ideas. "
                   u"I believe that everyone has something to teach me, so I am always willing to learn from the experience of others."_s},
            {9, 10, u"I am outgoing and enjoy meeting new people in different situations. "
                    u"I am not afraid of challenges; instead, I see them as opportunities to prove myself and develop new abilities."_s},
        }),
        // 7: optimism in the office; alone but welcomes help; confident, open to advice
        SentenceBank({
            {1, 4, u"I have an optimistic attitude toward life and work. "
                   u"I believe that a cheerful mood is contagious, and I hope my optimism can help create a pleasant and productive atmosphere in the office."_s},
            {5, 6, u"I am used to working alone and can manage my own time well. "
                   u"However, when I encounter an obstacle that I cannot remove by myself, I welcome help from my colleagues and appreciate their support."_s},
            {7, 10, u"I am confident of my skills and know that I can complete the tasks assigned to me. "
                    u"At the same time, I welcome suggestions from others, because good advice helps me do an even better job."_s},
        }),
        // 8: details and flexibility; decisions and reliability; dependable, merit
        SentenceBank({
            {1, 4, u"I am attentive to details and seldom make careless mistakes. "
                   u"I am also flexible, able to change my approach quickly when priorities shift or a better method comes along."_s},
            {5, 7, u"I am able to make good decisions after weighing all the facts carefully. "
                   u"I am responsible and reliable, and my teachers and classmates know that they can always count on me."_s},
            {8, 10, u"I am a dependable person, almost a workaholic, who is fully devoted to the job. "
                    u"I believe that advancement should be earned by merit, and I will work hard to prove that I deserve it."_s},
        }),
        // 9: business judgement and patience; organised, communicates well
        SentenceBank({
            {1, 5, u"I have sound business judgment and can quickly see what matters most in a situation. "
                   u"I am also patient, willing to spend time listening to customers and colleagues before reaching a conclusion."_s},
            {6, 10, u"I keep my work well organized, with clear plans and schedules for every project. "
                    u"I communicate well with others, which allows me to cooperate smoothly with colleagues in different departments."_s},
        }),
        // 10: perspective, alone after clear instructions; efficient with resources
        SentenceBank({
            {1, 6, u"My experience has given me a broad perspective on how a team works and how a company runs. "
                   u"Given clear instructions, I am able to work alone and finish my tasks efficiently without constant supervision."_s},
            {7, 10, u"I work efficiently when I am given enough directions and resources. "
                    u"I make full use of the tools and information available to me, and I always try to finish my assignments ahead of schedule."_s},
        }),
        // 11: self-starter who asks; helpful; self-disciplined under pressure
        SentenceBank({
            {1, 2, u"I am a self-starter who takes the initiative instead of waiting to be told what to do. "
                   u"Whenever I am unsure of the best approach, I ask for advice from people with more experience."_s},
            {3, 5, u"I get along well with people and enjoy working in a friendly environment. "
                   u"When I see that a colleague is busy or in trouble, I am always willing to offer help so that the whole team can succeed."_s},
            {6, 10, u"I am a self-disciplined person who sets clear goals and sticks to them. "
                    u"I stay calm and productive under pressure, and tight deadlines only make me more focused on my work."_s},
        }),
    };
}

} // namespace

const SentenceBank &personality(int trait)
{
    static const QList<SentenceBank> banks = makePersonalityBanks();
    static const SentenceBank none;
    if (trait < 0 || trait >= banks.size())
        return none;
    return banks.at(trait);
}

// Closing entries: one or two sentences, 80 to 120 characters.
const SentenceBank &closing()
{
    static const SentenceBank bank({
        {1, 3, u"I will appreciate it if I can be given an opportunity for an interview. Thanks for your consideration."_s},
        {4, 8, u"I am available to discuss my background, experience and abilities at any time. Please feel free to contact me."_s},
        {9, 13, u"Thank you for considering me. I would appreciate a chance to discuss my background and qualifications with you."_s},
        {14, 15, u"I look forward to hearing from you soon so that we can arrange an interview at your convenience."_s},
    });
    return bank;
}

QString closingOpening()
{
    return u"In order to become more experienced, I am longing to put what I've learned into practice instead of sitting at home. "
           u"I am also working to earn professional certificates that prove my abilities. "
           u"I hope to absorb more knowledge and professional skills from experienced colleagues at work. "
           u"Above all, I am eager to contribute my best efforts to your company."_s;
}

QString pressureGroup()
{
    return u" I always give top priority to the quality of my tasks. "
           u"I am good at turning pressure into power that pushes me forward. "
           u"Even when working under pressure, I stay calm and still do my job well. "_s;
}

} // namespace SentenceBanks
