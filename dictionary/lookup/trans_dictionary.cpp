#include "dictionary/lookup/trans_dictionary.h"

#include "dictionary/lookup/recent_lookups.h"
#include "dictionary/lookup/lookup_memo.h"
#include "dictionary/lookup/lookup_outcome.h"

#include "foundation/collation/collation.h"
#include "foundation/language/internal_spelling.h"
#include "foundation/language/language_table.h"
#include "foundation/product/product_record.h"
#include "foundation/text/accent_folding.h"
#include "foundation/text/letter_classes.h"
#include "foundation/text/text_primitives.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <optional>
#include <utility>

#include <QVarLengthArray>

namespace wf {

namespace {

constexpr QChar HomographMark = u'÷';

// The dictionary's own part of a lookup, beside its store's key handling: the languages it compares and
// accepts hits in.
struct TLookupSettings {
    explicit TLookupSettings(int sourceLanguage, int compareLanguage)
        : Units{char16_t(sourceLanguage & 0xFFFF), char16_t(compareLanguage & 0xFFFF)} {}
    QStringView View() const { return QStringView(Units, 2); }
    char16_t Units[2];
};

// The texts the lookups of this thread prepared last for their comparisons, a few for each option word
// and set of texts.
// One word is asked of several dictionaries in turn (the main, reference and phrase dictionaries, each
// phrase candidate of every dictionary the splitter asks), and each would prepare it anew; a prepared
// text depends only on its text, language and options. A text asked once costs a few comparisons of
// lengths more than its preparation.
class TPreparedTexts {
public:
    // The text prepared for the language and options: a kept one, or prepared (from sameText where given,
    // the same text prepared for other options) and kept. The object stays valid until this thread
    // prepares Ways more texts for options with the same low bits in its row (a text's rows differ in
    // those bits alone): a lookup prepares its text once per option word, so what it holds stays valid
    // while it runs.
    const TPreparedCompare& Get(const QString& text, int language, unsigned options,
                                const TPreparedCompare* sameText) {
        const quint64 tag = tagOf(text);
        if (const TPreparedCompare* kept = find(text, tag, language, options)) return *kept;
        Row& row = m_rows[rowOf(tag, options)];
        Slot& slot = row.Slots[row.Next];
        row.Next = (row.Next + 1) % Ways;
        slot.Tag = tag;
        slot.Language = language;
        slot.Options = options;
        if (sameText)
            slot.Prepared.emplace(*sameText, options);
        else
            slot.Prepared.emplace(text, language, options, CollationTextTraits(text));
        return *slot.Prepared;
    }
    // The text prepared for the language and options when it is kept; null otherwise (nothing prepared).
    const TPreparedCompare* Find(const QString& text, int language, unsigned options) const {
        return find(text, tagOf(text), language, options);
    }

private:
    // The length and the first and last characters tell most other texts apart at once.
    static quint64 tagOf(const QString& text) {
        return text.isEmpty() ? 0
                              : quint64(text.size()) << 32 | quint64(text.front().unicode()) << 16 |
                                    text.back().unicode();
    }
    const TPreparedCompare* find(const QString& text, quint64 tag, int language, unsigned options) const {
        const Row& row = m_rows[rowOf(tag, options)];
        for (const Slot& slot : row.Slots)
            if (slot.Tag == tag && slot.Options == options && slot.Language == language && slot.Prepared &&
                sameText(slot.Prepared->Text(), text))
                return &*slot.Prepared;
        return nullptr;
    }
    // The kept text is most often the searched one itself (its copy, sharing its characters): told at once.
    static bool sameText(const QString& kept, const QString& text) {
        return (kept.constData() == text.constData() && kept.size() == text.size()) || kept == text;
    }

    // The rows go by the option bits a lookup's passes differ in (case and folding), and by the text: the
    // texts of one option word (most are prepared for the search's) spread over 1 << TextSetBits rows.
    static constexpr unsigned OptionRows = 64;
    static constexpr int TextSetBits = 2;
    static constexpr unsigned Rows = OptionRows << TextSetBits;
    static constexpr int Ways = 4;
    static unsigned rowOf(quint64 tag, unsigned options) {
        const auto set = static_cast<unsigned>((tag * 0x9E3779B97F4A7C15ull) >> (64 - TextSetBits));
        return options % OptionRows + OptionRows * set;
    }
    struct Slot {
        quint64 Tag = 0;
        int Language = -1;
        unsigned Options = 0;
        std::optional<TPreparedCompare> Prepared;
    };
    struct Row {
        std::array<Slot, Ways> Slots;
        int Next = 0;
    };
    std::array<Row, Rows> m_rows;
};

TPreparedTexts& preparedTexts() {
    thread_local TPreparedTexts texts;
    return texts;
}

// The sign of the comparison of the prepared text with a key of the index when the walk prefixes tell it,
// else 0 (TPreparedCompare::ComparePrefix; text is the key's text where PrefixNeedsText, else empty). A key
// without prefixes of its own because a rewriting step changes it (a title in quotes, a word with ß) is told
// by the prefixes of its text as the comparison walks it, where the prepared text walks it that way.
[[gnu::noinline]] int compareRewrittenPrefixes(const TPreparedCompare& prepared, const TKeyIndex& keys, int index,
                                               unsigned traits, bool nextPrefixes) {
    if (!prepared.TakesRewrittenPrefix(traits)) return 0;
    quint64 next = 0;
    const quint64 rewritten = RewrittenKeyPrefix(keys, index, next);
    return prepared.ComparePrefix(QStringView(), rewritten, traits, nextPrefixes ? next : 0);
}
// Whether the folded prefixes of the key tell it (comparePrefixes) under a pass whose prepared text takes
// them (foldedPrefixes: TPreparedCompare::TakesFoldedPrefix, with the index's folded prefixes in its
// language): a key outside ASCII that no rewriting step changes.
[[gnu::always_inline]] inline bool takesFoldedPrefix(bool foldedPrefixes, unsigned traits) {
    return foldedPrefixes && (traits & (TPreparedCompare::NonAsciiTrait |
                                        TPreparedCompare::RewrittenTrait)) == TPreparedCompare::NonAsciiTrait;
}
[[gnu::always_inline]] inline int comparePrefixes(const TPreparedCompare& prepared, const TKeyIndex& keys,
                                                  int index, unsigned traits, QStringView text,
                                                  bool nextPrefixes, bool foldedPrefixes) {
    if (takesFoldedPrefix(foldedPrefixes, traits)) {
        quint64 next = 0;
        const quint64 folded = keys.FoldedPrefix(index, next);
        return prepared.CompareFoldedPrefix(folded, next);
    }
    const quint64 prefix = keys.Prefix(index);
    if (prefix == 0 && (traits & (TPreparedCompare::RewrittenTrait | TPreparedCompare::SharpSTrait)))
        [[unlikely]] return compareRewrittenPrefixes(prepared, keys, index, traits, nextPrefixes);
    return prepared.ComparePrefix(text, prefix, traits, nextPrefixes ? keys.NextPrefix(index) : 0);
}

// True when the walk prefixes tell that the headword's first word.Text().size() characters compare
// unequal to the word (false when they cannot tell). Where the word's walk prefix and the headword's
// (headwordPrefix, 0 when not known) are known, the headword's start has the headword's first letters: a
// start with a letter has a walk prefix of its own, whose first weights are the headword's, and a start
// equal to the word has the word's prefix. So the two differ where the word's first letters (up to
// WalkPrefixLetters) weigh otherwise than the headword's, and the headword begins with a letter.
bool startDiffers(const TPreparedCompare& word, quint64 headwordPrefix, QStringView headword) {
    const quint64 own = word.WalkPrefix();
    if (own == 0 || headwordPrefix == 0 || headword.isEmpty()) return false;
    const int letters = std::min(static_cast<int>(own & 0xFF), WalkPrefixLetters);
    const quint64 weights = ~quint64(0) << (64 - 8 * letters);
    return ((own ^ headwordPrefix) & weights) != 0 &&
           CollationWeighsAsFirstLetter(headword.front(), word.Language());
}

bool anyFoldFlag(const std::bitset<16>& flags) {
    return flags.test(FindFoldHeadwordAccents) || flags.test(FindFoldAccents) || flags.test(FindSharpS) ||
           flags.test(FindUmlauts);
}

// The text without the characters before its first letter and after its last letter.
QString trimToLetters(const QString& text, int languageIndex) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && !IsLetterForLanguage(text[begin], languageIndex))
        ++begin;
    while (end > begin && !IsLetterForLanguage(text[end - 1], languageIndex))
        --end;
    return text.mid(begin, end - begin);
}

