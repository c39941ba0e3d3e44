/*
 * Counts how often words occur in a text: by base form, as written, by word class or as names,
 * depending on the kind. Scan cuts the text into paragraphs, ScanParagraph cuts these into phrases
 * and words, and CountWord decides what to count, filling one list of found items and one of
 * unknown words. Clear has to run after the kind is set and before a scan. JoinCaseVariants and
 * SortLists work on the finished lists, and OutputLines turns them into text.
 */
#include "program-ui/word_frequency_analysis.h"

#include "dictionary/entry/dictionary_entry.h"
#include "dictionary/entry/dictionary_references.h"
#include "dictionary/grammar/grammar_codes.h"
#include "dictionary/lookup/main_dictionary.h"
#include "dictionary/lookup/phrase_at_start.h"
#include "dictionary/lookup/reference_dictionary.h"
#include "foundation/language/language_table.h"
#include "foundation/text/letter_classes.h"
#include "foundation/ui/rich_text_routines.h"
#include "platform/rich_text_view.h"

#include <cmath>
#include <limits>

namespace wf {

using namespace Qt::StringLiterals;

// ---- TWordCountList ----

QString TWordCountList::key(const QString& item) const {
    // Storing and looking up both go through this key, so an item keeps its first spelling while
    // "House" and "house" share one count when case does not matter.
    return m_caseSensitive ? item : item.toLower();
}

// Items and counts are parallel lists and the index maps a key to a position in them, so the three
// have to change together.
void TWordCountList::Clear() {
    m_items.clear();
    m_counts.clear();
    m_index.clear();
}

void TWordCountList::SetCaseSensitive(bool on) {
    m_caseSensitive = on;
    // The keys depend on the case rule, so the index is built anew. Going backwards inserts the
    // lowest position last, and it wins when several items now share a key; their counts are not
    // merged.
    m_index.clear();
    for (int i = Count() - 1; i >= 0; --i)
        if (!m_items[i].isEmpty()) m_index.insert(key(m_items[i]), i);
}

int TWordCountList::IndexOf(const QString& item) const {
    return m_index.value(key(item), -1);
}

// Does not look for an existing item: Add and AddFound call it after IndexOf has found nothing.
// With a key already present, the index would move to the new row.
int TWordCountList::Append(const QString& item, qint64 count) {
    m_items.append(item);
    m_counts.append(count);
    const int index = Count() - 1;
    m_index.insert(key(item), index);
    return index;
}

void TWordCountList::Add(const QString& item) {
    const int index = IndexOf(item);
    if (index >= 0)
        ++m_counts[index];
    else
        Append(item, 1);
}

// Empties the text but keeps the row and its count, so the positions of the other items stay valid
// while a loop runs over them.
void TWordCountList::Blank(int index) {
    if (index < 0 || index >= Count()) return;
    const auto found = m_index.constFind(key(m_items[index]));
    // The key may point to another row that shares it, and that entry has to stay.
    if (found != m_index.cend() && found.value() == index) m_index.erase(found);
    m_items[index].clear();
}

void TWordCountList::Exchange(int a, int b) {
    if (a == b) return;
    m_items.swapItemsAt(a, b);
    m_counts.swapItemsAt(a, b);
    // The index follows both moved items, so lookups still work after sorting. Blanked rows have
    // no entry and must not get one, or an empty text could be found.
    if (!m_items[a].isEmpty()) m_index.insert(key(m_items[a]), a);
    if (!m_items[b].isEmpty()) m_index.insert(key(m_items[b]), b);
}

void TWordCountList::AddToCount(int index, qint64 amount) {
    if (index >= 0 && index < Count()) m_counts[index] += amount;
}

qint64 TWordCountList::CountOf(const QString& item) const {
    const int index = IndexOf(item);
    return index >= 0 ? m_counts[index] : 0;
}

// ---- time ----

qint64 WordFrequencyRemainingSeconds(qint64 elapsed, qint64 maximum, qint64 position) {
    // Assumes a steady pace, so the whole run takes elapsed * maximum / position. After 10 seconds
    // at 250 of 1000 that is 40, which leaves 30. Position 0 counts as 1 to avoid a division by
    // zero.
    const long double e = elapsed;
    const long double value = position == 0 ? e * maximum - e : e * maximum / position - e;
    if (!std::isfinite(double(value))) return 0;
    const long double rounded = std::round(value);
    // An estimate outside the 64-bit range becomes 0, as converting it would be undefined.
    if (rounded > static_cast<long double>(std::numeric_limits<qint64>::max()) ||
        rounded < static_cast<long double>(std::numeric_limits<qint64>::min()))
        return 0;
    return qint64(rounded);
}

QString WordFrequencyClock(qint64 seconds) {
    // Minutes are not carried into hours: 75 seconds give "01:15" and 3725 give "62:05".
    return QString::asprintf("%.2lld:%.2lld", static_cast<long long>(seconds / 60),
                             static_cast<long long>(seconds % 60));
}

// ---- analysis ----

namespace {

// A base form without its homograph mark ("house÷1" is listed as "house").
QString plainBase(const QString& base) {
    // A mark at the very start gives an empty base, which CountWord replaces with the word itself.
    const qsizetype mark = base.indexOf(u'÷');
    return mark < 0 ? base : base.left(mark);
}

// For other languages derivedSearch gives up at once, and a word missing from the dictionaries
// stays unfound.
bool usesDerivedForms(int language) {
    return language == LanguagePolish || language == LanguageEnglish || language == LanguageHungarian;
}

// The phrase search reads at most this much of the rest of a paragraph: far more than any headword, and
// a long paragraph is not copied once per word.
constexpr qsizetype PhraseWindow = 1024;

bool isSentenceEnd(QChar c) {
    // The colon counts as an end too, so a capital after it is no sign of a name.
    return c == u'.' || c == u'!' || c == u':' || c == u'?';
}

} // namespace

void TWordFrequencyAnalysis::idle() {
    // Emitted from the counting, joining and sorting loops, which gives a connected receiver a
    // turn during long work.
    emit working();
}

void TWordFrequencyAnalysis::Clear() {
    m_found.Clear();
    // The quick kind keeps upper and lower case apart while counting, so that JoinCaseVariants can
    // still see both spellings.
    m_found.SetCaseSensitive(m_kind == KindQuick);
    m_notFound.Clear();
    m_formMap.clear();
    m_forms.clear();
}

void TWordFrequencyAnalysis::AddFound(const QString& word, const QString& base, bool sentenceStart) {
    if (m_kind == KindStandard) {
        // Remembers the base a form led to, so that CountWord can count its next occurrence
        // without a search. The first base recorded for a form stays.
        m_formMap.append(word + u'=' + base);
        const QString key = word.toLower();
        if (!m_forms.contains(key)) m_forms.insert(key, base);
    }
    // A base already listed is counted without further tests, so the condition for names below
    // applies only to its first entry.
    const int index = m_found.IndexOf(base);
    if (index >= 0) {
        m_found.AddToCount(index, 1);
        return;
    }
    if (base.isEmpty()) return;
    // For names, a base in lower case gets in only if the word is capitalised inside a sentence,
    // since a capital at the start proves nothing: "House" after a full stop with the base "house"
    // is left out.
    if (m_kind != KindNames || IsUpperLetter(base[0]) ||
        (!word.isEmpty() && IsUpperLetter(word[0]) && !sentenceStart))
        m_found.Append(base, 1);
}

void TWordFrequencyAnalysis::AddNotFound(const QString& word) {
    m_notFound.Add(word);
}

// A code goes through the form map first (empty in the codes kind), then into the found list.
void TWordFrequencyAnalysis::countFoundItem(const QString& item) {
    const auto form = m_forms.constFind(item.toLower());
    if (form != m_forms.cend()) {
        const int index = m_found.IndexOf(form.value());
        if (index >= 0) {
            m_found.AddToCount(index, 1);
            return;
        }
    }
    m_found.Add(item);
}

bool TWordFrequencyAnalysis::derivedSearch(const QString& word, bool sentenceStart) {
    // After a success the readings are in m_reference->References and m_reference is not null, so
    // the callers use them without a check of their own.
    if (!m_reference || !usesDerivedForms(m_language)) return false;
    TDictFindOptions request;
    InitFindOptions(word, sentenceStart, request);
    request.DerivedAnalysis = true;
    return m_reference->FindDerived(request);
}

bool TWordFrequencyAnalysis::countCodes(const QString& word, bool sentenceStart) {
    TDictFindOptions request;
    InitFindOptions(word, sentenceStart, request);
    // The first source with a hit decides, in the order reference, main, user, derived forms. Each
    // reading is counted, so a word with two readings adds two.
    if (m_reference && m_reference->Find(request)) {
        for (int r = 0; r < m_reference->References->Count(); ++r)
            countFoundItem(QString::number(m_reference->References->Items(r)->WordClass));
        return true;
    }
    for (TTransMainDictionary* dictionary : {m_main, m_user}) {
        // Find reports through the request, whose Index is read below, so each search starts with
        // a freshly filled one.
        InitFindOptions(word, sentenceStart, request);
        if (!dictionary || !dictionary->Find(request)) continue;
        if (const TTransDictionaryEntry* entry = dictionary->GetEntry(request.Index)) {
            for (int s = 0; s < entry->Subentries.Count(); ++s) {
                const TTransDictionarySubentry* sub = entry->Subentries.Items(s);
                if (!sub || sub->Code.isEmpty()) continue;
                const int type = GrammarCodeToWordType(sub->Code, quint8(m_language), true, true);
                // Codes that give no type above 0 are not counted, yet the word is still reported
                // as found.
                if (type > 0) countFoundItem(QString::number(type));
            }
        }
        return true;
    }
    if (derivedSearch(word, sentenceStart)) {
        for (int r = 0; r < m_reference->References->Count(); ++r)
            countFoundItem(QString::number(m_reference->References->Items(r)->WordClass));
        return true;
    }
    return false;
}

// True means the word is dealt with, even if it is a known missing word or a name that was not
// listed; false lets ScanParagraph try a shorter piece. The lookups in the lists come first
// because they spare the dictionary searches.
bool TWordFrequencyAnalysis::CountWord(const QString& word, bool sentenceStart) {
    idle();
    if (m_kind != KindCodes && (word == u"-t"_s || word == u"t-"_s || word == u"-t-"_s)) {
        m_found.Add(u"-t-"_s);
        return true;
    }
    if (m_kind == KindCodes) return countCodes(word, sentenceStart);
    // A word that failed before is counted again here and reported as handled, so it is neither
    // searched nor split a second time.
    if (const int index = m_notFound.IndexOf(word); index >= 0) {
        m_notFound.AddToCount(index, 1);
        return true;
    }
    // This map is filled in the standard kind only: once "houses" has led to "house", the next
    // "houses" adds to "house" here.
    if (const auto form = m_forms.constFind(word.toLower()); form != m_forms.cend()) {
        if (const int index = m_found.IndexOf(form.value()); index >= 0) {
            m_found.AddToCount(index, 1);
            return true;
        }
    }
    if (const int index = m_found.IndexOf(word); index >= 0) {
        m_found.AddToCount(index, 1);
        return true;
    }
    if (m_kind == KindQuick) {
        // Only phrases reach here in the quick kind: the phrase is counted, so its words are not.
        AddFound(word, word, sentenceStart);
        return true;
    }
    TDictFindOptions request;
    InitFindOptions(word, sentenceStart, request);
    if (m_reference && m_reference->Find(request)) {
        const TReference* first = m_reference->References->Items(0);
        // All forms keeps the word as written, while the other kinds take the base of the first
        // reading. An empty base falls back to the word.
        const QString base = m_kind == KindAllForms || !first ? word : plainBase(first->BaseForm);
        AddFound(word, base.isEmpty() ? word : base, sentenceStart);
        return true;
    }
    // The main dictionary, then the user's (the phrase search finds phrases in both).
    for (TTransMainDictionary* dictionary : {m_main, m_user}) {
        InitFindOptions(word, sentenceStart, request);
        if (dictionary && dictionary->Find(request)) {
            AddFound(word, word, sentenceStart);
            return true;
        }
    }
    if (derivedSearch(word, sentenceStart)) {
        // All forms: the word itself; standard and names: the base of the first reading the rules give.
        QString base = word;
        if (m_kind != KindAllForms && m_reference->References->Count() > 0) {
            const QString derived = plainBase(m_reference->References->Items(0)->BaseForm);
            if (!derived.isEmpty()) base = derived;
        }
        AddFound(word, base, sentenceStart);
        return true;
    }
    return false;
}

// The outer loop passes separators and notes sentence starts. The inner loop takes a word or
// phrase and goes round again for the rest of a word split at an apostrophe. Each branch moves i
// forward, so the scan comes to an end.
void TWordFrequencyAnalysis::ScanParagraph(const QString& p) {
    const qsizetype n = p.size();
    const auto alnum = [&](qsizetype at) { return IsAlphaNumChar(p[at], m_language); };
    const auto doubleHyphen = [&](qsizetype at) { return p[at] == u'-' && at + 1 < n && p[at + 1] == u'-'; };
    const auto wordChar = [&](qsizetype at) {
        // An apostrophe or a single hyphen belongs to a word, while "--" is a dash that parts
        // words: in "a--b" the first hyphen sees the second and ends "a".
        return alnum(at) || p[at] == u'\'' || (p[at] == u'-' && !doubleHyphen(at));
    };
    bool sentenceStart = true;
    qsizetype i = 0;
    while (i < n) {
        // Separators up to a letter, a digit, "'" or a single "-"; names skip words not capitalised.
        while (i < n) {
            if (wordChar(i)) {
                if (m_kind == KindNames && alnum(i) && !IsUpperLetter(p[i])) {
                    while (i < n && wordChar(i))
                        ++i;
                    // The word passed over was the first of its sentence or a later one, so a
                    // capital after it stands inside the sentence and can mark a name.
                    sentenceStart = false;
                    continue;
                }
                break;
            }
            if (doubleHyphen(i)) {
                i += 2;
                continue;
            }
            if (isSentenceEnd(p[i])) sentenceStart = true;
            ++i;
        }
        bool more = true;
        while (more && i < n) {
            // Drops leading hyphens and apostrophes, among them the apostrophe left over from a
            // split.
            while (i < n && !alnum(i))
                ++i;
            if (i >= n) break;
            // Phrases are tried before single words, so a headword of several words is counted
            // once and its parts are not. If CountWord refuses the match, the single word is
            // tried.
            if (m_findPhrases) {
                const int length = MatchPhraseAtStart(m_reference, m_main, sentenceStart,
                                                      p.mid(i, PhraseWindow), m_user, m_language);
                if (length > 0 && CountWord(p.mid(i, length), sentenceStart)) {
                    sentenceStart = false;
                    i += length;
                    break;
                }
            }
            qsizetype end = i;
            bool hasLetter = false;
            qsizetype split = -1;
            while (end < n && wordChar(end)) {
                if (IsLetterForLanguage(p[end], m_language)) hasLetter = true;
                // Only the first apostrophe is noted, as an offset in the token; later ones are
                // met when the rest is scanned.
                if (p[end] == u'\'' && split < 0 && !m_keepApostrophe) split = end - i;
                ++end;
            }
            QString token = p.mid(i, end - i);
            // The quick kind counts the word as written, and clearing hasLetter then sends it to
            // the last branch, which just steps over it.
            if (m_kind == KindQuick && hasLetter) {
                if (token.endsWith(u'-')) token.chop(1);
                AddFound(token, token, sentenceStart);
                hasLetter = false;
            }
            // The stop is first tried as part of the word, so an abbreviation such as "etc." can
            // match its entry without starting a new sentence. Failing that, the stop is the split
            // point, unless an apostrophe comes earlier.
            if (end < n && p[end] == u'.') {
                token += u'.';
                if (split < 0) split = token.size() - 1;
            }
            if (hasLetter) {
                if (token.endsWith(u'-')) token.chop(1);
                if (CountWord(token, sentenceStart)) {
                    i += token.size();
                    more = false;
                } else if (split < 0) {
                    AddNotFound(token);
                    i += token.size();
                    more = false;
                } else if (split == 0) {
                    i += 1;
                } else {
                    // When "l'homme" is unknown as a whole, split is 1: "l'" is tried, then "l"
                    // without the apostrophe, and the loop goes on with "homme".
                    if (CountWord(token.left(split + 1), sentenceStart)) {
                        i += split + 1;
                    } else {
                        if (!CountWord(token.left(split), sentenceStart)) AddNotFound(token.left(split));
                        i += split;
                    }
                    // A split at the full stop leaves only the stop: the separators decide what follows
                    // (a new sentence), as after any other word.
                    if (split == token.size() - 1 && token.endsWith(u'.')) more = false;
                }
            } else {
                i += token.size();
                more = false;
            }
            sentenceStart = false;
        }
    }
}

void TWordFrequencyAnalysis::Scan(RichTextView* edit) {
    if (!edit) return;
    edit->setSelection(0, 0);
    const qint64 length = edit->length();
    // Paragraph ends read as CR; the text is read once to find them.
    const QString whole = edit->text();
    emit progressRange(length);
    qint64 position = 0;
    qint64 paragraphEnd = 0;
    // Steps over the paragraph break, two characters for CR LF and one for a lone CR. The call
    // before the loop, with paragraphEnd still 0, skips a break at the very start.
    const auto nextParagraphStart = [&] {
        position = paragraphEnd;
        if (position < length) {
            const QString next = edit->textRange(int(position), 2);
            if (next.isEmpty() || next == u"\r\n"_s)
                position += 2;
            else if (next.startsWith(u'\r'))
                position += 1;
        }
        emit progressPosition(position);
    };
    nextParagraphStart();
    // The stop flag is read between paragraphs, so a paragraph once begun is finished.
    while (paragraphEnd < length && !m_stop) {
        const qsizetype found = whole.indexOf(u'\r', position);
        paragraphEnd = found < 0 ? length : qint64(found);
        QString paragraph = GetEditRangeConverted(edit, int(position) + 1, int(paragraphEnd - position),
                                                  m_language, m_sourceFormat, 9);
        // ScanParagraph tests only for the straight apostrophe, so the typographic one has to be
        // replaced first.
        paragraph.replace(u'’', u'\'');
        if (!paragraph.isEmpty()) ScanParagraph(paragraph);
        nextParagraphStart();
        idle();
    }
}

void TWordFrequencyAnalysis::JoinCaseVariants() {
    for (int i = 0; i < m_found.Count(); ++i) {
        const QString item = m_found.Item(i);
        const QString lower = item.toLower();
        if (!item.isEmpty() && item != lower) {
            // Matters in the quick kind: "House" with 3 and "house" with 5 become "house" with 8.
            // Where the list ignores case, this lookup returns the item itself and nothing
            // changes. A word without a lower case twin keeps its spelling.
            const int other = m_found.IndexOf(lower);
            if (other >= 0 && other != i) {
                m_found.AddToCount(other, m_found.CountAt(i));
                m_found.Blank(i);
            }
        }
        idle();
    }
}

// Highest count first: a quicksort with the first element of each range as pivot; the smaller part is
// sorted by recursion, the larger by the loop, which gives the same order as sorting both by recursion.
void TWordFrequencyAnalysis::Sort(TWordCountList& list, const std::function<void()>& processEvents) {
    // With counts 5, 9, 2, 7 the pivot is 5: 2 and 7 change places, then 5 moves to j, giving 7,
    // 9, 5, 2. Equal counts may change their order. Recursion into the smaller part alone keeps
    // its depth near log2 of the number of items.
    const std::function<void(int, int)> sortRange = [&](int lo, int hi) {
        while (lo < hi) {
            if (processEvents) processEvents();
            const qint64 pivot = list.CountAt(lo);
            int i = lo + 1;
            int j = hi;
            while (true) {
                while (i <= j && list.CountAt(i) > pivot)
                    ++i;
                while (i <= j && list.CountAt(j) < pivot)
                    --j;
                if (i >= j) break;
                list.Exchange(i, j);
                ++i;
                --j;
            }
            // Nothing up to j is below the pivot and nothing after it is above, so the pivot takes
            // its final place here.
            list.Exchange(lo, j);
            if (j - lo < hi - j) {
                sortRange(lo, j - 1);
                lo = j + 1;
            } else {
                sortRange(j + 1, hi);
                hi = j - 1;
            }
        }
    };
    // An empty list gives the range 0 to -1, which ends at once.
    sortRange(0, list.Count() - 1);
}

void TWordFrequencyAnalysis::SortFound() {
    Sort(m_found, [this] { idle(); });
}

void TWordFrequencyAnalysis::SortNotFound() {
    Sort(m_notFound, [this] { idle(); });
}

void TWordFrequencyAnalysis::SetDictionaries(TTransReferenceDictionary* reference, TTransMainDictionary* main,
                                             TTransMainDictionary* user, int language) {
    // Only the pointers are kept, so the dictionaries have to stay alive during a scan. CountWord
    // skips one that is null.
    m_reference = reference;
    m_main = main;
    m_user = user;
    m_language = language;
}

void TWordFrequencyAnalysis::SortLists() {
    SortFound();
    // The quick kind counts each word as found, so it leaves no unknown words to sort.
    if (m_kind != KindQuick) SortNotFound();
}

// Appends to the given lists without clearing them, in the present order of the items, so sorting
// has to come first. A line reads "house - 12".
void TWordFrequencyAnalysis::OutputLines(bool phrasesApart, QStringList& found, QStringList& phrases,
                                         QStringList& notFound) const {
    const auto line = [](const QString& item, qint64 count) { return u"%1 - %2"_s.arg(item).arg(count); };
    for (int i = 0; i < m_found.Count(); ++i) {
        const QString& item = m_found.Item(i);
        if (item.isEmpty()) continue;
        // A space inside the item is what tells a phrase from a word.
        if (phrasesApart && item.contains(u' '))
            phrases.append(line(item, m_found.CountAt(i)));
        else
            found.append(line(item, m_found.CountAt(i)));
    }
    for (int i = 0; i < m_notFound.Count(); ++i)
        if (!m_notFound.Item(i).isEmpty()) notFound.append(line(m_notFound.Item(i), m_notFound.CountAt(i)));
}

} // namespace wf
