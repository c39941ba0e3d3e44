// The dictionary questions of the sentence splitter. A phrase is a run of whole words that one headword
// covers; it is grown word by word while some headword still begins with it.

#include "engine/splitting/phrase_search.h"

#include "dictionary/archive/sentences_dictionary.h"
#include "dictionary/entry/dictionary_entry.h"
#include "dictionary/entry/dictionary_references.h"
#include "dictionary/lookup/main_dictionary.h"
#include "dictionary/lookup/phrase_start_memo.h"
#include "dictionary/lookup/reference_dictionary.h"
#include "dictionary/lookup/trans_dictionary.h"
#include "dictionary/sets/dictionaries_subset.h"
#include "engine/sentences/expressions.h"
#include "engine/words/base_expr_words.h"
#include "engine/words/parsed_entries.h"
#include "foundation/language/app_lang_consts.h"
#include "foundation/language/language_table.h"
#include "foundation/language/measure_units.h"
#include "foundation/language/recognisers.h"
#include "foundation/text/letter_classes.h"
#include "foundation/text/tag_list.h"
#include "foundation/text/text_lists.h"
#include "foundation/text/text_primitives.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <optional>
#include <typeinfo>

namespace wf {

namespace {

using namespace Qt::StringLiterals;

const QString PhraseJoiners = u"'./_?!\u2022-\u0096\u00AD\u2012\u2013\u0097\u2014"_s;

QString closeUpBlanks(const QString& text) {
    return SingleSpaced(text);
}

// The end (0-based, exclusive) of the next whole word at or after from: blanks skipped, then a run of
// letters, digits and dashes; or one joining character. from itself when nothing follows.
int nextWordEnd(QStringView text, int from, int language) {
    // An ASCII letter or digit is a letter or number whatever the language says of it, and of the other
    // ASCII characters only the hyphen-minus belongs to a word (the one ASCII dash).
    const auto inWord = [language](QChar ch) {
        const char16_t c = ch.unicode();
        if (c < 0x80)
            return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-';
        return IsWordChar(ch, language) || ch.isLetterOrNumber();
    };
    int k = from;
    while (k < text.size() && text.at(k) == u' ')
        ++k;
    if (k >= text.size()) return from;
    if (inWord(text.at(k))) {
        while (k < text.size() && inWord(text.at(k)))
            ++k;
        return k;
    }
    if (PhraseJoiners.contains(text.at(k)) || text.at(k) == u'&' || text.at(k) == u'/') return k + 1;
    return from;
}

bool isNoPrior(TTransDictionary* dictionary, int index) {
    return ContainsText(dictionary->GetLine(index), u"{NOPRIOR}");
}

// A found key agrees with the candidate; a lower-case candidate does not take a capitalised headword.
bool IsExactPhraseKey(const QString& candidate, const QString& found) {
    if (found.compare(candidate, Qt::CaseInsensitive) != 0) return false;
    if (found == candidate) return true;
    if (!candidate.isEmpty() && candidate.at(0).isLower() && found.at(0).isUpper()) return false;
    return true;
}

bool refusedByLists(const QString& candidate, int language, bool firstWord) {
    const TOBWLangConst& consts = AppLangConsts(language);
    // The language tables last for the whole run: their lists are prepared once, not scanned per word.
    if (IsWordInLastingTagList(candidate, consts.NonPhrases, true, false)) return true;
    return firstWord && IsWordInLastingTagList(candidate, consts.NonCapitalPhrases, true, false);
}

// The rest of the text without blanks around it and without its final sentence punctuation.
QString restWithoutFinalPunctuation(const QString& text) {
    QString rest = text.trimmed();
    while (!rest.isEmpty() && u".!;:?|\u00A6\u0097\u2014"_s.contains(rest.back()))
        rest.chop(1);
    return closeUpBlanks(rest.trimmed());
}

// Whether a whole-phrase headword ("see you tomorrow", "never mind") of length candidateLength at the
// start of text stands as a clause of its own: no words of the sentence before it, and after it only the
// sentence's end or a comma, dash or exclamation that opens what follows ("See you tomorrow, Anna!").
// Inside a clause ("We'll see you tomorrow.") its words keep their own readings.
bool standsAsOwnClause(QStringView text, int candidateLength, bool sentenceHasWords) {
    if (sentenceHasWords) return false;
    const QString after = text.mid(candidateLength).trimmed().toString();
    if (after.isEmpty() || restWithoutFinalPunctuation(after).isEmpty()) return true;
    return u",;:!\u2013\u2014"_s.contains(after.front());
}

// What one dictionary answers about one candidate (the flags of a probe).
constexpr quint8 ProbeContinues = 0x01; // some headword begins with the candidate
constexpr quint8 ProbeHit = 0x02;       // the candidate is a headword that may stand as a phrase
// What the tests of a hit as the search's result found (its entry's word classes, the phrase lists):
constexpr quint8 ProbeJudged = 0x04;    // the hit was tested, with the outcome below
constexpr quint8 ProbeRefused = 0x08;   // it is no phrase
constexpr quint8 ProbeOwnClause = 0x10; // it is a phrase only as a clause of its own

// The dictionaries asked, each with its place among the probes of a candidate.
constexpr int UserSlot = 0;
constexpr int ReferenceSlot = 1;
constexpr int FirstOrderSlot = 2;

using TProbes = TPhraseStartMemo::Probes;

// The candidates at the start of a text: runs of two, three, ... whole words (up to eleven), each with
// its end in the text and its blanks closed up. Found once per text and shared by every dictionary
// asked; grown only as far as some dictionary still asks. With a memo attached, what each dictionary
// answered about a candidate is read from the memo and what was asked anew is kept there.
class PhraseCandidates {
public:
    PhraseCandidates(QStringView text, int language) : m_text(text), m_language(language) {
        m_doubleBlank = blanksFrom(0) >= 2;
        m_lastEnd = nextWordEnd(text, 0, language);
        m_done = m_lastEnd == 0;
    }

