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
    return m_caseSensitive ? item : item.toLower();
}

void TWordCountList::Clear() {
    Items.clear();
    Counts.clear();
    m_index.clear();
}

void TWordCountList::SetCaseSensitive(bool on) {
    m_caseSensitive = on;
    m_index.clear();
    for (int i = Count() - 1; i >= 0; --i)
        if (!Items[i].isEmpty()) m_index.insert(key(Items[i]), i);
}

int TWordCountList::IndexOf(const QString& item) const {
    return m_index.value(key(item), -1);
}

int TWordCountList::Append(const QString& item, qint64 count) {
    Items.append(item);
    Counts.append(count);
    const int index = Count() - 1;
    m_index.insert(key(item), index);
    return index;
}

void TWordCountList::Add(const QString& item) {
    const int index = IndexOf(item);
    if (index >= 0)
        ++Counts[index];
    else
        Append(item, 1);
}

void TWordCountList::Blank(int index) {
    if (index < 0 || index >= Count()) return;
    const auto found = m_index.constFind(key(Items[index]));
    if (found != m_index.cend() && found.value() == index) m_index.erase(found);
    Items[index].clear();
}

void TWordCountList::Exchange(int a, int b) {
    if (a == b) return;
    Items.swapItemsAt(a, b);
    Counts.swapItemsAt(a, b);
    if (!Items[a].isEmpty()) m_index.insert(key(Items[a]), a);
    if (!Items[b].isEmpty()) m_index.insert(key(Items[b]), b);
}

qint64 TWordCountList::CountOf(const QString& item) const {
    const int index = IndexOf(item);
    return index >= 0 ? Counts[index] : 0;
}

// ---- time ----

qint64 WordFrequencyRemainingSeconds(qint64 elapsed, qint64 maximum, qint64 position) {
    const long double e = elapsed;
    const long double value = position == 0 ? e * maximum - e : e * maximum / position - e;
    if (!std::isfinite(double(value))) return 0;
    const long double rounded = std::round(value);
    if (rounded > static_cast<long double>(std::numeric_limits<qint64>::max()) ||
        rounded < static_cast<long double>(std::numeric_limits<qint64>::min()))
        return 0;
    return qint64(rounded);
}

QString WordFrequencyClock(qint64 seconds) {
    return QString::asprintf("%.2lld:%.2lld", static_cast<long long>(seconds / 60),
                             static_cast<long long>(seconds % 60));
}

// ---- analysis ----

namespace {

// A base form without its homograph mark ("house÷1" is listed as "house").
QString plainBase(const QString& base) {
    const qsizetype mark = base.indexOf(u'÷');
    return mark < 0 ? base : base.left(mark);
}

bool usesDerivedForms(int language) {
    return language == LanguagePolish || language == LanguageEnglish || language == LanguageHungarian;
}

// The phrase search reads at most this much of the rest of a paragraph: far more than any headword, and
// a long paragraph is not copied once per word.
constexpr qsizetype PhraseWindow = 1024;

bool isSentenceEnd(QChar c) {
    return c == u'.' || c == u'!' || c == u':' || c == u'?';
}

} // namespace

void TWordFrequencyAnalysis::idle() const {
    if (ProcessEvents) ProcessEvents();
}

void TWordFrequencyAnalysis::Clear() {
    Found.Clear();
    Found.SetCaseSensitive(Kind == KindQuick);
    NotFound.Clear();
    FormMap.clear();
    m_forms.clear();
}

void TWordFrequencyAnalysis::AddFound(const QString& word, const QString& base, bool sentenceStart) {
    if (Kind == KindStandard) {
        FormMap.append(word + u'=' + base);
        const QString key = word.toLower();
        if (!m_forms.contains(key)) m_forms.insert(key, base);
    }
    const int index = Found.IndexOf(base);
    if (index >= 0) {
        ++Found.Counts[index];
        return;
    }
    if (base.isEmpty()) return;
    if (Kind != KindNames || IsUpperLetter(base[0]) ||
        (!word.isEmpty() && IsUpperLetter(word[0]) && !sentenceStart))
        Found.Append(base, 1);
}

void TWordFrequencyAnalysis::AddNotFound(const QString& word) {
    NotFound.Add(word);
}

// A code goes through the form map first (empty in the codes kind), then into the found list.
void TWordFrequencyAnalysis::countFoundItem(const QString& item) {
    const auto form = m_forms.constFind(item.toLower());
    if (form != m_forms.cend()) {
        const int index = Found.IndexOf(form.value());
        if (index >= 0) {
            ++Found.Counts[index];
            return;
        }
    }
    Found.Add(item);
}

