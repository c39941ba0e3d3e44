// Phrasal verbs, prepositional idioms and verb valencies: a verb and its particles become one word when
// the dictionary knows the whole ("gave up" is "give up"; across an object, "looked it up" keeps "up" in
// place without output), an adverb-or-preposition before a noun group takes its preposition reading, and
// a preposition with its noun group becomes one idiom word ("in my opinion" looked up as "in one's
// opinion").

#include "engine/english/analysis.h"
#include "engine/english/common/group_cuts.h"
#include "engine/english/word_lists.h"

#include "dictionary/entry/dictionary_references.h"
#include "dictionary/lookup/lookup_key_filter.h"
#include "dictionary/lookup/main_dictionary.h"
#include "dictionary/lookup/reference_dictionary.h"
#include "dictionary/lookup/trans_dictionary.h"
#include "dictionary/sets/dictionaries_subset.h"
#include "dictionary/stores/dictionary_entries.h"
#include "engine/engine_codes.h"
#include "engine/sentences/expressions.h"
#include "engine/sentences/sentence_state.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "foundation/language/app_lang_consts.h"
#include "foundation/language/language_table.h"
#include "foundation/text/tag_list.h"
#include "foundation/text/text_lists.h"
#include "foundation/text/text_primitives.h"

#include <QVarLengthArray>

#include <atomic>
#include <cstring>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace wf {

using namespace Qt::StringLiterals;
using namespace english;

namespace {

constexpr int IdiomGrammarCode = 598;
constexpr int ParticipleLikelihoodLimit = 50;

const TTagList PossessivesInPhrasalVerbs{u"<my><your><thy><his><her><its><our><their>"};
const TTagList PossessivesInIdioms{u"<my><your><thy><his><her><her1><its><our><their>"};
const TTagList ParticiplePrepositionVerbs{
    u"<put on><put off><put upon><turned into><called in><bumped into><paid in><looked into><triggered off>"
    u"<faced up><faced up to>"};

// A word as an idiom's headword writes it: a pronoun the analysis gave a numbered reading ("it2", "her2",
// "you2") is the word itself ("call it a day", "make it").
QString idiomWordText(const QString& text) {
    const QString plain = StripTrailingDigits(text);
    return plain.size() < text.size() && !plain.isEmpty() && plain.back().isLetter() ? plain : text;
}

bool isParticipleClass(TWordClass c) {
    return (c >= ClassEnNounOrEdForm && c <= ClassEnNounOrBaseOrParticiple) || c == ClassEnEdForm ||
           c == ClassEnPastParticiple || c == ClassEnFiniteOrParticiple || c == ClassEnBaseOrParticiple;
}

// The line is marked "{NOPRIOR}".
bool isNoPrior(const QString& line) {
    return ContainsText(line, u"{NOPRIOR}");
}

// The grammar code of the first subentry of a main-dictionary line ("598 meiner Meinung nach", or with its
// headword "in one's opinion_598 ..."); -1 when it has none.
int firstSubentryCode(const QString& line) {
    qsizetype start = 0;
    const qsizetype under = line.indexOf(u'_');
    if (under >= 0 && !line.left(under).isEmpty() && !line.at(0).isDigit()) start = under + 1;
    qsizetype end = start;
    while (end < line.size() && line[end].isDigit())
        ++end;
    bool ok = false;
    const int code = line.mid(start, end - start).toInt(&ok);
    return ok ? code : -1;
}

// A quick "no headword" for the joined texts looked up in the main dictionary: a bit set of the
// signatures of its keys (from the length and the first and last characters), read once for the
// program from the store's key index.
//
// Why the answer is sure: FindWord (no relaxed pass, no folding) of an English dictionary that reads its
// keys from the key index finds an entry only when the text without a homograph label is a key there
// (the found key must be the text itself), and a text and a key that are the same have the same
// signature. The bit set may only say "maybe" for a text that is no key. Texts and keys with a
// character beyond Latin-1 are left out: such a text is always looked up.
class TKeySignatureFilter {
public:
    explicit TKeySignatureFilter(const TKeyIndex& index) {
        const int count = index.Count();
        // About 16 bits a key, one bit each: about one text in eighteen that no key has gets a "maybe".
        int shift = 64 - 10;
        while (shift > 64 - 40 && (quint64(1) << (64 - shift)) < quint64(count) * 16)
            --shift;
        m_shift = shift;
        m_bits.assign(size_t((quint64(1) << (64 - shift)) / 64), 0);
        quint64* const words = m_bits.data();
        QVarLengthArray<char, 128> narrow;
        index.ForEachKey([&](int, QLatin1StringView latin, QStringView wide, bool isWide) {
            quint64 bit = 0;
            // A key whose bounds do not fit is empty, and no text looked up is.
            if (!isWide) {
                if (latin.isEmpty()) return;
                bit = signatureOf(latin.data(), std::size_t(latin.size())) >> shift;
            } else if (toLatin1(wide, narrow) && !narrow.isEmpty()) {
                bit = signatureOf(narrow.data(), std::size_t(narrow.size())) >> shift;
            } else {
                return;
            }
            words[bit >> 6] |= quint64(1) << (bit & 63);
        });
    }
    // True only when the text is no key of the index.
    bool IsNoKey(QStringView text) const {
        QVarLengthArray<char, 128> narrow;
        if (text.isEmpty() || !toLatin1(text, narrow)) return false;
        const quint64 bit = signatureOf(narrow.data(), std::size_t(narrow.size())) >> m_shift;
        return !(m_bits[size_t(bit >> 6)] & (quint64(1) << (bit & 63)));
    }

private:
    // The text in Latin-1; false for a text with a character beyond it.
    static bool toLatin1(QStringView text, QVarLengthArray<char, 128>& out) {
        out.resize(text.size());
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t c = text[i].unicode();
            if (c > 0xFF) return false;
            out[i] = char(c);
        }
        return true;
    }
    static quint64 signatureOf(const char* p, std::size_t n) {
        quint64 first = 0;
        quint64 last = 0;
        if (n >= 8) {
            std::memcpy(&first, p, 8);
            std::memcpy(&last, p + n - 8, 8);
        } else if (n >= 4) {
            quint32 head = 0;
            quint32 tail = 0;
            std::memcpy(&head, p, 4);
            std::memcpy(&tail, p + n - 4, 4);
            first = head | (quint64(tail) << 32);
        } else if (n > 0) {
            first = quint64(static_cast<unsigned char>(p[0])) |
                    (quint64(static_cast<unsigned char>(p[n / 2])) << 8) |
                    (quint64(static_cast<unsigned char>(p[n - 1])) << 16);
        }
        return ((first ^ ((last << 29) | (last >> 35)) ^ n) * 0x9E3779B97F4A7C15ull) ^
               ((last + n) * 0xc4ceb9fe1a85ec53ull);
    }
    std::vector<quint64> m_bits;
    int m_shift = 64;
};