    // Whether a candidate of words + 1 words (words counted from 1) is in the text.
    bool Has(int words) {
        while (!m_done && m_ends.size() < words) {
            const int next = nextWordEnd(m_text, m_lastEnd, m_language);
            if (next == m_lastEnd) {
                m_done = true;
                break;
            }
            // Blanks stand only between the words: a run has a double blank from the first gap of two on.
            if (blanksFrom(m_lastEnd) >= 2) m_doubleBlank = true;
            m_lastEnd = next;
            m_ends.push_back(next);
            m_candidates.emplace_back().DoubleBlank = m_doubleBlank;
        }
        return m_ends.size() >= words;
    }
    int End(int words) const { return m_ends[words - 1]; }
    const QString& Text(int words) const {
        QString& text = m_candidates[words - 1].Text;
        if (text.isNull()) {
            const QStringView run = m_text.first(m_ends[words - 1]);
            text = m_candidates[words - 1].DoubleBlank ? closeUpBlanks(run.toString()) : run.toString();
        }
        return text;
    }
    // The same as a view, without a string of its own where the run has single blanks only.
    QStringView View(int words) const {
        return m_candidates[words - 1].DoubleBlank ? QStringView(Text(words)) : m_text.first(m_ends[words - 1]);
    }
    // The candidate as the dictionaries' searches prepare it, shared by every dictionary asked.
    TNearestPreparation& Preparation(int words) { return m_candidates[words - 1].Preparation; }
    // The text up to an end of a candidate, blanks closed up.
    const QString& TextEndingAt(int end) const {
        for (qsizetype i = 0; i < m_ends.size(); ++i)
            if (m_ends[i] == end) return Text(int(i) + 1);
        Q_UNREACHABLE();
    }

    // The kind of search (language, sentence start) names the memo's answers together with a candidate.
    void AttachMemo(TPhraseStartMemo* memo, quint64 stamp, quint32 kind) {
        m_memo = memo;
        m_stamp = stamp;
        m_kind = kind;
    }
    // The probes of the candidate with the slot of a dictionary answered: the kept answer, else the one
    // ask(probes) writes into the slot (its flags; the entry or base form of a hit).
    template <typename Ask>
    const TProbes& Probe(int slot, int words, Ask ask) {
        TProbes& probes = m_candidates[words - 1].Probes;
        const unsigned bit = 1u << (words - 1);
        if (m_memo && !(m_loaded & bit)) {
            m_memo->ProbesOf(m_stamp, m_kind, View(words), probes);
            m_loaded |= bit;
        }
        if (!(probes.Flags[slot] & TPhraseStartMemo::Asked)) {
            ask(probes);
            probes.Flags[slot] |= TPhraseStartMemo::Asked;
            m_changed |= bit;
        }
        return probes;
    }
    // The flags of a dictionary's answer about the candidate (once Probe was asked).
    quint8 Flags(int slot, int words) const { return m_candidates[words - 1].Probes.Flags[slot]; }
    // Adds the outcome of the tests of a hit to the dictionary's answer, kept with it.
    void Judge(int slot, int words, quint8 verdict) {
        m_candidates[words - 1].Probes.Flags[slot] |= verdict;
        m_changed |= 1u << (words - 1);
    }
    // Hands the probes asked anew to the memo; with firstAnswered false not those of the first
    // candidate (a pair that begins no headword is remembered as such).
    void KeepProbes(bool firstAnswered) {
        if (!m_memo) return;
        if (!firstAnswered) m_changed &= ~1u;
        for (int words = 1; m_changed; ++words) {
            const unsigned bit = 1u << (words - 1);
            if (!(m_changed & bit)) continue;
            m_memo->KeepProbes(m_stamp, m_kind, Text(words), m_candidates[words - 1].Probes);
            m_changed &= ~bit;
        }
    }

private:
    // The number of blanks at from.
    int blanksFrom(int from) const {
        int k = from;
        while (k < m_text.size() && m_text[k] == u' ')
            ++k;
        return k - from;
    }

