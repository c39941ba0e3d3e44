#include "dictionary/archive/small_dictionaries.h"

#include "foundation/collation/collation.h"
#include "foundation/language/internal_spelling.h"
#include "foundation/language/language_table.h"
#include "foundation/text/letter_classes.h"
#include "foundation/encodings/text_formats.h"
#include "foundation/text/text_primitives.h"

#include <QStringList>

namespace wf {

namespace {

const QString StoredBreak = QStringLiteral("\x02\x02");
const QString LineBreak = QStringLiteral("\r\n");

} // namespace

QString NotTranslatedFlagLetters(int flags) {
    QString letters;
    if (flags & 0x00FF) letters += u'W';
    if (flags & 0xFF00) letters += u'F';
    return letters;
}

int NotTranslatedFlagsOf(const QString& value) {
    int flags = 0;
    if (value.contains(u'W')) flags |= NotTranslatedFlagW;
    if (value.contains(u'F')) flags |= NotTranslatedFlagF;
    return flags;
}

QString EncodeNoteLineBreaks(const QString& text, bool toStored) {
    QString result = text;
    if (toStored) {
        // A lone CR or LF would split the stored line in two: it is kept as a line break too.
        result.replace(LineBreak, StoredBreak);
        result.replace(u'\r', StoredBreak);
        result.replace(u'\n', StoredBreak);
    } else {
        result.replace(StoredBreak, LineBreak);
    }
    return result;
}

QString ExpandCategoryReferences(const QString& line, const CategoriesOf& categoriesOf) {
    QString s = line;
    const qsizetype equals = s.indexOf(u'=');
    if (equals < 0) return s;
    QStringList seen;
    qsizetype from = equals;
    qsizetype dollar = 0;
    while ((dollar = s.indexOf(u'$', from)) >= 0) {
        qsizetype start = dollar;
        while (start > 0 && s[start - 1] != u',' && s[start - 1] != u'=')
            --start;
        const QString reference = s.mid(start, dollar - start + 1);
        from = dollar + 1;
        if (reference == u"$" || seen.contains(reference)) continue;
        seen << reference;
        const QString categories = categoriesOf ? categoriesOf(reference) : QString();
        if (categories.isEmpty()) continue;
        s.replace(start, reference.size(), categories);
        from = start;
    }
    return s;
}

TTransWordsNotTranslatedDictionary::TTransWordsNotTranslatedDictionary(int kind, int scrambleVariant,
                                                                       int language, QChar keySeparator)
    : TTransDictionary(kind, scrambleVariant, language, language, keySeparator, QChar(), QChar(), QChar(),
                       QChar()) {}

QString TTransWordsNotTranslatedDictionary::GetWord(int index) {
    return GetEntryText(index);
}

bool TTransWordsNotTranslatedDictionary::AddWord(const QString& word, int flags, int& index) {
    const QString w = ToInternalSpellingIfNonLatin(word, SourceLanguage);
    if (!Store || w.isEmpty()) {
        index = 0;
        return false;
    }
    if (FindWord(w, index)) return false;
    {
        std::lock_guard guard(Lock);
        if (index < Count() && CompareForLanguage(w, GetEntryText(index), CompareLanguage, 0) > 0) ++index;
        Store->Insert(index, w + u' ' + KeySeparator + u' ' + NotTranslatedFlagLetters(flags));
    }
    CachedIndex = -1;
    Changed = true;
    return true;
}

bool TTransWordsNotTranslatedDictionary::Delete(int index) {
    if (index < 0 || index >= Count()) return false;
    {
        std::lock_guard guard(Lock);
        Store->Delete(index);
    }
    CachedIndex = -1;
    Changed = true;
    return true;
}

int TTransWordsNotTranslatedDictionary::GetFlags(int index) {
    return NotTranslatedFlagsOf(GetLine(index));
}

int TTransWordsNotTranslatedDictionary::IsListed(const QString& word, bool needF) {
    int index = 0;
    int listed = FindWord(word, index) ? 1 : 0;
    if (listed && needF) listed = (GetFlags(index) & NotTranslatedFlagF) ? 1 : 0;
    if (listed) return listed;
    const QString lower = LowerText(word);
    if (lower == word) return 0;
    if (FindWord(lower, index)) {
        const int flags = GetFlags(index);
        listed = (flags & NotTranslatedFlagW) ? 1 : 0;
        if (needF && listed) listed = (flags & NotTranslatedFlagF) ? 1 : 0;
    }
    return listed;
}

TTransInfoDictionary::TTransInfoDictionary(int kind, int scrambleVariant, int language, QChar keySeparator)
    : TTransDictionary(kind, scrambleVariant, language, language, keySeparator, QChar(), QChar(), QChar(),
                       QChar()) {}

QString TTransInfoDictionary::GetValue(int index) {
    if (index < 0 || index >= Count()) return QString();
    QString value = GetLine(index).trimmed();
    if (TargetInternalSpelling && HasLatinInternalSpelling(TargetLanguage))
        value = TranslitToScript(value, TargetNumber);
    return value;
}

TTransNotesDictionary::TTransNotesDictionary(int kind, int scrambleVariant, int language, QChar keySeparator)
    : TTransDictionary(kind, scrambleVariant, language, language, keySeparator, QChar(), QChar(), QChar(),
                       QChar()) {}

QString TTransNotesDictionary::GetWord(int index) {
    return GetEntryText(index);
}

QString TTransNotesDictionary::GetNote(int index) {
    if (index < 0 || index >= Count()) return QString();
    return EncodeLineBreaks(GetLine(index).trimmed(), false);
}

QString TTransNotesDictionary::GetNoteFor(const QString& word) {
    int index = 0;
    return FindWord(word, index) ? GetNote(index) : QString();
}

void TTransNotesDictionary::SetNote(const QString& word, const QString& note) {
    int index = 0;
    if (!Store || word.trimmed().isEmpty()) return;
    if (FindWord(word, index)) {
        ReplaceNote(word, note);
        return;
    }
    {
        std::lock_guard guard(Lock);
        Store->Insert(index, word + KeySeparator + EncodeLineBreaks(note, true));
    }
    CachedIndex = -1;
    Changed = true;
}

void TTransNotesDictionary::ReplaceNote(const QString& word, const QString& note) {
    int index = 0;
    if (!FindWord(word, index)) return;
    Store->SetEntry(index, word + KeySeparator + EncodeLineBreaks(note, true));
    CachedIndex = -1;
    Changed = true;
}

void TTransNotesDictionary::DeleteNote(const QString& word) {
    int index = 0;
    if (!FindWord(word, index)) return;
    {
        std::lock_guard guard(Lock);
        Store->Delete(index);
    }
    CachedIndex = -1;
    Changed = true;
}

TTransCategoriesDictionary::TTransCategoriesDictionary(int kind, int scrambleVariant, int sourceLanguage,
                                                       int targetLanguage, QChar keySeparator,
                                                       QChar itemSeparator)
    : TTransDictionary(kind, scrambleVariant, sourceLanguage, targetLanguage, keySeparator, QChar(),
                       itemSeparator, QChar(), QChar()) {}

namespace {

// Entries kept before the cache of lines starts afresh.
constexpr qsizetype CategoryCacheLimit = 50000;
// Answers of HasCategory kept before they start afresh (a few bytes each: most category names share
// their text).
constexpr qsizetype CategoryAnswerLimit = 100000;

} // namespace

QString TTransCategoriesDictionary::findCategories(const QString& word) {
    int index = 0;
    return FindWord(word, index) ? GetLine(index) : QString();
}

TTransCategoriesDictionary::TLookupCache* TTransCategoriesDictionary::currentCache() {
    if (!Store || UsingResults) return nullptr;
    if (m_cache.Store != Store || m_cache.Generation != Store->Generation) {
        m_cache.Lines.clear();
        m_cache.Members.clear();
        m_cache.Answers.clear();
        m_cache.AnswerCount = 0;
        m_cache.LastAnswers = nullptr;
        m_cache.Store = Store;
        m_cache.Generation = Store->Generation;
    }
    return &m_cache;
}

// The cache's lock is never held while the dictionary is searched (the search takes the dictionary's
// own lock): a result is looked for under it, found without it, and kept under it again.
QString TTransCategoriesDictionary::GetCategories(const QString& word) {
    {
        std::lock_guard guard(m_cacheLock);
        TLookupCache* cache = currentCache();
        if (!cache) return findCategories(word);
        const auto hit = cache->Lines.find(word);
        if (hit != cache->Lines.end()) return hit->second;
    }
    const QString line = findCategories(word);
    std::lock_guard guard(m_cacheLock);
    if (TLookupCache* cache = currentCache()) {
        if (cache->Lines.size() >= CategoryCacheLimit) cache->Lines.clear();
        cache->Lines.insert_or_assign(word, line);
    }
    return line;
}

const bool* TTransCategoriesDictionary::TLookupCache::TWordAnswers::Find(const QString& category) const {
    for (const auto& [name, answer] : Categories) {
        // The same text (a fixed name asked again) is equal without a comparison.
        if (name.size() != category.size()) continue;
        if (name.constData() == category.constData() || name == category) return &answer;
    }
    return nullptr;
}

bool TTransCategoriesDictionary::HasCategory(const QString& category, const QString& word) {
    // The passes ask for one word in many categories: answers are kept per word, with the word's line so
    // that a first answer in another category does not look the word up again.
    QString line;
    bool haveLine = false;
    {
        std::lock_guard guard(m_cacheLock);
        TLookupCache* cache = currentCache();
        if (!cache) return hasCategory(category, word, line, haveLine);
        if (!cache->LastAnswers || cache->LastWord != word) {
            cache->LastAnswers = nullptr;
            const auto answers = cache->Answers.find(word);
            if (answers != cache->Answers.end()) {
                cache->LastWord = word;
                cache->LastAnswers = &answers->second;
            }
        }
        if (cache->LastAnswers) {
            if (const bool* answer = cache->LastAnswers->Find(category)) return *answer;
            if (cache->LastAnswers->HasLine) {
                line = cache->LastAnswers->Line;
                haveLine = true;
            }
        }
    }
    const bool answer = hasCategory(category, word, line, haveLine);
    std::lock_guard guard(m_cacheLock);
    if (TLookupCache* cache = currentCache()) {
        if (cache->AnswerCount >= CategoryAnswerLimit) {
            cache->LastAnswers = nullptr;
            cache->Answers.clear();
            cache->AnswerCount = 0;
        }
        TLookupCache::TWordAnswers& answers =
            cache->LastAnswers && cache->LastWord == word ? *cache->LastAnswers : cache->Answers[word];
        if (!answers.Find(category)) {
            answers.Categories.emplace_back(category, answer);
            ++cache->AnswerCount;
        }
        if (!answers.HasLine) {
            answers.Line = line;
            answers.HasLine = true;
        }
        cache->LastWord = word;
        cache->LastAnswers = &answers;
    }
    return answer;
}

bool TTransCategoriesDictionary::hasCategory(const QString& category, const QString& word, QString& line,
                                             bool& haveLine) {
    if (!haveLine) {
        line = GetCategories(word);
        haveLine = true;
    }
    const QString& categories = line;
    if (!categories.isEmpty() && IsWordInCommaList(category, categories)) return true;
    // The shipped stores list the members under the category's name ("month$=Januar,Februar,...").
    if (!category.endsWith(u'$') || category == word) return false;
    std::shared_ptr<const TLookupCache::TMemberSet> members;
    {
        std::lock_guard guard(m_cacheLock);
        if (TLookupCache* cache = currentCache()) {
            const auto found = cache->Members.find(category);
            if (found != cache->Members.end()) members = found->second;
        }
    }
    // A word with a comma may span items of the list: only the list itself answers for it.
    if (members && !word.contains(u',')) return members->contains(word);
    const QString memberLine = GetCategories(category);
    if (memberLine.isEmpty()) return false;
    if (!members) {
        auto set = std::make_shared<TLookupCache::TMemberSet>();
        for (const QString& item : memberLine.split(u','))
            if (!item.isEmpty()) set->insert(item);
        std::lock_guard guard(m_cacheLock);
        if (TLookupCache* cache = currentCache()) cache->Members.insert_or_assign(category, set);
    }
    return IsWordInCommaList(word, memberLine);
}

void TTransCategoriesDictionary::BuildIndex() {
    if (!Store) return;
    const CategoriesOf lookup = [this](const QString& reference) { return GetCategories(reference); };
    for (int i = 0; i < Store->Count(); ++i) {
        const QString line = Store->GetEntry(i);
        const QString expanded = ExpandCategoryReferences(line, lookup);
        if (expanded != line) Store->SetEntry(i, expanded);
    }
    CachedIndex = -1;
}

} // namespace wf
