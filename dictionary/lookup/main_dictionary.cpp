/*
 * Serves parsed entries from a store of text lines and edits those lines. A fetch tries the
 * current entry, then the entries kept under a signature of the dictionaries a parse reads, and
 * parses the line only when both fail. The edits that change an entry's content work on
 * CurrentEntry, write it back as a line, notify the owner and drop the caches. CachedIndex ties
 * the two halves together: at -1 it makes the next fetch clear the kept entries. MainPositions
 * runs parallel to the entries, so inserting or deleting a line has to change both.
 */
#include "dictionary/lookup/main_dictionary.h"

#include "dictionary/lookup/parsed_entry_cache.h"

#include "foundation/collation/collation.h"
#include "foundation/language/language_table.h"
#include "foundation/encodings/text_formats.h"

#include <array>

namespace wf {

namespace {

bool usesMainBrackets(int kind) {
    return kind == 0 || kind == 1 || kind == 2;
}

// A null mutex gives an empty unique_lock that owns nothing and unlocks nothing, so a dictionary
// without an owner's lock takes the same path as one with it.
std::unique_lock<std::recursive_mutex> lockIf(std::recursive_mutex* lock) {
    return lock ? std::unique_lock(*lock) : std::unique_lock<std::recursive_mutex>();
}

// The locks of an edit, in their order: the owner's, then the dictionary's.
struct EditLocks {
    explicit EditLocks(TTransMainDictionary& d) : outer(lockIf(d.EditLock)), inner(d.Lock) {}
    // Members are initialised in the order they are declared and destroyed in reverse. Swapping
    // these two would reverse the locking order and could deadlock against a thread that already
    // holds the owner's lock.
    std::unique_lock<std::recursive_mutex> outer;
    std::lock_guard<std::recursive_mutex> inner;
};

// The signature of a parse (what the parse of an entry reads) in the given buffer.
void fillParseSignature(const TTransMainDictionary& d, TPhraseStartMemo::Signature& signature) {
    signature.clear();
    signature.reserve(4);
    signature.push_back(TPhraseStartMemo::PartOf(&d));
    signature.push_back(TPhraseStartMemo::PartOf(d.LinkedDictionary));
    // The cast gives null when there is no phrase dictionary or when it is not a TTransDictionary,
    // so this part then says nothing about the phrase dictionary.
    signature.push_back(TPhraseStartMemo::PartOf(dynamic_cast<const TTransDictionary*>(d.PhraseDictionary)));
    // The parse switch rides on an otherwise empty part.
    signature.push_back(TPhraseStartMemo::Part{nullptr, 0, nullptr, 0, d.ParsePhrases ? 1 : 0, 0});
}

// The signature is asked for on every entry fetch: it is made in a buffer kept per thread (one per fetch
// running, as a parse may fetch an entry of another dictionary), which keeps its room from fetch to fetch.
class SignatureBuffer {
public:
    // The depth before the increment picks the slot: nested fetches at depths 0 to 3 take the four
    // kept buffers, and a fifth falls back to its own m_own. An outer fetch's signature is
    // therefore not overwritten while an inner one runs. Objects must be destroyed in reverse
    // order of creation, as scoped locals are.
    SignatureBuffer() : m_buffer(depth < Kept ? &kept[std::size_t(depth)] : &m_own) { ++depth; }
    ~SignatureBuffer() { --depth; }
    SignatureBuffer(const SignatureBuffer&) = delete;
    SignatureBuffer& operator=(const SignatureBuffer&) = delete;
    TPhraseStartMemo::Signature& operator*() { return *m_buffer; }

private:
    static constexpr int Kept = 4;
    static thread_local std::array<TPhraseStartMemo::Signature, Kept> kept;
    static thread_local int depth;
    TPhraseStartMemo::Signature m_own;
    TPhraseStartMemo::Signature* m_buffer;
};
thread_local std::array<TPhraseStartMemo::Signature, SignatureBuffer::Kept> SignatureBuffer::kept;
thread_local int SignatureBuffer::depth = 0;

} // namespace

TTransMainDictionary::TTransMainDictionary(int kind, int scrambleVariant, int sourceLanguage,
                                           int targetLanguage)
    : TTransDictionary(kind, scrambleVariant, sourceLanguage, targetLanguage, u'_', u'#', u';', u'×', u'$',
                       QString(), QString(), QString(), QString(),
                       usesMainBrackets(kind) ? QStringLiteral("({[") : QStringLiteral("("),
                       usesMainBrackets(kind) ? QStringLiteral("[") : QString()),
      CurrentEntry(quint8(kind)), ParsedEntries(std::make_shared<TParsedEntryCache>()) {
    MeaningSeparators = QStringLiteral(",;");
    SubjectMarks = QStringLiteral("+");
}

// ---- Parsed entries ----

bool TTransMainDictionary::loadEntry(int index) {
    // The index is checked even on a cache hit, because the store may have shrunk since the parse.
    // An entry marked Modified or Edited no longer mirrors its line and is parsed again.
    if (index == CachedIndex && !CurrentEntry.Modified && !CurrentEntry.Edited && validIndex(index))
        return true;
    if (!validIndex(index)) return false;
    CachedIndex = index;
    CurrentEntry.Index = index;
    const QString line = FormatLine(index);
    CurrentEntry.ParseLine(line, ParsePhrases, *this);
    return true;
}

TPhraseStartMemo::Signature TTransMainDictionary::parseSignature() const {
    TPhraseStartMemo::Signature signature;
    fillParseSignature(*this, signature);
    return signature;
}

// The result is either CurrentEntry or a kept entry. shared is filled only when a kept entry is
// involved, so a caller that passed it must still handle a non-null result with shared left empty.
const TTransDictionaryEntry*
TTransMainDictionary::getEntry(int index, std::shared_ptr<const TTransDictionaryEntry>* shared) {
    // Whoever changes what a parse depends on drops the current entry (CachedIndex -1): the kept
    // entries go with it.
    if (CachedIndex < 0 && ParsedEntries) ParsedEntries->Clear();
    // The current entry, the dictionary window's results and an edited entry go the plain way.
    const bool current = index == CachedIndex && !CurrentEntry.Modified && !CurrentEntry.Edited;
    // On this path nothing is stored in ParsedEntries, and shared stays empty even when an entry
    // is returned. An invalid index ends here too, as loadEntry refuses it.
    if (!ParsedEntries || current || UsingResults || !Store || !validIndex(index))
        return loadEntry(index) ? &CurrentEntry : nullptr;
    SignatureBuffer buffer;
    TPhraseStartMemo::Signature& signature = *buffer;
    fillParseSignature(*this, signature);
    if (std::shared_ptr<const TTransDictionaryEntry> kept = ParsedEntries->Get(signature, index)) {
        // The raw pointer is taken first because the move below leaves kept empty.
        const TTransDictionaryEntry* entry = kept.get();
        if (shared) *shared = std::move(kept);
        return entry;
    }
    // With CachedIndex at -1 this branch is skipped on purpose: it would leave the index at -1,
    // and each later fetch would then clear the kept entries again. Going through loadEntry
    // instead makes the index valid, so that what is kept from then on survives.
    if (shared && CachedIndex >= 0) {
        // A caller that holds the entry gets it parsed straight into a kept one; the current entry
        // stays as it is (and with it CachedIndex, through which an edit drops the kept entries).
        auto parsed = std::make_shared<TTransDictionaryEntry>(CurrentEntry.DictionaryKind);
        parsed->Index = index;
        parsed->ParseLine(FormatLine(index), ParsePhrases, *this);
        *shared = parsed;
        ParsedEntries->Put(signature, index, std::move(parsed));
        return shared->get();
    }
    if (!loadEntry(index)) return nullptr;
    // The kept entry is a separate copy because CurrentEntry is overwritten by the next parse and
    // changed in place by edits.
    auto copy = std::make_shared<TTransDictionaryEntry>(CurrentEntry.DictionaryKind);
    copy->Assign(CurrentEntry);
    copy->Index = CurrentEntry.Index;
    if (shared) *shared = copy;
    ParsedEntries->Put(signature, index, std::move(copy));
    // This first fetch returns CurrentEntry itself; once another entry has become current, a fetch
    // of this index is answered from the copy just kept.
    return &CurrentEntry;
}

const TTransDictionaryEntry* TTransMainDictionary::GetEntry(int index) {
    return getEntry(index, nullptr);
}

std::shared_ptr<const TTransDictionaryEntry> TTransMainDictionary::SharedEntry(int index) {
    std::shared_ptr<const TTransDictionaryEntry> shared;
    const TTransDictionaryEntry* entry = getEntry(index, &shared);
    // An empty shared with a non-null entry means that getEntry answered with CurrentEntry. The
    // caller may hold the result past the next parse, so it gets a copy.
    if (shared || !entry) return shared;
    auto copy = std::make_shared<TTransDictionaryEntry>(entry->DictionaryKind);
    copy->Assign(*entry);
    return copy;
}

QString TTransMainDictionary::GetFormattedLine(int index) {
    return validIndex(index) ? FormatLine(index) : QString();
}

// ---- Edits ----

void TTransMainDictionary::dropCaches() {
    // The index is reset as well as the kept entries, or loadEntry would go on returning
    // CurrentEntry for the same index without reading the new line.
    CachedIndex = -1;
    if (ParsedEntries) ParsedEntries->Clear();
    // The linked dictionary's kept entries are not cleared here; its own next fetch sees the -1
    // and clears them.
    if (LinkedDictionary) LinkedDictionary->CachedIndex = -1;
}

void TTransMainDictionary::notify(int action, int index) {
    if (Kind == 4 && OnEntriesChanged) OnEntriesChanged(this, action, index);
}

void TTransMainDictionary::insertMainPosition(int index, const QString& headword) {
    // The position is worked out before the list is touched, and is stored as text because
    // MainPositions is a list of strings.
    const QString position = QString::number(MainPosition(headword));
    if (index >= 0 && index <= MainPositions.size())
        MainPositions.insert(index, position);
    else if (index > MainPositions.size()) {
        // A list shorter than the entries is padded with empty strings so that the position lands
        // at its own index: with 2 items and index 5, three blanks are added and the value becomes
        // item 5. MainPositionOf reads a blank as not yet known and computes it.
        while (MainPositions.size() < index)
            MainPositions.append(QString());
        MainPositions.append(position);
    }
}

void TTransMainDictionary::deleteMainPosition(int index) {
    // The list may be shorter than the entries, in which case there is nothing to remove.
    if (index >= 0 && index < MainPositions.size()) MainPositions.removeAt(index);
}

// Writes the line but leaves the caches alone, so each caller has to call dropCaches afterwards;
// until then a fetch may still answer from an older parse.
void TTransMainDictionary::writeEntry(int index) {
    Store->SetEntry(index, CurrentEntry.AsLine(*this));
    Changed = true;
}

// Leaves CurrentEntry ready to be changed, either parsed from the existing line or empty with just
// the headword. A new line stays blank in the store until the caller runs writeEntry, so a caller
// must not stop between the two. -1 means that the store took no line.
int TTransMainDictionary::takeOrCreateEntry(const QString& headword) {
    int found = 0;
    if (FindWord(headword, found) && loadEntry(found)) return found;

    // Any cached index may name another entry once a line is inserted before it.
    CachedIndex = -1;
    int position = 0;
    {
        std::lock_guard<std::recursive_mutex> guard(Lock);
        // The search only supplies a starting position. It is clamped to 0..Count(), and moved one
        // on when the entry standing there sorts before the headword. If it stops at an entry
        // "kot" at 4 and the headword sorts after it, the new line goes in at 5.
        Store->FindKey(headword, position);
        if (position < 0) position = 0;
        if (position > Count()) position = Count();
        if (position < Count() &&
            CompareForLanguage(GetEntryText(position), headword, CompareLanguage, DefaultCompareOptions) < 0)
            ++position;
        const int before = Count();
        // The insert is judged by the change in Count(), which must grow by exactly one.
        Store->Insert(position, QString());
        // A read-only store takes no line.
        if (Count() != before + 1) return -1;
    }
    // Done only after the insert is known to have worked, so that MainPositions gains an item just
    // when the store gains a line.
    insertMainPosition(position, headword);
    // CurrentEntry may still hold another headword's subentries, which would otherwise be written
    // into the new line.
    CurrentEntry.Clear();
    CurrentEntry.Headword = headword;
    CurrentEntry.Index = position;
    return position;
}

int TTransMainDictionary::AddEntry(const QString& headword, const QString& translation,
                                   const QString& inflectionQualifier, const QString& meaningCode,
                                   bool hasForms, const QString& subentryCode, bool silent, bool makeFirst,
                                   const FeatureSet& qualifiers, int wordClass) {
    return AddEntryRaw(ToInternalSpellingIfNonLatin(headword, SourceLanguage),
                       ToInternalSpellingIfNonLatin(translation, TargetLanguage), inflectionQualifier,
                       meaningCode, hasForms, subentryCode, silent, makeFirst, qualifiers, wordClass);
}

int TTransMainDictionary::AddEntryRaw(const QString& typedHeadword, const QString& typedTranslation,
                                      const QString& inflectionQualifier, const QString& meaningCode,
                                      bool hasForms, const QString& subentryCode, bool silent, bool makeFirst,
                                      const FeatureSet& qualifiers, int wordClass) {
    EditLocks locks(*this);
    if (!Store) return -1;
    // An explicit code wins; otherwise the word class gives the default one. A class outside
    // 0..CategoryCount-1 gives an empty code, which is then matched or added like any other.
    const QString code = !subentryCode.isEmpty()
                             ? subentryCode
                             : (wordClass >= 0 && wordClass < CategoryCount
                                    ? CategoryCodeList(quint8(wordClass), quint8(SourceLanguage))
                                    : QString());
    // The check comes before takeOrCreateEntry, which may insert a line, so a refused text leaves
    // the store untouched. It sees the text as typed, before the blanks are normalised.
    if (!acceptUserText(typedHeadword, typedTranslation, subentryCode, meaningCode, inflectionQualifier))
        return -1;
    const QString headword = NormalizeTypedText(typedHeadword);
    const QString translation = NormalizeTypedText(typedTranslation);
    const int position = takeOrCreateEntry(headword);
    if (position < 0) return -1;

    int s = 0;
    // The codes are compared as whole strings, and the first match is used. When the loop runs to
    // the end, s equals the count and a new subentry is appended.
    while (s < CurrentEntry.Subentries.Count() && CurrentEntry.Subentries.Items(s)->Code != code)
        ++s;
    if (s == CurrentEntry.Subentries.Count()) {
        s = CurrentEntry.Subentries.Add();
        CurrentEntry.Subentries.Items(s)->Code = code;
    }
    TTransDictionarySubentry* subentry = CurrentEntry.Subentries.Items(s);
    subentry->UserInfo.pos = wordClass;
    subentry->UserInfo.qual = code;
    subentry->UserInfo.forms = hasForms;

    const int m = subentry->Meanings.Add();
    TTransDictionaryMeaning* meaning = subentry->Meanings.Items(m);
    // An empty set is replaced by one with bit 0 set, so the stored meaning has at least one
    // qualifier.
    meaning->Qualifiers = qualifiers.any() ? qualifiers : FeatureSet().set(0);
    meaning->AddTranslationSlot();
    meaning->SetTranslation(0, translation);
    meaning->UserInfo.qual = meaningCode;
    meaning->UserInfo.pos = ClassifyGrammarCode(meaningCode, quint8(TargetLanguage), true, false);
    meaning->UserInfo.inflqual = inflectionQualifier;

    // m and s are positions from before the moves and no longer name this meaning and subentry
    // afterwards.
    if (makeFirst) {
        subentry->Meanings.Move(m, 0);
        CurrentEntry.Subentries.Move(s, 0);
    }
    writeEntry(position);
    if (!silent) notify(EntriesAdded, position);
    dropCaches();
    return position;
}

void TTransMainDictionary::MergeEntryLine(QString& text, int& count, int lettersLanguage) {
    EditLocks locks(*this);
    count = 0;
    const QList<TQuickAddItem> items =
        ParseQuickAddText(text, lettersLanguage, SourceLanguage, TargetLanguage);
    TUserTextProblem firstProblem = TUserTextProblem::None;
    for (const TQuickAddItem& item : items) {
        // The locks are recursive, so each add can take them again while this method holds them.
        // The adds are silent, which leaves the owner with one notification for the whole batch.
        if (AddEntryRaw(item.Word, item.Translation, QString(), QString(), false, QString(), true, false,
                        FeatureSet(), item.WordClass) >= 0) {
            ++count;
        } else {
            // A refused item goes back to the box with the ones not understood.
            text += item.Text + u';';
            if (firstProblem == TUserTextProblem::None) firstProblem = LastEditProblem;
        }
    }
    // Every add overwrites the last problem, so a good item after a refused one would hide the
    // refusal. The first problem is put back here, and its message is made again from it.
    LastEditProblem = firstProblem;
    LastEditError = UserTextProblemText(firstProblem);
    // With three items added the owner gets a single call with index -1, not three; with none
    // added it gets no call.
    if (count > 0) notify(EntriesAdded, -1);
}

int TTransMainDictionary::RenameEntry(int index, const QString& headword) {
    return RenameEntryRaw(index, ToInternalSpellingIfNonLatin(headword, SourceLanguage));
}

int TTransMainDictionary::RenameEntryRaw(int index, const QString& typedHeadword) {
    EditLocks locks(*this);
    if (!validIndex(index)) return index;
    if (!acceptUserText(typedHeadword, QString(), QString(), QString(), QString())) return -1;
    const QString headword = NormalizeTypedText(typedHeadword);
    if (!loadEntry(index)) return index;
    // The subentries are copied out first because takeOrCreateEntry reuses CurrentEntry for the
    // target headword.
    TTransDictionaryEntry moved(CurrentEntry.DictionaryKind);
    moved.Assign(CurrentEntry);

    const int before = Count();
    // The old line goes before the new headword is looked up, so the position found already fits
    // the shortened store. With entries a, b, c, d, renaming a to "cc" leaves b, c, d, and the new
    // line goes in at 2, which is the index returned.
    Store->Delete(index);
    if (Count() == before) return index; // a read-only store
    deleteMainPosition(index);
    CachedIndex = -1;

    const int position = takeOrCreateEntry(headword);
    if (position < 0) return index;
    // The subentries are appended after those the target already has. Subentries with equal codes
    // are not joined, so a merge can leave two with the same code.
    for (int s = 0; s < moved.Subentries.Count(); ++s) {
        const int added = CurrentEntry.Subentries.Add();
        CurrentEntry.Subentries.Items(added)->Assign(*moved.Subentries.Items(s));
    }
    writeEntry(position);
    notify(EntriesEdited, position);
    dropCaches();
    return position;
}

bool TTransMainDictionary::ReplaceMeaning(int entry, int subentry, const QString& inflectionQualifier,
                                          const QString& meaningCode, const FeatureSet& qualifiers,
                                          const QString& translation, int meaning) {
    return ReplaceMeaningRaw(entry, subentry, inflectionQualifier, meaningCode, qualifiers,
                             ToInternalSpellingIfNonLatin(translation, TargetLanguage), meaning);
}

bool TTransMainDictionary::ReplaceMeaningRaw(int entry, int subentry, const QString& inflectionQualifier,
                                             const QString& meaningCode, const FeatureSet& qualifiers,
                                             const QString& typedTranslation, int meaning) {
    EditLocks locks(*this);
    if (!validIndex(entry)) return false;
    // The empty headword is passed because this edit does not change it; only the translation and
    // the codes are checked.
    if (!acceptUserText(QString(), typedTranslation, QString(), meaningCode, inflectionQualifier))
        return false;
    const QString translation = NormalizeTypedText(typedTranslation);
    if (!loadEntry(entry)) return false;
    // Items is relied on to give null for an index out of range, which is how a bad subentry or
    // meaning number is refused before anything is changed.
    TTransDictionarySubentry* target = CurrentEntry.Subentries.Items(subentry);
    if (!target) return false;
    TTransDictionaryMeaning* replaced = target->Meanings.Items(meaning);
    if (!replaced) return false;

    // The old meaning is emptied first so that none of its other translations stay beside the new
    // one.
    replaced->Clear();
    replaced->Qualifiers = qualifiers.any() ? qualifiers : FeatureSet().set(0);
    replaced->AddTranslationSlot();
    replaced->SetTranslation(0, translation);
    replaced->UserInfo.qual = meaningCode;
    replaced->UserInfo.pos = ClassifyGrammarCode(meaningCode, quint8(TargetLanguage), true, false);
    replaced->UserInfo.inflqual = inflectionQualifier;
    writeEntry(entry);
    notify(EntriesEdited, entry);
    dropCaches();
    return true;
}

bool TTransMainDictionary::Delete(int index) {
    EditLocks locks(*this);
    if (!validIndex(index)) return false;
    Store->Delete(index);
    deleteMainPosition(index);
    Changed = true;
    // The lines after the deleted one move up, so any cached index may name another entry now.
    dropCaches();
    notify(EntriesDeleted, index);
    return true;
}

bool TTransMainDictionary::DeleteMeaning(int entry, int subentry, int meaning) {
    EditLocks locks(*this);
    if (!loadEntry(entry)) return false;
    TTransDictionarySubentry* target = CurrentEntry.Subentries.Items(subentry);
    if (!target) return false;
    // The meaning is removed from CurrentEntry only; the stored line changes when writeEntry runs
    // below.
    if (!target->Meanings.Delete(meaning)) return false;
    // target must not be used after this, as its subentry is gone from the list.
    if (target->Meanings.Count() == 0) CurrentEntry.Subentries.Delete(subentry);
    writeEntry(entry);
    notify(EntriesEdited, entry);
    dropCaches();
    return true;
}

void TTransMainDictionary::ApplyLanguageFilters() {
    EditLocks locks(*this);
    if (!Store) return;
    static const QString marker = QStringLiteral("{lang:");
    const int keep = Store->SecondLanguage;
    for (int i = 0; i < Store->Count(); ++i) {
        const QString line = Store->GetEntry(i);
        qsizetype at = line.indexOf(marker);
        if (at < 0) continue;
        // Text before the first marker belongs to no language and is always kept. Take
        // "dom{lang:en}house{lang:de}Haus" with German as the second language: the first marker is
        // at 3, its code starts at 9 and its brace closes at 11. The part "house" is dropped,
        // "Haus" is kept, and the line becomes "domHaus".
        QString result = line.left(at);
        while (at >= 0) {
            const qsizetype codeStart = at + marker.size();
            const qsizetype close = line.indexOf(u'}', codeStart);
            if (close < 0) {
                // A marker without its end is left as text.
                result += line.mid(at);
                break;
            }
            const QString code = line.mid(codeStart, close - codeStart).trimmed();
            const qsizetype next = line.indexOf(marker, close + 1);
            // A length of -1 takes the rest of the line, for the last marker. In the example above
            // the next marker is at 17, so the first part is 17 - 11 - 1 = 5 characters from 12.
            const QString part = line.mid(close + 1, next < 0 ? -1 : next - close - 1);
            // Only "all" and two-letter codes can match, so text under a longer or an empty code
            // is dropped.
            const bool kept = code == u"all" || (code.size() == 2 && LanguageIndexByCode(code, -1) == keep);
            if (kept) result += part;
            at = next;
        }
        Store->SetEntry(i, result);
    }
    dropCaches();
}

void TTransMainDictionary::CopySettings(const TTransMainDictionary& other) {
    // The assignment of the whole TLineSyntax part below would overwrite these three, which belong
    // to this dictionary and not to the copied markup, so they are saved here and put back after
    // it.
    const int kind = Kind;
    TParseDictionary* phraseDictionary = PhraseDictionary;
    const bool expanded = CrossReferencesExpanded;
    static_cast<TLineSyntax&>(*this) = static_cast<const TLineSyntax&>(other);
    Kind = kind;
    PhraseDictionary = phraseDictionary;
    CrossReferencesExpanded = expanded;
    Scrambled = other.Scrambled;
    SetLanguage(other.SourceLanguage);
    SetTargetLanguage(other.TargetLanguage);
    ParsePhrases = other.ParsePhrases;
    ConfigureStore();
    // The kept entries were parsed with the old markup and languages and no longer match what a
    // parse would give now.
    dropCaches();
}

// ---- Positions in the main dictionary ----

int TTransMainDictionary::MainPosition(const QString& word) {
    if (!MainDictionary) return 0;
    int position = 0;
    // Whether the word was found does not matter here, only where the search stopped. The test
    // below moves one on when the entry there sorts before the word, the same rule as in
    // takeOrCreateEntry.
    MainDictionary->FindWord(word, position);
    if (position >= 0 && position < MainDictionary->Count() &&
        CompareForLanguage(MainDictionary->GetEntryText(position), word, CompareLanguage,
                           DefaultCompareOptions) < 0)
        ++position;
    return position;
}

int TTransMainDictionary::MainPositionOf(int index) {
    if (!validIndex(index)) return 0;
    bool ok = false;
    // ok stays false for an index past the end of the list, and toInt sets it to false for a blank
    // item. Both cases are computed afresh, and the result is not written back to the list.
    const int value = index < MainPositions.size() ? MainPositions.at(index).toInt(&ok) : 0;
    return ok ? value : MainPosition(GetEntryText(index));
}

void TTransMainDictionary::UpdateMainPositions(bool force) {
    // Edits do not clear MainPositionsValid, since they insert and remove single positions
    // themselves. A caller that knows the main dictionary has changed has to pass force.
    if (!force && MainPositionsValid) return;
    const int count = Count();
    if (MainPositions.size() > count) MainPositions.remove(0, MainPositions.size() - count);
    while (MainPositions.size() < count)
        MainPositions.append(QString());
    // Without a main dictionary the list only gets its right length. The valid flag is not set, so
    // a later call tries again once there is one.
    if (!MainDictionary) return;
    for (int i = 0; i < count; ++i)
        MainPositions[i] = QString::number(MainPosition(GetEntryText(i)));
    MainPositionsValid = true;
}

} // namespace wf