    QStringView m_text;
    int m_language;
    int m_lastEnd = 0;
    bool m_done = false;
    bool m_doubleBlank = false; // two blanks in a row before m_lastEnd
    QVarLengthArray<int, 11> m_ends;
    // What belongs to each candidate found so far (made as the candidates are found: most searches
    // stop at the first).
    struct Candidate {
        QString Text; // null until asked
        bool DoubleBlank = false; // two blanks in a row in the run (most runs have single blanks only)
        TNearestPreparation Preparation;
        TProbes Probes;
    };
    mutable QVarLengthArray<Candidate, 11> m_candidates;
    TPhraseStartMemo* m_memo = nullptr;
    quint64 m_stamp = 0;
    quint32 m_kind = 0;
    unsigned m_loaded = 0;
    unsigned m_changed = 0;
};

// Whether two dictionaries answer every lookup alike: objects of one class over one store that compare
// and accept headwords in the same languages.
bool answersAlike(const TTransMainDictionary* a, const TTransMainDictionary* b) {
    return a && b && typeid(*a) == typeid(*b) && a->Store && a->Store == b->Store &&
           a->CompareLanguage == b->CompareLanguage && a->SourceLanguage == b->SourceLanguage;
}

// The searches grow a candidate only while a headword begins with it (FindNearest). A candidate that
// is a headword is also found by that question (it allows a capital at the start, the strict question
// does not), so the strict question is asked only of candidates the relaxed one found: for most
// candidates one lookup instead of two.

// What a main-kind dictionary answers about one candidate: its flags, and the entry of a hit.
void probeMainDictionary(TTransMainDictionary* dictionary, const QString& candidate,
                         TNearestPreparation& preparation, bool firstWord, TDictFindOptions& nearest,
                         std::optional<TDictFindOptions>& request, quint8& flags, int& index) {
    InitFindOptions(candidate, true, nearest);
    int position = -1;
    const bool nearestFound = dictionary->FindNearestUnkept(nearest, position, &preparation);
    flags = nearestFound || position >= 0 ? ProbeContinues : 0;
    if (!nearestFound) return;
    // At a sentence start the strict question is the one just answered.
    TDictFindOptions* answer = &nearest;
    if (!firstWord) {
        // Made only for the few candidates that get this far.
        if (!request) request.emplace();
        InitFindOptions(candidate, false, *request);
        answer = dictionary->Find(*request) ? &*request : nullptr;
    }
    if (answer && IsExactPhraseKey(candidate, answer->Word) && !isNoPrior(dictionary, answer->Index)) {
        flags |= ProbeHit;
        index = answer->Index;
    }
}

// The tests of a hit of a main-kind dictionary as the search's result: the phrase lists, and the word
// classes of its entry (a verb phrase is none; a headword of class 24 only as a clause of its own).
quint8 judgeMainHit(TTransMainDictionary* dictionary, const QString& candidate, int index, int language,
                    bool firstWord) {
    if (refusedByLists(candidate, language, firstWord)) return ProbeJudged | ProbeRefused;
    // (A hit is never marked "{NOPRIOR}".)
    const TTransDictionaryEntry* entry = dictionary->GetEntry(index);
    if (!entry || entry->Subentries.Count() == 0) return ProbeJudged | ProbeRefused;
    for (int i = 0; i < entry->Subentries.Count(); ++i)
        if (SubentryCategory(*entry->Subentries.Items(i), language) == CatVerb) return ProbeJudged | ProbeRefused;
    return SubentryCategory(*entry->Subentries.Items(0), language) == CatWholePhrase ? ProbeJudged | ProbeOwnClause : ProbeJudged;
}

// The result of a judged hit ending at end of text: end, or 0 when it is no phrase here.
int judgedLength(quint8 verdict, QStringView text, int end, bool sentenceHasWords) {
    if (verdict & ProbeRefused) return 0;
    if ((verdict & ProbeOwnClause) && !standsAsOwnClause(text, end, sentenceHasWords)) return 0;
    return end;
}

// The length (in text) of the longest candidate of at least two words that is a headword of the
// dictionary; 0 for none.
// open := true when a headword begins with the first two words or the result is a phrase.
// nearest is the request of the relaxed questions, shared by the dictionaries of a search (each question
// sets it up anew), made when first needed.
// alikeSlot (or -1) is the slot of a dictionary asked before that answers every lookup as this one does:
// its answers about a candidate (not the tests of its hit, which read the dictionary's own entry) are
// taken over instead of asking again.
// With checkLists a hit that ends no further than toBeat (the result of the dictionaries asked before)
// could not replace that result: it is left untested and 0 returned.
int LongestPhraseInDictionary(TTransMainDictionary* dictionary, int slot, int alikeSlot,
                              PhraseCandidates& candidates, QStringView text, int language, bool firstWord,
                              bool checkLists, int toBeat, bool sentenceHasWords, bool& open,
                              std::optional<TDictFindOptions>& nearest) {
    if (!dictionary || dictionary->Count() == 0) return 0;
    int best = 0;
    int bestWords = 0;
    int bestIndex = -1;
    // Made only when a dictionary is asked: with the answers kept, most searches ask none.
    std::optional<TDictFindOptions> request;
    for (int words = 1; words < 12 && candidates.Has(words); ++words) {
        const TProbes& probes = candidates.Probe(slot, words, [&](TProbes& asked) {
            if (alikeSlot >= 0 && (asked.Flags[alikeSlot] & TPhraseStartMemo::Asked)) {
                asked.Flags[slot] = asked.Flags[alikeSlot] & (ProbeContinues | ProbeHit);
                asked.Index[slot] = asked.Index[alikeSlot];
                return;
            }
            if (!nearest) nearest.emplace();
            probeMainDictionary(dictionary, candidates.Text(words), candidates.Preparation(words), firstWord,
                                *nearest, request, asked.Flags[slot], asked.Index[slot]);
        });
        const quint8 flags = probes.Flags[slot];
        if (flags & ProbeHit) {
            best = candidates.End(words);
            bestWords = words;
            bestIndex = probes.Index[slot];
        }
        // Grow only while some headword still begins with the candidate.
        if (!(flags & ProbeContinues)) break;
        open = true;
    }
    if (best > 0) open = true;
    if (best == 0 || !checkLists) return best;
    if (best <= toBeat) return 0;
    // The longest candidate is tested as a whole; the outcome is kept with the dictionary's answer.
    quint8 verdict = candidates.Flags(slot, bestWords);
    if (!(verdict & ProbeJudged)) {
        verdict = judgeMainHit(dictionary, candidates.Text(bestWords), bestIndex, language, firstWord);
        candidates.Judge(slot, bestWords, verdict);
    }
    return judgedLength(verdict, text, best, sentenceHasWords);
}

// The entry of a main-kind dictionary whose headword is exactly text; -1 when none.
int exactEntry(TTransMainDictionary* dictionary, const QString& text) {
    if (!dictionary || dictionary->Count() == 0) return -1;
    TDictFindOptions request;
    InitFindOptions(text, false, request);
    if (!dictionary->Find(request) || request.Word.compare(text, Qt::CaseInsensitive) != 0) return -1;
    return request.Index;
}

// exactEntry with whether its entry is marked {NOPRIOR}, kept for the run when it keeps answers (the
// same base forms come back candidate after candidate).
TParsedEntries::BaseFormAnswer baseFormEntry(TParsedEntries* run, TTransMainDictionary* dictionary,
                                             const QString& text) {
    if (run)
        if (const TParsedEntries::BaseFormAnswer* kept = run->FindBaseForm(dictionary, text)) return *kept;
    TParsedEntries::BaseFormAnswer answer;
    answer.Index = exactEntry(dictionary, text);
    answer.NoPrior = answer.Index >= 0 && isNoPrior(dictionary, answer.Index);
    if (run) run->KeepBaseForm(dictionary, text, answer);
    return answer;
}

// What the reference dictionary answers about one candidate: its flags, and for a hit (a word form
// whose base form is a visible headword) the base form.
void probeReference(TDictionariesSubset& subset, TParsedEntries* run, const QString& candidate,
                    TNearestPreparation& preparation, bool firstWord, TDictFindOptions& nearest,
                    std::optional<TDictFindOptions>& found, quint8& flags, QString& hitBase) {
    TTransReferenceDictionary* reference = subset.ReferenceDictionary.get();
    InitFindOptions(candidate, true, nearest);
    int position = -1;
    const bool nearestFound = reference->FindNearestUnkept(nearest, position, &preparation);
    flags = nearestFound || position >= 0 ? ProbeContinues : 0;
    // The readings come with the reference dictionary's own question, asked of a candidate found.
    if (!nearestFound) return;
    // Made only for the few candidates that get this far.
    if (!found) found.emplace();
    TDictFindOptions& request = *found;
    InitFindOptions(candidate, firstWord, request);
    if (!reference->Find(request) || !IsExactPhraseKey(candidate, request.Word)) return;
    const QString base = reference->References && reference->References->Count() > 0 &&
                                 reference->References->GetItem(0)
                             ? reference->References->GetItem(0)->BaseForm
                             : reference->GetReference(request.Index).BaseForm;
    TTransMainDictionary* const bases[] = {subset.MainDictionary.get(), subset.SpDictionary.get(),
                                           subset.SnwDictionary.get(), subset.CommonSnwDictionary.get()};
    for (TTransMainDictionary* dictionary : bases) {
        if (base.isEmpty()) continue;
        const TParsedEntries::BaseFormAnswer answer = baseFormEntry(run, dictionary, base);
        if (answer.Index >= 0 && !answer.NoPrior) {
            flags |= ProbeHit;
            hitBase = base;
            return;
        }
    }
}

// The tests of a hit of the reference dictionary (a word form of the base form) as the search's result:
// the phrase lists, and the entry of the base form in the first dictionary that has one.
quint8 judgeReferenceHit(TDictionariesSubset& subset, TParsedEntries* run, const QString& candidate,
                         const QString& base, int language, bool firstWord) {
    if (refusedByLists(candidate, language, firstWord)) return ProbeJudged | ProbeRefused;
    TTransMainDictionary* const bases[] = {subset.MainDictionary.get(), subset.SpDictionary.get(),
                                           subset.SnwDictionary.get(), subset.CommonSnwDictionary.get()};
    for (TTransMainDictionary* dictionary : bases) {
        const TParsedEntries::BaseFormAnswer answer = baseFormEntry(run, dictionary, base);
        const int index = answer.Index;
        if (index < 0) continue;
        const TTransDictionaryEntry* entry = dictionary->GetEntry(index);
        if (!entry || entry->Subentries.Count() == 0) continue;
        if (dictionary != subset.SpDictionary.get() && answer.NoPrior) return ProbeJudged | ProbeRefused;
        const quint8 judged = dictionary == subset.MainDictionary.get() &&
                                      SubentryCategory(*entry->Subentries.Items(0), language) == CatWholePhrase
                                  ? ProbeJudged | ProbeOwnClause
                                  : ProbeJudged;
        if (IsWordInTagList(base, AppLangConsts(language).DirectPhrases, false, false)) return judged;
        for (int i = 0; i < entry->Subentries.Count(); ++i)
            if (SubentryCategory(*entry->Subentries.Items(i), language) == CatVerb) return ProbeJudged | ProbeRefused;
        return judged;
    }
    return ProbeJudged | ProbeRefused;
}

// Through the reference dictionary: the longest candidate that is a word form whose base form is a
// visible headword, tested as a whole; its length or 0.
// open and nearest as for LongestPhraseInDictionary.
int ReferencePhrase(TDictionariesSubset& subset, TParsedEntries* run, PhraseCandidates& candidates,
                    QStringView text, int language, bool firstWord, bool sentenceHasWords, bool& open,
                    std::optional<TDictFindOptions>& nearest) {
    TTransReferenceDictionary* reference = subset.ReferenceDictionary.get();
    if (!reference || reference->Count() == 0) return 0;
    int best = 0;
    int bestWords = 0;
    QString bestBase;
    std::optional<TDictFindOptions> request;
    for (int words = 1; words < 12 && candidates.Has(words); ++words) {
        const TProbes& probes = candidates.Probe(ReferenceSlot, words, [&](TProbes& asked) {
            if (!nearest) nearest.emplace();
            probeReference(subset, run, candidates.Text(words), candidates.Preparation(words), firstWord,
                           *nearest, request, asked.Flags[ReferenceSlot], asked.Base);
        });
        const quint8 flags = probes.Flags[ReferenceSlot];
        if (flags & ProbeHit) {
            best = candidates.End(words);
            bestWords = words;
            bestBase = probes.Base;
        }
        if (!(flags & ProbeContinues)) break;
        open = true;
    }
    if (best > 0) open = true;
    if (best == 0) return 0;
    quint8 verdict = candidates.Flags(ReferenceSlot, bestWords);
    if (!(verdict & ProbeJudged)) {
        verdict = judgeReferenceHit(subset, run, candidates.Text(bestWords), bestBase, language, firstWord);
        candidates.Judge(ReferenceSlot, bestWords, verdict);
    }
    return judgedLength(verdict, text, best, sentenceHasWords);
}

// A number written in digits or an English number word ("5", "1,234", "five").
bool isCountWord(const QString& text) {
    if (IsNumberText(text, false)) return true;
    for (const TLiczbaWartosc& number : NumberWords)
        if (number.language == LanguageEnglish && text == QStringView(number.word)) return true;
    return false;
}

// "5 miles long": after a number, a unit followed only by words of size is the measure with its
// adjective, not the phrase of the same words ("miles long" without a number: "kilometerlang").
bool measuredByNumber(TBaseExprWords& words, const QString& phrase, int language) {
    if (language != LanguageEnglish || words.GetCount() == 0) return false;
    if (!isCountWord(words.WordAt(words.GetCount() - 1)->Text)) return false;
    const QStringList parts = phrase.split(u' ', Qt::SkipEmptyParts);
    if (parts.size() < 2 || FindMeasureUnit(parts.front(), LanguageEnglish) == 0) return false;
    static const QString sizes = u"<long><short><wide><high><deep><tall><thick><broad><away><across>"_s;
    for (qsizetype k = 1; k < parts.size(); ++k)
        if (!IsWordInTagList(parts[k], sizes, true, false)) return false;
    return true;
}

// "built in 1900", "moved in May": a phrase ending in "in" before a year or a month is the verb (or its
// participle) and the time it happened, not the phrase's particle ("eingebaut", "einziehen").
bool timeAfterIn(QStringView text, const QString& phrase, int end, int language) {
    if (language != LanguageEnglish || !phrase.endsWith(u" in"_s, Qt::CaseInsensitive)) return false;
    const QStringView rest = text.sliced(std::min<qsizetype>(end, text.size())).trimmed();
    qsizetype n = 0;
    while (n < rest.size() && rest.at(n).isLetterOrNumber())
        ++n;
    const QStringView next = rest.first(n);
    if (next.size() == 4 && std::all_of(next.begin(), next.end(), [](QChar c) { return c.isDigit(); }))
        return true;
    static const QString months =
        u"<January><February><March><April><May><June><July><August><September><October><November><December>"_s;
    return !next.isEmpty() && IsWordInTagList(next.toString(), months, false, false);
}

// "Who did you go with?", "Where did you come from?": a phrase ending in "with" or "from" that closes a
// question opened by "who", "whom", "what" or "which" leaves that preposition to the question word ("Mit
// wem"), not to a phrase of the verb ("go with": zusammenpassen).
bool strandedInQuestion(TBaseExprWords& words, QStringView text, const QString& phrase, int end,
                        int language) {
    if (language != LanguageEnglish || words.GetCount() == 0) return false;
    const qsizetype blank = phrase.lastIndexOf(u' ');
    if (blank < 0 ||
        !IsWordInTagList(QStringView(phrase).sliced(blank + 1).toString(), u"<with><from>"_s, true, false))
        return false;
    if (!text.sliced(std::min<qsizetype>(end, text.size())).trimmed().startsWith(u'?')) return false;
    return IsWordInTagList(words.WordAt(0)->Text, u"<who><whom><what><which>"_s, true, false);
}

// The state the phrase search's answers depend on: the dictionaries asked, and the reference
// dictionary's reading switches and the dictionaries it checks base forms in (they decide the base form
// a word form gives). Filled in place: it is asked at every search.
using SignatureBuffer = QVarLengthArray<TPhraseStartMemo::Part, 16>;
void searchSignature(TDictionariesSubset& subset, SignatureBuffer& signature) {
    TTransReferenceDictionary* reference = subset.ReferenceDictionary.get();
    for (const TTransDictionary* dictionary :
         {static_cast<const TTransDictionary*>(subset.UserDictionary.get()),
          static_cast<const TTransDictionary*>(subset.MainDictionary.get()),
          static_cast<const TTransDictionary*>(subset.CommonSnwDictionary.get()),
          static_cast<const TTransDictionary*>(subset.SnwDictionary.get()),
          static_cast<const TTransDictionary*>(subset.SzDictionary.get()),
          static_cast<const TTransDictionary*>(subset.MainDictionary2.get()),
          static_cast<const TTransDictionary*>(subset.SpDictionary.get()),
          static_cast<const TTransDictionary*>(reference)})
        signature.push_back(TPhraseStartMemo::PartOf(dictionary));
    if (reference) {
        // The switches ride on an otherwise empty signature entry.
        signature.push_back(TPhraseStartMemo::Part{nullptr, reference->SecondClassSwitch ? 1u : 0u, nullptr,
                                                   reference->RenumberSwitch ? 1u : 0u, 0, 0});
        for (const TTransDictionary* linked : std::as_const(reference->LinkedDictionaries))
            signature.push_back(TPhraseStartMemo::PartOf(linked));
    }
}

} // namespace

int FindPhraseAt(TExpressions& list, TBaseExprWords& words, QStringView text, bool firstWord,
                 TPhraseSearchBinding* binding) {
    TDictionariesSubset* subset = list.Subset;
    if (!subset) return 0;
    // Only where a blank, "&" or "/" follows.
    if (std::none_of(text.begin(), text.end(), [](QChar c) { return c == u' ' || c == u'&' || c == u'/'; }))
        return 0;
    const int language = list.SourceLanguage;
    const bool hasWords = words.GetCount() > 0;
    // Words of the same clause before the text: a comma, semicolon, colon or dash closes the clause
    // before it ("Goodbye, see you tomorrow!").
    bool clauseHasWords = hasWords;
    if (hasWords) {
        const QStringView previous = QStringView(words.WordAt(words.GetCount() - 1)->Text).trimmed();
        if (previous.size() == 1 && u",;:\u2013\u2014"_s.contains(previous.front())) clauseHasWords = false;
    }
    // Most word pairs begin no headword: such a pair, once seen, is answered at once while the
    // dictionaries stay as they were. Of the runs of words that do begin one, what each dictionary
    // answered is kept too.
    TPhraseStartMemo* const memo = subset->PhraseStarts.get();
    PhraseCandidates candidates(text, language);
    const QStringView pair = memo && candidates.Has(1) ? candidates.View(1) : QStringView();
    quint64 stamp = 0;
    // Whether some headword begins with the pair does not depend on the sentence start (both questions
    // allow a capital at the start): the key is the language and the pair.
    QVarLengthArray<char16_t, 64> pairKey;
    if (!pair.isEmpty()) {
        if (binding && binding->Memo == memo) {
            stamp = binding->Stamp;
        } else {
            SignatureBuffer signature;
            searchSignature(*subset, signature);
            stamp = memo->Bind(std::span<const TPhraseStartMemo::Part>(signature.constData(), signature.size()));
            if (binding) *binding = {memo, stamp};
        }
        pairKey.append(char16_t(language & 0xFFFF));
        pairKey.append(reinterpret_cast<const char16_t*>(pair.constData()), pair.size());
        if (memo->Refused(stamp, QStringView(pairKey.constData(), pairKey.size()))) return 0;
        candidates.AttachMemo(memo, stamp, quint32(language) << 1 | (firstWord ? 1u : 0u));
    }
    bool open = false;
    std::optional<TDictFindOptions> nearest;
    // Most dictionaries of a subset are empty or missing: they are passed over here.
    const auto hasEntries = [](const TTransDictionary* dictionary) {
        return dictionary && dictionary->Count() > 0;
    };
    if (hasEntries(subset->UserDictionary.get())) {
        if (const int user = LongestPhraseInDictionary(subset->UserDictionary.get(), UserSlot, -1, candidates,
                                                       text, language, firstWord, false, 0, hasWords, open, nearest)) {
            candidates.KeepProbes(true);
            return user;
        }
    }
    // Ties go to the earlier dictionary of this order.
    TTransMainDictionary* const order[] = {subset->MainDictionary.get(), subset->CommonSnwDictionary.get(),
                                           subset->SnwDictionary.get(), subset->SzDictionary.get(),
                                           subset->MainDictionary2.get()};
    // The reference result first: it wins ties.
    int best = ReferencePhrase(*subset, list.ParsedEntries.get(), candidates, text, language, firstWord,
                               clauseHasWords, open, nearest);
    for (int i = 0; i < int(std::size(order)); ++i) {
        if (!hasEntries(order[i])) continue;
        // The main dictionary's second object reads the same store: its answers are those of the first.
        int alikeSlot = -1;
        for (int j = 0; j < i && alikeSlot < 0; ++j)
            if (hasEntries(order[j]) && answersAlike(order[j], order[i])) alikeSlot = FirstOrderSlot + j;
        const int n = LongestPhraseInDictionary(order[i], FirstOrderSlot + i, alikeSlot, candidates, text,
                                                language, firstWord, true, best, clauseHasWords, open, nearest);
        if (n > best) best = n;
    }
    candidates.KeepProbes(open);
    if (!pair.isEmpty() && !open) memo->Remember(stamp, QStringView(pairKey.constData(), pairKey.size()));
    if (best > 0 && measuredByNumber(words, candidates.TextEndingAt(best), language)) return 0;
    if (best > 0 && timeAfterIn(text, candidates.TextEndingAt(best), best, language)) return 0;
    if (best > 0 && strandedInQuestion(words, text, candidates.TextEndingAt(best), best, language)) return 0;
    if (best > 0 && language == LanguageGerman && text.at(0).isLower()) {
        // A lower-case German text does not take a capitalised headword.
        for (TTransMainDictionary* dictionary : order) {
            if (!dictionary) continue;
            TDictFindOptions request;
            InitFindOptions(candidates.TextEndingAt(best), false, request);
            if (dictionary->Find(request) && request.Word.at(0).isUpper()) return 0;
        }
    }
    return best;
}

int FindArchivedSentencePrefix(TExpressions& list, const QString& text, QString& translation) {
    TDictionariesSubset* subset = list.Subset;
    if (!subset || !subset->SentenceArchive || subset->SentenceArchive->Count() == 0) return 0;
    TTransSentencesDictionary* archive = subset->SentenceArchive.get();
    const int language = list.SourceLanguage;
    int k = 0;
    while (k < text.size() && (text.at(k) == u' ' || u"\"\u201C\u201E'(<[{"_s.contains(text.at(k))))
        ++k;
    int best = 0;
    while (k < text.size()) {
        while (k < text.size() && text.at(k) == u' ')
            ++k;
        if (k >= text.size()) break;
        if (IsLetterOrDigit(text.at(k), language) || text.at(k).isLetterOrNumber()) {
            while (k < text.size() &&
                   (IsLetterOrDigit(text.at(k), language) || text.at(k).isLetterOrNumber()))
                ++k;
        } else {
            ++k;
        }
        const QString candidate = text.left(k);
        int index = 0;
        if (archive->FindSentence(candidate.trimmed(), 100, index)) {
            TTransSentenceDictionarySentence& sentence = archive->GetSentence(index);
            best = k;
            translation = sentence.Translations.Count() > 0 && sentence.Translations.Items(0)
                              ? sentence.Translations.Items(0)->PlainText
                              : QString();
            continue;
        }
        // The search ends when no archived sentence begins with the candidate any more.
        const QString next = archive->GetEntryText(index);
        if (!next.startsWith(candidate.trimmed(), Qt::CaseInsensitive)) break;
    }
    return best;
}

bool IsDictionaryWord(TExpressions& list, const QString& text, bool firstWord, bool excludeNoPrior) {
    TDictionariesSubset* subset = list.Subset;
    if (!subset || text.isEmpty()) return false;
    if (!excludeNoPrior && refusedByLists(text, list.SourceLanguage, firstWord)) return false;
    TTransDictionary* const order[] = {subset->UserDictionary.get(), subset->SnwDictionary.get(),
                                       subset->CommonSnwDictionary.get(), subset->MainDictionary.get()};
    for (TTransDictionary* dictionary : order) {
        if (!dictionary || dictionary->Count() == 0) continue;
        TDictFindOptions request;
        InitFindOptions(text, firstWord, request);
        if (dictionary->Find(request) && !(excludeNoPrior && isNoPrior(dictionary, request.Index)))
            return true;
    }
    if (subset->ReferenceDictionary && subset->ReferenceDictionary->Count() > 0) {
        TDictFindOptions request;
        InitFindOptions(text, firstWord, request);
        return subset->ReferenceDictionary->Find(request);
    }
    return false;
}

bool HasEntriesStartingWith(TExpressions& list, const QString& text) {
    TDictionariesSubset* subset = list.Subset;
    if (!subset || text.isEmpty()) return false;
    TTransDictionary* const order[] = {subset->UserDictionary.get(), subset->SnwDictionary.get(),
                                       subset->CommonSnwDictionary.get(), subset->MainDictionary.get(),
                                       subset->ReferenceDictionary.get()};
    for (TTransDictionary* dictionary : order) {
        if (!dictionary || dictionary->Count() == 0) continue;
        TDictFindOptions request;
        InitFindOptions(text, true, request);
        int position = -1;
        if (dictionary->FindNearest(request, position) || position >= 0) return true;
    }
    return false;
}

} // namespace wf
