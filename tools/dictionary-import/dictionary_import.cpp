#include "tools/dictionary-import/dictionary_import.h"

#include "tools/dictionary-import/english_coding.h"
#include "tools/dictionary-import/german_coding.h"
#include "tools/dictionary-import/import_labels.h"
#include "tools/dictionary-import/line_check.h"

#include "dictionary/entry/dictionary_entry.h"
#include "dictionary/entry/line_syntax.h"
#include "morphology/german_verb.h"

#include <QSet>

#include <algorithm>
#include <bit>
#include <memory>
#include <tuple>
#include <vector>

namespace wf {

using namespace Qt::Literals::StringLiterals;

namespace {

// Characters that separate or mark parts of a dictionary line; a headword or rendering holding one would
// be split or misread, so it is not written.
bool isSafeText(const QString& text) {
    static const QString forbidden = u"_#|¦;,*@$×§¤{}[]<>+\\()\""_s;
    if (text.isEmpty()) return false;
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || forbidden.contains(c)) return false;
    }
    return true;
}

// A remark as a context group: separators removed, ";" turned into ",".
QString contextText(const QString& remark) {
    static const QString forbidden = u"_#|¦*@$×§¤{}[]<>+\\()\""_s;
    QString out;
    out.reserve(remark.size());
    for (const QChar c : remark) {
        if (c == u';')
            out += u',';
        else if (c.unicode() >= 0x20 && !forbidden.contains(c))
            out += c;
    }
    return out.simplified();
}

int wordCount(const QString& text) {
    return text.isEmpty() ? 0 : int(text.count(u' ')) + 1;
}

// The filter for multi-word headwords: the phrase lookahead of the analysis makes every multi-word
// headword one token, so only short, clean expressions are kept.
bool passesHeadwordFilter(const QString& text, int maxWords, bool english) {
    const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
    if (words.isEmpty() || words.size() > maxWords) return false;
    for (const QString& w : words)
        if (IsDingPlaceholder(w) || w.contains(u'/')) return false;
    if (words.size() > 1) {
        static const QStringList englishStarts = {u"a"_s,    u"an"_s,    u"the"_s,   u"my"_s,
                                                  u"your"_s, u"his"_s,   u"her"_s,   u"its"_s,
                                                  u"our"_s,  u"their"_s, u"one's"_s, u"one’s"_s};
        static const QStringList germanStarts = {u"der"_s, u"die"_s,  u"das"_s,
                                                 u"ein"_s, u"eine"_s, u"einen"_s};
        const QString first = words.first();
        if ((english ? englishStarts : germanStarts).contains(first)) return false;
        // A preposition with an article or a personal pronoun ("mit dem", "für mich") would take the
        // relative pronoun or the pronoun of running text as one token ("der Kollege, mit dem ich ...",
        // "mehr Zeit für mich" is not "for what it's worth").
        static const QStringList germanPrepositions = {u"mit"_s, u"in"_s,   u"an"_s,   u"auf"_s, u"zu"_s,
                                                       u"bei"_s, u"von"_s,  u"aus"_s,  u"für"_s, u"über"_s,
                                                       u"unter"_s, u"vor"_s, u"hinter"_s, u"durch"_s};
        static const QStringList germanArticles = {u"dem"_s,   u"der"_s,    u"den"_s,   u"des"_s,    u"das"_s,
                                                   u"die"_s,   u"denen"_s,  u"deren"_s, u"dessen"_s, u"welchem"_s,
                                                   u"mich"_s,  u"mir"_s,    u"dich"_s,  u"dir"_s,    u"ihn"_s,
                                                   u"ihm"_s,   u"uns"_s,    u"euch"_s,  u"ihnen"_s,  u"sich"_s};
        if (!english && words.size() == 2 && germanPrepositions.contains(first) &&
            germanArticles.contains(words.at(1)))
            return false;
        if (english && (first.endsWith(u"'s") || first.endsWith(u"’s"))) return false;
    }
    return true;
}

// English function words: auxiliaries and modals, articles, negation and personal pronouns (the
// words that make a multi-word headword of function words harmful), then prepositions and conjunctions.
// A headword made only of them with at least one of the first kind ("will be", "be on", "not a") would
// take running text as one token through the phrase lookahead of the analysis.
int englishFunctionWordKind(const QString& word) {
    static const QHash<QString, int> words = [] {
        QHash<QString, int> table;
        for (const char16_t* w :
             {u"be",     u"am",  u"is",     u"are",  u"was",   u"were", u"been",  u"being", u"have",
              u"has",    u"had", u"having", u"do",   u"does",  u"did",  u"will",  u"would", u"shall",
              u"should", u"can", u"could",  u"may",  u"might", u"must", u"ought", u"a",     u"an",
              u"the",    u"not", u"it",     u"i",    u"me",    u"you",  u"he",    u"him",   u"she",
              u"her",    u"we",  u"us",     u"they", u"them"})
            table.insert(QString::fromUtf16(w), 1);
        for (const char16_t* w : {u"to",   u"of",    u"in",   u"on",    u"at",   u"by",    u"for",    u"from",
                                  u"with", u"about", u"as",   u"into",  u"onto", u"upon",  u"off",    u"out",
                                  u"up",   u"down",  u"over", u"under", u"and",  u"or",    u"but",    u"nor",
                                  u"if",   u"so",    u"than", u"that",  u"no",   u"there", u"through"})
            table.insert(QString::fromUtf16(w), 2);
        return table;
    }();
    return words.value(word.toLower());
}

bool isFunctionWordsOnly(const QString& text) {
    const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
    if (words.size() < 2) return false;
    bool harmful = false;
    for (const QString& w : words) {
        const int kind = englishFunctionWordKind(w);
        if (kind == 0) return false;
        harmful = harmful || kind == 1;
    }
    return harmful;
}

// One of the finite forms of "be" ("are", "was"), written as a headword of its own.
bool isFiniteBeForm(const QString& text) {
    static const QStringList forms = {u"am"_s, u"is"_s, u"are"_s, u"was"_s, u"were"_s};
    return forms.contains(text);
}

// True when a remark narrows a rendering to a context; remarks naming an object or a person by a
// placeholder ("(to sth.)", "(jdm.)") only show the valency.
bool narrows(const QStringList& remarks) {
    for (const QString& remark : remarks) {
        bool placeholder = false;
        for (const QString& word : remark.split(u' ', Qt::SkipEmptyParts))
            placeholder = placeholder || DingObjectPlaceholderCase(word) >= 0 || IsDingPlaceholder(word);
        if (!placeholder) return true;
    }
    return false;
}

QString stripTo(const QString& text) {
    return text.startsWith(u"to "_s) ? text.mid(3) : text;
}

QString lastWordOf(const QString& text) {
    const qsizetype blank = text.lastIndexOf(u' ');
    return blank < 0 ? text : text.mid(blank + 1);
}

// A verb headword or rendering with its object placeholders taken off the edge: before a German
// infinitive ("jdm. helfen", "sich etw. ansehen") or after an English one ("help sb.", "take on sb./sth.").
struct VerbCore {
    bool Found = false;   // placeholders were taken off and the rest is a clean verb
    QString Text;         // "helfen", "sich ansehen", "help", "take on"
    int Placeholders = 0; // how many were taken off
    int Case = 0;         // German: the case of a single placeholder, 0 when several or unknown
};

// Placeholders alone, joined by "/" ("jdn./etw.") or with a possessive ("sb.'s"), and the gap "…" of a
// pattern ("as … as possible"), which no running text fills.
// "einer Sache" (alone or after "jdm./") is the lexicon's written-out placeholder of a thing in the dative
// or genitive ("einer Sache nachkommen", "sich einer Sache annehmen"): true when words[at] opens one.
bool opensThingPlaceholder(const QStringList& words, qsizetype at) {
    if (at + 1 >= words.size() || words[at + 1] != u"Sache"_s) return false;
    const QString& w = words[at];
    return w == u"einer"_s || (w.endsWith(u"/einer"_s) && DingObjectPlaceholderCase(w.chopped(6)) >= 0);
}

bool holdsPlaceholder(const QStringList& words) {
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString& w = words[i];
        if (IsDingPlaceholder(w) || DingObjectPlaceholderCase(w) >= 0 || w.contains(u"sth."_s) ||
            w.contains(u"sb."_s) || w.contains(u'\u2026') || opensThingPlaceholder(words, i))
            return true;
    }
    return false;
}

bool hasPlaceholder(const QString& text) {
    return holdsPlaceholder(text.split(u' ', Qt::SkipEmptyParts));
}