// "?" stands for any one character.
bool matchesAt(QStringView text, QStringView pattern, qsizetype at) {
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != u'?' && pattern[i] != text[at + i]) return false;
    }
    return true;
}

bool patternMatches(const QString& t, const QString& p, bool wholeWords) {
    const qsizetype length = p.size();
    if (p.contains(u'*')) return WildcardMatch(t, p, true, u'?', u'*');
    if (!p.contains(u'?')) {
        const qsizetype at = t.indexOf(p);
        if (at < 0) return false;
        if (!wholeWords) return true;
        const bool startOk = at == 0 || t[at - 1] == u' ';
        const bool endOk = at + length == t.size() || t[at + length] == u' ';
        return startOk && endOk;
    }
    for (qsizetype j = 0; j + length <= t.size(); ++j) {
        if (wholeWords) {
            if (j > 0 && t[j - 1] != u' ') return false;
            if (j + length < t.size() && t[j + length] != u' ') return false;
        }
        if (matchesAt(t, p, j)) return true;
    }
    return false;
}

// Whether the text holds ae, oe or ue in any case (what DigraphsToUmlauts replaces).
bool hasUmlautDigraph(QStringView text) {
    for (qsizetype k = 1; k < text.size(); ++k) {
        const char16_t e = text[k].unicode();
        if (e != u'e' && e != u'E') continue;
        switch (text[k - 1].unicode()) {
        case u'a':
        case u'A':
        case u'o':
        case u'O':
        case u'u':
        case u'U': return true;
        default: break;
        }
    }
    return false;
}

// Whether a German word gains nothing from the relaxed passes that write ß as ss (and fold nothing else):
// a word made only of the letters A-Z, a-z, ä, ö, ü, Ä, Ö, Ü, without two s in a row in any case. The
// fold leaves every headword without ß as it is, and such a word compares with it as in the passes
// without the fold; a headword with ß has "ss" (or "SS") where the ß was, which the word, lowered or not,
// cannot equal, and the walk of a word made of letters of the German order never ends equal.
bool sharpSFoldGainsNothing(QStringView word) {
    char16_t before = 0;
    for (const QChar qc : word) {
        const char16_t ch = qc.unicode();
        const bool letter = (ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z') || ch == u'ä' ||
                            ch == u'ö' || ch == u'ü' || ch == u'Ä' || ch == u'Ö' || ch == u'Ü';
        if (!letter) return false;
        if ((ch == u's' || ch == u'S') && (before == u's' || before == u'S')) return false;
        before = ch;
    }
    return true;
}

// Whether a German word gains nothing from the relaxed passes that also write ä, ö, ü as ae, oe, ue (and
// ß as ss, folding nothing else): a word made only of the letters A-Z and a-z, without a, o or u and
// without two s in a row, in any case. The fold leaves the word and every headword without ß, ä, ö, ü as
// they are, and such a headword compares with the word as in the passes without the fold. A headword
// with ä, ö or ü differs from the word in its letters before that one or ends after the word, written
// either way, so it compares alike too, and the walks meet the same headwords (a word with an a, o or u
// ties with "Schächer" where it is "Schacher", and the folded walk gets past it: such words take the
// folded passes). A headword with ß is taken as sharpSFoldGainsNothing says.
bool umlautFoldGainsNothing(QStringView word) {
    char16_t before = 0;
    for (const QChar qc : word) {
        const char16_t ch = qc.unicode();
        const char16_t lower = ch >= u'A' && ch <= u'Z' ? char16_t(ch + 32) : ch;
        if (lower < u'a' || lower > u'z') return false;
        if ((lower == u's' && before == u's') || lower == u'a' || lower == u'o' || lower == u'u') return false;
        before = lower;
    }
    return true;
}

// Whether the folded series of a lookup with these flags can find nothing the first did not: German
// folding alone (ß as ss, and with the umlaut flag ä, ö, ü as ae, oe, ue), for a word the fold gains
// nothing for.
bool germanFoldGainsNothing(const std::bitset<16>& flags, int sourceLanguage, int compareLanguage,
                            QStringView word) {
    if (flags.test(FindFoldAccents) || flags.test(FindFoldHeadwordAccents) || sourceLanguage != LanguageGerman ||
        compareLanguage != LanguageIndexToNumber(LanguageGerman))
        return false;
    if (flags.test(FindUmlauts)) return umlautFoldGainsNothing(word);
    return flags.test(FindSharpS) && sharpSFoldGainsNothing(word);
}

// GetCasePattern (text) == CaseAllCapitals (two characters or more, each its own capital, and not each its
// own small letter), with ASCII read without the case tables.
bool allCapitals(QStringView text) {
    if (text.size() < 2) return false;
    bool allSmall = true;
    for (const QChar qc : text) {
        const char16_t ch = qc.unicode();
        if (ch < 0x80) {
            if (ch >= u'a' && ch <= u'z') return false;
            if (ch >= u'A' && ch <= u'Z') allSmall = false;
            continue;
        }
        if (UpperChar(qc) != qc) return false;
        if (allSmall && LowerChar(qc) != qc) allSmall = false;
    }
    return !allSmall;
}

// LowerFirstChar (s) == f, without the copy.
bool lowerFirstEquals(QStringView s, QStringView f) {
    if (s.size() != f.size()) return false;
    if (s.isEmpty()) return true;
    return LowerChar(s.front()) == f.front() && s.sliced(1) == f.sliced(1);
}

// LowerText (s) == f, without the copy for a Latin-1 text (lowered there as LowerText does: A-Z and À-Þ
// but × move up by 32); any other text is lowered as a whole.
bool lowerEquals(const QString& s, QStringView f) {
    if (s.size() != f.size()) return LowerText(s) == f;
    const qsizetype n = s.size();
    for (qsizetype k = 0; k < n; ++k) {
        char16_t ch = s[k].unicode();
        if (ch >= 0x100) return LowerText(s) == f;
        if ((ch >= u'A' && ch <= u'Z') || (ch >= 0xC0 && ch <= 0xDE && ch != 0xD7)) ch = char16_t(ch + 32);
        if (ch != f[k].unicode()) {
            // A later character outside Latin-1 makes the whole text go through the case tables.
            for (qsizetype j = k + 1; j < n; ++j)
                if (s[j].unicode() >= 0x100) return LowerText(s) == f;
            return false;
        }
    }
    return true;
}

// CapitalizeText (s, true) == f, without the copies for a Latin-1 text of two characters or more (its
// first character upper-cased, the others lowered as LowerText does: A-Z and À-Þ but × move up by 32).
bool capitalizedEquals(const QString& s, QStringView f) {
    const qsizetype n = s.size();
    if (n < 2 || f.size() != n) return CapitalizeText(s, true) == f;
    for (qsizetype k = 0; k < n; ++k)
        if (s[k].unicode() >= 0x100) return CapitalizeText(s, true) == f;
    if (UpperChar(s[0]) != f[0]) return false;
    for (qsizetype k = 1; k < n; ++k) {
        char16_t ch = s[k].unicode();
        if ((ch >= u'A' && ch <= u'Z') || (ch >= 0xC0 && ch <= 0xDE && ch != 0xD7)) ch = char16_t(ch + 32);
        if (ch != f[k].unicode()) return false;
    }
    return true;
}

// Whether the found key f is the searched text s as given, or in the case the request allows.
bool foundKeyAccepted(const QString& s, QStringView f, const TDictFindOptions& request) {
    if (s == f) return true;
    if ((request.CapitalStartAllowed || request.FirstLetterCaseIgnored) && lowerFirstEquals(s, f)) return true;
    // Lowering and capitalising keep a text's length: a hit of another length is none of them.
    if (request.CaseIgnored && s.size() == f.size()) {
        const qsizetype n = s.size();
        // A Latin-1 text is lowered, and capitalised from its second character on, alike (A-Z and À-Þ
        // but × move up by 32): one walk over it tells where the lowered text differs from the hit.
        bool latin1 = true;
        bool firstDiffers = false;
        bool restDiffers = false;
        for (qsizetype k = 0; k < n; ++k) {
            char16_t ch = s[k].unicode();
            if (ch >= 0x100) {
                latin1 = false;
                break;
            }
            if ((ch >= u'A' && ch <= u'Z') || (ch >= 0xC0 && ch <= 0xDE && ch != 0xD7)) ch = char16_t(ch + 32);
            if (ch != f[k].unicode()) (k == 0 ? firstDiffers : restDiffers) = true;
        }
        if (!latin1) {
            if (lowerEquals(s, f)) return true;
            if (allCapitals(s)) return capitalizedEquals(s, f) || TitleCaseText(s, true) == f;
            return false;
        }
        if (!firstDiffers && !restDiffers) return true;
        if (allCapitals(s)) {
            const bool capitalized =
                n < 2 ? CapitalizeText(s, true) == f : !restDiffers && UpperChar(s[0]) == f[0];
            return capitalized || TitleCaseText(s, true) == f;
        }
    }
    return false;
}

bool isAscii(QStringView text) {
    for (const QChar ch : text)
        if (ch.unicode() >= 0x80) return false;
    return true;
}

// Lookup epochs: never the same twice in a process.
std::atomic<quint64> lastLookupEpoch{0};

quint64 newLookupEpoch() {
    return lastLookupEpoch.fetch_add(1, std::memory_order_relaxed) + 1;
}

} // namespace