// The filter of the main dictionary's keys when its FindWord answers as above, else null; valid until the
// thread asks again. It is kept under the number of the key index (a store read or keyed anew gets
// another); a few at most are kept.
const TKeySignatureFilter* keySignatureFilter(TTransMainDictionary* main) {
    if (!main || main->UsingResults || main->SourceLanguage != LanguageEnglish || !main->Store ||
        !TLookupKeyFilter::readsStoreKeys(*main))
        return nullptr;
    const TKeyIndex* keys = main->Store->KeyIndex();
    if (!keys || keys->Count() != main->Count() || keys->Count() <= 0) return nullptr;
    // The filter the thread used last, asked again for most lookups.
    thread_local quint64 lastSerial = 0;
    thread_local std::shared_ptr<const TKeySignatureFilter> last;
    if (last && lastSerial == keys->Serial) return last.get();
    // A lookup costs about as much as reading fifty keys: the filter is read once the lookups have cost
    // about half of what reading every key costs.
    constexpr qint64 KeysPerLookup = 100;
    static std::atomic<qint64> lookups = 0;
    static std::atomic<bool> anyKept = false;
    const qint64 asked = lookups.fetch_add(1, std::memory_order_relaxed) + 1;
    if (!anyKept.load(std::memory_order_acquire) && asked * KeysPerLookup < keys->Count()) return nullptr;
    static std::mutex lock;
    static std::vector<std::pair<quint64, std::shared_ptr<const TKeySignatureFilter>>> known;
    std::lock_guard guard(lock);
    for (const auto& [serial, filter] : known)
        if (serial == keys->Serial) {
            lastSerial = serial;
            last = filter;
            return last.get();
        }
    if (asked * KeysPerLookup < keys->Count()) return nullptr;
    lookups.store(0, std::memory_order_relaxed);
    if (known.size() >= 4) known.erase(known.begin());
    known.emplace_back(keys->Serial, std::make_shared<const TKeySignatureFilter>(*keys));
    anyKept.store(true, std::memory_order_release);
    lastSerial = keys->Serial;
    last = known.back().second;
    return last.get();
}

} // namespace