VerbCore germanVerbCore(const QString& text) {
    VerbCore out;
    QStringList words = text.split(u' ', Qt::SkipEmptyParts);
    const bool reflexive = !words.isEmpty() && words.first() == u"sich"_s;
    if (reflexive) words.removeFirst();
    int grammaticalCase = 0;
    while (!words.isEmpty()) {
        int c = DingObjectPlaceholderCase(words.first());
        int taken = 1;
        if (c < 0 && opensThingPlaceholder(words, 0)) {
            // "einer Sache nachkommen" takes the dative; after "sich" ("sich einer Sache annehmen",
            // "sich einer Sache bewusst sein") the genitive.
            c = words.first() == u"einer"_s ? (reflexive ? 2 : 3) : 3;
            taken = 2;
        }
        if (c < 0) break;
        grammaticalCase = out.Placeholders == 0 ? c : 0;
        ++out.Placeholders;
        for (int k = 0; k < taken; ++k)
            words.removeFirst();
    }
    // The rest must be the infinitive (with the words before it) and hold no other placeholder.
    if (out.Placeholders == 0 || words.isEmpty() || holdsPlaceholder(words) || !words.last().endsWith(u'n'))
        return VerbCore{};
    out.Found = true;
    out.Case = out.Placeholders == 1 ? grammaticalCase : 0;
    out.Text = (reflexive ? u"sich "_s : QString()) + words.join(u' ');
    return out;
}

VerbCore englishVerbCore(const QString& text) {
    VerbCore out;
    QStringList words = text.split(u' ', Qt::SkipEmptyParts);
    while (!words.isEmpty() && DingObjectPlaceholderCase(words.last()) >= 0) {
        ++out.Placeholders;
        words.removeLast();
    }
    if (out.Placeholders == 0 || words.isEmpty() || holdsPlaceholder(words)) return VerbCore{};
    out.Found = true;
    out.Text = words.join(u' ');
    return out;
}

// The first subject number of the English varieties (Am., Br., ...), which name no subject field.
constexpr int FirstEnglishVarietySubject = 142;

// The subject fields of the specialist's trades: law, the military, mining, machines, ships, building,
// telecommunications, geology, aviation, textiles. The lexicon labels everyday senses with the others too
// ("Esel [zool.]" donkey, "Polen [geogr.]" Poland, "rein [chem.]" pure, "Korn [techn.]" grain).
bool isSpecialistSubject(int subject) {
    static constexpr int fields[] = {30, 43, 15, 115, 45, 5, 91, 14, 22, 104};
    return std::find(std::begin(fields), std::end(fields), subject) != std::end(fields);
}

// The subject words, ascending as the parser's set gives them back.
QString subjectPrefix(QList<int> subjects) {
    std::sort(subjects.begin(), subjects.end());
    subjects.erase(std::unique(subjects.begin(), subjects.end()), subjects.end());
    QString out;
    for (int s : subjects)
        out += u'+' + QString::number(s) + u' ';
    return out;
}

// The remarks of one side of a word as one context group: a second group would stand alone as a slot
// without a word.
QString contextGroup(const QStringList& remarks) {
    QStringList texts;
    for (const QString& r : remarks) {
        const QString c = contextText(r);
        if (!c.isEmpty()) texts << c;
    }
    return texts.isEmpty() ? QString() : u'(' + texts.join(u", "_s) + u')';
}

// A rendering "[+N ...][(before) ]words *CODE[ (after)][ $RECTION]"; `extraAfter` joins the remarks after
// the word.
QString renderMeaning(const QList<int>& subjects, const TDingAlternative& alt, const QString& words,
                      const QString& code, const QString& extraAfter = QString(),
                      const QString& rection = QString()) {
    QString out = subjectPrefix(subjects);
    if (const QString before = contextGroup(alt.RemarksBefore); !before.isEmpty()) out += before + u' ';
    out += words;
    if (!code.isEmpty()) out += u" *"_s + code;
    QStringList afterRemarks = alt.RemarksAfter;
    if (!extraAfter.isEmpty()) afterRemarks << extraAfter;
    if (const QString after = contextGroup(afterRemarks); !after.isEmpty()) out += u' ' + after;
    if (!rection.isEmpty()) out += u" $"_s + rection;
    return out;
}

// The governments of a preposition, one meaning each: a two-way preposition ("wo? +Dat.; wohin? +Akk.")
// gives a meaning with the dative for place and one with the accusative for direction, each with its
// question as context.
struct Government {
    QString Question;
    QString Case;
};

QList<Government> governmentsOf(const TDingAlternative& alt, const TDingPos& pos,
                                const TDingAlternative& english) {
    if (pos.Pos != DingPos::Preposition) return {Government{}};
    const QString annotations = alt.Annotations.join(u' ');
    // The English remark may already answer the question: "(where to?)" only the accusative, "(where?)"
    // only the dative.
    const QString remarks = (english.RemarksBefore + english.RemarksAfter).join(u' ');
    const bool both = remarks.contains(u"where or where to?"_s);
    const bool toOnly = !both && remarks.contains(u"where to?"_s);
    const bool atOnly = !both && !toOnly && remarks.contains(u"where?"_s);
    QList<Government> out;
    for (const QChar digit : pos.GovernedCases) {
        if ((toOnly && digit == u'3') || (atOnly && digit == u'4')) continue;
        Government g;
        g.Case = digit;
        if (!both && !toOnly && !atOnly) {
            if (digit == u'3' && annotations.contains(u"wo?"_s))
                g.Question = u"wo?"_s;
            else if (digit == u'4' && annotations.contains(u"wohin?"_s))
                g.Question = u"wohin?"_s;
        }
        out << g;
    }
    if (out.isEmpty()) out << Government{};
    return out;
}

// Articles and pronouns that stay uninflected words of a multi-word noun.
bool isDeterminerWord(const QString& word) {
    static const QSet<QString> words = {u"der"_s,   u"die"_s,   u"das"_s,   u"des"_s,   u"dem"_s,
                                        u"den"_s,   u"ein"_s,   u"eine"_s,  u"einer"_s, u"eines"_s,
                                        u"einem"_s, u"einen"_s, u"kein"_s,  u"keine"_s, u"mein"_s,
                                        u"sein"_s,  u"ihr"_s,   u"unser"_s, u"euer"_s};
    return words.contains(word.toLower());
}

struct Meaning {
    QString Text;
    // What the rendering gives the entry when it ranks first (English-German).
    bool Person = false;
    bool Animal = false;
    // Ranking keys, smaller first. English-German: regional or dated, register label, a later
    // alternative of its item, a remark, how rare the German word is. German-English: regional, dated or
    // register label, a subject field, the headword not the main word of its item, how many alternatives
    // share the item, a remark, how rare the English word is.
    int RegionalOrDated = 0;
    int Labelled = 0;
    int LaterAlternative = 0;
    int Alternatives = 0;
    int NegBucket = 0; // the frequency's order of magnitude, negated
    int Remarked = 0;
    int NegFrequency = 0;
    // Meanings of one key are one meaning; a verb meaning with the case of its object replaces the same
    // meaning without it. Empty: the text.
    QString Key = {};
};

struct Subentry {
    QString Code;
    bool Reflexive = false;
    QList<Meaning> Meanings;
    // Meaning key -> index, made only for long subentries: a hash per subentry would cost more memory
    // than the meanings of the many short ones.
    std::shared_ptr<QHash<QString, int>> Index;
    // Support of the subentry: the items of the lexicon lines that gave it a meaning (a word's main entry
    // in the lexicon carries its forms and examples).
    int Lines = 0;
    qint64 LastLine = -1; // the last of them

    static constexpr qsizetype IndexFrom = 32;

    static const QString& keyOf(const Meaning& m) { return m.Key.isEmpty() ? m.Text : m.Key; }

    int find(const QString& key) const {
        if (Index) return Index->value(key, -1);
        for (qsizetype i = 0; i < Meanings.size(); ++i)
            if (keyOf(Meanings[i]) == key) return int(i);
        return -1;
    }

    void append(const Meaning& m) {
        Meanings.append(m);
        if (Index) {
            Index->insert(keyOf(m), int(Meanings.size() - 1));
        } else if (Meanings.size() >= IndexFrom) {
            Index = std::make_shared<QHash<QString, int>>();
            for (qsizetype i = 0; i < Meanings.size(); ++i)
                Index->insert(keyOf(Meanings[i]), int(i));
        }
    }
};

struct Entry {
    QString Headword;
    QList<Subentry> Subentries;
    int Lines = 0;
    int DatedLines = 0;
    // Lines that give a phrase of several words only as a colloquial or slang synonym after another
    // alternative ("penal institution; prison; ...; big house [coll.]").
    int ColloquialSynonymLines = 0;
};

// The codes the import gives English nouns (plural only, plain, the same in both numbers).
bool isEnglishNounCode(const QString& code) {
    return code == u"0"_s || code == u"1"_s || code == u"10"_s;
}

std::tuple<int, int, int, int, int, int, int> rankKey(const Meaning& m) {
    return {m.RegionalOrDated, m.Labelled, m.LaterAlternative, m.Alternatives,
            m.NegBucket,       m.Remarked, m.NegFrequency};
}