void InitFindOptions(const QString& word, bool capitalStartAllowed, TDictFindOptions& request) {
    InitFindOptionsEx(word, capitalStartAllowed, false, false, {}, false, false, request);
}

void InitFindOptionsEx(const QString& word, bool capitalStartAllowed, bool firstLetterCaseIgnored,
                       bool caseIgnored, std::bitset<16> requestFlags, bool derivedAnalysis,
                       bool prefixAnalysis, TDictFindOptions& request) {
    request.Word = word;
    request.CapitalStartAllowed = capitalStartAllowed;
    request.FirstLetterCaseIgnored = firstLetterCaseIgnored;
    request.CaseIgnored = caseIgnored;
    request.RequestFlags = requestFlags;
    request.DerivedAnalysis = derivedAnalysis;
    request.PrefixAnalysis = prefixAnalysis;
    request.Suffix.clear();
    request.SurfaceWord.clear();
    request.RuleInputWord.clear();
    request.BaseKey.clear();
    request.TextBefore.clear();
    request.TextAfter.clear();
    request.WordsBefore.clear();
    request.WordsAfter.clear();
    request.AppliedRuleKinds.reset();
    request.Features.reset();
    request.ResultFlags.reset();
    request.GenderCode = -1;
    request.Degree = 0;
    request.ArchaicFormTest = false;
}

void InitFindOptionsFromSettings(int language, const QString& word, bool capitalStartAllowed,
                                 const TTransOptions& settings, bool archaicFormTest,
                                 TDictFindOptions& request) {
    std::bitset<16> flags;
    switch (language) {
    case LanguagePolish:
        flags.set(3).set(4);
        break;
    case LanguageEnglish:
        if (settings.EnArchaicText) {
            flags.set(5);
            if (archaicFormTest) flags.set(6);
        }
        break;
    case LanguageGerman:
        flags.set(10).set(11).set(12);
        if (settings.DeWritingSS) flags.set(FindSharpS);
        if (settings.DeWritingTwoLetter) flags.set(FindUmlauts);
        if (settings.DeArchaicText) flags.set(9);
        break;
    case LanguageFrench:
        flags.set(13);
        if (settings.FrNoAccents)
            flags.set(FindFoldHeadwordAccents).set(FindFoldAccents);
        else if (settings.FrNoAccentsUpper)
            flags.set(FindFoldHeadwordAccents);
        break;
    case LanguageItalian:
        flags.set(14);
        if (settings.ItNoAccents) flags.set(FindFoldHeadwordAccents).set(FindFoldAccents);
        break;
    case LanguageSpanish:
        flags.set(FindFoldHeadwordAccents).set(FindFoldAccents);
        break;
    default: break;
    }
    InitFindOptionsEx(word, capitalStartAllowed, language == LanguageGerman || settings.TranslateCapitalized,
                      settings.TranslateUppercase, flags, false, false, request);
    request.ArchaicFormTest = archaicFormTest;
}

