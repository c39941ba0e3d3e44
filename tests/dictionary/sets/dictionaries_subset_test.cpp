/*
 * Checks what a TDictionariesSet hands out through GetSubset for a language pair. The first two
 * tests build a set directly and compare the settings of its dictionaries: markup characters,
 * kinds, languages, separators, stores and the links between them. The third works on the global
 * collection: it writes small dictionary files for two pairs, loads their sets, marks them as legs
 * of a third pair and looks a German word up through English into Polish. There the order matters:
 * files first, then loading, then the leg bits, then GetSubset.
 */
#include "dictionary/sets/dictionaries_set.h"
#include "dictionary/sets/dictionaries_sets.h"
#include "dictionary/sets/dictionaries_subset.h"
#include "foundation/product/language_pairs.h"
#include "foundation/language/language_table.h"
#include "platform/registry_store.h"
#include "store_fixtures.h"
#include "tests/foundation/product_record_guard.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace wf {
namespace {

using namespace Qt::StringLiterals;

// One language pair with the markup it should produce. The strings are zero-terminated UTF-16
// literals that go through QString::fromUtf16, so u"" stands for a setting expected to hold no
// characters.
struct MarkupCase {
    int source;
    int target;
    const char16_t* headwordStrip;
    const char16_t* codeStrip;
    const char16_t* wordStrip;
    const char16_t* qualifier;
    const char16_t* skip;
    const char16_t* context;
    const char16_t* meaningSeparators;
};

TEST(DictionariesSubset, MarkupOfTheMainDictionaryPerPair) {
    // Rows differ in more than one field at a time. For English to Polish, ¦ is a word strip
    // character and is therefore absent from the meaning separators, while the other rows keep it
    // there.
    const MarkupCase cases[] = {
        {LanguageGerman, LanguageEnglish, u"", u"", u"", u"{", u"[", u"({", u",;|¦#"},
        {LanguageEnglish, LanguageGerman, u"", u"", u"§¤", u"{", u"[<", u"({", u",;|¦#"},
        {LanguageEnglish, LanguageHungarian, u"=[]()", u"÷", u"", u"", u"", u"({[", u",;|¦#"},
        {LanguageEnglish, LanguagePolish, u"αβγλκπδεζ", u"", u"¦", u"{", u"[", u"({", u",;|#"},
        // A pair without a row of its own: only the note marks.
        {LanguageGerman, LanguageRussian, u"", u"", u"", u"", u"", u"({[", u",;|¦#"},
    };
    for (const MarkupCase& c : cases) {
        // A fresh set for each row, so nothing configured for one pair can carry over into the
        // next.
        TDictionariesSet set(c.source, c.target);
        TDictionariesSubset* subset = set.GetSubset(5);
        SCOPED_TRACE(std::to_string(c.source) + ">" + std::to_string(c.target));
        // These four dictionaries must agree on the whole markup of the pair. A change to a row of
        // the table therefore shows up in each of them.
        for (TTransDictionary* d : {subset->MainDictionary.get(), subset->SnwDictionary.get(),
                                    subset->SzDictionary.get(), subset->SrDictionary.get()}) {
            EXPECT_EQ(d->HeadwordStripChars, QString::fromUtf16(c.headwordStrip));
            EXPECT_EQ(d->CodeStripChars, QString::fromUtf16(c.codeStrip));
            EXPECT_EQ(d->WordStripChars, QString::fromUtf16(c.wordStrip));
            EXPECT_EQ(d->QualifierBrackets, QString::fromUtf16(c.qualifier));
            EXPECT_EQ(d->SkipBrackets, QString::fromUtf16(c.skip));
            EXPECT_EQ(d->ContextBrackets, QString::fromUtf16(c.context));
            EXPECT_EQ(d->MeaningSeparators, QString::fromUtf16(c.meaningSeparators));
            EXPECT_EQ(d->NoteMarks, u"*@"_s);
            EXPECT_EQ(d->KeywordMarker, u"``"_s);
            EXPECT_EQ(d->SubjectMarks, u"+"_s);
            EXPECT_EQ(d->HeadwordBracketChars, u""_s);
        }
        // The dictionaries without the full markup keep what they were created with.
        EXPECT_EQ(subset->UserDictionary->ContextBrackets, u"("_s);
        EXPECT_EQ(subset->UserDictionary->NoteMarks, u""_s);
        // The source side info dictionary follows the qualifier of the pair while the target side
        // one stays empty: German to English gives "{" for the source and nothing for the target.
        EXPECT_EQ(subset->SourceInfo->QualifierBrackets, QString::fromUtf16(c.qualifier));
        EXPECT_EQ(subset->TargetInfo->QualifierBrackets, u""_s);
    }
}

TEST(DictionariesSubset, ObjectsKindsLanguagesAndSeparators) {
    TDictionariesSet set(LanguageGerman, LanguagePolish);
    TDictionariesSubset* subset = set.GetSubset(7);
    // The cut marker belongs to the main and szw dictionaries but not to sp and snw, so it has to
    // be set per dictionary and not for the subset as a whole.
    EXPECT_EQ(subset->MainDictionary->ArticleCutMarker, u"{±Ę"_s);
    EXPECT_EQ(subset->SzwDictionary->ArticleCutMarker, u"{±Ę"_s);
    EXPECT_EQ(subset->SpDictionary->ArticleCutMarker, u""_s);
    EXPECT_EQ(subset->SnwDictionary->ArticleCutMarker, u""_s);

    // Expected identity of one dictionary. Both pointers are borrowed, from the subset and from
    // the set, and the store is compared by address: the dictionary must read that very object,
    // not an equal one.
    struct Case {
        TTransDictionary* d;
        int kind;
        int variant;
        int source;
        int target;
        QChar keySeparator;
        TBaseDictionaryEntries* store;
    };
    // Kind does not identify a store: the sr dictionary has kind 0 like the two main ones but
    // reads SrStore, and both category dictionaries of kind 8 have their own. Dictionaries of a
    // single language carry it as source and target alike, which is why the German to Polish set
    // yields German to German and Polish to Polish rows.
    const Case cases[] = {
        {subset->MainDictionary.get(), 0, 1, LanguageGerman, LanguagePolish, u'_', set.MainStore.get()},
        {subset->MainDictionary2.get(), 0, 1, LanguageGerman, LanguagePolish, u'_', set.MainStore.get()},
        {subset->SrDictionary.get(), 0, 1, LanguageGerman, LanguagePolish, u'_', set.SrStore.get()},
        {subset->UserDictionary.get(), 4, 3, LanguageGerman, LanguagePolish, u'_', set.UserStore.get()},
        {subset->ReferenceDictionary.get(), 3, 2, LanguageGerman, LanguagePolish, u'\\',
         set.ReferenceStore.get()},
        {subset->Collocations2.get(), 10, 4, LanguageGerman, LanguagePolish, u'_',
         set.Collocations2Store.get()},
        {subset->SourceCategories.get(), 8, 4, LanguageGerman, LanguageGerman, u'=',
         set.SourceCategoriesStore.get()},
        {subset->TargetCategories.get(), 8, 4, LanguagePolish, LanguagePolish, u'=',
         set.TargetCategoriesStore.get()},
        {subset->CommonCategories.get(), 9, 4, LanguageEnglish, LanguageEnglish, u'=',
         set.CommonCategoriesStore.get()},
        {subset->SentenceArchive.get(), 12, 4, LanguageGerman, LanguagePolish, QChar(20),
         set.SentenceArchiveStore.get()},
        {subset->NotTranslatedWords.get(), 18, 4, LanguageGerman, LanguageGerman, u'_',
         set.NotTranslatedStore.get()},
        {subset->TargetInfo.get(), 20, 4, LanguagePolish, LanguagePolish, u'_', set.TargetInfoStore.get()},
        {subset->RussianInfo.get(), 21, 4, LanguageRussian, LanguageRussian, u'_',
         set.RussianInfoStore.get()},
        {subset->SwmInfo.get(), 19, 4, LanguageGerman, LanguageGerman, u'_', set.SwmInfoStore.get()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(c.d->Kind, c.kind);
        EXPECT_EQ(c.d->ScrambleVariant, c.variant);
        EXPECT_EQ(c.d->SourceLanguage, c.source);
        EXPECT_EQ(c.d->TargetLanguage, c.target);
        EXPECT_EQ(c.d->KeySeparator, c.keySeparator);
        EXPECT_EQ(c.d->Store, c.store);
    }
    EXPECT_EQ(subset->MainDictionary->PhraseSeparator, u'×');
    // The archive separates keys with character 20 and items with character 21, both decimal
    // control codes that do not occur in ordinary text.
    EXPECT_EQ(subset->SentenceArchive->ItemSeparator, QChar(21));
    // A string of one character with code 0, which is not equal to an empty string.
    EXPECT_EQ(subset->Collocations->KeywordMarker, QString(QChar(0)));
    // CompareLanguage holds a language number, not the index kept in SourceLanguage, hence the
    // conversion. For the Russian info dictionary it stays 0 although its source language is set.
    EXPECT_EQ(subset->CommonSnwDictionary->CompareLanguage, LanguageIndexToNumber(LanguageEnglish));
    EXPECT_EQ(subset->CommonCategories->CompareLanguage, LanguageIndexToNumber(LanguageEnglish));
    EXPECT_EQ(subset->RussianInfo->CompareLanguage, 0);
    // Adding a dictionary to the list that Dictionaries() returns, or taking one out, changes this
    // total.
    EXPECT_EQ(subset->Dictionaries().size(), 23u);
    // The reference dictionary: the second-class switch only for Hungarian, renumbering off in the record.
    EXPECT_FALSE(subset->ReferenceDictionary->SecondClassSwitch);
    EXPECT_FALSE(subset->ReferenceDictionary->RenumberSwitch);

    // Phrases: the main dictionary reads them from the phrase dictionary, the snw dictionary from its own
    // lines; the extra dictionaries take their settings over.
    EXPECT_TRUE(subset->MainDictionary->ParsePhrases);
    // The link goes one way: main points to the szw object of the same subset, and szw itself
    // neither parses phrases nor points further.
    EXPECT_EQ(subset->MainDictionary->PhraseDictionary, subset->SzwDictionary.get());
    EXPECT_FALSE(subset->SzwDictionary->ParsePhrases);
    EXPECT_EQ(subset->SzwDictionary->PhraseDictionary, nullptr);
    EXPECT_FALSE(subset->MainDictionary2->ParsePhrases);
    EXPECT_TRUE(subset->SnwDictionary->ParsePhrases);
    EXPECT_FALSE(subset->UserDictionary->ParsePhrases);
    // The expected values are those of the snw dictionary, including the empty cut marker and the
    // missing phrase dictionary. Sr is checked apart below because it follows the main dictionary
    // in its cut marker.
    for (TTransMainDictionary* d :
         {subset->CommonSnwDictionary.get(), subset->SxDictionary.get(), subset->SzDictionary.get()}) {
        SCOPED_TRACE(d->Kind);
        EXPECT_TRUE(d->ParsePhrases);
        EXPECT_EQ(d->SkipBrackets, subset->SnwDictionary->SkipBrackets);
        EXPECT_EQ(d->QualifierBrackets, u"{"_s);
        EXPECT_EQ(d->ArticleCutMarker, u""_s);
        EXPECT_EQ(d->PhraseDictionary, nullptr);
    }
    EXPECT_EQ(subset->SzDictionary->Kind, 17);
    EXPECT_EQ(subset->SrDictionary->ArticleCutMarker, u"{±Ę"_s);
    EXPECT_TRUE(subset->SrDictionary->ParsePhrases);
    // Only the user dictionary reports its edits to the set.
    EXPECT_TRUE(bool(subset->UserDictionary->OnEntriesChanged));
    EXPECT_FALSE(bool(subset->MainDictionary->OnEntriesChanged));
}

// Pivot dictionaries read the main stores of other pairs' sets in the global collection.
TEST(DictionariesSubset, PivotDictionariesOfOtherPairs) {
    // Declared first, so the folder is removed last, after the guard on the record that names it
    // has gone.
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    auto registry = std::make_shared<MemoryRegistryStore>();
    setRegistryStore(registry);
    TOBWAppConst record = testing::testBuildRecord();
    record.TestDataFolder = data.path();
    record.IndexedStores = false;
    testing::ProductRecordGuard guard(record);

    const int deEn = EncodeLanguagePair(LanguageGerman, LanguageEnglish);
    const int enPl = EncodeLanguagePair(LanguageEnglish, LanguagePolish);
    // Both numbers serve below as bit positions and as keys of sets, so the test stops here if a
    // pair has no positive number.
    ASSERT_GT(deEn, 0);
    ASSERT_GT(enPl, 0);
    // Writes a dictionary file where the set itself will look for it, since the path comes from
    // BuildFileName. The bytes are a UTF-8 byte order mark followed by lines ending in CR LF.
    auto write = [&](int kind, int first, int second, const QStringList& lines) {
        QByteArray bytes("\xEF\xBB\xBF");
        for (const QString& line : lines)
            bytes += line.toUtf8() + "\r\n";
        testing::writeBytes(TDictionariesSet::BuildFileName(kind, first, second, QString(), LanguageEnglish),
                            bytes);
    };
    // Just one chain is complete: Haus to house to dom. Baum stands first so that Haus lands at
    // position 1, which tells a real index from a default of 0.
    write(0, LanguageGerman, LanguageEnglish, {u"Baum_#0 tree"_s, u"Haus_#0 house"_s});
    write(0, LanguageEnglish, LanguagePolish, {u"house_#0 dom"_s});

    TDictionariesSets& sets = DictionariesSets();
    sets.SetForPair(deEn)->Load(true, false, u"k1"_s, data.path(), false, true);
    sets.SetForPair(enPl)->Load(true, false, u"k2"_s, data.path(), false, true);
    // This set is never loaded. What its pivot dictionary finds comes from the two legs alone.
    TDictionariesSet* dePl = sets.SetForLanguages(LanguageGerman, LanguagePolish);
    // The bits must be set before GetSubset is called, because the legs checked below are expected
    // in the subset it returns.
    dePl->FirstLegPairs.set(static_cast<size_t>(deEn));
    dePl->SecondLegPairs.set(static_cast<size_t>(enPl));
    TDictionariesSubset* subset = dePl->GetSubset(5);
    ASSERT_EQ(subset->Translated->FirstLeg.size(), 1u);
    ASSERT_EQ(subset->Translated->SecondLeg.size(), 1u);
    TTransDictionary& first = *subset->Translated->FirstLeg.front();
    // The leg shares the store of the German to English set instead of holding its own, so that
    // set has to stay in the collection while the pivot is in use.
    EXPECT_EQ(first.Store, sets.SetForPair(deEn)->MainStore.get());
    EXPECT_EQ(first.SourceLanguage, LanguageGerman);
    EXPECT_EQ(first.TargetLanguage, LanguageEnglish);
    EXPECT_EQ(first.QualifierBrackets, u"{"_s); // the markup of its own pair
    EXPECT_EQ(subset->Translated->SecondLeg.front()->SkipBrackets, u"["_s);
    TDictFindOptions request;
    // The request is reused, so it is initialised again before each search. Haus is the second
    // line of the first leg and gives index 1; Eiche is in neither file.
    InitFindOptions(u"Haus"_s, false, request);
    EXPECT_TRUE(subset->Translated->Find(request));
    EXPECT_EQ(request.Index, 1);
    InitFindOptions(u"Eiche"_s, false, request);
    EXPECT_FALSE(subset->Translated->Find(request));

    // The entry is read through the dictionary that goes on from English.
    const TTransDictionaryEntry& entry = subset->Translated->GetEntry(1);
    EXPECT_EQ(entry.Headword, u"Haus"_s);
    ASSERT_EQ(entry.Subentries.Count(), 1);
    ASSERT_EQ(entry.Subentries.Items(0)->Meanings.Count(), 1);
    // The headword stays German while house, the first leg's translation, has been looked up in
    // the second leg and replaced by dom.
    EXPECT_EQ(entry.Subentries.Items(0)->Meanings.Items(0)->TranslationsText(), u"dom"_s);
    EXPECT_EQ(subset->Translated->CachedPosition, 1);
    // The same position returns the same object, so the reference taken above is a view of the
    // cache and not a snapshot.
    EXPECT_EQ(&subset->Translated->GetEntry(1), &entry);
    // A position beyond every first-leg dictionary leaves the entry as it was.
    EXPECT_EQ(subset->Translated->GetEntry(2).Headword, u"Haus"_s);
    EXPECT_EQ(subset->Translated->CachedPosition, 1);
    // -1 marks an empty cache, so the next GetEntry cannot mistake position 0 for one already
    // read.
    subset->Translated->Reset();
    EXPECT_EQ(subset->Translated->CachedPosition, -1);

    // The collection is global and would carry its sets into later tests. Pointers and references
    // obtained from it are not used after this point.
    sets.Clear();
    EXPECT_EQ(sets.Count(), 0);
    setRegistryStore(nullptr);
}

} // namespace
} // namespace wf