// A rendering's frequency as its ranking keys: the order of magnitude decides before a remark, the
// exact count after it.
void setFrequency(Meaning& m, int frequency) {
    m.NegFrequency = -frequency;
    m.NegBucket = -int(std::bit_width(unsigned(std::max(0, frequency))));
}

// The meaning of a subentry that ranks first (none ranks after every meaning).
std::tuple<int, int, int, int, int, int, int> bestKey(const Subentry& s) {
    std::tuple<int, int, int, int, int, int, int> out{2, 2, 2, 1 << 20, 0, 2, 0};
    for (const Meaning& m : s.Meanings)
        out = std::min(out, rankKey(m));
    return out;
}

class EntryTable {
public:
    Entry& entry(const QString& headword) {
        auto it = index_.constFind(headword);
        if (it != index_.constEnd()) return entries_[it.value()];
        index_.insert(headword, int(entries_.size()));
        entries_.push_back(Entry{headword, {}, 0, 0, 0});
        return entries_.back();
    }

    // Adds a meaning from lexicon line `lineNumber` of `lineItems` items (the lines a subentry gets
    // meanings from order the subentries).
    void add(Entry& e, const QString& code, bool reflexive, const Meaning& m, qint64 lineNumber = -1,
             int lineItems = 1) {
        Subentry* sub = nullptr;
        for (Subentry& s : e.Subentries)
            if (s.Code == code && s.Reflexive == reflexive) sub = &s;
        if (!sub) {
            e.Subentries.append(Subentry{code, reflexive, {}, {}, 0, -1});
            sub = &e.Subentries.last();
        }
        if (lineNumber < 0 || sub->LastLine != lineNumber) {
            sub->Lines += std::max(1, lineItems);
            sub->LastLine = lineNumber;
        }
        const int found = sub->find(Subentry::keyOf(m));
        if (found >= 0) {
            Meaning& old = sub->Meanings[found];
            if (old.Key.isEmpty() && !m.Key.isEmpty()) {
                old.Text = m.Text;
                old.Key = m.Key;
            }
            old.RegionalOrDated = std::min(old.RegionalOrDated, m.RegionalOrDated);
            old.Labelled = std::min(old.Labelled, m.Labelled);
            // The best place the meaning has on any line counts.
            if (std::tie(m.LaterAlternative, m.Alternatives, m.Remarked) <
                std::tie(old.LaterAlternative, old.Alternatives, old.Remarked)) {
                old.LaterAlternative = m.LaterAlternative;
                old.Alternatives = m.Alternatives;
                old.Remarked = m.Remarked;
            }
            return;
        }
        sub->append(m);
    }

    // Whether `phrase` is a German intensifier and one lower-case word ("sehr laut", "ziemlich gut").
    static bool isIntensifiedWord(const QString& phrase) {
        static const QStringList intensifiers{u"sehr"_s,   u"äußerst"_s, u"ziemlich"_s, u"extrem"_s,
                                              u"besonders"_s, u"echt"_s, u"wirklich"_s,  u"ganz"_s,
                                              u"furchtbar"_s, u"unheimlich"_s, u"richtig"_s, u"höchst"_s};
        const QStringList words = phrase.split(u' ');
        return words.size() == 2 && intensifiers.contains(words[0]) && !words[1].isEmpty() &&
               words[1].at(0).isLower() && words[1].at(words[1].size() - 1).isLetter();
    }

    // Whether the first of the two words of `phrase` is a headword with an adjective subentry and no
    // noun subentry ("big", not "private" or "black").
    bool startsWithPlainAdjective(const QString& phrase) const {
        const auto it = index_.constFind(phrase.section(u' ', 0, 0));
        if (it == index_.constEnd()) return false;
        bool adjective = false;
        for (const Subentry& s : entries_[it.value()].Subentries) {
            if (isEnglishNounCode(s.Code)) return false;
            adjective = adjective || s.Code == u"4"_s;
        }
        return adjective;
    }

    // The entries as the writer means them, in the order their headwords first appeared.
    QList<TWrittenEntry> written(bool ranked) const {
        QList<TWrittenEntry> out;
        out.reserve(qsizetype(entries_.size()));
        for (const Entry& e : entries_) {
            if (e.Subentries.isEmpty()) continue;
            TWrittenEntry w;
            w.Headword = e.Headword;
            bool person = false;
            bool animal = false;
            // The subentry most lines support comes first.
            QList<const Subentry*> subentries;
            for (const Subentry& s : e.Subentries)
                subentries << &s;
            if (ranked)
                std::stable_sort(subentries.begin(), subentries.end(),
                                 [](const Subentry* a, const Subentry* b) {
                                     if (a->Lines != b->Lines) return a->Lines > b->Lines;
                                     return bestKey(*a) < bestKey(*b);
                                 });
            for (const Subentry* sp : subentries) {
                const Subentry& s = *sp;
                TWrittenSubentry ws;
                ws.Code = s.Code;
                ws.Reflexive = s.Reflexive;
                QList<Meaning> meanings = s.Meanings;
                if (ranked) {
                    std::stable_sort(
                        meanings.begin(), meanings.end(),
                        [](const Meaning& a, const Meaning& b) { return rankKey(a) < rankKey(b); });
                }
                for (const Meaning& m : meanings)
                    ws.Meanings << m.Text;
                // A noun entry is a person or an animal when its first rendering is one.
                if (w.Subentries.isEmpty() && !meanings.isEmpty()) {
                    person = meanings.first().Person;
                    animal = meanings.first().Animal;
                }
                w.Subentries << ws;
            }
            if (person) w.Features << u"PERS"_s;
            if (animal) w.Features << u"ANIM"_s;
            if (e.Lines > 0 && e.DatedLines == e.Lines) w.Features << u"LOWPRIOR"_s;
            // An adjective and a noun that the lexicon only knows as somebody's slang for something else
            // are never taken as one token: "the big house" is a big house, not a prison.
            if (e.Lines > 0 && e.ColloquialSynonymLines == e.Lines && startsWithPlainAdjective(e.Headword))
                w.Features << u"NOPRIOR"_s;
            // "sehr schnell" is very fast: a German intensifier before one adjective or adverb is read word
            // by word, never as the figurative or technical phrase the lexicon lists for it ("like a house
            // on fire", "fortissimo").
            else if (isIntensifiedWord(e.Headword))
                w.Features << u"NOPRIOR"_s;
            out << w;
        }
        return out;
    }

    QStringList lines(bool ranked) const {
        QStringList out;
        for (const TWrittenEntry& w : written(ranked))
            out << WrittenLine(w);
        return out;
    }

    qsizetype size() const { return qsizetype(entries_.size()); }

private:
    QHash<QString, int> index_;
    std::vector<Entry> entries_;
};

enum class ItemRole { Headwords, Plural, Forms, Example };

QString foldUmlauts(QString text) {
    text.replace(u'ä', u'a').replace(u'ö', u'o').replace(u'ü', u'u');
    text.replace(u'Ä', u'A').replace(u'Ö', u'O').replace(u'Ü', u'U');
    return text;
}

// Pronoun prefixes of the lexicon's verb form items.
bool isVerbFormItem(const QString& text) {
    static const char16_t* const starts[] = {u"ich ",        u"du ",        u"er ",  u"sie ",
                                             u"es ",         u"wir ",       u"ihr ", u"er/sie ",
                                             u"ich/er/sie ", u"er/sie/es ", u"sich "};
    for (const char16_t* s : starts)
        if (text.startsWith(QStringView(s))) return true;
    return false;
}

QString stripPronounsAndSich(QString text) {
    static const char16_t* const starts[] = {u"er/sie/es ", u"ich/er/sie ", u"er/sie ", u"ich ", u"er "};
    for (const char16_t* s : starts) {
        if (text.startsWith(QStringView(s))) {
            text = text.mid(QStringView(s).size());
            break;
        }
    }
    text.replace(u" sich "_s, u" "_s);
    if (text.endsWith(u" sich"_s)) text.chop(5);
    if (text.startsWith(u"sich "_s)) text = text.mid(5);
    return text.simplified();
}

// One German headword of a line with what the line says about it.
struct GermanHeadword {
    int Item = 0;
    int Position = 0;
    const TDingAlternative* Alt = nullptr;
    TDingPos Pos;
    QString Plural;
    QStringList OtherPlurals;
};

} // namespace

// The shape of a multi-word noun headword the reference dictionary declines.
struct TNounShape {
    int HeadWords = 0;
    QList<int> AdjectiveWords;
};