TTransDictionary::TTransDictionary(int kind, int scrambleVariant, int sourceLanguage, int targetLanguage,
                                   QChar keySeparator, QChar subentrySeparator, QChar itemSeparator,
                                   QChar phraseSeparator, QChar rectionMark, const QString& keywordMarker,
                                   const QString& headwordTailChars, const QString& headwordBracketChars,
                                   const QString& grammarOpenChars, const QString& contextBrackets,
                                   const QString& skipBrackets)
    : ScrambleVariant(scrambleVariant), Results(std::make_unique<TDictionaryEntriesLocalList>()),
      RecentLookups(std::make_shared<TRecentLookups>()) {
    // Texts not given are empty.
    Kind = kind;
    KeySeparator = keySeparator;
    SubentrySeparator = subentrySeparator;
    ItemSeparator = itemSeparator;
    PhraseSeparator = phraseSeparator;
    RectionMark = rectionMark;
    KeywordMarker = keywordMarker;
    HeadwordTailChars = headwordTailChars;
    HeadwordBracketChars = headwordBracketChars;
    GrammarOpenChars = grammarOpenChars;
    ContextBrackets = contextBrackets;
    SkipBrackets = skipBrackets;
    NoteMarks.clear();
    MeaningSeparators.clear();
    SubjectMarks.clear();
    TTransDictionary::SetLanguage(sourceLanguage);
    SetTargetLanguage(targetLanguage);
    Results->SetIdentity(CurrentProductId(), 23, sourceLanguage, targetLanguage);
    ConfigureStore();
}

TTransDictionary::~TTransDictionary() {
    UseSecondaryStore(false);
}

void TTransDictionary::SetLanguage(int languageIndex) {
    if (RecentLookups) RecentLookups->Clear();
    LookupEpoch = newLookupEpoch();
    SourceLanguage = languageIndex;
    SourceNumber = LanguageIndexToNumber(languageIndex);
    CompareLanguage = SourceNumber;
}

void TTransDictionary::SetTargetLanguage(int languageIndex) {
    TargetLanguage = languageIndex;
    TargetNumber = LanguageIndexToNumber(languageIndex);
}

void TTransDictionary::SetStore(TBaseDictionaryEntries* store) {
    // A store made anew may have the address of one gone, with as many lines.
    if (RecentLookups) RecentLookups->Clear();
    LookupEpoch = newLookupEpoch();
    Store = store;
    ConfigureStore();
}

void TTransDictionary::ConfigureStore() {
    if (RecentLookups) RecentLookups->Clear();
    LookupEpoch = newLookupEpoch();
    const QString separator = KeySeparator.isNull() ? QString() : QString(KeySeparator);
    const QString cut = HeadwordTailChars + HeadwordBracketChars;
    auto configure = [&](TBaseDictionaryEntries& store, bool scrambled) {
        store.SetKeyOptions(CurrentProductId(), scrambled, ScrambleVariant, separator);
        store.SetKeyNormalization(CompareLanguage, cut, HeadwordStripChars, SourceInternalSpelling);
    };
    if (Store && Store != Results.get()) configure(*Store, Scrambled);
    if (SavedStore) configure(*SavedStore, Scrambled);
    configure(*Results, false);
}

int TTransDictionary::Count() const {
    return Store ? Store->Count() : 0;
}

QString TTransDictionary::GetEntryText(int index) {
    if (!Store || index < 0 || index >= Store->Count()) return QString();
    return Store->GetNormalizedKey(index);
}

QString TTransDictionary::GetLine(int index) {
    if (!Store || index < 0 || index >= Store->Count()) return QString();
    return Store->GetValue(index);
}

QString TTransDictionary::NormalizeKey(const QString& line) const {
    const qsizetype at = KeySeparator.isNull() ? -1 : line.indexOf(KeySeparator);
    if (at < 0) return QString();
    return NormalizeHeadwordKey(QStringView(line).first(at), HeadwordBracketChars + HeadwordTailChars,
                                HeadwordStripChars, SourceInternalSpelling, SourceLanguage);
}

QString TTransDictionary::ValuePart(const QString& line) const {
    const qsizetype at = KeySeparator.isNull() ? -1 : line.indexOf(KeySeparator);
    return at < 0 ? line : line.mid(at + 1);
}

int TTransDictionary::compare(const QString& a, const QString& b, unsigned options) const {
    return CompareForLanguage(a, b, CompareLanguage, DefaultCompareOptions | options);
}

unsigned TTransDictionary::foldOptions(const TDictFindOptions& request) const {
    unsigned options = 0;
    if (request.RequestFlags.test(FindFoldHeadwordAccents)) options |= coFoldUnderCapital;
    if (request.RequestFlags.test(FindFoldAccents)) options |= coFoldAccents;
    if (request.RequestFlags.test(FindSharpS)) options |= coSharpSToSs;
    if (request.RequestFlags.test(FindUmlauts)) options |= coUmlautToDigraph;
    return options;
}

QStringView TTransDictionary::recentLookupKey(QChar kind, const TDictFindOptions& request,
                                              TRecentLookups::KeyBuffer& buffer) {
    if (!RecentLookups || !Store || request.Word.isEmpty() || !EntryTextIsStoreKey()) return QStringView();
    // A store with a key index of all its entries is searched there in fewer steps than an answer takes
    // to be looked for among the kept ones and kept (most questions are asked once): its searches run
    // without them.
    if (const TKeyIndex* keys = Store->KeyIndex(); keys && keys->Count() == Count()) return QStringView();
    return TRecentLookups::KeyInto(kind, request, buffer);
}

bool TTransDictionary::Find(TDictFindOptions& request) {
    if (!LookupMemo && Store && Count() > 0) {
        TRecentLookups::KeyBuffer buffer;
        const QStringView key = recentLookupKey(u'F', request, buffer);
        if (key.isEmpty()) return findImpl(request, true);
        const TLookupSettings settings(SourceLanguage, CompareLanguage);
        const size_t hash = TRecentLookups::Hash(key);
        TRecentLookups::Binding binding = TRecentLookups::NoBinding;
        if (const std::optional<bool> kept = RecentLookups->Restore(*Store, settings.View(), key, hash, request,
                                                                    CurrentIndex, nullptr, &binding))
            return *kept;
        const bool found = findImpl(request, true);
        TRecentLookups::Outcome outcome;
        KeepOutcome(found, request, CurrentIndex, outcome);
        RecentLookups->Put(*Store, settings.View(), key, hash, std::move(outcome), binding);
        return found;
    }
    if (!LookupMemo || !Store || Count() <= 0 || request.Word.isEmpty()) return findImpl(request, true);
    const TLookupMemo::TKey key = TLookupMemo::Key(Store, Count(), request);
    TLookupMemo::Outcome outcome;
    if (!LookupMemo->Get(key, outcome)) {
        const bool found = findImpl(request, true);
        KeepOutcome(found, request, CurrentIndex, outcome);
        LookupMemo->Put(key, outcome);
        return outcome.Found;
    }
    ApplyOutcome(outcome, request, CurrentIndex);
    return outcome.Found;
}