// ---- the dictionary test of a joined text ----

// The text (the verb as written, then the particles of the base form from particlesAt on) is a word form
// of the reference dictionary with a reading of the base form, and the base form is a headword of the main
// dictionary not marked "{NOPRIOR}". The text is put together only for the few base forms that are
// headwords; it is left in text when accepted.
static bool isJoinedFormAccepted(TDictionariesSubset* subset, QStringView verbText, const QString& base,
                                 qsizetype particlesAt, QString& text) {
    if (!subset || !subset->ReferenceDictionary || !subset->MainDictionary) return false;
    // The base form's headword first: most joins tried have none, and its lookup is the cheaper one.
    TTransMainDictionary* main = subset->MainDictionary.get();
    if (!base.contains(u'\u00F7'))
        if (const TKeySignatureFilter* filter = keySignatureFilter(main); filter && filter->IsNoKey(base))
            return false;
    int index = -1;
    if (!main->FindWord(base, index) || index < 0) return false;
    const QStringView particles = QStringView(base).mid(particlesAt);
    text.clear();
    text.reserve(verbText.size() + particles.size());
    text.append(verbText).append(particles);
    TTransReferenceDictionary* reference = subset->ReferenceDictionary.get();
    TDictFindOptions request;
    InitFindOptions(text, false, request);
    if (!reference->Find(request) || request.Word.compare(text, Qt::CaseInsensitive) != 0) return false;
    bool hasBase = false;
    if (reference->References)
        for (int r = 0; r < reference->References->Count() && !hasBase; ++r)
            if (const TReference* item = reference->References->Items(r)) {
                // A headword of several entries carries its entry number after "÷" ("pick up÷2").
                QStringView found(item->BaseForm);
                if (const qsizetype mark = found.indexOf(u'÷'); mark > 0) found = found.left(mark);
                hasBase = found.compare(base, Qt::CaseInsensitive) == 0;
            }
    if (!hasBase) return false;
    // The line is read once for both tests: "{NOPRIOR}", and a headword of the adverb or of other word
    // classes only ("like this": so), which is no verb of its own.
    const QString line = main->GetLine(index);
    if (isNoPrior(line)) return false;
    const qsizetype under = line.indexOf(u'_');
    const qsizetype start = (under >= 0 && !line.isEmpty() && !line.at(0).isDigit()) ? under + 1 : 0;
    for (const QStringView subentry : QStringView(line).mid(start).tokenize(u'#')) {
        qsizetype end = 0;
        while (end < subentry.size() && subentry[end].isDigit())
            ++end;
        const int code = subentry.left(end).toInt();
        if (code == 6 || code == 7 || code == 8) return true;
    }
    return false;
}

// The phrasal verb takes no object: its first subentry is an intransitive English verb (code 7), or its
// first rendering an intransitive German verb (code ending in "i" or "s") that governs no case. Joined
// before a noun group, such a verb would leave that group without its preposition ("play in the garden"
// is no "mitspielen der Garten").
static bool takesNoObject(TDictionariesSubset* subset, const QString& base) {
    if (!subset || !subset->MainDictionary) return false;
    TTransMainDictionary* main = subset->MainDictionary.get();
    int index = -1;
    if (!main->FindWord(base, index) || index < 0) return false;
    const QString line = main->GetLine(index);
    if (firstSubentryCode(line) == 7) return true;
    const qsizetype under = line.indexOf(u'_');
    QString first = line.mid(under + 1).section(u'#', 0, 0);
    first = first.mid(first.indexOf(u' ') + 1).section(u';', 0, 0);
    const qsizetype star = first.indexOf(u" *"_s);
    if (star < 0 || first.contains(u'$')) return false;
    const QString code = first.mid(star + 2).section(u' ', 0, 0);
    return code.endsWith(u'i') || code.endsWith(u's');
}