struct TDictionaryImport::Private {
    TImportOptions Options;
    TImportStatistics Stats;
    QHash<QString, QString> KnownNouns;   // gender letter + lemma -> code shown by the lexicon's plural
    QHash<QString, QString> KnownVerbs;   // infinitive -> class shown by the lexicon's forms
    QHash<QString, int> Frequency;        // German word -> occurrences on the German side
    QHash<QString, int> EnglishFrequency; // English word -> occurrences on the English side
    qint64 LineNumber = 0;                // the lexicon line add() reads, from 1
    QSet<QString> Persons;                // nouns of a masculine/feminine person pair ("Lehrer", "Lehrerin")
    QSet<QString> Animals;                // nouns labelled as animals
    QSet<QString> Participles;            // past participles the lexicon gives for its verbs
    QSet<QString> Infinitives;            // single-word infinitives of the lexicon's verbs
    QSet<QString> Adjectives;             // the lexicon's adjectives
    QSet<QString> FeminineNouns;          // the lexicon's feminine nouns
    QHash<QString, QString> KnownAdjectives; // adjective -> code its comparison forms confirm
    // German headword -> codes whose forms the reference dictionary also takes (second plurals).
    QHash<QString, QStringList> ExtraReferenceCodes;
    QHash<QString, TNounShape> NounShapes; // multi-word nouns with an inner head or adjectives
    EntryTable GermanEnglish;
    EntryTable EnglishGerman;
    EntryTable GermanPhrases;
    EntryTable EnglishPhrases;
    QStringList Examples; // the first round-trip mismatches

    const EntryTable& table(ImportStore store) const;

    // Item roles and the headwords of a parsed line.
    void analyse(const TDingLine& line, std::vector<ItemRole>& roles,
                 std::vector<GermanHeadword>& heads) const;
    QString nounCode(const QString& lemma, QChar gender, const QString& plural, bool count);
    TVerbCoding verbCode(const QString& lemma, const TDingPos& pos, const TDingVerbForms& forms,
                         bool learning);
    void addPhrase(const TDingAlternative& german, const TDingItem& english);
    // How often the rarest word of a text occurs on its side of the lexicon (`counts`), divided by the
    // text's words ("vor sich gehen" counts for less than "gehen").
    int frequency(const QHash<QString, int>& counts, const QString& text) const;
    // The stem of a declined adjective ("Erst" of "Erste", "kalt" of "kalter", "dunkl" of "dunkle");
    // empty when the word is no adjective the lexicon knows.
    QString adjectiveStem(const QString& word) const;
    // The adjectives right before the head noun (words[head - 1] and so on), as indices.
    QList<int> nounAdjectives(const QStringList& words, int head) const;
    // The German words of a noun as an English-German rendering: the code on the head noun (the word
    // the gender mark follows, else the last), "*70" on the adjectives before it so that they are
    // declined with it ("Erste *70 Hilfe *27", "Mittel *313 gegen Diabetes").
    QString nounRendering(const QString& lemma, int head, const QString& code) const;
};

QString TDictionaryImport::Private::adjectiveStem(const QString& word) const {
    if (word.size() < 3 || isDeterminerWord(word)) return {};
    for (const QChar c : word)
        if (!c.isLetter()) return {};
    // Ordinals and a few adjectives the lexicon gives only inside phrases.
    static const QSet<QString> ordinals = {u"erst"_s,   u"zweit"_s,  u"dritt"_s, u"viert"_s, u"fünft"_s,
                                           u"sechst"_s, u"siebt"_s,  u"acht"_s,  u"neunt"_s, u"zehnt"_s,
                                           u"letzt"_s,  u"nächst"_s, u"ander"_s};
    const QString lower = word.toLower();
    for (const QString& ending : {u"es"_s, u"er"_s, u"en"_s, u"em"_s, u"e"_s}) {
        if (!lower.endsWith(ending) || lower.size() - ending.size() < 2) continue;
        const QString base = lower.chopped(ending.size());
        QStringList candidates{base, base + u'e'};
        // "dunkle" from "dunkel", "teure" from "teuer".
        if (base.endsWith(u'l') || base.endsWith(u'r')) candidates << base.chopped(1) + u'e' + base.back();
        for (const QString& c : candidates) {
            const bool presentParticiple = c.endsWith(u"end"_s) && Infinitives.contains(c.chopped(1));
            if (Adjectives.contains(c) || Participles.contains(c) || ordinals.contains(c) ||
                presentParticiple)
                return word.chopped(ending.size());
        }
    }
    return {};
}

QList<int> TDictionaryImport::Private::nounAdjectives(const QStringList& words, int head) const {
    QList<int> out;
    for (int i = head - 1; i >= 0 && !adjectiveStem(words[i]).isEmpty(); --i)
        out.prepend(i);
    return out;
}

QString TDictionaryImport::Private::nounRendering(const QString& lemma, int head, const QString& code) const {
    QStringList words = lemma.split(u' ', Qt::SkipEmptyParts);
    if (words.isEmpty()) return lemma;
    if (head <= 0 || head > words.size()) head = int(words.size());
    if (words[head - 1].at(0).isUpper())
        for (const int i : nounAdjectives(words, head - 1))
            words[i] += u" *70"_s;
    if (!code.isEmpty()) words[head - 1] += u" *"_s + code;
    return words.join(u' ');
}

int TDictionaryImport::Private::frequency(const QHash<QString, int>& counts, const QString& text) const {
    int rarest = -1;
    for (const QStringView word : QStringView(text).tokenize(u' ', Qt::SkipEmptyParts)) {
        const int n = counts.value(word.toString());
        rarest = rarest < 0 ? n : std::min(rarest, n);
    }
    // A text of several words counts for less than its rarest word alone.
    return std::max(rarest, 0) / std::max(1, wordCount(text));
}

void TDictionaryImport::Private::analyse(const TDingLine& line, std::vector<ItemRole>& roles,
                                         std::vector<GermanHeadword>& heads) const {
    const int items = int(line.German.size());
    roles.assign(std::size_t(items), ItemRole::Example);
    heads.clear();
    if (items == 0) return;

    auto itemPos = [](const TDingItem& item, int index) {
        return ReadDingPos(item.Alternatives[index].Annotations);
    };
    DingPos mainPos = DingPos::None;
    for (qsizetype i = 0; i < line.German[0].Alternatives.size(); ++i) {
        const TDingPos p = itemPos(line.German[0], int(i));
        if (p.Pos != DingPos::None) {
            mainPos = p.Pos;
            break;
        }
    }
    roles[0] = ItemRole::Headwords;
    for (int k = 1; k < items; ++k) {
        const TDingItem& item = line.German[k];
        bool plural = false;
        bool ownPos = false;
        for (const TDingAlternative& a : item.Alternatives) {
            const TDingPos p = ReadDingPos(a.Annotations);
            if (p.Pos == DingPos::PluralNoun) plural = true;
            if (p.Pos != DingPos::None && p.Pos != DingPos::PluralNoun) ownPos = true;
        }
        const QString first = item.Alternatives.isEmpty() ? QString() : item.Alternatives[0].Text;
        if (plural && !ownPos && roles[std::size_t(k - 1)] == ItemRole::Headwords) {
            roles[std::size_t(k)] = ItemRole::Plural;
        } else if (mainPos == DingPos::Verb && (k <= 2 || isVerbFormItem(first))) {
            roles[std::size_t(k)] = ItemRole::Forms;
        } else if (mainPos == DingPos::Adjective && k <= 2 && items > 2 &&
                   line.German[2].Alternatives.value(0).Text.startsWith(u"am "_s)) {
            roles[std::size_t(k)] = ItemRole::Forms;
        } else if (ownPos) {
            roles[std::size_t(k)] = ItemRole::Headwords;
        }
    }

    for (int k = 0; k < items; ++k) {
        if (roles[std::size_t(k)] != ItemRole::Headwords) continue;
        const TDingItem& item = line.German[k];
        const int n = int(item.Alternatives.size());
        std::vector<TDingPos> pos;
        pos.resize(std::size_t(n));
        for (int i = 0; i < n; ++i)
            pos[std::size_t(i)] = itemPos(item, i);
        for (int i = 0; i < n; ++i) {
            const TDingAlternative& a = item.Alternatives[i];
            TDingPos p = pos[std::size_t(i)];
            if (p.Pos == DingPos::None && k > 0) continue; // later items: only annotated alternatives
            // "etw. erledigen; etw. tun; etw. machen {vt}": an infinitive after object placeholders takes
            // the verb annotation of the item as a single word does.
            const VerbCore core = p.Pos == DingPos::None && k == 0 ? germanVerbCore(a.Text) : VerbCore{};
            const bool objectVerb =
                core.Found && wordCount(core.Text) == (core.Text.startsWith(u"sich "_s) ? 2 : 1);
            // "erneut versuchen; wiederholen {vt}", "sich ausweisen; ... {vr}": a short alternative of
            // several words takes the item's word class too (a verb only when it ends in an infinitive).
            const int words = wordCount(a.Text);
            const bool severalWords =
                !objectVerb && words > 1 && words <= Options.MaxPhraseWords && !IsDingSentence(a.Text);
            const bool infinitiveLast = (core.Found ? core.Text : a.Text).endsWith(u'n');
            if (p.Pos == DingPos::None && (words == 1 || objectVerb || severalWords)) {
                // The nearest annotated alternative of the item, the later one on a tie.
                for (int dist = 1; dist < n && p.Pos == DingPos::None; ++dist) {
                    if (i + dist < n && pos[std::size_t(i + dist)].Pos != DingPos::None)
                        p = pos[std::size_t(i + dist)];
                    else if (i - dist >= 0 && pos[std::size_t(i - dist)].Pos != DingPos::None)
                        p = pos[std::size_t(i - dist)];
                }
                if (p.Pos == DingPos::PluralNoun || p.Pos == DingPos::Noun) {
                    // A noun's gender is not inherited: keep it a phrase.
                    if (p.Pos == DingPos::Noun) p = TDingPos{};
                }
                if (objectVerb && p.Pos != DingPos::Verb) p = TDingPos{};
                if (severalWords && p.Pos == DingPos::Verb && !infinitiveLast) p = TDingPos{};
            }
            GermanHeadword h;
            h.Item = k;
            h.Position = i;
            h.Alt = &a;
            h.Pos = p;
            if (p.Pos == DingPos::Noun && k + 1 < items && roles[std::size_t(k + 1)] == ItemRole::Plural) {
                const TDingItem& plurals = line.German[k + 1];
                if (plurals.Alternatives.size() == n) {
                    h.Plural = plurals.Alternatives[i].Text;
                } else {
                    // The plural starts as the noun does, umlauts aside ("Wort", "Wörter").
                    const QString stem = foldUmlauts(
                        a.Text.left(std::max<qsizetype>(1, std::min<qsizetype>(3, a.Text.size() - 1))));
                    // "Wort {n} | Worte {pl}; Wörter {pl}": the first plural codes the noun, the others add
                    // their forms to the reference dictionary.
                    for (const TDingAlternative& pl : plurals.Alternatives) {
                        if (!foldUmlauts(pl.Text).startsWith(stem)) continue;
                        if (h.Plural.isEmpty())
                            h.Plural = pl.Text;
                        else
                            h.OtherPlurals << pl.Text;
                    }
                }
            }
            heads.push_back(h);
        }
    }
}