bool TTransDictionary::findImpl(TDictFindOptions& request, bool umlautRetry) {
    bool found = false;
    request.Index = 0;
    const int count = Count();
    if (count <= 0 || request.Word.isEmpty()) return false;

    const QString w0 = request.Word;
    // Words are a few characters long: a plain loop beats the search call.
    const qsizetype mark = std::find(w0.begin() + 1, w0.end(), HomographMark) - w0.begin();
    const bool marked = mark < w0.size();
    // The key is the word itself unless a mark cuts it (no copy of the word's reference either way).
    const QString cutKey = marked ? w0.left(mark) : QString();
    const QString& key = marked ? cutKey : w0;

    // A store with a key index is read there: no lock and no copy of a key per comparison, and the
    // searched key's side of each comparison is prepared once per pass. Otherwise the entry texts.
    const TKeyIndex* keys = EntryTextIsStoreKey() && Store ? Store->KeyIndex() : nullptr;
    if (keys && keys->Count() != count) keys = nullptr;
    const auto entryText = [&](int index) { return keys ? keys->KeyString(index) : GetEntryText(index); };
    // The word found becomes the request's word; a word that is already the headword (most are) is kept
    // as it is, without a copy.
    const auto takeHeadword = [&](int index) {
        if (!keys) {
            request.Word = GetEntryText(index);
            return;
        }
        if (!keys->KeyEquals(index, request.Word)) request.Word = keys->KeyString(index);
    };

    // The key as the binary search compares it; a relaxed pass that would compare alike uses it too.
    const TPreparedCompare* searched = nullptr;
    int position = 0;
    // The last full comparisons with the key as prepared for the pass (or the search) before: a pass
    // that compares alike walks over the same entries without comparing them again.
    TKeyComparisons compared;
    if (keys && Store->KeyIndex() == keys) {
        searched = &preparedTexts().Get(key, Store->CompareLanguage, DefaultCompareOptions, nullptr);
        found = FindKeyInIndex(*keys, *searched, position, &compared);
    } else {
        found = Store->FindKey(key, position);
    }
    CurrentIndex = position;

    if (found) {
        takeHeadword(CurrentIndex);
        // Russian: a hit that differs from the key only by stress marks gives way to a following entry
        // spelt exactly as the key.
        if (CompareLanguage == LanguageIndexToNumber(LanguageRussian) && request.Word != key &&
            RemoveAccents(request.Word, LanguageRussian) == RemoveAccents(key, LanguageRussian)) {
            for (int i = CurrentIndex + 1; i < count; ++i) {
                const QString headword = entryText(i);
                if (headword == key) {
                    request.Word = headword;
                    CurrentIndex = i;
                    break;
                }
                if (compare(key, headword, 0) != 0) break;
            }
        }
    } else {
        // Relaxed passes, walking from the insertion point only while entries keep comparing in the
        // right direction. cmp and n carry over from pass to pass.
        int cmp = 1;
        int n = CurrentIndex;
        // The folded series is refused before searching where it can find nothing the first did not.
        const std::bitset<16>& flags = request.RequestFlags;
        const bool anyFold = anyFoldFlag(flags) && !germanFoldGainsNothing(flags, SourceLanguage, CompareLanguage, key);
        // The key prepared for the pass before, when the search or a pass prepared it for this language.
        const TPreparedCompare* current =
            searched && Store->CompareLanguage == CompareLanguage ? searched : nullptr;
        // Whether the key is ASCII, read once for the passes that ask.
        int ascii = -1;
        const auto asciiKey = [&] {
            if (ascii < 0) ascii = isAscii(key) ? 1 : 0;
            return ascii == 1;
        };
        // The key as prepared for the last walk, which found nothing, while no pass has prepared it since.
        // A walk from where another one ended without a hit, comparing alike, compares the entry there and
        // its neighbours as that one did and ends there again without a hit: it is not walked again.
        const TPreparedCompare* walkedWithoutHit = nullptr;
        // Where the walks that found nothing ended, with the key as each prepared it and the folding options
        // of its pass. A walk that starts where one of them ended compares the entry there and its two
        // neighbours, as that one did, and ends there again without a hit if it compares those entries
        // alike: such a pass is neither prepared for nor walked. An ASCII key compares an ASCII entry (no
        // character any folding or rewriting changes) alike under the German folding, and a key without
        // capitals under the case options too. The case options leave the walk prefixes of an ASCII key as
        // they are, so where the prefixes tell an entry from the key, a pass with the same folding compares
        // it alike, and one with other folding where the entry is ASCII.
        struct TWalkEnd {
            const TPreparedCompare* Prepared;
            int At;
            unsigned Folding;
        };
        std::array<TWalkEnd, 6> walkEnds;
        std::size_t walkEndCount = 0;
        const bool keyPrefixes = keys && keys->HasPrefixes();
        const bool keyNextPrefixes = keyPrefixes && keys->HasNextPrefixes();
        const unsigned requestFolding = foldOptions(request);
        const auto endsAlikeHere = [&](unsigned passOptions) {
            constexpr unsigned nonAscii = TPreparedCompare::NonAsciiTrait;
            constexpr unsigned rewritten = TPreparedCompare::RewrittenTrait | TPreparedCompare::SharpSTrait;
            const unsigned passFolding = passOptions & requestFolding;
            const int first = std::max(n - 1, 0);
            const int last = std::min(n + 1, count - 1);
            for (std::size_t k = 0; k < walkEndCount; ++k) {
                const TWalkEnd& end = walkEnds[k];
                if (end.At != n) continue;
                const TPreparedCompare& walked = *end.Prepared;
                const bool alike = walked.ComparesAsciiAlikeUnder(DefaultCompareOptions | passOptions);
                const bool byPrefixes = !alike && keyPrefixes && keys->PrefixLanguage == walked.Language() &&
                                        walked.WalksAsciiAlikeUnder(DefaultCompareOptions | passOptions);
                if (!alike && !byPrefixes) continue;
                const unsigned refused =
                    alike || end.Folding != passFolding ? nonAscii | rewritten : rewritten;
                bool same = true;
                TKeyText entry;
                for (int i = first; same && i <= last; ++i) {
                    const unsigned traits = keys->Traits(i);
                    if (traits & refused) {
                        same = false;
                    } else if (!alike) {
                        const QStringView text =
                            walked.PrefixNeedsText(traits) ? keys->Key(i, entry) : QStringView();
                        same = walked.ComparePrefix(text, keys->Prefix(i), traits,
                                                    keyNextPrefixes ? keys->NextPrefix(i) : 0) != 0;
                    }
                }
                if (same) return true;
            }
            return false;
        };
        // Whether the walk of a pass would compare the entry where it starts and its neighbours by their walk
        // prefixes alone and end there without a hit: then the pass is neither prepared for nor walked (it
        // leaves n as it is). An ASCII key has the walk prefixes of its search under every case option and
        // the German folding (WalksAsciiAlikeUnder), so the search's preparation tells each entry as the
        // pass's would: an entry outside ASCII by its folded prefixes under that folding, by its own
        // elsewhere.
        const bool prefixesDecide =
            keyPrefixes && searched && asciiKey() && Store->CompareLanguage == CompareLanguage &&
            keys->PrefixLanguage == CompareLanguage && searched->Language() == CompareLanguage;
        // Whether a pass with the German folding compares the keys outside ASCII folded (asked once; a pass
        // folds only as the request does).
        const bool foldsGerman = prefixesDecide && (requestFolding & (coSharpSToSs | coUmlautToDigraph)) &&
                                 CollationFoldsGerman(CompareLanguage);
        // What walkEndsByPrefixes found without the folding and with it, and where (-1: not yet).
        std::array<int, 2> decidedAt = {-1, -1};
        std::array<bool, 2> decided = {false, false};
        const auto walkEndsByPrefixes = [&](unsigned passOptions) {
            if (!prefixesDecide || !searched->WalksAsciiAlikeUnder(DefaultCompareOptions | passOptions))
                return false;
            constexpr unsigned germanFolding = coSharpSToSs | coUmlautToDigraph;
            const bool folds = (passOptions & germanFolding) && foldsGerman;
            // (The folding of ß alone compares the keys outside ASCII by their text.)
            if (folds && (!(passOptions & coUmlautToDigraph) || !keys->HasFoldedPrefixes())) return false;
            // Every pass of the same folding compares alike here.
            if (decidedAt[folds] == n) return decided[folds];
            // The sign of the comparison of the key with an entry when the prefixes tell it, else 0.
            const auto sign = [&](int index) {
                const unsigned traits = keys->Traits(index);
                if (!folds)
                    return comparePrefixes(*searched, *keys, index, traits, QStringView(), keyNextPrefixes,
                                           false);
                if (traits & TPreparedCompare::RewrittenTrait) return 0;
                if (traits & TPreparedCompare::NonAsciiTrait) {
                    quint64 next = 0;
                    const quint64 folded = keys->FoldedPrefix(index, next);
                    return searched->CompareFoldedPrefix(folded, next);
                }
                return searched->ComparePrefix(QStringView(), keys->Prefix(index), traits,
                                               keyNextPrefixes ? keys->NextPrefix(index) : 0);
            };
            // The walk below, where no comparison is 0 (a prefix never tells two texts equal) and none moves
            // it.
            const auto ends = [&] {
                const int at = n == count ? count - 1 : n;
                const int here = sign(at);
                if (here == 0) return false;
                if (here < 0) {
                    if (at == 0) return true;
                    if (sign(at - 1) <= 0) return false;
                }
                return at + 1 >= count || sign(at + 1) < 0;
            };
            decidedAt[folds] = n;
            decided[folds] = ends();
            return decided[folds];
        };
        const auto lowersAlikeHere = [&](const TPreparedCompare& prepared) {
            const int first = std::max(n - 1, 0);
            const int last = std::min(n + 1, count - 1);
            for (std::size_t k = 0; k < walkEndCount; ++k) {
                const TWalkEnd& end = walkEnds[k];
                if (end.At != n || !prepared.ComparesAlikeBeyondLowering(*end.Prepared)) continue;
                TKeyText entry;
                bool same = true;
                for (int i = first; same && i <= last; ++i) {
                    const unsigned traits = keys->Traits(i);
                    constexpr unsigned mayLower = TPreparedCompare::NonAsciiTrait |
                                                  TPreparedCompare::RewrittenTrait |
                                                  TPreparedCompare::UpperAsciiTrait;
                    if (traits & mayLower) same = !prepared.MayLowerToFinal(keys->Key(i, entry), traits);
                }
                if (same) return true;
            }
            return false;
        };
        for (int series = 1; series <= 2 && !found; ++series) {
            if (series == 2 && !anyFold) break;
            for (int pass = 1; pass <= 3 && !found; ++pass) {
                const bool runs = (pass == 1 && series == 2) ||
                                  (pass == 2 && (request.CapitalStartAllowed ||
                                                 request.FirstLetterCaseIgnored || request.CaseIgnored)) ||
                                  (pass == 3 && request.CaseIgnored);
                if (!runs) continue;
                const unsigned caseOptions = pass == 2 ? coLowerFirstCapital : pass == 3 ? coLowerIfCapital : 0u;
                unsigned options = caseOptions;
                if (series == 2) options |= requestFolding;
                if (keys && walkEndsByPrefixes(options)) continue;
                if (keys && walkEndCount > 0 && endsAlikeHere(options)) continue;
                if (keys && !(current && current->ComparesAlikeUnder(DefaultCompareOptions | options))) {
                    // Prepared anew (or kept from an earlier lookup of the text), from the key as prepared
                    // before where there is one. Folding leaves an ASCII key as it is: a folded pass takes
                    // what the first series made of it with the same case options, where that was kept.
                    TPreparedTexts& texts = preparedTexts();
                    const TPreparedCompare* sameText = current;
                    if (series == 2 && asciiKey())
                        if (const TPreparedCompare* first =
                                texts.Find(key, CompareLanguage, DefaultCompareOptions | caseOptions))
                            sameText = first;
                    current = &texts.Get(key, CompareLanguage, DefaultCompareOptions | options, sameText);
                    compared.Clear();
                    walkedWithoutHit = nullptr;
                }
                if (keys && current == walkedWithoutHit) continue;
                // A pass that lowers the whole word after one that lowered its first letter alone to the same
                // text compares each entry alike but for those that, lowered, are that text: where the walk
                // before ended without a hit, and neither the entry there nor its neighbours is such an
                // entry, it would end there again without a hit.
                if (keys && pass == 3 && walkEndCount > 0 && lowersAlikeHere(*current)) {
                    walkedWithoutHit = current;
                    if (walkEndCount < walkEnds.size())
                        walkEnds[walkEndCount++] = {current, n, options & requestFolding};
                    continue;
                }
                // Most entries are told apart from the key by the first letters alone.
                const bool prefixes =
                    keys && keys->HasPrefixes() && keys->PrefixLanguage == current->Language();
                const bool nextPrefixes = prefixes && keys->HasNextPrefixes();
                // Under the German folding the keys outside ASCII are told by their folded prefixes.
                const bool foldedPrefixes =
                    prefixes && current->TakesFoldedPrefix() && keys->HasFoldedPrefixes();
                TKeyText headword; // the text of the entry compared last
                const auto compareKeyAt = [&](int index) {
                    const unsigned traits = keys->Traits(index);
                    QStringView text; // the entry's text, once read
                    bool read = false;
                    if (prefixes) {
                        // The entry's text is read only where the prefixes alone cannot tell.
                        read = current->PrefixNeedsText(traits) && !takesFoldedPrefix(foldedPrefixes, traits);
                        if (read) text = keys->Key(index, headword);
                        if (const int sign = comparePrefixes(*current, *keys, index, traits, text,
                                                             nextPrefixes, foldedPrefixes))
                            return sign;
                    }
                    int result = 0;
                    if (compared.Find(index, result)) return result;
                    result = current->Compare(read ? text : keys->Key(index, headword), traits);
                    compared.Note(index, result);
                    return result;
                };
                const auto compareAt = [&](int index) {
                    return keys ? compareKeyAt(index) : compare(key, GetEntryText(index), options);
                };
                // A key sorting after the last entry starts its walk at the last entry.
                if (n == count) n = count - 1;
                if (n >= 0 && n <= count - 1) cmp = compareAt(n);
                while (n > 0 && cmp < 0) {
                    const int c = compareAt(n - 1);
                    cmp = c;
                    if (c <= 0) --n;
                }
                while (n > 0 && cmp == 0 && compareAt(n - 1) == 0)
                    --n;
                while (n + 1 < count && cmp > 0) {
                    const int c = compareAt(n + 1);
                    cmp = c;
                    if (c >= 0) ++n;
                }
                if (cmp == 0) {
                    CurrentIndex = n;
                    takeHeadword(n);
                    request.FirstLetterCaseIgnored = pass == 2 && !request.CapitalStartAllowed;
                    request.CaseIgnored = pass == 3;
                    found = true;
                } else if (keys) {
                    walkedWithoutHit = current;
                    if (walkEndCount < walkEnds.size())
                        walkEnds[walkEndCount++] = {current, n, options & requestFolding};
                }
            }
        }
    }

    // A hit that left the word as it is (the key itself, sharing its characters) matches it in every
    // language.
    const bool keptKey = key.constData() == request.Word.constData() && key.size() == request.Word.size();
    if (found && !keptKey && !MatchesFoundKey(key, request.Word, 1, request)) {
        found = false;
        request.Word = w0;
        request.FirstLetterCaseIgnored = false;
        request.CaseIgnored = false;
    }

    if (!found && umlautRetry && SourceLanguage == LanguageGerman && request.RequestFlags.test(FindUmlauts)) {
        const int remembered = CurrentIndex;
        // Without an ae, oe or ue (in any case) the key stays as it is.
        const QString umlauts = hasUmlautDigraph(key) ? DigraphsToUmlauts(key) : key;
        if (umlauts != key) {
            request.Word = umlauts;
            found = findImpl(request, false);
            if (!found) {
                request.Word = w0;
                CurrentIndex = remembered;
            }
        }
    }

    // The tail from the mark on, made only for a word found.
    if (found) request.Suffix = marked ? w0.mid(mark) : QString();
    request.Index = CurrentIndex;
    return found;
}