bool TExpressionEn::IsPhraseAccepted(const QString& text) {
    return IsWordInTagList(text, AppLangConsts(LanguageEnglish).DirectPhrases, true, false);
}

bool TExpressionEn::AcceptPhrasalVerb(const QString& base, int next) {
    if (IsWordInTagList(base, u"<be called in><fall through><come in>"_tags, true, false) &&
        (IsInPrepositionalGroup(next) || (categoryOf(next) == CatPreposition && IsInNounGroup(next + 1))))
        return false;
    if (IsWordInTagList(base, u"<make even>"_tags, true, false) &&
        (categoryOf(next) == CatAdjective || categoryOf(next) == CatAdverb))
        return false;
    return true;
}

bool TExpressionEn::IsParticleCandidate(int v, int b) {
    if (!IsValidIndex(b) || !IsValidIndex(v)) return false;
    TBaseExprWord* w = wordOf(b);
    const TWordClass bc = w->WordClass;
    const bool toBeforeVerb = textIs(b, u"to") && IsValidIndex(b + 1) &&
                              DependentFormOf(wordOf(b + 1)) != 0 && wordOf(b + 1)->ProducesOutput != 0;
    if (!(w->ProducesOutput != 0 || bc == ClassEnDefiniteArticle || bc == ClassEnIndefiniteArticle ||
          toBeforeVerb))
        return false;
    // A participle followed by a preposition and its group: the preposition belongs to the group.
    const TWordClass vc = wordClassOf(v);
    // "She picked up the phone": an -ed form right after a subject pronoun is the clause's past verb.
    const auto afterSubjectPronoun = [&] {
        return textIn(v - 1, u"<I><you><you1><he><she><it><it1><we><they>"_tags);
    };
    if (isParticipleClass(vc) && !WordHasFeature(v, FeatPerfect) && b == v + 1 && !afterSubjectPronoun() &&
        categoryOf(b) == CatPreposition && IsInPrepositionalGroup(b + 1) &&
        !IsWordInTagList(wordOf(v)->Text + u' ' + w->Text, ParticiplePrepositionVerbs, true, false) &&
        (EdUseOf(wordOf(v)) == EdUseAdjectival || PastTenseLikelihood(v) > ParticipleLikelihoodLimit))
        return false;
    // The tests below are of particles "on", "about", "in" and "for" only.
    if (!textIn(b, u"<on><about><in><for>"_tags)) return true;
    const int groupFirst = IsInPrepositionalGroup(b + 1) ? GetGroupFirst(b + 1) : -1;
    const int groupHead = groupFirst >= 0 ? GetNounGroupHead(groupFirst) : -1;
    const int groupLast = groupFirst >= 0 ? GetGroupLast(b + 1) : -1;
    if (textIs(b, u"on") && groupFirst >= 0 &&
        (WordHasFeature(groupFirst, FeatDate) || WordHasFeature(groupFirst, FeatDayName) ||
         WordHasFeature(groupFirst, FeatMonthName) || baseFormIn(groupHead, u"<border><edge>"_tags)))
        return false;
    if (textIs(b, u"about") && IsCardinalNumeral(b + 1)) return false;
    if (textIs(b, u"in") && groupFirst >= 0 &&
        ((isParticipleClass(vc) && IsFiniteVerb(groupLast + 1)) || WordHasFeature(groupFirst, FeatDate) ||
         WordHasFeature(groupFirst, FeatYear)))
        return false;
    if (textIs(b, u"in") && baseFormIs(v, u"start") && groupFirst >= 0 &&
        WordHasFeature(groupLast, FeatTimeExpression))
        return false;
    if (textIs(b, u"for") && groupFirst >= 0 && WordHasFeature(groupHead, FeatTimeExpression)) return false;
    return true;
}