QString TDictionaryImport::Private::nounCode(const QString& lemma, QChar gender, const QString& plural,
                                             bool count) {
    const QString key = gender + lemma;
    if (!plural.isEmpty()) {
        if (IsGermanAdjectivalNoun(lemma, gender, plural)) {
            if (count) ++Stats.NounAdjectival;
            return QStringLiteral("10");
        }
        // The plural of this line decides: "Bank" has "Banken" on one line and "Bänke" on another.
        QString code = GermanNounCodeFromPlural(lemma, gender, plural);
        if (code.isEmpty()) code = KnownNouns.value(key);
        if (!code.isEmpty()) {
            if (count) ++Stats.NounOwnPlural;
            return code;
        }
        if (count) ++Stats.NounPluralMismatch;
    } else if (const auto it = KnownNouns.constFind(key); it != KnownNouns.constEnd()) {
        if (count) ++Stats.NounOwnPlural;
        return it.value();
    }
    // The longest compound head the lexicon shows a plural for ("Aalbestand" from "Bestand").
    const QString word = lastWordOf(lemma);
    for (qsizetype i = 1; i + 3 <= word.size(); ++i) {
        QString head = word.mid(i);
        head[0] = head.at(0).toUpper();
        const auto it = KnownNouns.constFind(gender + head);
        if (it != KnownNouns.constEnd() && !it.value().startsWith(u"10"_s)) {
            if (count) ++Stats.NounCompoundHead;
            return it.value();
        }
    }
    if (count) ++Stats.NounFallback;
    // The weak ending rule ("Student", "Pilot") holds for persons: a noun with a feminine in -in.
    return DefaultGermanNounCode(lemma, gender, FeminineNouns.contains(word + u"in"_s));
}

TVerbCoding TDictionaryImport::Private::verbCode(const QString& lemma, const TDingPos& pos,
                                                 const TDingVerbForms& forms, bool learning) {
    VerbClassLookup related;
    if (!learning) related = [this](const QString& infinitive) { return KnownVerbs.value(infinitive); };
    TVerbCoding coding =
        CodeGermanVerb(lemma, pos.Transitive, pos.Intransitive, pos.Reflexive, forms, related);
    // Without forms, a verb made of a separable prefix and a verb of the lexicon ("ausdenken" from
    // "denken") is separable; the prefixes that are separable or not by meaning ("umfahren") are left.
    if (!learning && coding.Source == CodeSource::Fallback &&
        (coding.Class == u"40"_s || coding.Class == u"50"_s)) {
        static const QSet<QString> ambiguous = {u"durch"_s, u"über"_s,   u"um"_s,   u"unter"_s,
                                                u"wider"_s, u"wieder"_s, u"voll"_s, u"hinter"_s};
        QString prefix;
        QString rest;
        if (SplitLexiconSeparablePrefix(lemma, prefix, rest) && !ambiguous.contains(prefix) &&
            Infinitives.contains(rest)) {
            coding.Class = coding.Class == u"50"_s ? u"92"_s : u"82"_s;
            coding.Code.replace(0, 2, coding.Class);
            return coding;
        }
    }
    // The generator's participle rule knows no "er-" and "miss-": a regular verb without forms made of one
    // of them and a verb of the lexicon ("erbauen", "missachten") takes no "ge" ("erbaut", not "geerbaut").
    if (!learning && coding.Source == CodeSource::Fallback && coding.Class == u"40"_s) {
        for (const QString& prefix : {u"miss"_s, u"er"_s}) {
            if (lemma.startsWith(prefix) && lemma.size() > prefix.size() + 3 &&
                Infinitives.contains(lemma.mid(prefix.size()))) {
                coding.Class = u"41"_s;
                coding.Code.replace(0, 2, coding.Class);
                break;
            }
        }
    }
    return coding;
}

void TDictionaryImport::Private::addPhrase(const TDingAlternative& german, const TDingItem& english) {
    if (!isSafeText(german.Text)) {
        ++Stats.DroppedUnsafe;
        return;
    }
    for (const TDingAlternative& e : english.Alternatives) {
        if (!isSafeText(e.Text)) {
            ++Stats.DroppedUnsafe;
            continue;
        }
        // A pattern with a gap ("it is good to …") is no phrase the text can show or take.
        if (e.Text.contains(u'\u2026') || german.Text.contains(u'\u2026')) continue;
        Entry& de = GermanPhrases.entry(german.Text);
        GermanPhrases.add(de, u"99"_s, false, Meaning{e.Text});
        Entry& en = EnglishPhrases.entry(e.Text);
        EnglishPhrases.add(en, u"591"_s, false, Meaning{german.Text});
    }
}

TDictionaryImport::TDictionaryImport(TImportOptions options) : d(std::make_unique<Private>()) {
    d->Options = options;
}

TDictionaryImport::~TDictionaryImport() = default;

const TImportStatistics& TDictionaryImport::statistics() const {
    return d->Stats;
}

namespace {

// The forms of the headword at `position` of the first item: the form items line up with it by position
// ("bauen; erbauen {vt} | bauend; erbauend | gebaut; erbaut"); an item with another number of
// alternatives gives forms to the first headword only.
TDingVerbForms verbFormsOf(const TDingLine& line, const std::vector<ItemRole>& roles, int position) {
    TDingVerbForms forms;
    const qsizetype headwords = line.German.isEmpty() ? 0 : line.German[0].Alternatives.size();
    for (int k = 1; k < int(line.German.size()); ++k) {
        const QList<TDingAlternative>& alternatives = line.German[k].Alternatives;
        if (roles[std::size_t(k)] != ItemRole::Forms || alternatives.isEmpty()) continue;
        int at = position;
        if (alternatives.size() != headwords) {
            if (position != 0) continue;
            at = 0;
        }
        if (at >= alternatives.size()) continue;
        QString text = alternatives[at].Text;
        // "jdn. beerbt" is the participle of "jdn. beerben".
        while (DingObjectPlaceholderCase(
                   QStringView(text).left(std::max<qsizetype>(0, text.indexOf(u' ')))) >= 0)
            text = text.mid(text.indexOf(u' ') + 1);
        if (k == 2 && !isVerbFormItem(text)) {
            forms.PastParticiple = text;
        } else if (text.startsWith(u"er/sie ist/war "_s) || text.startsWith(u"er/sie ist "_s)) {
            forms.Auxiliary = 2;
        } else if (text.startsWith(u"er/sie hat/hatte "_s) || text.startsWith(u"er/sie hat "_s)) {
            forms.Auxiliary = 1;
        } else if ((text.startsWith(u"er/sie "_s) || text.startsWith(u"er/sie/es "_s)) &&
                   forms.Present3.isEmpty()) {
            forms.Present3 = stripPronounsAndSich(text);
        } else if (text.startsWith(u"ich/er/sie "_s) && forms.Past.isEmpty()) {
            forms.Past = stripPronounsAndSich(text);
        }
    }
    return forms;
}

} // namespace