bool TTransDictionary::FindWord(const QString& word, int& index) {
    // What InitFindOptionsEx makes of a new request with every input off: the word, and the rest as a new
    // request has it.
    TDictFindOptions request;
    request.Word = word;
    const bool found = Find(request);
    index = request.Index;
    return found;
}

bool TTransDictionary::Exists(const QString& word) {
    int index = 0;
    return FindWord(word, index);
}

bool TTransDictionary::MatchesFoundKey(const QString& searched, const QString& foundKey, int stage,
                                       const TDictFindOptions& request) const {
    // The texts as given, but for the two languages that compare them rewritten.
    QString rewrittenSearched;
    QString rewrittenFound;
    const bool rewritten = SourceLanguage == LanguageRussian || SourceLanguage == LanguageFrench;
    if (SourceLanguage == LanguageRussian) {
        rewrittenSearched = RemoveAccents(searched, LanguageRussian);
        rewrittenFound = RemoveAccents(foundKey, LanguageRussian, stage == 2);
    } else if (SourceLanguage == LanguageFrench) {
        rewrittenSearched = ExpandOeLigature(searched, LanguageFrench);
        rewrittenFound = ExpandOeLigature(foundKey, LanguageFrench);
    }
    const QString& s = rewritten ? rewrittenSearched : searched;
    const QString& f = rewritten ? rewrittenFound : foundKey;

    const bool acceptable = foundKeyAccepted(s, f, request);
    if (acceptable || stage == 2) return acceptable;

    if (SourceLanguage == LanguageRussian) return MatchesFoundKey(s, f, 2, request);
    if (SourceLanguage >= LanguageGerman && SourceLanguage <= LanguageSpanish &&
        anyFoldFlag(request.RequestFlags)) {
        // RemoveAccents leaves ASCII as it is: two ASCII texts that differ stay different.
        const bool asciiSearched = isAscii(s);
        if (asciiSearched && isAscii(f)) return false;
        QString rewrittenS2;
        const QString& s2 = asciiSearched ? s : (rewrittenS2 = RemoveAccents(s, SourceLanguage));
        if (SourceLanguage == LanguageFrench) {
            const QString f2 = RemoveAccents(f, SourceLanguage);
            if (s2 != s || f2 != f) return MatchesFoundKey(s2, f2, 2, request);
            return false;
        }
        // The second pass rewrites neither text again, and the found key is only compared there: it is
        // folded into a buffer on the stack.
        QVarLengthArray<char16_t, 64> folded(2 * f.size());
        const QStringView f2(folded.data(), RemoveAccentsInto(f, SourceLanguage, folded.data()));
        if (s2 != s || f2 != f) return foundKeyAccepted(s2, f2, request);
    }
    return false;
}