bool TExpressionEn::JoinPhrasalVerb(int v, bool objectMode, bool skipAdverbs, bool beHaveMode) {
    if (!IsValidIndex(v)) return false;
    TBaseExprWord* verb = wordOf(v);
    if (verb->ProducesOutput == 0) return false;
    if (!beHaveMode && baseFormIn(v, u"<be><have>"_tags)) return false;
    // 1. The surface text, the base text and the class the joined verb keeps.
    QString surface = verb->Text;
    QString base = verb->BaseForm;
    if (textIs(v, u"had4") && baseFormIs(v, u"have1")) {
        surface = u"had"_s;
        base = u"have"_s;
    }
    TWordClass wordClass = verb->WordClass;
    if (wordClass == ClassNoOutput && verb->InitialWordClass > ClassNoOutput)
        wordClass = verb->InitialWordClass;
    // A base form read as a noun ("Switch", "Turn") that opens its sentence, or follows "please", and
    // takes a particle is the imperative's verb ("Switch off the engine").
    if (wordClass > ClassNoOutput && wordClass < ClassEnVerbBase && surface == base) {
        int k = v - 1;
        while (k >= 0 && (categoryOf(k) == CatAdverb || textIs(k, u"please")))
            --k;
        if (k < 0) wordClass = ClassEnVerbBase;
    }
    // 2. The first particle position and whether an object stands between.
    int a;
    bool objectBetween = false;
    if (beHaveMode && textIs(v + 1, u"not")) {
        a = v + 2;
    } else if (objectMode && IsInNounGroup(v + 1)) {
        TBaseExprGroup* object = nounGroupOf(v + 1);
        if (textIs(object->Last, u"back")) {
            a = object->Last;
            objectBetween = object->First != object->Last;
        } else {
            a = object->Last + 1;
            objectBetween = true;
            if (textIn(object->Last, ObjectPronouns) && textIn(a, u"<all><all2><both><both2>"_tags)) ++a;
        }
        while (WordHasFeature(a, FeatOutsideIdioms)) {
            ++a;
            objectBetween = true;
        }
    } else {
        a = v + 1;
        if (skipAdverbs) a = SkipAdverbialsAndNot(a);
    }
    if (!IsValidIndex(a)) return false;
    if (baseFormIs(v, u"be") && textIn(a, u"<to><about><going>"_tags)) return false;
    // 3. The particles, one by one; each accepted match makes the join reach that word.
    if (!IsParticleCandidate(v, a)) return false;
    TDictionariesSubset* subset = verb->Subset ? verb->Subset : Subset;
    const bool plainMode = !objectMode && !beHaveMode;
    int joinedLast = -1;
    QString joinedSurface;
    QString joinedBase;
    // A town, a country or a continent named by itself stands where a noun group would ("go to Munich").
    const auto placeName = [this](int k) {
        return BaseFormInCategory(k, u"city$"_s) || BaseFormInCategory(k, u"country$"_s) ||
               BaseFormInCategory(k, u"continent$"_s);
    };
    // Room for up to four particles, so that the base text grows in place; the text as written is the
    // verb's surface text with the same particles, put together only when the base form is a headword.
    const qsizetype particlesAt = base.size();
    base.reserve(base.size() + 48);
    QString text;
    for (int p = a; IsValidIndex(p) && (p == a || IsParticleCandidate(v, p)); ++p) {
        base += u' ';
        if (plainMode && textIn(p, PossessivesInPhrasalVerbs))
            base += u"one's";
        else
            base += idiomWordText(wordOf(p)->Text);
        if (isJoinedFormAccepted(subset, surface, base, particlesAt, text) &&
            AcceptPhrasalVerb(base, p + 1) &&
            !(categoryOf(p) == CatPreposition && (IsInNounGroup(p + 1) || placeName(p + 1)) &&
              takesNoObject(subset, base))) {
            joinedLast = p;
            joinedSurface = text;
            joinedBase = base;
        }
        if (p - a >= 3) break;
    }
    if (joinedLast < 0) return false;
    // 4. Refusals.
    if (IsPhraseAccepted(joinedBase)) return false;
    if (objectBetween && IsWordInTagList(joinedBase, u"<grow into><grow out of>"_tags, true, false))
        return false;
    if (objectBetween && joinedBase.endsWith(u" to"_s) && wordClassOf(joinedLast + 1) == ClassEnVerbBase)
        return false;
    const bool nounGroupAfter = IsInNounGroup(joinedLast + 1);
    if ((verb->Voice == 2 || wordOf(joinedLast)->Voice == 2) && (objectBetween || nounGroupAfter))
        return false;
    if (objectBetween && nounGroupAfter) return false;
    // 5. The join.
    const int endPos = wordOf(joinedLast)->EndPos;
    FeatureSet chainMarks;
    for (int f = FeatureCode(FeatHaveOfPerfect); f <= FeatureCode(FeatAuxiliaryDo); ++f)
        IncludeInSet(chainMarks, f);
    GetWords()->CollectFeatures(joinedLast, joinedLast, v, chainMarks);
    SetWordText(v, joinedSurface, false);
    verb = wordOf(v);
    verb->SetWordClass(wordClass);
    verb->AltWordClass = ClassNoOutput;
    verb->ProducesOutput = 1;
    verb->EndPos = endPos;
    if (objectBetween) {
        // "Give the book back": a particle the groups took for the head of the object ("the book back")
        // leaves that group; the word before it heads it again, as the noun where it reads as one.
        if (TBaseExprGroup* g = nounGroupOf(a); g && g->First < a && g->Last == a) {
            const int head = a - 1;
            if (categoryOf(head) == CatAdjective && wordOf(head)->HasMeaningOfCategory(CatNoun) &&
                wordOf(head)->ChooseMeaningOfCategory(CatNoun))
                wordOf(head)->Category = CatNoun;
            english::MoveGroupEnd(*this, a, head);
            if (IsInNounGroup(a)) RemoveFromNounGroup(a);
        }
        for (int p = a; p <= joinedLast; ++p)
            wordOf(p)->ProducesOutput = 0;
        verb->AddFeature(FeatPhrasalAcrossObject);
    } else {
        for (int p = joinedLast; p >= a; --p) {
            TBaseExprWord* particle = wordOf(p);
            if (particle->SubExpressions && !verb->SubExpressions)
                verb->SubExpressions = std::move(particle->SubExpressions);
            GetWords()->DeleteWord(p);
        }
    }
    if (IsInPrepositionalGroup(a))
        if (TBaseExprGroup* g = nounGroupOf(a)) g->SetKind(KindObject);
    if (wordClass != ClassEnIngForm && wordClass != ClassEnPastParticiple) RemoveFromNounGroup(v);
    return true;
}