void TDictionaryImport::learn(const QString& text) {
    TDingLine line;
    if (ParseDingLine(text, line) != DingLineResult::Read) return;
    ShareItemSubjectLabels(line.German);
    // Word frequencies of both sides.
    for (const TDingItem& item : line.German) {
        for (const TDingAlternative& a : item.Alternatives) {
            for (const QString& w : a.Text.split(u' ', Qt::SkipEmptyParts))
                ++d->Frequency[w];
        }
    }
    for (const TDingItem& item : line.English) {
        for (const TDingAlternative& a : item.Alternatives) {
            for (const QString& w : a.Text.split(u' ', Qt::SkipEmptyParts))
                ++d->EnglishFrequency[w];
        }
    }
    std::vector<ItemRole> roles;
    std::vector<GermanHeadword> heads;
    d->analyse(line, roles, heads);
    for (const GermanHeadword& h : heads) {
        const QString& lemma = h.Alt->Text;
        if (h.Pos.Pos == DingPos::Noun && h.Pos.Genders == u"m"_s) {
            for (const TDingAlternative& other : line.German[h.Item].Alternatives) {
                if (other.Text == lemma + u"in"_s && ReadDingPos(other.Annotations).Genders == u"f"_s) {
                    d->Persons.insert(lemma);
                    d->Persons.insert(other.Text);
                }
            }
        }
        if (h.Pos.Pos == DingPos::Adjective && !lemma.contains(u' ')) {
            d->Adjectives.insert(lemma);
            if (h.Item == 0 && h.Position == 0 && roles.size() > 2 && roles[1] == ItemRole::Forms &&
                roles[2] == ItemRole::Forms && !d->KnownAdjectives.contains(lemma)) {
                bool confirmed = false;
                bool mismatch = false;
                const QString code =
                    CodeGermanAdjective(lemma, line.German[1].Alternatives.value(0).Text,
                                        line.German[2].Alternatives.value(0).Text, confirmed, mismatch);
                if (confirmed) d->KnownAdjectives.insert(lemma, code);
            }
        }
        if (h.Pos.Pos == DingPos::Noun && h.Pos.Genders.contains(u'f')) d->FeminineNouns.insert(lemma);
        if (h.Pos.Pos == DingPos::Noun) {
            const TLabelSummary labels = SummariseDingLabels(h.Alt->Labels);
            if (labels.Subjects.contains(44) || labels.Subjects.contains(50)) d->Animals.insert(lemma);
        }
        if (h.Pos.Pos == DingPos::Noun && h.Pos.Genders.size() == 1 && !h.Plural.isEmpty()) {
            const QChar gender = h.Pos.Genders.at(0);
            if (IsGermanAdjectivalNoun(lemma, gender, h.Plural)) continue;
            const QString key = gender + lemma;
            if (d->KnownNouns.contains(key)) continue;
            const QString code = GermanNounCodeFromPlural(lemma, gender, h.Plural);
            if (!code.isEmpty()) d->KnownNouns.insert(key, code);
        } else if (h.Pos.Pos == DingPos::Verb && h.Item == 0) {
            const TDingVerbForms forms = verbFormsOf(line, roles, h.Position);
            const QString participle = forms.PastParticiple;
            if (!participle.isEmpty() && !participle.contains(u' ')) d->Participles.insert(participle);
            QString infinitive = lemma;
            if (const VerbCore core = germanVerbCore(lemma); core.Found) infinitive = core.Text;
            if (infinitive.startsWith(u"sich "_s)) infinitive = infinitive.mid(5);
            if (!infinitive.contains(u' ')) d->Infinitives.insert(infinitive);
            if (infinitive.contains(u' ') || d->KnownVerbs.contains(infinitive)) continue;
            const TVerbCoding coding = d->verbCode(infinitive, h.Pos, forms, true);
            if (coding.Source == CodeSource::Forms) d->KnownVerbs.insert(infinitive, coding.Class);
        }
    }
}