bool TTransDictionary::FindNearest(TDictFindOptions& request, int& position) {
    position = -1;
    if (Count() <= 0) return false;
    TRecentLookups::KeyBuffer buffer;
    const QStringView key = LookupMemo ? QStringView() : recentLookupKey(u'N', request, buffer);
    if (!key.isEmpty()) {
        const TLookupSettings settings(SourceLanguage, CompareLanguage);
        const size_t hash = TRecentLookups::Hash(key);
        TRecentLookups::Binding binding = TRecentLookups::NoBinding;
        if (const std::optional<bool> kept = RecentLookups->Restore(*Store, settings.View(), key, hash, request,
                                                                    CurrentIndex, &position, &binding))
            return *kept;
        const bool found = findNearestImpl(request, position);
        TRecentLookups::Outcome outcome;
        KeepOutcome(found, request, CurrentIndex, outcome);
        outcome.Position = position;
        RecentLookups->Put(*Store, settings.View(), key, hash, std::move(outcome), binding);
        return found;
    }
    return findNearestImpl(request, position);
}

bool TTransDictionary::findNearestImpl(TDictFindOptions& request, int& position) {
    position = -1;
    if (Count() <= 0) return false;
    const bool found = Find(request);
    position = request.Index;
    if (found) return true;
    if (position > 0) --position;
    FindNextMatch(request, position);
    return false;
}

bool TTransDictionary::FindNextMatch(TDictFindOptions& request, int& position) {
    unsigned options = foldOptions(request);
    if (request.FirstLetterCaseIgnored || request.CapitalStartAllowed) options |= coLowerFirstCapital;
    if (request.CaseIgnored) options |= coLowerIfCapital;
    const int count = Count();
    if (position < 0 || position >= count) {
        position = -1;
        return false;
    }
    // The word is compared with each headword in turn: its own rewriting is done once.
    const TPreparedCompare word(request.Word, CompareLanguage, DefaultCompareOptions | options);
    const auto compareWord = [&](const QString& other) { return word.Compare(other, CollationTextTraits(other)); };
    // The walk over the headwords reads a store's key index in place (keys and their traits), without a
    // copy of each key; otherwise the entry texts.
    const TKeyIndex* keys = EntryTextIsStoreKey() && Store ? Store->KeyIndex() : nullptr;
    if (keys && keys->Count() != count) keys = nullptr;
    TKeyText keyText; // the text of the key compared last
    const auto compareAt = [&](int index) {
        return keys ? word.Compare(keys->Key(index, keyText), keys->Traits(index))
                    : compareWord(GetEntryText(index));
    };
    int e = compareAt(position);
    while (e > 0) {
        ++position;
        if (position >= count) break;
        e = compareAt(position);
    }
    if (position >= count) {
        position = -1;
        return false;
    }
    const QString headword = GetEntryText(position);
    if (e == 0) {
        request.Index = position;
        request.Word = headword;
        return true;
    }
    const QString& text = request.Word;
    if (compareWord(headword.left(text.size())) != 0) {
        const bool keepAll = SourceLanguage == LanguageChinese || SourceLanguage == LanguageJapanese ||
                             SourceLanguage == LanguageArabic;
        const QString t = keepAll ? text : trimToLetters(text, SourceLanguage);
        if (!(t != text && compare(t, headword.left(t.size()), options) == 0)) position = -1;
    }
    return false;
}