namespace {

const TTagList SoftwareParticiples{
    u"<installed><uninstalled><reinstalled><updated><loaded><saved><stored><deleted><downloaded><uploaded>"
    u"<processed><synchronised><synchronized><encrypted><decrypted><configured><enabled><disabled><displayed>"
    u"<executed><compiled><copied><restored><backed><synced><imported><exported><formatted><selected>"};

} // namespace

void TExpressionEn::JoinBeHavePhrasalVerbs() {
    // "be cold", "be blue" say how a person feels ("frieren", "niedergeschlagen sein"); said of "it" or of
    // a thing they are the plain adjective: "Es ist kalt", "Der Ozean ist blau".
    const auto adjectiveOfThing = [this](int be) {
        const int a = textIs(be + 1, u"not") ? be + 2 : be + 1;
        if (categoryOf(a) != CatAdjective && wordClassOf(a) != ClassEnAdjective) return false;
        const int s = IsInNounGroup(be - 1) ? GetNounGroupHead(be - 1) : -1;
        if (!IsValidIndex(s)) return false;
        if (textIn(s, u"<it><it1><it11><it2><this><that><that2>"_tags)) return true;
        if (categoryOf(s) != CatNoun) return false;
        for (TFeature feature : {FeatPerson, FeatFirstName, FeatLastName, FeatProperName, FeatTitle})
            if (WordHasFeature(s, feature)) return false;
        return !wordOf(s)->IsCapitalized() || s == 0 || textIn(s - 1, u"<the><The><a><A><an><An>"_tags);
    };
    // "be used" is "gewohnt sein" only before "to" and a noun or gerund ("I am used to the noise"); else it
    // is the passive of "use" ("must not be used in other countries", "is used to cut wood").
    const auto passiveOfUse = [this](int be) {
        int u = be + 1;
        while (IsValidIndex(u) && (textIs(u, u"not") || (categoryOf(u) == CatAdverb && !textIs(u, u"used"))))
            ++u;
        if (!textIs(u, u"used")) return false;
        if (!textIs(u + 1, u"to")) return true;
        const TWordClass cls = wordClassOf(u + 2);
        return cls == ClassEnVerbBase || cls == ClassEnVerbBaseOrPresent;
    };
    // What is done to software and data is the passive of its verb, never a lexicon's idiom of "be" ("is
    // being installed" wird installiert, not "sich konstituieren").
    const auto passiveOfSoftwareVerb = [this](int be) {
        int u = be + 1;
        while (IsValidIndex(u) && (textIs(u, u"not") || categoryOf(u) == CatAdverb) &&
               !textIn(u, SoftwareParticiples))
            ++u;
        return textIn(u, SoftwareParticiples);
    };
    for (int i = 0; i < GetWords()->GetCount() - 1; ++i) {
        if (!baseFormIn(i, u"<be><have>"_tags)) continue;
        if (baseFormIs(i, u"be") && adjectiveOfThing(i)) continue;
        if (baseFormIs(i, u"be") && (passiveOfUse(i) || passiveOfSoftwareVerb(i))) continue;
        // "is used to analyse images", "is being used to heat the water": the passive of "use" with an
        // infinitive of purpose, not "be used to" (gewohnt sein), which takes a noun or an -ing form.
        if (baseFormIs(i, u"be")) {
            int u = SkipAdverbials(i + 1);
            if (textIs(u, u"being")) u = SkipAdverbials(u + 1);
            const bool bareVerb = wordClassOf(u + 2) == ClassEnVerbBase ||
                                  (IsValidIndex(u + 2) && categoryOf(u + 2) == CatVerb &&
                                   wordOf(u + 2)->BaseForm == wordOf(u + 2)->Text.toLower());
            if (textIs(u, u"used") && textIs(u + 1, u"to") && bareVerb) continue;
            // "is set to 200 degrees": the passive of "set" with the value; only a verb after it makes "be
            // set to" what is planned (sollen).
            if (textIs(u, u"set") && textIs(u + 1, u"to") && !bareVerb) continue;
        }
        // After "not" both joins start at the word after it: the second would try the texts the first did.
        if (!JoinPhrasalVerb(i, false, false, true) && baseFormIs(i, u"be") &&
            categoryOf(i + 1) == CatAdverb && !textIs(i + 1, u"not"))
            JoinPhrasalVerb(i, false, true, true);
    }
}