void TDictionaryImport::add(const QString& text) {
    ++d->LineNumber;
    TDingLine line;
    const DingLineResult result = ParseDingLine(text, line);
    if (result == DingLineResult::Comment) return;
    if (result != DingLineResult::Read) {
        ++d->Stats.LinesRefused;
        d->Stats.RefusedLines << u"line %1 (%2): %3"_s.arg(d->LineNumber)
                                     .arg(result == DingLineResult::NoSeparator
                                              ? u"not one \" :: \""_s
                                              : u"the sides have different numbers of items"_s,
                                          text.left(200));
        return;
    }
    ++d->Stats.LinesRead;
    ShareItemSubjectLabels(line.German);
    std::vector<ItemRole> roles;
    std::vector<GermanHeadword> heads;
    d->analyse(line, roles, heads);

    // Examples go to the phrase dictionaries.
    for (int k = 1; k < int(line.German.size()); ++k) {
        if (roles[std::size_t(k)] != ItemRole::Example) continue;
        for (const TDingAlternative& g : line.German[k].Alternatives)
            d->addPhrase(g, line.English[k]);
    }

    for (const GermanHeadword& h : heads) {
        const TDingAlternative& g = *h.Alt;
        const TDingItem& englishItem = line.English[h.Item];
        QString lemma = g.Text;
        if (lemma.isEmpty()) continue;
        // "etw. nehmen", "jdm. helfen": the bare verb, the case of its object kept for the renderings.
        int objectCase = 0;
        if (h.Pos.Pos == DingPos::Verb) {
            if (const VerbCore core = germanVerbCore(lemma); core.Found) {
                lemma = core.Text;
                objectCase = core.Case;
                ++d->Stats.PlaceholderVerbs;
            }
        }
        if (hasPlaceholder(lemma)) {
            ++d->Stats.DroppedPlaceholder;
            continue;
        }
        if (h.Pos.Pos == DingPos::None &&
            (IsDingSentence(lemma) || wordCount(lemma) > d->Options.MaxPhraseWords)) {
            d->addPhrase(g, englishItem);
            continue;
        }
        if (!isSafeText(lemma)) {
            ++d->Stats.DroppedUnsafe;
            continue;
        }

        // The German codes of the headword (two for a noun of two genders).
        QStringList codes;
        bool reflexive = false;
        int nounHead = 0; // words up to the head noun when words follow it
        switch (h.Pos.Pos) {
        case DingPos::Noun: {
            const QString& genders = h.Pos.Genders;
            // "Mittel {n} gegen Diabetes": the noun the gender mark follows is coded and declined, the
            // words after it stay as they are.
            QString codeLemma = lemma;
            QString plural = h.Plural;
            QStringList otherPlurals = h.OtherPlurals;
            const QStringList nounWords = lemma.split(u' ', Qt::SkipEmptyParts);
            nounHead = g.AnnotatedWords > 0 && g.AnnotatedWords < nounWords.size() ? g.AnnotatedWords : 0;
            if (nounHead > 0) {
                codeLemma = nounWords.mid(0, nounHead).join(u' ');
                const QString tail = u' ' + nounWords.mid(nounHead).join(u' ');
                auto cut = [&tail](const QString& text) {
                    return text.endsWith(tail) ? text.chopped(tail.size()) : QString();
                };
                plural = cut(plural);
                for (QString& other : otherPlurals)
                    other = cut(other);
            }
            if (nounWords.size() > 1) {
                TNounShape shape;
                shape.HeadWords = nounHead;
                shape.AdjectiveWords =
                    d->nounAdjectives(nounWords, (nounHead > 0 ? nounHead : int(nounWords.size())) - 1);
                if (shape.HeadWords > 0 || !shape.AdjectiveWords.isEmpty())
                    d->NounShapes.insert(lemma, shape);
            }
            const bool adjectivalPair = genders.contains(u'm') && genders.contains(u'f') &&
                                        (codeLemma.endsWith(u'e') || codeLemma.endsWith(u"er"_s));
            if (adjectivalPair) {
                // "Angestellte {m,f}": the masculine in -er and the feminine in -e, both declined like
                // adjectives; the headword keeps the spelling the lexicon gives.
                ++d->Stats.NounAdjectival;
                codes << (codeLemma.endsWith(u"er"_s) ? u"10o"_s : u"20o"_s);
            } else {
                for (const QChar gender : genders)
                    codes << d->nounCode(codeLemma, gender, genders.size() == 1 ? plural : QString(), true);
                if (genders.size() == 1) {
                    for (const QString& other : otherPlurals) {
                        const QString code = GermanNounCodeFromPlural(codeLemma, genders.at(0), other);
                        QStringList& extra = d->ExtraReferenceCodes[lemma];
                        if (!code.isEmpty() && !codes.contains(code) && !extra.contains(code)) extra << code;
                    }
                }
            }
            break;
        }
        case DingPos::PluralNoun:
            ++d->Stats.NounPluralOnly;
            codes << u"03"_s;
            break;
        case DingPos::Verb: {
            if (lemma.startsWith(u"sich "_s)) {
                reflexive = true;
                lemma = lemma.mid(5);
            }
            TDingPos pos = h.Pos;
            if (reflexive) pos.Reflexive = true;
            TDingVerbForms forms = h.Item == 0 ? verbFormsOf(line, roles, h.Position) : TDingVerbForms{};
            QString word = lemma;
            if (lemma.contains(u' ')) {
                // A verb of several words inflects its last word.
                word = lastWordOf(lemma);
                forms.PastParticiple = lastWordOf(forms.PastParticiple);
                forms.Present3.clear();
                forms.Past.clear();
            }
            const TVerbCoding coding = d->verbCode(word, pos, forms, false);
            if (coding.Mismatch) ++d->Stats.VerbMismatch;
            if (coding.Source == CodeSource::Forms)
                ++d->Stats.VerbForms;
            else if (coding.Source == CodeSource::Related)
                ++d->Stats.VerbRelated;
            else
                ++d->Stats.VerbFallback;
            codes << coding.Code;
            reflexive = reflexive || pos.Reflexive;
            break;
        }
        case DingPos::Adjective: {
            const bool aligned = h.Item == 0 && h.Position == 0 && roles.size() > 2 &&
                                 roles[1] == ItemRole::Forms && roles[2] == ItemRole::Forms;
            bool confirmed = false;
            bool mismatch = false;
            const QString comparative = aligned ? line.German[1].Alternatives.value(0).Text : QString();
            const QString superlative = aligned ? line.German[2].Alternatives.value(0).Text : QString();
            QString code = CodeGermanAdjective(lemma, comparative, superlative, confirmed, mismatch);
            // Another line's comparison forms decide for a line without them ("gut | besser | am besten").
            if (!confirmed) {
                if (const auto known = d->KnownAdjectives.constFind(lemma);
                    known != d->KnownAdjectives.cend()) {
                    code = known.value();
                    confirmed = true;
                    mismatch = false;
                }
            }
            // A past participle used as an adjective ("verheiratet", "gebrochen") has no comparison.
            if (!confirmed && code == u"70"_s && d->Participles.contains(lemma)) code = u"75"_s;
            codes << code;
            if (confirmed)
                ++d->Stats.AdjectiveConfirmed;
            else
                ++d->Stats.AdjectiveDefault;
            if (mismatch) ++d->Stats.AdjectiveMismatch;
            break;
        }
        case DingPos::None: codes << u"99"_s; break;
        default: codes << GermanClosedClassCode(h.Pos.Pos); break;
        }

        const TLabelSummary germanLabels = SummariseDingLabels(g.Labels);
        d->Stats.UnknownLabels += germanLabels.Unknown;
        // Person and animal marks of nouns, the same on every line of the headword.
        if (h.Pos.Pos == DingPos::Noun) {
            const bool person = d->Persons.contains(lemma);
            const bool animal = !person && d->Animals.contains(lemma);
            for (QString& code : codes) {
                if (person && !code.endsWith(u'o')) code += u'o';
                if (animal) code += u'z';
            }
        }
        const QString germanCode = codes.value(0);
        const bool germanKept = passesHeadwordFilter(lemma, d->Options.MaxHeadwordWords, false);
        if (!germanKept) ++d->Stats.DroppedGermanFilter;

        // The German rendering as the English-German dictionary writes it.
        QList<int> germanSubjects = germanLabels.Subjects;
        QString germanWords = lemma;
        if (reflexive) germanWords = u"sich *60 "_s + lemma;
        // A noun's rendering carries its code on the head noun.
        const bool noun = h.Pos.Pos == DingPos::Noun;
        if (noun) germanWords = d->nounRendering(lemma, nounHead, germanCode);
        const QString renderingCode = noun ? QString() : germanCode;

        // The English plurals of the item after a noun item.
        const TDingItem* englishPlurals =
            h.Item + 1 < int(line.English.size()) && roles[std::size_t(h.Item + 1)] == ItemRole::Plural
                ? &line.English[h.Item + 1]
                : nullptr;

        for (qsizetype ei = 0; ei < englishItem.Alternatives.size(); ++ei) {
            const TDingAlternative& e = englishItem.Alternatives[ei];
            QString english = e.Text;
            bool englishObject = false; // "help sb.": one object placeholder after the English verb
            if (h.Pos.Pos == DingPos::Verb) {
                english = stripTo(english);
                if (const VerbCore core = englishVerbCore(english); core.Found) {
                    english = core.Text;
                    englishObject = core.Placeholders == 1;
                    ++d->Stats.PlaceholderEnglishVerbs;
                }
            }
            if (english.isEmpty()) continue;
            if (hasPlaceholder(english)) {
                ++d->Stats.DroppedEnglishPlaceholder;
                continue;
            }
            if (!isSafeText(english)) {
                ++d->Stats.DroppedUnsafe;
                continue;
            }
            const TLabelSummary englishLabels = SummariseDingLabels(e.Labels);
            const QList<Government> governments = governmentsOf(g, h.Pos, e);
            d->Stats.UnknownLabels += englishLabels.Unknown;
            QString englishCode = EnglishCodeForPos(h.Pos, english);
            // The English verb shows its object, whatever the German annotation says ("jdm. helfen {vi}").
            if (englishObject && englishCode == u"7"_s) englishCode = u"6"_s;
            // The case the German verb gives the English direct object, when both sides show exactly that
            // one object.
            const QString objectRection =
                englishObject && objectCase > 0 ? QString::number(objectCase) : QString();
            if (h.Pos.Pos == DingPos::Noun || h.Pos.Pos == DingPos::PluralNoun) {
                QString plural;
                if (englishPlurals && englishPlurals->Alternatives.size() == englishItem.Alternatives.size())
                    plural = englishPlurals->Alternatives[ei].Text;
                bool mismatch = false;
                englishCode = EnglishNounCode(english, plural, h.Pos.Pos == DingPos::PluralNoun, mismatch);
                if (mismatch) ++d->Stats.EnglishPluralMismatch;
            }

            // A remark narrows the rendering to a context ("bringen (an einen Ort)"): plain ones first. A
            // remark naming an object ("door (to sth.)") is no narrowing.
            const int remarked =
                narrows(g.RemarksBefore + g.RemarksAfter) || narrows(e.RemarksBefore + e.RemarksAfter) ? 1
                                                                                                       : 0;
            QList<int> bothSubjects = germanSubjects;
            for (int s : englishLabels.Subjects)
                if (!bothSubjects.contains(s)) bothSubjects.append(s);

            // German to English.
            if (germanKept) {
                Entry& de = d->GermanEnglish.entry(lemma);
                Meaning m;
                m.RegionalOrDated = germanLabels.Regional || germanLabels.Dated || germanLabels.Register ||
                                            englishLabels.Regional || englishLabels.Dated ||
                                            englishLabels.Register
                                        ? 1
                                        : 0;
                // A line of only the word (and its plural) for one subject field ("Tagebuch {n} [jur.] |
                // Tagebücher {pl}" recording book) is a specialist's sense: it follows the plain renderings,
                // and a text of that field takes it by its subject mark. A word's main line, with its forms
                // and examples, may carry a field too ("Bruder {m} [soc.]" brother): that one keeps its
                // place.
                const bool shortLine =
                    line.German.size() == 1 ||
                    (line.German.size() == 2 && roles.size() == 2 && roles[1] == ItemRole::Plural);
                m.Labelled =
                    shortLine && std::any_of(bothSubjects.cbegin(), bothSubjects.cend(), isSpecialistSubject)
                        ? 1
                        : 0;
                m.LaterAlternative = h.Position > 0 ? 1 : 0;
                m.Alternatives = int(line.German[h.Item].Alternatives.size());
                m.Remarked = remarked;
                // "will be" for "geben": function words say nothing about how common a rendering is.
                setFrequency(m,
                             isFunctionWordsOnly(english) ? 0 : d->frequency(d->EnglishFrequency, english));
                for (const QString& code : codes)
                    for (const Government& gov : governments) {
                        m.Text = renderMeaning(bothSubjects, e, english, englishCode, gov.Question, gov.Case);
                        d->GermanEnglish.add(de, code, reflexive, m, d->LineNumber, int(line.German.size()));
                    }
            }

            // English to German.
            if (!passesHeadwordFilter(english, d->Options.MaxHeadwordWords, true)) {
                ++d->Stats.DroppedEnglishFilter;
                continue;
            }
            // The finite forms of "be" are the verb in running text: a noun of the same spelling ("are", the
            // unit of area) would take its place in every sentence.
            if (isFunctionWordsOnly(english) || isFiniteBeForm(english)) {
                ++d->Stats.DroppedFunctionWords;
                continue;
            }
            QList<int> enSubjects = germanSubjects;
            for (int s : englishLabels.Subjects)
                if (s < FirstEnglishVarietySubject && !enSubjects.contains(s)) enSubjects.append(s);
            Meaning m;
            // Subject fields (and the English variety) only qualify a rendering; register, regional and
            // dated labels put it after the plain ones.
            m.RegionalOrDated = germanLabels.Regional || germanLabels.Dated ? 1 : 0;
            m.Labelled = germanLabels.Register || englishLabels.Register ? 1 : 0;
            m.LaterAlternative = ei > 0 ? 1 : 0;
            m.Remarked = remarked;
            setFrequency(m, d->frequency(d->Frequency, lemma));
            m.Person = h.Pos.Pos == DingPos::Noun && germanCode.contains(u'o');
            m.Animal = h.Pos.Pos == DingPos::Noun && germanCode.endsWith(u'z');
            Entry& en = d->EnglishGerman.entry(english);
            ++en.Lines;
            if (germanLabels.Dated || englishLabels.Dated) ++en.DatedLines;
            if (englishLabels.Colloquial && ei > 0 && isEnglishNounCode(englishCode) && english.count(u' ') == 1)
                ++en.ColloquialSynonymLines;
            for (const Government& gov : governments) {
                m.Text = renderMeaning(enSubjects, g, germanWords, renderingCode, gov.Question, gov.Case);
                if (!objectRection.isEmpty()) {
                    // The same verb without the object's case is the same meaning.
                    m.Key = m.Text;
                    m.Text =
                        renderMeaning(enSubjects, g, germanWords, renderingCode, gov.Question, objectRection);
                }
                d->EnglishGerman.add(en, englishCode, false, m, d->LineNumber, int(line.German.size()));
            }
        }
        if (germanKept) {
            Entry& de = d->GermanEnglish.entry(lemma);
            ++de.Lines;
            if (germanLabels.Dated) ++de.DatedLines;
        }
    }
}

