#include "dictionary/rules/russian_heard_spelling.h"

#include "dictionary/lookup/main_dictionary.h"
#include "dictionary/lookup/reference_dictionary.h"
#include "dictionary/lookup/trans_dictionary.h"
#include "dictionary/rules/russian_heard_spelling_rules.h"
#include "dictionary/sets/dictionaries_subset.h"
#include "foundation/text/case_patterns.h"
#include "foundation/text/letter_classes.h"
#include "foundation/text/text_lists.h"
#include "foundation/text/text_scanning.h"

#include <optional>

namespace wf {

namespace {

// The ranges of the word letters, first and last code point.
constexpr char16_t WordLetterRanges[][2] = {
    {0x0041, 0x005A}, {0x0061, 0x007A}, {0x00C0, 0x00D6}, {0x00D8, 0x00F6}, {0x00F8, 0x017F},
    {0x018F, 0x018F}, {0x0192, 0x0192}, {0x01A0, 0x01A1}, {0x01AF, 0x01B0}, {0x01CD, 0x01DC},
    {0x01FA, 0x01FF}, {0x0259, 0x0259}, {0x0386, 0x0386}, {0x0388, 0x038A}, {0x038C, 0x038C},
    {0x038E, 0x03A1}, {0x03A3, 0x03CE}, {0x0401, 0x045C}, {0x045E, 0x045F}, {0x0490, 0x0493},
    {0x0496, 0x0497}, {0x049A, 0x049D}, {0x04A2, 0x04A3}, {0x04AE, 0x04B3}, {0x04B8, 0x04BB},
    {0x04D8, 0x04D9}, {0x04E8, 0x04E9},
};

bool heardEndsWithOneOf(QStringView output, QStringView set) {
    return !output.isEmpty() && set.contains(output.back());
}

// The search of one word: the context, the rules and the word's case pattern.
class HeardSearch {
public:
    explicit HeardSearch(THeardSpellingContext& context)
        : m_context(context), m_rules(HeardSpellingRules()), m_word(context.Lowered),
          m_casePattern(GetCasePattern(context.Word)) {}

    bool level(qsizetype position, QString& output, qsizetype guard, int callerMode, int mode);

private:
    bool runLevel(qsizetype position, QString& output, qsizetype guard, int callerMode, int mode);
    // The silent-letter block of the letter at i: a result when it ends the level, nothing when the
    // letter's ordinary rule follows.
    std::optional<bool> runBlock(const THeardBlock& block, qsizetype i, const QString& out, QString& output,
                                 int callerMode, int mode);
    // Tries the alternatives in order, each searching on from i + its letters; the first that finds a
    // spelling leaves it in output.
    bool tryAlternatives(const QList<THeardAlternative>& alternatives, qsizetype i, const QString& out,
                         QString& output, qsizetype guard, int mode, bool hardSignAllowed);
    // The end of the word: the dictionary look-ups of the output; out becomes the last spelling looked up.
    bool lookUpEnd(QString& out);
    // Where a top-level search would fail: the silent-letter pass, when the word has a silent-letter
    // position.
    bool failOrSilentPass(QString& output, int mode);
    // One dictionary look-up (the reference dictionary's own Find collects the word form's readings).
    template <typename Dictionary>
    bool find(Dictionary* dictionary, const QString& spelling, bool derived);
    QString cased(const QString& out) const { return ApplyCasePattern(out, m_casePattern, true); }