bool TTransDictionary::FindNearestUnkept(TDictFindOptions& request, int& position,
                                         TNearestPreparation* preparation) {
    position = -1;
    if (Count() <= 0) return false;
    // findNearestImpl with the lookup itself and the walk after it uncached.
    const bool found = findImpl(request, true);
    position = request.Index;
    if (found) return true;
    if (position > 0) --position;
    findNextMatchInIndex(request, position, preparation);
    return false;
}

bool TTransDictionary::findNextMatchInIndex(TDictFindOptions& request, int& position,
                                            TNearestPreparation* preparation) {
    const int count = Count();
    const TKeyIndex* keys = EntryTextIsStoreKey() && Store ? Store->KeyIndex() : nullptr;
    if (!keys || keys->Count() != count) return FindNextMatch(request, position);
    unsigned options = foldOptions(request);
    if (request.FirstLetterCaseIgnored || request.CapitalStartAllowed) options |= coLowerFirstCapital;
    if (request.CaseIgnored) options |= coLowerIfCapital;
    if (position < 0 || position >= count) {
        position = -1;
        return false;
    }
    // The word as prepared for another dictionary of the language, or prepared here.
    const unsigned compareOptions = DefaultCompareOptions | options;
    std::optional<TPreparedCompare> own;
    std::optional<TPreparedCompare>& slot = preparation ? preparation->Compare : own;
    const bool prepared = preparation && slot && preparation->Options == compareOptions &&
                          slot->Language() == CompareLanguage && slot->Text() == request.Word;
    if (!prepared) {
        // The lookup before prepared the word for the search (without the case options) and, where it has
        // capitals for them to lower, for the relaxed pass: a word without capitals compares alike
        // either way and is taken as the search prepared it.
        TPreparedTexts& texts = preparedTexts();
        const TPreparedCompare* kept = texts.Find(request.Word, CompareLanguage, compareOptions);
        if (!kept) {
            const TPreparedCompare* searched =
                texts.Find(request.Word, CompareLanguage, DefaultCompareOptions);
            kept = searched && searched->ComparesAlikeUnder(compareOptions)
                       ? searched
                       : &texts.Get(request.Word, CompareLanguage, compareOptions, searched);
        }
        slot.emplace(*kept);
        if (preparation) preparation->Options = compareOptions;
    }
    const TPreparedCompare& word = *slot;
    // Most headwords are told apart from the word by their first letters alone.
    const bool prefixes = keys->HasPrefixes() && keys->PrefixLanguage == word.Language();
    const bool nextPrefixes = prefixes && keys->HasNextPrefixes();
    TKeyText headwordText; // the text of the key compared last
    const auto compareAt = [&](int index) {
        const unsigned traits = keys->Traits(index);
        QStringView text; // the key's text, once read
        bool read = false;
        if (prefixes) {
            // The key's text is read only where the prefixes alone cannot tell.
            read = word.PrefixNeedsText(traits);
            if (read) text = keys->Key(index, headwordText);
            if (const int sign = comparePrefixes(word, *keys, index, traits, text, nextPrefixes, false))
                return sign;
        }
        return word.Compare(read ? text : keys->Key(index, headwordText), traits);
    };
    int e = compareAt(position);
    while (e > 0) {
        ++position;
        if (position >= count) break;
        e = compareAt(position);
    }
    if (position >= count) {
        position = -1;
        return false;
    }
    const QStringView headword = keys->Key(position, headwordText);
    if (e == 0) {
        request.Index = position;
        request.Word = headword.toString();
        return true;
    }
    const QString& text = request.Word;
    const QStringView start = headword.first(qMin(text.size(), headword.size()));
    // A headword no longer than the word is its own start, and e already compared it (unequal).
    if (start.size() == headword.size() ||
        startDiffers(word, prefixes ? keys->Prefix(position) : 0, headword) ||
        word.Compare(start, CollationTextTraits(start)) != 0) {
        // The text trimmed of what is no letter at either end is tried too (only when that trims it).
        const bool keepAll = SourceLanguage == LanguageChinese || SourceLanguage == LanguageJapanese ||
                             SourceLanguage == LanguageArabic;
        const bool trims = !keepAll && !text.isEmpty() &&
                           (!IsLetterForLanguage(text.front(), SourceLanguage) ||
                            !IsLetterForLanguage(text.back(), SourceLanguage));
        const QString t = trims ? trimToLetters(text, SourceLanguage) : text;
        if (!(t != text &&
              compare(t, headword.first(qMin(t.size(), headword.size())).toString(), options) == 0))
            position = -1;
    }
    return false;
}

int TTransDictionary::IndexOfLetter(const QString& letter) {
    if (Count() <= 0) return -1;
    if (UpperText(letter) == u"A") return 0;
    int index = 0;
    FindWord(letter, index);
    return index;
}

int TTransDictionary::FindPattern(const QString& pattern, bool wholeWords, bool caseSensitive) {
    if (UsingResults) UseSecondaryStore(false);
    Results->Clear();
    const QString p = caseSensitive ? pattern : LowerText(pattern);
    const int count = Count();
    for (int i = 0; i < count; ++i) {
        QString t = GetEntryText(i);
        if (!caseSensitive) t = LowerText(t);
        if (SourceLanguage == LanguageRussian) t = RemoveAccents(t, LanguageRussian);
        if (!patternMatches(t, p, wholeWords)) continue;
        std::lock_guard guard(Lock);
        Results->Add(Store->GetEntry(i));
    }
    return Results->Count();
}

int TTransDictionary::FindPatternConverted(const QString& pattern, bool wholeWords, bool caseSensitive) {
    return FindPattern(ScriptToTranslitRuAr(pattern, SourceLanguage), wholeWords, caseSensitive);
}

void TTransDictionary::UseSecondaryStore(bool on) {
    CachedIndex = -1;
    if (on) {
        if (UsingResults) return;
        UsingResults = true;
        SavedStore = Store;
        Store = Results.get();
    } else {
        UsingResults = false;
        if (SavedStore) {
            Store = SavedStore;
            SavedStore = nullptr;
        }
    }
}

void TTransDictionary::TrimResults(int n) {
    if (n < 0) return;
    std::lock_guard guard(Lock);
    for (int i = 0; i <= n && Results->Count() > 0; ++i)
        Results->Delete(Results->Count() - 1);
}

void TTransDictionary::TrimUndo(int n) {
    std::lock_guard guard(Lock);
    for (int i = 0; i < n && Results->Count() > 0; ++i)
        Results->Delete(Results->Count() - 1);
    if (UsingResults) CachedIndex = -1;
}

} // namespace wf