bool TWordFrequencyAnalysis::derivedSearch(const QString& word, bool sentenceStart) {
    if (!Reference || !usesDerivedForms(Language)) return false;
    TDictFindOptions request;
    InitFindOptions(word, sentenceStart, request);
    request.DerivedAnalysis = true;
    return Reference->FindDerived(request);
}

bool TWordFrequencyAnalysis::countCodes(const QString& word, bool sentenceStart) {
    TDictFindOptions request;
    InitFindOptions(word, sentenceStart, request);
    if (Reference && Reference->Find(request)) {
        for (int r = 0; r < Reference->References->Count(); ++r)
            countFoundItem(QString::number(Reference->References->Items(r)->WordClass));
        return true;
    }
    for (TTransMainDictionary* dictionary : {Main, User}) {
        InitFindOptions(word, sentenceStart, request);
        if (!dictionary || !dictionary->Find(request)) continue;
        if (const TTransDictionaryEntry* entry = dictionary->GetEntry(request.Index)) {
            for (int s = 0; s < entry->Subentries.Count(); ++s) {
                const TTransDictionarySubentry* sub = entry->Subentries.Items(s);
                if (!sub || sub->Code.isEmpty()) continue;
                const int type = GrammarCodeToWordType(sub->Code, quint8(Language), true, true);
                if (type > 0) countFoundItem(QString::number(type));
            }
        }
        return true;
    }
    if (derivedSearch(word, sentenceStart)) {
        for (int r = 0; r < Reference->References->Count(); ++r)
            countFoundItem(QString::number(Reference->References->Items(r)->WordClass));
        return true;
    }
    return false;
}

bool TWordFrequencyAnalysis::CountWord(const QString& word, bool sentenceStart) {
    idle();
    if (Kind != KindCodes && (word == u"-t"_s || word == u"t-"_s || word == u"-t-"_s)) {
        Found.Add(u"-t-"_s);
        return true;
    }
    if (Kind == KindCodes) return countCodes(word, sentenceStart);
    if (const int index = NotFound.IndexOf(word); index >= 0) {
        ++NotFound.Counts[index];
        return true;
    }
    if (const auto form = m_forms.constFind(word.toLower()); form != m_forms.cend()) {
        if (const int index = Found.IndexOf(form.value()); index >= 0) {
            ++Found.Counts[index];
            return true;
        }
    }
    if (const int index = Found.IndexOf(word); index >= 0) {
        ++Found.Counts[index];
        return true;
    }
    if (Kind == KindQuick) {
        // Only phrases reach here in the quick kind: the phrase is counted, so its words are not.
        AddFound(word, word, sentenceStart);
        return true;
    }
    TDictFindOptions request;
    InitFindOptions(word, sentenceStart, request);
    if (Reference && Reference->Find(request)) {
        const TReference* first = Reference->References->Items(0);
        const QString base = Kind == KindAllForms || !first ? word : plainBase(first->BaseForm);
        AddFound(word, base.isEmpty() ? word : base, sentenceStart);
        return true;
    }
    // The main dictionary, then the user's (the phrase search finds phrases in both).
    for (TTransMainDictionary* dictionary : {Main, User}) {
        InitFindOptions(word, sentenceStart, request);
        if (dictionary && dictionary->Find(request)) {
            AddFound(word, word, sentenceStart);
            return true;
        }
    }
    if (derivedSearch(word, sentenceStart)) {
        // All forms: the word itself; standard and names: the base of the first reading the rules give.
        QString base = word;
        if (Kind != KindAllForms && Reference->References->Count() > 0) {
            const QString derived = plainBase(Reference->References->Items(0)->BaseForm);
            if (!derived.isEmpty()) base = derived;
        }
        AddFound(word, base, sentenceStart);
        return true;
    }
    return false;
}