void TExpressionEn::JoinPhrasalVerbs() {
    for (int i = 0; i < GetWords()->GetCount() - 1; ++i) {
        const TExprWordEn* en = EnglishWord(i);
        const bool candidate = categoryOf(i) == CatVerb || (en && en->VerbCapableMark != 0);
        if (!candidate || baseFormIn(i, u"<be><have>"_tags)) continue;
        // "Let us go": "let" with "us" asks the speakers to do it; the verb after "us" is no particle.
        if (textIs(i, u"let") && textIs(i + 1, u"us")) continue;
        // "fell to 2.4 per cent", "rose by 5 per cent": the amount after a verb of change is no phrasal
        // object.
        if (baseFormIn(i, ChangeVerbs) && textIn(i + 1, u"<to><by>"_tags) && IsValidIndex(i + 2) &&
            (IsCardinalNumeral(i + 2) || WordHasFeature(i + 2, FeatNumberLike)))
            continue;
        // "built in 1900", "opened on Monday", "closed in March": a time after the particle makes it a
        // preposition of time, not part of the verb.
        if (textIn(i + 1, u"<in><on><at>"_tags) && IsValidIndex(i + 2) &&
            (WordHasAnyFeature(i + 2, FeatureSetOf({FeatYear, FeatDayName, FeatMonthName})) ||
             (textIs(i + 2, u"the") && IsValidIndex(i + 3) &&
              (IsOrdinalEn(i + 3) || WordHasAnyFeature(i + 3, FeatureSetOf({FeatYear, FeatMonthName}))))))
            continue;
        // "Who did you go with?", "Which hotel did you stay in?": "with" or "from" that ends a question
        // opened by "who", "whom", "what" or "which", or "in" after "which" or "what" with its noun, belongs
        // to the question word (Mit wem, In welchem Hotel), not to the verb; "at", "for", "to" and "about"
        // stay with the verbs that govern them ("look at", "wait for"), and "in" after a bare "what" is a
        // particle ("What did you fill in?").
        if (i + 2 == GetWords()->GetCount() && SentenceEndContains(u"?"_s) &&
            WordInList(0, u"<who><whom><what><which>"_tags, true) &&
            (textIn(i + 1, u"<with><from>"_tags) ||
             (textIs(i + 1, u"in") && IsInNounGroup(0) && GetGroupLast(0) > 0 && categoryOf(1) == CatNoun)))
            continue;
        // Without a noun group right after the verb, the join across an object starts at the next word as
        // the plain join does and tries the same texts, but for a possessive, which only the plain join
        // reads as "one's": when it fails, so would the plain join.
        const bool objectFirst = IsInNounGroup(i + 1);
        bool sameTexts = !objectFirst;
        for (int p = i + 1; sameTexts && p <= i + 4 && IsValidIndex(p); ++p)
            sameTexts = !textIn(p, PossessivesInPhrasalVerbs);
        const bool joined = JoinPhrasalVerb(i, true, false, false);
        if (joined && TracingRules())
            TraceRule(u"JoinPhrasalVerbs", *this, i,
                      objectFirst ? u"a particle after the object: the verb's phrase, across it"
                                  : u"the words after the verb: the verb's phrase");
        if (joined || !sameTexts)
            if (!WordHasFeature(i, FeatPhrasalAcrossObject) && JoinPhrasalVerb(i, false, false, false) &&
                TracingRules())
                TraceRule(u"JoinPhrasalVerbs", *this, i, u"the plain join of the words after the verb");
    }
}