    THeardSpellingContext& m_context;
    const THeardSpellingRules& m_rules;
    const QStringView m_word; // lower-cased
    const int m_casePattern;
};

bool HeardSearch::level(qsizetype position, QString& output, qsizetype guard, int callerMode, int mode) {
    if (m_context.GaveUp) return false;
    // What decides a level's result: the position, the output built so far, a guard not yet passed, the
    // mode and, in the silent-letter pass, whether this is its top level.
    QString key;
    key.reserve(output.size() + 24);
    key += QString::number(position);
    key += u'|';
    key += QString::number(guard >= position ? guard : 0);
    key += u'|';
    key += QString::number(mode);
    key += mode == HeardModeSilent && callerMode != HeardModeSilent ? u't' : u'|';
    if (position != 1) key += output;
    if (m_context.FailedLevels.contains(key)) return false;
    const bool found = runLevel(position, output, guard, callerMode, mode);
    if (!found && !m_context.GaveUp) m_context.FailedLevels.insert(key);
    return found;
}

bool HeardSearch::runLevel(qsizetype position, QString& output, qsizetype guard, int callerMode, int mode) {
    QString out = position == 1 ? QString() : output;
    const qsizetype length = m_word.size();
    qsizetype i = position;

    // Whole words: their spelling is complete.
    if (position == 1) {
        if (const THeardRule* rule = m_rules.FindWordRule(m_word)) {
            out = rule->Alternatives.front().Text;
            i = length + 1;
        }
    }

    while (i <= length) {
        const QChar letter = m_word[i - 1];
        if (mode == HeardModeSilent && i != guard && IsSilentLetterPosition(m_word, i)) {
            if (const THeardBlock* block = m_rules.FindBlock(letter)) {
                if (std::optional<bool> result = runBlock(*block, i, out, output, callerMode, mode)) return *result;
            }
        }
        const THeardRule* rule = m_rules.FindLetterRule(m_word, i, out);
        if (!rule) {
            out += letter;
            ++i;
            continue;
        }
        if (rule->Direct) {
            out += rule->Alternatives.front().Text;
            i += rule->Alternatives.front().Consumed;
            continue;
        }
        if (tryAlternatives(rule->Alternatives, i, out, output, 0, mode, true)) return true;
        return failOrSilentPass(output, mode);
    }

    const bool found = lookUpEnd(out);
    output = out;
    return found || failOrSilentPass(output, mode);
}

std::optional<bool> HeardSearch::runBlock(const THeardBlock& block, qsizetype i, const QString& out,
                                          QString& output, int callerMode, int mode) {
    const qsizetype length = m_word.size();
    // 1. The letter by its ordinary rule here, later positions keeping their blocks. The top level of the
    // pass skips it when no later position has a block: the plain pass has tried exactly that.
    if (callerMode == HeardModeSilent || HasSilentLetterPosition(m_word, i + 1, 0)) {
        QString candidate = out;
        if (level(i, candidate, i, mode, mode)) {
            output = candidate;
            return true;
        }
        if (m_context.GaveUp) return false;
    }
    const QChar letter = m_word[i - 1];
    // 2. A final voiced consonant heard voiceless.
    if (block.FinalVoicing && i == length) {
        const QString withLetter = out + letter;
        QString candidate;
        if (!ApplySuffixRules(withLetter, HeardFinalVoicingPairs, candidate, true)) candidate = withLetter;
        if (level(i + 1, candidate, i, mode, mode)) {
            output = candidate;
            return true;
        }
        if (m_context.GaveUp) return false;
    }
    // 3. A letter group decides the level.
    if (const THeardRule* group = m_rules.FindGroup(m_word, i, out))
        return tryAlternatives(group->Alternatives, i, out, output, i, mode, false);
    // 4. A consonant after a vowel written double: the letter's ordinary rule runs behind the first one.
    if (!block.Doubled.isEmpty() && !(i < length && block.NotDoubledBefore.contains(m_word[i])) &&
        heardEndsWithOneOf(out, HeardOutputVowels)) {
        QString candidate = out + block.Doubled;
        if (!level(i, candidate, i, mode, mode)) return false;
        output = candidate;
        return true;
    }
    return std::nullopt;
}

bool HeardSearch::tryAlternatives(const QList<THeardAlternative>& alternatives, qsizetype i, const QString& out,
                                  QString& output, qsizetype guard, int mode, bool hardSignAllowed) {
    const int deeper = mode == HeardModeTop ? HeardModePlain : mode;
    for (const THeardAlternative& alternative : alternatives) {
        // The hard sign only behind a consonant; behind it the same rule runs again without it.
        if (alternative.Consumed == 0 && !(hardSignAllowed && heardEndsWithOneOf(out, HeardOutputConsonants))) continue;
        QString candidate = out + alternative.Text;
        if (level(i + alternative.Consumed, candidate, guard, mode, deeper)) {
            output = candidate;
            return true;
        }
        if (m_context.GaveUp) return false;
    }
    return false;
}

bool HeardSearch::lookUpEnd(QString& out) {
    if (m_context.EndOfWordLookUps >= HeardSpellingLookUpLimit) {
        m_context.GaveUp = true;
        return false;
    }
    ++m_context.EndOfWordLookUps;
    TDictionariesSubset* subset = m_context.Subset;
    QString candidate = cased(out);
    bool found = subset && (find(subset->UserDictionary.get(), candidate, true) ||
                            find(subset->MainDictionary.get(), candidate, true));
    if (!found && EndsWithAnyOf(m_word, HeardSoftSignEndings, true)) {
        // With the soft sign: the word as spelled, in the user dictionary, among the word forms, in the
        // main dictionary. The case tolerances stay, so that a capitalised word finds its lower-case entry
        // here too.
        out += u'\'';
        candidate = cased(out);
        found = subset && (find(subset->UserDictionary.get(), candidate, false) ||
                           find(subset->ReferenceDictionary.get(), candidate, false) ||
                           find(subset->MainDictionary.get(), candidate, false));
    }
    out = candidate;
    return found;
}

template <typename Dictionary>
bool HeardSearch::find(Dictionary* dictionary, const QString& spelling, bool derived) {
    if (m_context.Candidates) m_context.Candidates->append(spelling);
    if (!dictionary) return false;
    ++m_context.DictionaryLookUps;
    TDictFindOptions request;
    // Sentence start and the capitalised-word and upper-case tolerances, no request flags; derived forms
    // and the second affix-rule group when asked.
    InitFindOptionsEx(spelling, true, true, true, {}, derived, derived, request);
    return dictionary->Find(request);
}

bool HeardSearch::failOrSilentPass(QString& output, int mode) {
    if (mode != HeardModeTop || m_context.GaveUp || !HasSilentLetterPosition(m_word, 1, 0)) return false;
    m_context.SilentPassStarted = true;
    return level(1, output, 0, HeardModeTop, HeardModeSilent);
}

} // namespace

QStringView WordLetters() {
    static const QString letters = [] {
        QString text;
        for (const auto& range : WordLetterRanges) {
            for (char16_t c = range[0]; c <= range[1]; ++c)
                text += QChar(c);
        }
        return text;
    }();
    return letters;
}

bool ConvertHeardSpelling(const QString& word, int position, QString& output, int guard, int callerMode,
                          int mode, THeardSpellingContext& context) {
    const bool topLevel = position == 1 && mode == HeardModeTop;
    if (topLevel || context.Word != word) {
        context.EndOfWordLookUps = 0;
        context.DictionaryLookUps = 0;
        context.SilentPassStarted = false;
        context.GaveUp = false;
        context.FailedLevels.clear();
        context.Word = word;
        context.Lowered = LowerText(word);
    }
    if (position < 1 || word.size() > HeardSpellingMaxWordLength) return false;
    HeardSearch search(context);
    return search.level(position, output, guard, callerMode, mode);
}

QString ConvertHeardText(const QString& text, TDictionariesSubset* subset) {
    QString result = text;
    const QStringView letters = WordLetters();
    qsizetype p = 1;
    while (p <= result.size()) {
        FindCharOfSet(result, p, letters, false);
        qsizetype q = p;
        SkipCharsOfSet(result, q, letters, false);
        if (p < q) {
            THeardSpellingContext context;
            context.Subset = subset;
            QString spelling;
            if (ConvertHeardSpelling(result.mid(p - 1, q - p), 1, spelling, 0, HeardModeTop, HeardModeTop,
                                     context)) {
                result.replace(p - 1, q - p, spelling);
                q = p + spelling.size();
            }
        }
        p = qMax(q, p + 1);
    }
    return result;
}

} // namespace wf