void TDictionaryImport::importLines(const QStringList& lines) {
    for (const QString& line : lines)
        learn(line);
    for (const QString& line : lines)
        add(line);
}

namespace {

constexpr int KeptRoundTripExamples = 20;

// The main dictionaries rank their renderings and subentries; the phrase files keep the lexicon's order.
bool isRanked(ImportStore store) {
    return store == ImportStore::EnglishGerman || store == ImportStore::GermanEnglish;
}

} // namespace

const EntryTable& TDictionaryImport::Private::table(ImportStore store) const {
    switch (store) {
    case ImportStore::GermanEnglish: return GermanEnglish;
    case ImportStore::EnglishGerman: return EnglishGerman;
    case ImportStore::GermanPhrases: return GermanPhrases;
    case ImportStore::EnglishPhrases: break;
    }
    return EnglishPhrases;
}

QStringList TDictionaryImport::lines(ImportStore store) const {
    QStringList out = d->table(store).lines(isRanked(store));
    switch (store) {
    case ImportStore::GermanEnglish: d->Stats.GermanHeadwords = out.size(); break;
    case ImportStore::EnglishGerman: d->Stats.EnglishHeadwords = out.size(); break;
    case ImportStore::GermanPhrases: d->Stats.GermanPhrases = out.size(); break;
    case ImportStore::EnglishPhrases: d->Stats.EnglishPhrases = out.size(); break;
    }
    return out;
}

QList<TReferenceHeadword> TDictionaryImport::referenceHeadwords(ImportStore store) const {
    return withExtraCodes(store, HeadwordsFromDictionaryLines(lines(store)));
}

QList<TReferenceHeadword> TDictionaryImport::referenceHeadwords(ImportStore store,
                                                              const QStringList& writtenLines) const {
    QList<TReferenceHeadword> headwords = HeadwordsFromDictionaryLines(writtenLines);
    // English headwords take the codes in the written line's order, so that a reference's homograph label
    // names the subentry of its own class: the core's readings come first ("every" the determiner, "ten"
    // the numeral). German headwords keep the lexicon's order of codes, the core's other codes after them.
    if (store == ImportStore::EnglishGerman) return withExtraCodes(store, std::move(headwords));
    QHash<QString, QStringList> lexiconCodes;
    for (TReferenceHeadword& h : HeadwordsFromDictionaryLines(lines(store)))
        lexiconCodes.insert(h.Lemma, std::move(h.Codes));
    for (TReferenceHeadword& h : headwords) {
        const auto known = lexiconCodes.constFind(h.Lemma);
        if (known == lexiconCodes.cend()) continue;
        QStringList ordered;
        for (const QString& code : *known)
            if (h.Codes.contains(code) && !ordered.contains(code)) ordered << code;
        for (const QString& code : std::as_const(h.Codes))
            if (!ordered.contains(code)) ordered << code;
        h.Codes = ordered;
    }
    return withExtraCodes(store, std::move(headwords));
}

QList<TReferenceHeadword> TDictionaryImport::withExtraCodes(ImportStore store,
                                                           QList<TReferenceHeadword> headwords) const {
    if (store != ImportStore::GermanEnglish) return headwords;
    for (TReferenceHeadword& h : headwords) {
        if (const auto extra = d->ExtraReferenceCodes.constFind(h.Lemma);
            extra != d->ExtraReferenceCodes.cend())
            for (const QString& code : extra.value())
                if (!h.Codes.contains(code)) h.Codes << code;
        if (const auto shape = d->NounShapes.constFind(h.Lemma); shape != d->NounShapes.cend()) {
            h.HeadWords = shape->HeadWords;
            h.AdjectiveWords = shape->AdjectiveWords;
        }
    }
    return headwords;
}

QStringList TDictionaryImport::germanEnglishLines() const {
    return lines(ImportStore::GermanEnglish);
}

QStringList TDictionaryImport::englishGermanLines() const {
    return lines(ImportStore::EnglishGerman);
}

QStringList TDictionaryImport::germanPhraseLines() const {
    return lines(ImportStore::GermanPhrases);
}

QStringList TDictionaryImport::englishPhraseLines() const {
    return lines(ImportStore::EnglishPhrases);
}

qint64 TDictionaryImport::checkRoundTrip(ImportStore store, const TParseDictionary& dictionary,
                                         const TParseDictionary* userDictionary) {
    qint64 mismatches = 0;
    TTransDictionaryEntry parsed(quint8(dictionary.LineSyntax().Kind));
    TTransDictionaryEntry userScratch(4);
    for (const TWrittenEntry& entry : d->table(store).written(isRanked(store))) {
        const QString line = WrittenLine(entry);
        QString why = CompareParsedLine(line, entry, dictionary, parsed);
        if (why.isEmpty() && userDictionary) {
            why = CompareUserLineRoundTrip(parsed, *userDictionary, userScratch);
            if (!why.isEmpty()) ++d->Stats.UserLineMismatches;
        } else if (!why.isEmpty()) {
            ++d->Stats.RoundTripMismatches;
        }
        if (why.isEmpty()) continue;
        ++mismatches;
        if (d->Examples.size() < KeptRoundTripExamples) d->Examples << line + u"  <- "_s + why;
    }
    return mismatches;
}

QStringList TDictionaryImport::roundTripExamples() const {
    return d->Examples;
}

QString TImportStatistics::report() const {
    QString out;
    auto row = [&out](const char* name, qint64 value) {
        out += QString::fromLatin1(name).leftJustified(28) + QString::number(value) + u'\n';
    };
    row("lines read", LinesRead);
    row("lines refused", LinesRefused);
    row("German headwords", GermanHeadwords);
    row("English headwords", EnglishHeadwords);
    row("German phrases", GermanPhrases);
    row("English phrases", EnglishPhrases);
    row("dropped: placeholder", DroppedPlaceholder);
    row("dropped: placeholder (en)", DroppedEnglishPlaceholder);
    row("verbs: object stripped", PlaceholderVerbs);
    row("verbs: object stripped (en)", PlaceholderEnglishVerbs);
    row("dropped: separator in text", DroppedUnsafe);
    row("dropped: English filter", DroppedEnglishFilter);
    row("dropped: German filter", DroppedGermanFilter);
    row("nouns: own plural", NounOwnPlural);
    row("nouns: compound head", NounCompoundHead);
    row("nouns: ending fallback", NounFallback);
    row("nouns: plural not reproduced", NounPluralMismatch);
    row("nouns: adjectival", NounAdjectival);
    row("nouns: plural only", NounPluralOnly);
    row("verbs: from forms", VerbForms);
    row("verbs: related verb", VerbRelated);
    row("verbs: fallback", VerbFallback);
    row("verbs: forms not reproduced", VerbMismatch);
    row("adjectives: confirmed", AdjectiveConfirmed);
    row("adjectives: default", AdjectiveDefault);
    row("adjectives: not reproduced", AdjectiveMismatch);
    row("English plural mismatches", EnglishPluralMismatch);
    row("unknown labels", UnknownLabels);
    row("round-trip mismatches", RoundTripMismatches);
    row("user-line mismatches", UserLineMismatches);
    row("dropped: function words (en)", DroppedFunctionWords);
    return out;
}

} // namespace wf