// ---- preposition readings and prepositional idioms ----

void TExpressionEn::ResolvePrepositionReadings() {
    const TWordClassSet preposition = WordClassSetOf({ClassEnPreposition});
    for (int i = 0; i < GetWords()->GetCount(); ++i) {
        if (!WordHasFeature(i, FeatAdverbMayBePreposition) || categoryOf(i - 1) == CatPreposition ||
            !IsInNounGroup(i + 1))
            continue;
        wordOf(i)->ChooseMeaningOfClass(preposition, false);
        wordOf(i)->ExcludeFeature(FeatAdverbMayBePreposition);
        if (TBaseExprGroup* g = nounGroupOf(i + 1)) g->SetKind(KindPrepositional);
    }
}

void TExpressionEn::JoinPrepositionalIdioms() {
    for (int i = 0; i < GetWords()->GetCount(); ++i)
        JoinPrepositionalIdiom(i);
}

void TExpressionEn::JoinPrepositionalIdiom(int i) {
    if (categoryOf(i) != CatPreposition || WordHasFeature(i, FeatOutsideIdioms)) return;
    if (!IsInPrepositionalGroup(i + 1) || GetGroupFirst(i + 1) != i + 1) return;
    const int last = GetGroupLast(i + 1);
    QString key = wordOf(i)->Text;
    for (int n = i + 1; n <= last; ++n) {
        if (WordHasFeature(n, FeatOutsideIdioms)) return;
        key += u' ';
        if (textIn(n, PossessivesInIdioms))
            key += u"one's"_s;
        else
            key += idiomWordText(wordOf(n)->Text);
    }
    const TOBWLangConst& consts = AppLangConsts(LanguageEnglish);
    // The language tables last for the whole run: their lists are prepared once, not scanned per word.
    if (IsWordInLastingTagList(key, consts.NonPhrases, true, false)) return;
    if (i == 0 && IsWordInLastingTagList(key, consts.NonCapitalPhrases, true, false)) return;
    TDictionariesSubset* subset = wordOf(i)->Subset ? wordOf(i)->Subset : Subset;
    if (!subset || !subset->MainDictionary) return;
    TTransMainDictionary* main = subset->MainDictionary.get();
    int index = -1;
    if (!main->FindWord(key, index) || index < 0) return;
    const QString line = main->GetLine(index);
    if (firstSubentryCode(line) != IdiomGrammarCode || isNoPrior(line)) return;
    // The words as written, for the joined word to show.
    QString shown = wordOf(i)->Text;
    for (int n = i + 1; n <= last; ++n) {
        shown += u' ';
        shown += idiomWordText(wordOf(n)->Text);
    }
    const int endPos = wordOf(last)->EndPos;
    const QString token = wordOf(i)->SourceToken;
    for (int n = last; n > i; --n)
        GetWords()->DeleteWord(n);
    SetWordText(i, key, false);
    TBaseExprWord* w = wordOf(i);
    w->SurfaceText = shown;
    w->SourceToken = shown.isEmpty() ? token : shown;
    w->EndPos = endPos;
}

void TExpressionEn::ComputeVerbValencies() {
    for (int i = 0; i < GetWords()->GetCount(); ++i)
        if (categoryOf(i) == CatVerb)
            if (TExprWordEn* en = EnglishWord(i)) en->ComputeConjugationForm();
}

} // namespace wf
