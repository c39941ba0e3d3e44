// German compound splitting: the pass over the unknown words, the split search, the modifier search and
// the part test, with the run's memory of part answers.

#include "engine/german/words/compounds.h"

#include "dictionary/entry/dictionary_references.h"
#include "dictionary/grammar/grammar_codes.h"
#include "dictionary/lookup/lookup_key_filter.h"
#include "dictionary/lookup/main_dictionary.h"
#include "dictionary/lookup/reference_dictionary.h"
#include "dictionary/sets/dictionaries_subset.h"
#include "engine/german/common/sets.h"
#include "engine/german/common/verb_sets.h"
#include "engine/german/expression.h"
#include "engine/sentences/expressions.h"
#include "engine/words/parsed_entries.h"
#include "foundation/language/language_table.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/text/case_patterns.h"
#include "foundation/text/letter_classes.h"
#include "foundation/text/text_lists.h"

#include <QSet>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <vector>

namespace wf {

using namespace Qt::StringLiterals;

namespace {

// Words that are never split.
constexpr QStringView NeverSplit = u"<source><zwoelf><Zwoelf><jaehrlich><Woelfe><Woelfen><zwoelfte><Kaida>";

// Texts refused as a head.
constexpr QStringView RefusedHeads =
    u"<bi><he><es><er><sie><Sie><ich><du><wir><ihr><in><na><oh><ho><je><a><o><ha><source><at><die>"
    u"<After><Sen><Don><don><Ate><Ces><Ger><Ce><Ag><Ah><Al><Bi><Br><Ce><Cu><Ar><Pi><Ale><As><as><AU><Au>"
    u"<au><Li><Hard><EK><AA><Aa><AE><AG><Ai><AK><BH><BP><Ca><Cd><Cl><cl><Cr><Cs><DB><DD><dl><DM><DV>"
    u"<ei><eV><FH><Fm><GG><Gy><HF><Hg><Hl><hl><hm><hu><IG><IQ><Ir><KB><KG><kJ><km><Kr><kW><KZ><L.><Lü>"
    u"<MD><Mg><mm><MW><Nr><nu><Öd><OP><Os><PC><pH><PS><Ra><Rh><SB><Sc><Tb><TV><UV><Uz><VN><Wz><Zg>"
    u"<Este><Esten><Thor><Zer><Anus><As><as><am><ans><aufs><beim><durchs><fürs><hinterm><hintern>"
    u"<hinters><im><ins><überm><übers><ums><unterm><unters><vom><vorm><vors><zum><zur><Cer><Ich><Iche>"
    u"<Iches><der>";

// Texts refused as a modifier.
constexpr QStringView RefusedModifiers =
    u"<bi><he><es><er><sie><Sie><ich><du><wir><ihr><in><na><oh><ho><je><a><o><ha><source><at><die>"
    u"<After><Sen><Don><don><Ate><Ces><Ger><Ce><Ag><Ah><Al><Bi><Br><Ce><Cu><Ar><Pi><Ale><As><as><AU><Au>"
    u"<au><Li><Hard><EK><AA><Aa><AE><AG><Ai><AK><BH><BP><Ca><Cd><Cl><cl><Cr><Cs><DB><DD><dl><DM><DV>"
    u"<ei><eV><FH><Fm><GG><Gy><HF><Hg><Hl><hl><hm><hu><IG><IQ><Ir><KB><KG><kJ><km><Kr><kW><KZ><L.><Lü>"
    u"<MD><Mg><mm><MW><Nr><nu><Öd><OP><Os><PC><pH><PS><Ra><Rh><SB><Sc><Tb><TV><UV><Uz><VN><Wz><Zg>"
    u"<kam><Aue><au><tu><tue>";

// Texts refused as the head of a noun token: the prepositions and "her".
constexpr QStringView RefusedNounHeads =
    u"<her><ab><am><an><anhand><anläßlich><ans><anstatt><anstelle><auf><aufgrund><aufs><aus><außer>"
    u"<außerhalb><behufs><bei><beim><betreffs><beziehentlich><binnen><bis><dank><durch><durchs><entgegen>"
    u"<entlang><für><fürs><gegen><gegenüber><gemäß><gen><halben><halber><hinsichtlich><hinter><hinterm>"
    u"<hintern><hinters><im><in><infolge><inmitten><innerhalb><ins><jenseits><kraft><längs><mang>"
    u"<mangels><mit><mitsamt><mittels><nach><nächst><neben><nebst><oberhalb><ohne><per><pro><samt><seit>"
    u"<seitens><sonder><statt><trotz><über><überm><übers><um><ums><unfern><unter><unterhalb><unterm>"
    u"<unters><vermittels><vermittelst><vermöge><vom><von><vor><vorbehaltlich><vorm><vors><während>"
    u"<wegen><zu><zufolge><zugunsten><zum><zur><zuwider><zwecks><zwischen>";

// Modifiers that are not tried with an "e".
constexpr QStringView NoLinkingE = u"<ent><Eta><Ur>";
// Head beginnings that keep the "s" before them ("Bahnsteig" is "Bahn" + "steig", not "Bahns" + "teig").
constexpr QStringView HeadsKeepingS = u"<stand><steig><saal><teppich><strecke><streifen><streife>";

// Modifier endings that take a linking "s".
constexpr std::array<QStringView, 5> LinkingSEndings = {u"ung", u"keit", u"heit", u"tion", u"sion"};

constexpr QStringView PartVowels = u"aäeoöuüiyAÄEOÖUÜIY";

bool inList(const QString& text, QStringView list) {
    return IsWordInTagList(text, list, true, false);
}

// A refusal list read once into a set of its items lower-cased letter by letter, as the tag-list
// comparison ignoring case sees them: every part test asks the long lists.
class RefusalSet {
public:
    explicit RefusalSet(QStringView list) : m_list(list) {
        qsizetype open = list.indexOf(u'<');
        while (open >= 0) {
            const qsizetype close = list.indexOf(u'>', open + 1);
            if (close < 0) break;
            m_items.insert(lowered(list.sliced(open + 1, close - open - 1)));
            m_longest = std::max(m_longest, close - open - 1);
            open = list.indexOf(u'<', close + 1);
        }
    }
    bool Contains(const QString& text) const {
        // A text with brackets of its own could match across items: the list decides.
        const auto bracket = [](QChar ch) { return ch == u'<' || ch == u'>'; };
        // A text longer than every item is none of them unless the list itself says so (not lowered).
        if (text.size() > m_longest) {
            for (const QChar ch : text)
                if (bracket(ch)) return inList(text, m_list);
            return false;
        }
        // The text is lowered into a buffer of the stack and asked as a string over it (no allocation).
        QVarLengthArray<QChar, 32> buffer(text.size());
        for (qsizetype k = 0; k < text.size(); ++k) {
            const QChar ch = text[k];
            if (bracket(ch)) return inList(text, m_list);
            // (LowerChar's ASCII answer without the call.)
            const char16_t c = ch.unicode();
            buffer[k] = c < 0x80 ? QChar(c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c) : LowerChar(ch);
        }
        return m_items.contains(QString::fromRawData(buffer.constData(), buffer.size()));
    }

private:
    static QString lowered(QStringView text) {
        QString out(text.size(), Qt::Uninitialized);
        for (qsizetype k = 0; k < text.size(); ++k)
            out[k] = LowerChar(text[k]);
        return out;
    }
    QStringView m_list;
    QSet<QString> m_items;
    qsizetype m_longest = 0;
};

const RefusalSet& refusedHeads() {
    static const RefusalSet set(RefusedHeads);
    return set;
}

const RefusalSet& refusedModifiers() {
    static const RefusalSet set(RefusedModifiers);
    return set;
}

const RefusalSet& refusedNounHeads() {
    static const RefusalSet set(RefusedNounHeads);
    return set;
}

bool hasVowel(const QString& text) {
    for (const QChar c : text)
        if (PartVowels.contains(c)) return true;
    return false;
}

bool startsWithS(const QString& text) {
    return !text.isEmpty() && (text.front() == u's' || text.front() == u'S');
}

// Whether a split can find no head: every head tested is the text from its third character on or a
// shorter end of it (capitalised or not), and a head needs a vowel. Any character that is a vowel or
// capitalises to one counts as one.
bool noHeadCanHaveVowel(const QString& text) {
    for (qsizetype k = 2; k < text.size(); ++k) {
        const QChar c = text[k];
        if (PartVowels.contains(c) || PartVowels.contains(UpperChar(c))) return false;
    }
    return true;
}

// The part test's refusals before any search: the refusal lists and parts without a vowel.
bool refusedWithoutSearch(const QString& text, bool isHead, bool noun) {
    if (isHead ? refusedHeads().Contains(text) : refusedModifiers().Contains(text)) return true;
    if (!hasVowel(text)) return true;
    if (isHead && noun && refusedNounHeads().Contains(text)) return true;
    if (isHead && !noun && text.compare(u"Same"_s, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// The longest modifier worth testing in a split level's text, given the longest one whose heads may be
// accepted (leavesHead, below 2 when none). A longer modifier leaves no head that can be accepted, so all
// its finding changes is that the search starts again from the text one character shorter than the
// modifier instead of going on in the same search (and when none leaves a head, the level finds no split
// whatever it reads). The search texts of those restarts run from the whole text down to the text of the
// longest length tested, and they read the same modifiers as the whole text does unless one of them ends
// in "erei" or "elei" (the "Bäckerei" test looks at what follows the modifier in the searched text) or in
// a head that keeps its "s" (the same). A restart below three characters ends the level's search, so a
// modifier of three characters is tested while a shorter one may leave a head. The first modifier found also
// sets where the three-part search starts: from one that leaves no head, it passes over them the same way.
// When a restart may read differently, the whole text's length; 1 when no modifier needs a test.
int longestModifierWorthTesting(const QString& text, int leavesHead) {
    const int whole = int(text.size());
    if (leavesHead < 2) return 1;
    const int longest = std::max(leavesHead, 3);
    if (longest >= whole) return whole;
    if (text.contains(u'<') || text.contains(u'>')) return whole;
    for (qsizetype end = longest; end <= whole; ++end) {
        const QStringView searched = QStringView(text).first(end);
        // The test refuses an "er" or "el" modifier (its first letter may be capitalised) before "ei".
        if (searched.right(2).compare(u"ei", Qt::CaseInsensitive) == 0 &&
            (end < 5 || searched.sliced(end - 4, 2).compare(u"er", Qt::CaseInsensitive) == 0 ||
             searched.sliced(end - 4, 2).compare(u"el", Qt::CaseInsensitive) == 0))
            return whole;
        for (qsizetype n = 4; n <= 8 && n <= searched.size(); ++n)
            if (IsWordInTagList(searched.right(n), HeadsKeepingS, true, false)) return whole;
    }
    return longest;
}

QString lowerFirst(const QString& text) {
    if (text.isEmpty()) return text;
    return text.front().toLower() + text.mid(1);
}

// A capitalised word inside a sentence is a noun, and a compound is what its head is: the head of such a
// word must be able to be a noun, or a verb form that reads as one ("Radfahren"). An adjective or adverb
// head would turn a name-like word into an adjective ("Zorblax" is no "Zorb" + "lax").
bool nounTokenHeadClass(TWordClass wordClass) {
    static const TWordClassSet heads =
        german::NounClasses() | DeClassRange(ClassDeInfinitiveBeforeModal, ClassDeLastVerbClass);
    return InSet(heads, wordClass);
}

bool nounTokenHeadCode(const QString& code) {
    const TCategory category = CodeCategory(code, LanguageGerman, true);
    return category == CatNoun || category == CatVerb;
}

// Links the main dictionary to the reference dictionary for one search and unlinks it when it goes.
class LinkedMainDictionary {
public:
    LinkedMainDictionary(TTransReferenceDictionary* reference, TTransDictionary* main)
        : m_reference(reference) {
        m_reference->LinkedDictionaries.append(main);
    }
    ~LinkedMainDictionary() { m_reference->LinkedDictionaries.clear(); }
    LinkedMainDictionary(const LinkedMainDictionary&) = delete;
    LinkedMainDictionary& operator=(const LinkedMainDictionary&) = delete;

private:
    TTransReferenceDictionary* m_reference;
};

// Lets the dictionaries answer repeated headword lookups (and the reference dictionary repeated suffix
// analyses that found nothing) from the run's memos during one part test, and puts back what they had
// when it ends.
class MemoisedLookups {
public:
    MemoisedLookups(TCompoundPartCache* cache, TTransDictionary* main, TTransReferenceDictionary* reference)
        : m_main(main), m_reference(reference) {
        if (!cache) return;
        if (m_main) {
            m_mainBefore = m_main->LookupMemo;
            m_main->LookupMemo = &cache->Lookups();
        }
        if (m_reference) {
            m_referenceBefore = m_reference->LookupMemo;
            m_reference->LookupMemo = &cache->Lookups();
            m_failuresBefore = m_reference->AffixFailureMemo;
            m_reference->AffixFailureMemo = &cache->AffixFailures();
        }
        m_set = true;
    }
    ~MemoisedLookups() {
        if (!m_set) return;
        if (m_reference) {
            m_reference->AffixFailureMemo = m_failuresBefore;
            m_reference->LookupMemo = m_referenceBefore;
        }
        if (m_main) m_main->LookupMemo = m_mainBefore;
    }
    MemoisedLookups(const MemoisedLookups&) = delete;
    MemoisedLookups& operator=(const MemoisedLookups&) = delete;

private:
    TTransDictionary* m_main;
    TTransReferenceDictionary* m_reference;
    TLookupMemo* m_mainBefore = nullptr;
    TLookupMemo* m_referenceBefore = nullptr;
    TAffixFailures* m_failuresBefore = nullptr;
    bool m_set = false;
};

// The rows of the built-in renderings: base form, then Polish, English, Italian (empty: none).
struct BuiltInRendering {
    const char16_t* Polish;
    const char16_t* English;
    const char16_t* Italian;
};

const BuiltInRendering* builtInRendering(const TBaseExprWord& word) {
    static const BuiltInRendering frage{u"pytanie *3 / kwestia *2", u"question / issue", nullptr};
    static const BuiltInRendering bauer{u"chłop *0 / budowniczy *0", u"farmer / builder", nullptr};
    static const BuiltInRendering acker{u"pole *3", u"field", nullptr};
    static const BuiltInRendering frei{u"wolny *5 od", u"free from", nullptr};
    static const BuiltInRendering jaehrig{u"-letni *5", u"year-old", u"anni"};
    const QString& base = word.BaseForm;
    if (base == u"Frage"_s) return &frage;
    if (base == u"Bauer"_s) {
        // Only a builder or a farmer: "Bauer" is no meal, so any other text keeps its own renderings.
        const bool bauerEnding = word.Text.endsWith(u"bauer"_s) || word.Text.endsWith(u"bauers"_s);
        return bauerEnding ? &bauer : nullptr;
    }
    if (base == u"Acker"_s) return &acker;
    if (base == u"frei"_s) {
        if (!word.Parts) return nullptr;
        for (int k = 0; k < word.Parts->GetCount(); ++k) {
            if (InSet(german::NounClasses(), word.Parts->WordAt(k)->WordClass)) return &frei;
        }
        return nullptr;
    }
    if (base == u"jährig"_s || base == u"Jährig"_s) return &jaehrig;
    return nullptr;
}

} // namespace

// ---- the run's memory of part answers ----

bool TCompoundPartCache::Get(const TKey& key, Answer& answer) const {
    std::lock_guard lock(m_lock);
    const auto it = m_answers.constFind(key);
    if (it == m_answers.cend()) return false;
    answer = *it;
    return true;
}

void TCompoundPartCache::Put(const TKey& key, const Answer& answer) {
    std::lock_guard lock(m_lock);
    // Splitting one word asks about dozens of parts, a text about thousands.
    if (m_answers.isEmpty()) m_answers.reserve(4096);
    m_answers.insert(key, answer);
}

TCompoundPartCache::TKey TCompoundPartCache::Key(const QString& text, bool isHead, bool noun,
                                                 bool sentenceStart, bool caseIgnored) {
    return {text,
            quint8((isHead ? 1 : 0) | (noun ? 2 : 0) | (sentenceStart ? 4 : 0) | (caseIgnored ? 8 : 0))};
}

const TCompoundHyphenKeys* TCompoundPartCache::HyphenKeys(TTransDictionary* main,
                                                          TTransReferenceDictionary* reference) {
    if (const TCompoundHyphenKeys* ready = m_hyphenKeysReady.load(std::memory_order_acquire))
        return ready->IsFor(main, reference) ? ready : nullptr;
    // Read and none to be had (dictionaries without their keys at hand).
    if (m_hyphenKeysTried.load(std::memory_order_acquire)) return nullptr;
    // A try costs about as much as reading this many keys.
    constexpr qint64 KeysPerTry = 8192;
    const qint64 tries = m_hyphenTries.fetch_add(1, std::memory_order_relaxed) + 1;
    if (tries * KeysPerTry < TCompoundHyphenKeys::KeysToRead(main, reference)) return nullptr;
    std::lock_guard lock(m_lock);
    if (!m_hyphenKeysTried.load(std::memory_order_relaxed)) {
        m_hyphenKeys = TCompoundHyphenKeys::ForDictionaries(main, reference);
        m_hyphenKeysReady.store(m_hyphenKeys.get(), std::memory_order_release);
        m_hyphenKeysTried.store(true, std::memory_order_release);
    }
    return m_hyphenKeys && m_hyphenKeys->IsFor(main, reference) ? m_hyphenKeys.get() : nullptr;
}

void TCompoundPartCache::UseKeyFilters(TTransDictionary* main, TTransDictionary* reference) {
    if (m_keyFiltersTried.load(std::memory_order_acquire)) return;
    // A part test costs about as much as reading this many keys. The filters serve the whole program, so
    // the part tests of all its runs count: they are read once those have cost about what reading costs.
    constexpr qint64 KeysPerTest = 256;
    static std::atomic<qint64> programTests = 0;
    const qint64 tries = programTests.fetch_add(1, std::memory_order_relaxed) + 1;
    // What reading costs is asked again only every few tests (and before reading): it changes only when
    // another run reads the filters, and asking costs about a twentieth of a test's search.
    constexpr qint64 TestsPerCount = 32;
    std::lock_guard lock(m_lock);
    if (m_keyFiltersTried.load(std::memory_order_relaxed)) return;
    const bool counted = m_keysToRead >= 0 && m_keysCountedFor[0] == main && m_keysCountedFor[1] == reference;
    if (counted && tries % TestsPerCount != 0 && tries * KeysPerTest < m_keysToRead) return;
    m_keysToRead = TLookupKeyFilter::KeysToRead(main) + TLookupKeyFilter::KeysToRead(reference);
    m_keysCountedFor = {main, reference};
    if (tries * KeysPerTest < m_keysToRead) return;
    for (TTransDictionary* dictionary : {main, reference}) {
        if (!dictionary) continue;
        if (std::shared_ptr<const TLookupKeyFilter> filter = TLookupKeyFilter::ForDictionary(dictionary))
            m_lookups.SetKeyFilter(dictionary->Store, dictionary->Count(), std::move(filter));
    }
    m_keyFiltersTried.store(true, std::memory_order_release);
}

int TCompoundPartCache::Count() const {
    std::lock_guard lock(m_lock);
    return int(m_answers.size());
}

bool CompoundPartHasTwoVowels(const QString& text) {
    const QString lower = text.toLower();
    int count = 0;
    for (qsizetype k = 0; k < lower.size(); ++k) {
        const QChar c = lower.at(k);
        if (!QStringView(u"aäeoöuüyé").contains(c)) continue;
        // "au" and "äu" are one sound.
        if ((c == u'a' || c == u'ä') && k + 1 < lower.size() && lower.at(k + 1) == u'u') ++k;
        if (++count == 2) return true;
    }
    return false;
}

QString TextFromCharacter(const QString& text, int from) {
    if (from < 1) from = 1;
    return from > text.size() ? QString() : text.mid(from - 1);
}

// ---- the pass ----

void TExpressionDe::SplitCompounds() {
    const TSettingsSnapshot& settings = Settings();
    if (settings.DeCompoundsOff) return;
    TExprWordsDe* words = GetWords();
    const FeatureSet refused =
        FeatureSetOf({FeatKeptUntranslated, FeatFirstName, FeatLastName, FeatProperName});
    for (int i = 0; i < words->GetCount(); ++i) {
        TExprWordDe* w = words->GetWord(i);
        if (!w->ProducesOutput || !w->Translate || w->Meanings.GetCount() > 0 || w->HasAnyFeature(refused))
            continue;
        const QString compound = w->Text;
        if (compound.isEmpty() || inList(compound, NeverSplit)) continue;
        // Only the permissive search takes a head without testing it.
        if (!settings.DeCompoundsAll && noHeadCanHaveVowel(compound)) continue;
        QString modifiers, third, second, first;
        if (!SplitCompound(1, compound, int(compound.size()), modifiers, third, second, first,
                           w->SentenceStart != 0, compound.front().isUpper()) ||
            second.isEmpty())
            continue;
        // 1. The word reads as its head and keeps the compound as its text.
        SetWordText(i, third.isEmpty() ? second : third);
        w = words->GetWord(i);
        w->AssignText(compound);
        w->CompoundPrefix = modifiers;
        // 2. A head that is a capitalised verb form reads as a neuter noun.
        NominalizeVerbForm(i);
        w = words->GetWord(i);
        // 3. The modifiers as the word's own word list, in order, contracted prepositions split.
        w->Parts =
            std::make_unique<TExprWordsDe>(nullptr, Subset, SourceLanguage, TargetLanguage, words->Factory);
        TBaseExprWords& parts = *w->Parts;
        parts.AddWord(first, QString(), u" "_s, first, false, w->StartPos, w->EndPos, {});
        if (!third.isEmpty())
            parts.AddWord(second, QString(), u" "_s, second, false, w->StartPos, w->EndPos, {});
        SplitContractedPrepositionsIn(parts);
        // 4. No capitals of their own; articles inside a compound are articles.
        w->CapitalizedMark = 0;
        w->TitleCaseMark = 0;
        for (int k = 0; k < parts.GetCount(); ++k) {
            TBaseExprWord* part = parts.WordAt(k);
            part->CapitalizedMark = 0;
            part->TitleCaseMark = 0;
            if (part->IsInList(u"<der><die><das><des><dem><den>"_s, true, false)) {
                part->AssignText(part->Text.toLower());
                part->SetWordClass(ClassDeDefiniteArticle);
            } else if (part->IsInList(u"<ein><eine><einer><eines><einem><einen>"_s, true, false)) {
                part->AssignText(part->Text.toLower());
                part->SetWordClass(ClassDeIndefiniteArticle);
            }
        }
        // 5. The renderings a few heads always have in a compound.
        if (const BuiltInRendering* row = builtInRendering(*w)) {
            const char16_t* text = TargetLanguage == LanguagePolish    ? row->Polish
                                   : TargetLanguage == LanguageEnglish ? row->English
                                   : TargetLanguage == LanguageItalian ? row->Italian
                                                                       : nullptr;
            if (text) w->ReplaceTranslations(QString::fromUtf16(text), false);
        }
        // 6. A guessed class renders as the base form.
        if (w->Guessed) w->FixedRendering = w->BaseForm;
        w->AddDebugMarker(u"[ZLOZENIE]"_s);
    }
}

// ---- the split search ----

bool TExpressionDe::SplitCompound(int mode, const QString& text, int length, QString& modifiers,
                                  QString& third, QString& second, QString& first, bool sentenceStart,
                                  bool capitalised) {
    modifiers.clear();
    third.clear();
    second.clear();
    first.clear();
    const TSettingsSnapshot& settings = Settings();
    const bool noun = capitalised && !sentenceStart;
    const bool upperStart = !text.isEmpty() && text.front().isUpper();
    const auto restFrom = [&](int from) {
        const QString rest = TextFromCharacter(text, from);
        return upperStart ? CapitalizeText(rest, false) : rest;
    };
    const auto isHead = [&](const QString& candidate) {
        TDictFindOptions record;
        InitFindOptionsFromSettings(SourceLanguage, candidate, sentenceStart, settings, false, record);
        return IsCompoundPartWord(record, true, noun);
    };
    bool accepted = false;
    QString levelModifiers; // this level's modifier as written
    QString nextModifiers;  // the modifier text of the level this one handed the rest to
    int L = length;
    int F = 0;
    // Whether a modifier of D characters leaves a head that may be accepted, asked from the longest
    // modifier down while none does: a head the part test accepts (asked as the search below asks it, so
    // its answer is the run's), or a rest the three-part search may split further. That search tests
    // the ends of the rest from its third character on, which are the heads of the longer modifiers (none
    // accepted) as long as the rest is capitalised as this text is. Testing the heads first costs one or
    // two searches where the modifier's three tries cost two or three.
    const auto leavesHead = [&](int D) {
        const QString rest = restFrom(D + 1);
        if (isHead(rest)) return true;
        if (startsWithS(rest) && isHead(restFrom(D + 2))) return true;
        return mode != 3 && !settings.DeCompounds3Off && CompoundPartHasTwoVowels(rest) &&
               rest.front().isUpper() != upperStart;
    };
    // The permissive search takes a modifier's rest as the head without testing it.
    int longestTested = int(text.size());
    if (mode != 4) {
        int D = longestTested;
        while (D >= 2 && !leavesHead(D))
            --D;
        longestTested = longestModifierWorthTesting(text, D);
    }
    while (!accepted) {
        TDictFindOptions record;
        InitFindOptionsFromSettings(SourceLanguage, text.left(L), sentenceStart, settings, false, record);
        int D = FindCompoundModifier(record, noun, longestTested);
        if (D > 0) {
            if (F == 0) F = D;
            levelModifiers = text.left(D);
            first = record.Word;
            const QString rest = restFrom(D + 1);
            if (mode == 4) {
                second = rest;
                accepted = true;
            } else {
                bool linkingEnding = false;
                for (QStringView ending : LinkingSEndings)
                    linkingEnding = linkingEnding || first.endsWith(ending);
                if (linkingEnding && startsWithS(rest)) {
                    const QString shorter = restFrom(D + 2);
                    if (isHead(shorter)) {
                        second = shorter;
                        accepted = true;
                    }
                }
                if (!accepted && isHead(rest)) {
                    second = rest;
                    accepted = true;
                }
                if (!accepted && startsWithS(rest)) {
                    const QString shorter = restFrom(D + 2);
                    if (isHead(shorter)) {
                        second = shorter;
                        accepted = true;
                    }
                }
                if (!accepted && mode == 2 && !settings.DeCompounds3Off && CompoundPartHasTwoVowels(rest)) {
                    QString m, t, s, f;
                    if (SplitCompound(3, rest, int(rest.size()), m, t, s, f, sentenceStart, capitalised)) {
                        second = f;
                        third = s;
                        nextModifiers = m;
                        accepted = true;
                    }
                }
            }
        } else if (mode == 4) {
            // Any beginning in front of a known head.
            levelModifiers.clear();
            for (int n = int(text.size()) - 2; n >= 2 && !accepted; --n) {
                first = text.left(n);
                const QString rest = restFrom(n + 1);
                if (isHead(rest)) {
                    second = rest;
                    accepted = true;
                } else if (startsWithS(rest)) {
                    const QString shorter = restFrom(n + 2);
                    if (isHead(shorter)) {
                        second = shorter;
                        accepted = true;
                    }
                }
                D = n;
            }
        }
        if (accepted) break;
        L = D - 1;
        if (L <= 2) break;
    }
    if (!accepted && mode == 1) {
        QString m, t, s, f;
        if (F > 1 && !settings.DeCompounds3Off &&
            SplitCompound(2, text, F, m, t, s, f, sentenceStart, capitalised)) {
            accepted = true;
        } else if (settings.DeCompoundsAll &&
                   SplitCompound(4, text, length, m, t, s, f, sentenceStart, capitalised)) {
            accepted = true;
        }
        if (accepted) {
            // The level that handed the search on adds no modifier of its own.
            levelModifiers.clear();
            nextModifiers = m;
            third = t;
            second = s;
            first = f;
        }
    }
    if (!accepted) {
        first.clear();
        second.clear();
        third.clear();
        return false;
    }
    modifiers = levelModifiers + lowerFirst(nextModifiers);
    return true;
}

int TExpressionDe::FindCompoundModifier(TDictFindOptions& record, bool noun, int longestTested) {
    record.RequestFlags.reset(10);
    const QString text = record.Word;
    QString P = text;
    if (!P.isEmpty() && P.front().isLower()) {
        P[0] = P.front().toUpper();
        record.CaseIgnored = true;
    }
    bool shortened = false;
    bool accepted = false;
    while (!accepted && P.size() > 1) {
        // The tries in their order, without a list of their own: with a hyphen, as it is, with an "e".
        std::array<QString, 3> tries;
        int tryCount = 0;
        if (P.size() <= longestTested) {
            tries[0] = P + u'-';
            tries[1] = P;
            tryCount = 2;
            if (!P.endsWith(u'e') && !P.endsWith(u'i') && !inList(P, NoLinkingE))
                tries[tryCount++] = P + u'e';
        }
        for (int n = 0; n < tryCount; ++n) {
            const QString& t = tries[std::size_t(n)];
            TDictFindOptions attempt = record;
            attempt.Word = t;
            if (!IsCompoundPartWord(attempt, false, noun)) continue;
            accepted = true;
            record = attempt;
            record.Word = t;
            break;
        }
        // "Bäckerei" is no "Bäcker" + "ei".
        if (accepted && text.mid(P.size()).compare(u"ei"_s, Qt::CaseInsensitive) == 0 &&
            (P.endsWith(u"er"_s, Qt::CaseInsensitive) || P.endsWith(u"el"_s, Qt::CaseInsensitive)))
            accepted = false;
        if (!accepted) {
            P.chop(1);
            if (!shortened && !P.isEmpty() && inList(text.mid(P.size() - 1), HeadsKeepingS)) {
                P.chop(1);
                shortened = true;
            }
        }
    }
    if (!accepted) {
        record.Word = text;
        return 0;
    }
    return int(P.size());
}

bool TExpressionDe::IsCompoundPartWord(TDictFindOptions& record, bool isHead, bool noun) {
    const QString text = record.Word;
    // 1.-3. The refusal lists and parts without a vowel.
    if (refusedWithoutSearch(text, isHead, noun)) return false;
    if (!Subset || !Subset->MainDictionary) return false;

    // The answer of an earlier test of the run.
    std::shared_ptr<TCompoundPartCache> cache;
    if (Owner && Owner->CompoundParts) {
        std::shared_ptr<TCompoundPartCache>& shared = Owner->CompoundParts->Cache;
        if (!shared) shared = std::make_shared<TCompoundPartCache>();
        cache = shared;
    }
    const TCompoundPartCache::TKey key =
        TCompoundPartCache::Key(text, isHead, noun, record.CapitalStartAllowed, record.CaseIgnored);
    TCompoundPartCache::Answer answer;
    if (cache && cache->Get(key, answer)) {
        if (answer.Accepted) record.Word = answer.Found;
        return answer.Accepted;
    }

    // 4. The reference search with the affix analysis, else the main dictionary.
    TTransMainDictionary* main = Subset->MainDictionary.get();
    TTransReferenceDictionary* reference = Subset->ReferenceDictionary.get();
    // A try with a hyphen ("Haupt-") can only be one of the few headwords that end in one.
    if (cache && text.endsWith(u'-')) {
        const TCompoundHyphenKeys* hyphenKeys = cache->HyphenKeys(main, reference);
        if (hyphenKeys && hyphenKeys->CannotBeFound(text)) {
            cache->Put(key, {false, text});
            return false;
        }
    }
    if (cache) cache->UseKeyFilters(main, reference);
    MemoisedLookups memoised(cache.get(), main, reference);
    TDictFindOptions copy = record;
    copy.DerivedAnalysis = true;
    copy.PrefixAnalysis = !isHead;
    if (!isHead) {
        copy.RequestFlags.reset(11);
        copy.RequestFlags.reset(12);
    }
    bool found = false;
    std::vector<TReference> references;
    if (reference) {
        LinkedMainDictionary linked(reference, main);
        found = reference->Find(copy) && reference->References && reference->References->Count() > 0;
        if (found)
            for (int r = 0; r < reference->References->Count(); ++r)
                references.push_back(*reference->References->Items(r));
    }
    bool ok = false;
    if (found) {
        for (const TReference& r : references) {
            const TWordClass c = WordClassFromCode(r.WordClass);
            if (c == ClassDeParticle || c == ClassDeInterjection) continue;
            if (noun && (c == ClassDePresentSubjunctiveOrImperative || c == ClassDeImperativeSingular))
                continue;
            if (isHead && c == ClassDeImperativeSingular) continue;
            if (!isHead && (c == ClassDePresentSecondSingular || c == ClassDeTForm ||
                            c == ClassDePastSubjunctiveSingular))
                continue;
            if (isHead && noun && !nounTokenHeadClass(c)) continue;
            // The linked search kept only readings whose base form the main dictionary holds.
            ok = true;
            break;
        }
    } else {
        TDictFindOptions query = record;
        if (main->Find(query)) {
            const TTransDictionaryEntry* entry = Owner && Owner->ParsedEntries
                                                     ? Owner->ParsedEntries->Get(main, query.Index)
                                                     : main->GetEntry(query.Index);
            if (entry) {
                ok = !InSet(entry->Features, FeatFirstName) && !InSet(entry->Features, FeatLastName) &&
                     !InSet(entry->Features, FeatProperName);
                bool nounOrVerb = false;
                for (int s = 0; ok && s < entry->Subentries.Count(); ++s) {
                    const QString& code = entry->Subentries.Items(s)->Code;
                    if (IsWordInTagList(code, u"<63><64><67><18000>"_tags, false, false)) ok = false;
                    nounOrVerb = nounOrVerb || nounTokenHeadCode(code);
                }
                if (isHead && noun && !nounOrVerb) ok = false;
            }
            copy = query;
        }
    }
    if (ok) record = copy;
    if (cache) cache->Put(key, {ok, copy.Word});
    return ok;
}

} // namespace wf