void TWordFrequencyAnalysis::ScanParagraph(const QString& p) {
    const qsizetype n = p.size();
    const auto alnum = [&](qsizetype at) { return IsAlphaNumChar(p[at], Language); };
    const auto doubleHyphen = [&](qsizetype at) { return p[at] == u'-' && at + 1 < n && p[at + 1] == u'-'; };
    const auto wordChar = [&](qsizetype at) {
        return alnum(at) || p[at] == u'\'' || (p[at] == u'-' && !doubleHyphen(at));
    };
    bool sentenceStart = true;
    qsizetype i = 0;
    while (i < n) {
        // Separators up to a letter, a digit, "'" or a single "-"; names skip words not capitalised.
        while (i < n) {
            if (wordChar(i)) {
                if (Kind == KindNames && alnum(i) && !IsUpperLetter(p[i])) {
                    while (i < n && wordChar(i))
                        ++i;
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
            while (i < n && !alnum(i))
                ++i;
            if (i >= n) break;
            if (FindPhrases) {
                const int length = MatchPhraseAtStart(Reference, Main, sentenceStart, p.mid(i, PhraseWindow),
                                                      User, Language);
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
                if (IsLetterForLanguage(p[end], Language)) hasLetter = true;
                if (p[end] == u'\'' && split < 0 && !KeepApostrophe) split = end - i;
                ++end;
            }
            QString token = p.mid(i, end - i);
            if (Kind == KindQuick && hasLetter) {
                if (token.endsWith(u'-')) token.chop(1);
                AddFound(token, token, sentenceStart);
                hasLetter = false;
            }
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
    if (ProgressRange) ProgressRange(length);
    qint64 position = 0;
    qint64 paragraphEnd = 0;
    const auto nextParagraphStart = [&] {
        position = paragraphEnd;
        if (position < length) {
            const QString next = edit->textRange(int(position), 2);
            if (next.isEmpty() || next == u"\r\n"_s)
                position += 2;
            else if (next.startsWith(u'\r'))
                position += 1;
        }
        if (ProgressPosition) ProgressPosition(position);
    };
    nextParagraphStart();
    while (paragraphEnd < length && !Stop) {
        const qsizetype found = whole.indexOf(u'\r', position);
        paragraphEnd = found < 0 ? length : qint64(found);
        QString paragraph = GetEditRangeConverted(edit, int(position) + 1, int(paragraphEnd - position),
                                                  Language, SourceFormat, 9);
        paragraph.replace(u'’', u'\'');
        if (!paragraph.isEmpty()) ScanParagraph(paragraph);
        nextParagraphStart();
        idle();
    }
}

void TWordFrequencyAnalysis::JoinCaseVariants() {
    for (int i = 0; i < Found.Count(); ++i) {
        const QString item = Found.Items[i];
        const QString lower = item.toLower();
        if (!item.isEmpty() && item != lower) {
            const int other = Found.IndexOf(lower);
            if (other >= 0 && other != i) {
                Found.Counts[other] += Found.Counts[i];
                Found.Blank(i);
            }
        }
        idle();
    }
}

// Highest count first: a quicksort with the first element of each range as pivot; the smaller part is
// sorted by recursion, the larger by the loop, which gives the same order as sorting both by recursion.
void TWordFrequencyAnalysis::Sort(TWordCountList& list, const std::function<void()>& processEvents) {
    const std::function<void(int, int)> sortRange = [&](int lo, int hi) {
        while (lo < hi) {
            if (processEvents) processEvents();
            const qint64 pivot = list.Counts[lo];
            int i = lo + 1;
            int j = hi;
            while (true) {
                while (i <= j && list.Counts[i] > pivot)
                    ++i;
                while (i <= j && list.Counts[j] < pivot)
                    --j;
                if (i >= j) break;
                list.Exchange(i, j);
                ++i;
                --j;
            }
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
    sortRange(0, list.Count() - 1);
}

void TWordFrequencyAnalysis::SortLists() {
    Sort(Found, ProcessEvents);
    if (Kind != KindQuick) Sort(NotFound, ProcessEvents);
}

void TWordFrequencyAnalysis::OutputLines(bool phrasesApart, QStringList& found, QStringList& phrases,
                                         QStringList& notFound) const {
    const auto line = [](const QString& item, qint64 count) { return u"%1 - %2"_s.arg(item).arg(count); };
    for (int i = 0; i < Found.Count(); ++i) {
        const QString& item = Found.Items[i];
        if (item.isEmpty()) continue;
        if (phrasesApart && item.contains(u' '))
            phrases.append(line(item, Found.Counts[i]));
        else
            found.append(line(item, Found.Counts[i]));
    }
    for (int i = 0; i < NotFound.Count(); ++i)
        if (!NotFound.Items[i].isEmpty()) notFound.append(line(NotFound.Items[i], NotFound.Counts[i]));
}

} // namespace wf
