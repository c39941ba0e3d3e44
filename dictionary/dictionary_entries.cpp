/*
 * Turns raw store keys into comparable ones, finds a text among them by binary search, and loads,
 * saves and deletes the file behind a local store. SetKeyNormalization and SetIdentity must run
 * before the first search, since NormalizeKey reads the options they store and FindKey normalizes
 * each entry as it compares. FindKey, Open, Save and DeleteFile hold the store's Lock, so a search
 * and a reload through them cannot overlap.
 */
#include "dictionary/dictionary_entries.h"

#include "dictionary/dictionary_kinds.h"
#include "foundation/collation.h"
#include "foundation/internal_spelling.h"
#include "foundation/language_table.h"
#include "foundation/text_primitives.h"

#include <QFile>
#include <QFileInfo>

#include <exception>

namespace wf {

namespace {

// Trims characters up to the space at both ends.
QStringView trimSpaces(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    // Tabs, line ends and other control characters below the space go too; a blank-only text ends
    // as an empty view.
    while (begin < end && text[begin].unicode() <= u' ')
        ++begin;
    while (end > begin && text[end - 1].unicode() <= u' ')
        --end;
    return text.sliced(begin, end - begin);
}

QStringView trimSpacesRight(QStringView text) {
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].unicode() <= u' ')
        --end;
    return text.first(end);
}

bool transliteratedLanguage(int index) {
    return index == LanguageFrench || index == LanguageItalian || index == LanguageSwedish ||
           index == LanguageTurkish;
}

} // namespace

void TBaseDictionaryEntries::SetKeyOptions(int productId, bool scrambled, int variant,
                                           const QString& separator) {
    ProductId = productId;
    Scrambled = scrambled;
    ScrambleVariant = variant;
    Separator = separator;
    SeparatorLength = static_cast<int>(separator.size());
}

void TBaseDictionaryEntries::SetKeyNormalization(int compareLanguage, const QString& cutDelimiters,
                                                 const QString& stripChars, bool transliterate) {
    CompareLanguage = compareLanguage;
    CutDelimiters = cutDelimiters;
    StripChars = stripChars;
    Transliterate = transliterate;
}

void TBaseDictionaryEntries::SetIdentity(int productId, int kind, int firstLanguage, int secondLanguage) {
    Kind = kind;
    FirstLanguage = firstLanguage;
    SecondLanguage = secondLanguage;
    FirstLanguageNumber = LanguageIndexToNumber(firstLanguage);
    Identity = BuildStoreId(productId, kind, firstLanguage, secondLanguage);
}

// Trims the text, cuts it at the first delimiter unless keepWhole is set, strips unwanted
// characters and may transliterate. With the delimiter "(" and "|" to strip, " ab|le (adj) "
// becomes "able".
QString TBaseDictionaryEntries::NormalizeKey(const QString& text, bool keepWhole) const {
    QStringView key = trimSpaces(text);
    if (!keepWhole && !CutDelimiters.isEmpty()) {
        for (qsizetype i = 0; i < key.size(); ++i) {
            if (CutDelimiters.contains(key[i])) {
                key = trimSpacesRight(key.first(i));
                break;
            }
        }
    }
    QString result;
    if (!StripChars.isEmpty() && ContainsCharOfSet(key, StripChars))
        result = CollapseSpaces(RemoveCharsOfSet(key, StripChars));
    else
        result = key.toString();
    if (Transliterate && transliteratedLanguage(FirstLanguage))
        result = TranslitToScript(result, FirstLanguageNumber);
    return result;
}

QString TBaseDictionaryEntries::GetNormalizedKey(int index) {
    return NormalizeKey(GetKey(index), false);
}

// The entries must be sorted in the order of CompareForLanguage, and text must already be
// normalized, since only the entries are normalized here. On a miss position is where the text
// would be inserted: among a, c, e the search for d gives 2 and for f gives 3.
bool TBaseDictionaryEntries::FindKey(const QString& text, int& position) {
    // One lock for the whole search (each read below takes it again, cheaply).
    std::lock_guard guard(Lock);
    const int count = Count();
    position = 0;
    if (count <= 0) return false;
    int lo = 0;
    int hi = count - 1;
    while (true) {
        const int mid = lo + (hi - lo) / 2;
        position = mid;
        const int c = CompareForLanguage(text, GetNormalizedKey(mid), CompareLanguage, DefaultCompareOptions);
        if (c == 0) break;
        if (lo >= hi) {
            position = (lo == hi && c > 0) ? lo + 1 : lo;
            return false;
        }
        if (c < 0)
            hi = mid;
        else
            lo = mid + 1;
    }
    // The search may land anywhere in a run of equal keys; stepping back gives the first of them.
    while (position > 0 && CompareForLanguage(text, GetNormalizedKey(position - 1), CompareLanguage,
                                              DefaultCompareOptions) == 0)
        --position;
    return true;
}

bool TBaseDictionaryEntriesLocal::Open(const QString& fileName, bool onlyIfNewer, bool inMemory) {
    std::lock_guard guard(Lock);
    FileName = fileName;
    try {
        const QFileInfo info(fileName);
        if (!info.exists() || !info.isFile()) return false;
        // The time is read before loading, so a change made during the load looks newer at the
        // next Open and is read again.
        const QDateTime age = info.lastModified();
        if (Count() > 0 && onlyIfNewer && FileAge.isValid() && age <= FileAge) return true;
        if (!LoadFromFile(fileName, inMemory)) return false;
        FileAge = age;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool TBaseDictionaryEntriesLocal::Save(const QString& fileName, bool skipWhenEmpty) {
    std::lock_guard guard(Lock);
    if (skipWhenEmpty && Count() == 0) return true;
    try {
        if (!SaveToFile(fileName)) return false;
        // The time of the file just written is kept, so that Open with onlyIfNewer does not read
        // the same content back.
        FileAge = QFileInfo(fileName).lastModified();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Removes only the file; the loaded entries, FileName and FileAge stay.
bool TBaseDictionaryEntriesLocal::DeleteFile(const QString& fileName) {
    std::lock_guard guard(Lock);
    QFile file(fileName);
    if (!file.exists()) return false;
    return file.remove();
}

} // namespace wf
