/*
 * Measures the longest start of a text that is a headword, by asking a dictionary about ever
 * longer candidates. MatchPhraseAtStart picks the dictionary, longestIn grows the candidate, and
 * the position found by one search is handed on to the next.
 */
#include "dictionary/lookup/phrase_at_start.h"

#include "dictionary/lookup/trans_dictionary.h"
#include "foundation/text/letter_classes.h"

namespace wf {

namespace {

// The text up to length with every run of blanks as one blank.
QString candidateOf(const QString& text, qsizetype length) {
    QString result;
    result.reserve(length);
    for (qsizetype i = 0; i < length; ++i) {
        if (text[i] == u' ' && !result.isEmpty() && result.back() == u' ') continue;
        result += text[i];
    }
    return result;
}

// Past the next word from at: characters that are neither letters nor digits, then letters and digits.
// -1 when no letter or digit follows.
qsizetype endOfNextWord(const QString& text, qsizetype at, int language) {
    while (at < text.size() && !IsAlphaNumChar(text[at], language)) ++at;
    if (at >= text.size()) return -1;
    while (at < text.size() && IsAlphaNumChar(text[at], language)) ++at;
    return at;
}

int longestIn(TTransDictionary& dictionary, bool sentenceStart, const QString& text, qsizetype firstBlank,
              int language) {
    int found = 0;
    qsizetype end = endOfNextWord(text, firstBlank, language);
    if (end < 0) return 0;
    TDictFindOptions request;
    InitFindOptions(candidateOf(text, end), sentenceStart, request);
    int position = -1;
    // An exact hit sets found, while a position of 0 or more without a hit only keeps the loop
    // going. In "by the way he said" the candidates end at 6, 10 and so on; if "by the way" is the
    // last hit, the result is 10. The end counts in text, not in the shortened candidate, so
    // doubled blanks are included.
    if (dictionary.FindNearest(request, position)) found = int(end);
    while (position >= 0 && end < text.size()) {
        const QChar next = text[end];
        if (next == u'\'' || next == u'-' || next == u'.') {
            ++end;
        } else {
            end = endOfNextWord(text, end, language);
            if (end < 0) break;
        }
        InitFindOptions(candidateOf(text, end), sentenceStart, request);
        if (dictionary.FindNextMatch(request, position)) found = int(end);
    }
    return found;
}

} // namespace

int MatchPhraseAtStart(TTransDictionary* reference, TTransDictionary* main, bool sentenceStart,
                       const QString& text, TTransDictionary* user, int language) {
    const qsizetype blank = text.indexOf(u' ');
    if (blank < 0) return 0;
    for (TTransDictionary* dictionary : {user, reference, main}) {
        if (!dictionary) continue;
        // A shorter match in an earlier dictionary beats a longer one in a later dictionary.
        if (const int length = longestIn(*dictionary, sentenceStart, text, blank, language)) return length;
    }
    return 0;
}

} // namespace wf
