// The lexical homographs of the English analysis, decided word by word before noun groups exist: mixed
// reading classes, the capitalised "May", modals used as nouns, "this time", "next", "that", "all" and
// "both", "last", "past", "round", prepositions against adverbs, past forms after prepositions, the
// classes after singular and plural determiners, and a set of single-word repairs.

#include "engine/english/tokens/homographs.h"
#include "engine/english/analysis.h"
#include "engine/english/common/target_codes.h"

#include "dictionary/grammar/grammar_codes.h"
#include "dictionary/grammar/word_types.h"
#include "dictionary/lookup/reference_dictionary.h"
#include "dictionary/sets/dictionaries_subset.h"
#include "engine/english/word_lists.h"
#include "engine/words/base_expr_words.h"
#include "foundation/language/language_table.h"
#include "foundation/settings/trans_settings.h"

namespace wf {

using namespace Qt::StringLiterals;
using namespace english;

namespace {

const TTagList DeterminerWords{u"<a><the><no><my><your><thy><his><her><its><our><their>"};
const TTagList ModalVerbs{
    u"<will><willt><would><wouldest><wouldst><shall><shalt><should><shouldest><shouldst><can><canst><cannot>"
    u"<could><couldest><couldst><may><mayest><mayst><might><mightest><mightst><dare><darest><must><need>"
    u"<must2><ought><oughtest><oughtst>"};
const TTagList HomographsPersonWords{
    u"<I><you><you1><you2><thou><thee><he><she><we><me><him><her2><us><them><who><whom><man><woman><boy>"
    u"<girl><parent><father><mother><grandparent><grandfather><grandmother><child><grandchild><son>"
    u"<daughter><sister><brother><aunt><uncle><cousin><nephew><nobody><anybody><somebody><everybody>"
    u"<no one><noone><anyone><any one><someone><some one><everyone>"};

const TWordClassSet AdjectiveOrVerbClasses =
    WordClassSetOf({ClassEnAdjectiveOrVerb, ClassEnNounVerbOrAdjective, ClassEnAdjectiveModifierOrVerb,
                    ClassEnNounVerbAdjectiveOrModifier});
const TWordClassSet HomographsPastForms = WordClassSetOf({ClassEnEdForm, ClassEnPastParticiple});
const TWordClassSet HomographsArticles = WordClassSetOf({ClassEnDefiniteArticle, ClassEnIndefiniteArticle});
const TWordClassSet HomographsPossessives = WordClassSetOf(
    {ClassEnNeuterNominal, ClassEnPluralNominalGenitive, ClassEnGenitiveNoun, ClassEnGenitivePlural});

bool isMainKey(TDictionariesSubset* subset, const QString& key) {
    int index = -1;
    return subset && subset->MainDictionary && subset->MainDictionary->FindWord(key, index);
}

// For the length of a pass the phrase dictionary joins the reference dictionary's search list; the list
// is empty again however the pass ends.
class PhraseSearchScope {
public:
    explicit PhraseSearchScope(TDictionariesSubset* subset)
        : m_reference(subset ? subset->ReferenceDictionary.get() : nullptr) {
        if (m_reference && subset->SxDictionary)
            m_reference->LinkedDictionaries.append(subset->SxDictionary.get());
    }
    ~PhraseSearchScope() {
        if (m_reference) m_reference->LinkedDictionaries.clear();
    }
    PhraseSearchScope(const PhraseSearchScope&) = delete;
    PhraseSearchScope& operator=(const PhraseSearchScope&) = delete;

private:
    TTransReferenceDictionary* m_reference;
};

bool isDictionaryPhrase(TDictionariesSubset* subset, const QString& text) {
    if (!subset || text.isEmpty()) return false;
    int index = -1;
    if (subset->SxDictionary && subset->SxDictionary->FindWord(text, index)) return true;
    return subset->ReferenceDictionary && subset->ReferenceDictionary->FindWord(text, index);
}

// The set, of count classes, holds exactly the classes listed (distinct classes, each below 256): as many
// as listed, each of them; told without building the listed set. Most words have one class: their count,
// found once, turns every list away.
bool sameClasses(const TWordClassSet& set, std::size_t count, std::initializer_list<TEnClass> classes) {
    if (count != classes.size()) return false;
    for (const TEnClass c : classes)
        if (!set.test(std::size_t(c))) return false;
    return true;
}

// The same for one list: the classes first (most words fail on the first), the count last.
bool sameClasses(const TWordClassSet& set, std::initializer_list<TEnClass> classes) {
    for (const TEnClass c : classes)
        if (!set.test(std::size_t(c))) return false;
    return set.count() == classes.size();
}

} // namespace

void TExpressionEn::ResolveMixedReadingClasses() {
    TBaseExprWords* words = GetWords();
    // "Which one do you want?", "which one I've got": "one" after "which" with no noun of its own only stands
    // for the thing asked about; "which" alone asks for it (welche), no numeral or noun "one".
    for (int i = 1; i < words->GetCount(); ++i) {
        if (!WordIs(i, u"one"_s, true) || !WordIs(i - 1, u"which"_s, true)) continue;
        TBaseExprWord* next = IsValidIndex(i + 1) ? words->GetWord(i + 1) : nullptr;
        if (next && (next->HasMeaningOfCategory(CatNoun) || next->HasMeaningOfCategory(CatAdjective)) &&
            !next->HasMeaningOfCategory(CatPronoun) && !next->HasMeaningOfCategory(CatVerb))
            continue;
        words->DeleteWord(i);
    }
    // "a", "this", "every" ... before word i, over the adjectives between them ("a new").
    const auto singularDeterminerBefore = [&](int i) {
        int d = i - 1;
        while (d > 0 && d > i - 4 && WordClassInSet(d, WordClassSetOf({ClassEnAdjective})))
            --d;
        return WordInList(d, u"<a><an><this><that><each><every><another><one>"_tags, true);
    };
    for (int i = 0; i < words->GetCount(); ++i) {
        TBaseExprWord* w = words->GetWord(i);
        if (w->Meanings.GetCount() == 0) continue;
        const TWordClassSet r = w->Meanings.GetWordClasses(false, false);
        if (w->WordClass < ClassNoOutput || !InSet(r, w->WordClass)) continue;
        const std::size_t classCount = r.count();
        const auto same = [&](std::initializer_list<TEnClass> classes) {
            return classCount == classes.size() && sameClasses(r, classCount, classes);
        };
        const bool lowPriority = w->Meanings.GetItem(0).Priority == PriorityNormal;
        const bool ingSet = same({ClassEnAdjective, ClassEnIngForm}) ||
                            same({ClassEnNounSingular, ClassEnIngForm}) ||
                            same({ClassEnNounOrAdjective, ClassEnIngForm}) ||
                            same({ClassEnNounSingular, ClassEnAdjective, ClassEnIngForm}) ||
                            same({ClassEnIngForm, ClassEnAdverb});
        if (WordIs(i, u"shot"_s)) {
            w->SetWordClass(ClassEnNounOrEdForm);
        } else if (i == 0 && w->WordClass == ClassEnVerbBase && InSet(r, ClassEnNounSingular) &&
                   nounBeforeVerb(i + 1)) {
            // "Rescue teams found two survivors": a noun-or-verb word before a noun and the verb of the
            // clause is the first noun of the subject, no imperative with an object.
            w->ChooseMeaningOfClass(WordClassSetOf({ClassEnNounSingular}), false);
        } else if ((i == 0 || (i == 1 && WordIs(0, u"please"_s, true))) && w->WordClass == ClassEnAdjective &&
                   InSet(r, ClassEnVerbBase) &&
                   WordInList(i + 1, u"<the><a><an><your><my><our><his><their><this><these><those>"_tags,
                              true)) {
            // "Clear the table", "Please empty your pockets": an adjective-or-verb word that opens the
            // sentence right before an article or a possessive is the verb of a request; no adjective stands
            // there.
            w->ChooseMeaningOfClass(WordClassSetOf({ClassEnVerbBase}), false);
            w->AddFeature(FeatClassDecidedByRule);
        } else if ((w->WordClass == ClassEnEdForm || w->WordClass == ClassEnFiniteOrParticiple) &&
                   w->BaseForm.compare(w->Text, Qt::CaseInsensitive) == 0 && i >= 3 &&
                   WordIs(i - 1, u","_s) &&
                   InSet(words->GetWord(0)->Meanings.GetWordClasses(false, false), ClassEnVerbBase) &&
                   WordInList(
                       i + 1,
                       u"<it><them><him><her><me><us><the><a><an><your><my><our><this><these><those>"_tags,
                       true)) {
            // "Cut the onions, put them in a pan": a verb whose past looks like its base ("put", "cut") after
            // the comma of a sentence that opens with a request, before its object, is the next request.
            w->SetWordClass(ClassEnVerbBase);
            w->AddFeature(FeatClassDecidedByRule);
        } else if ((w->HasMeaningOfCategory(CatAdjective) || w->HasMeaningOfCategory(CatNoun)) &&
                   w->WordClass != ClassEnVerbBase &&
                   (InSet(r, ClassEnVerbBase) || InSet(AdjectiveOrVerbClasses, w->WordClass) ||
                    w->WordClass == ClassEnNounOrVerb) &&
                   isInfinitiveAfterLet(i)) {
            // "Let it dry", "Let the soup cool", "let the dough rise": after "let" and its object the word is
            // the bare infinitive, not an adjective or the last noun of the object.
            if (InSet(r, ClassEnVerbBase))
                w->ChooseMeaningOfClass(WordClassSetOf({ClassEnVerbBase}), false);
            else
                w->SetWordClass(ClassEnVerbBase);
            w->AddFeature(FeatClassDecidedByRule);
        } else if (i == 0 && w->WordClass == ClassEnAdjectiveOrVerb && adjectiveOfSubject(i + 1)) {
            // "Clean water is important", "Warm milk helps": an adjective-or-verb word before a noun and the
            // verb of the clause is the subject's adjective, no imperative with an object.
            w->SetWordClass(ClassEnAdjective);
            w->AddFeature(FeatClassDecidedByRule);
        } else if ((w->WordClass == ClassEnNounOrAdjective || w->WordClass == ClassEnNounVerbOrAdjective) &&
                   opensClauseAlone(i)) {
            // "Mum is at home", "Mum, where are you?": a noun-or-adjective word alone before the verb or a
            // comma that opens its clause is the noun; an adjective stands before its noun or after a verb.
            w->SetWordClass(ClassEnNounSingular);
            w->AddFeature(FeatClassDecidedByRule);
        } else if (InSet(r, ClassEnIngForm) && WordIs(i, u"going"_s, true) &&
                   !WordInList(i - 1, DeterminerWords, true)) {
            w->ChooseMeaningOfClass(WordClassSetOf({ClassEnIngForm}),
                                    false); // "are going": "go", not the adjective
        } else if (same({ClassEnNounPlural, ClassEnCollectiveNoun}) && w->WordClass == ClassEnNounPlural &&
                   singularDeterminerBefore(i)) {
            // "a new species", "this series": a noun whose singular and plural are one form, read as the
            // plural of another headword ("specie"), is the singular after a singular determiner.
            w->ChooseMeaningOfClass(WordClassSetOf({ClassEnCollectiveNoun}), false);
            w->AddFeature(FeatClassDecidedByRule);
        } else if (WordInList(i, u"<morning><evening>"_tags)) {
            w->ChooseMeaningOfClass(WordClassSetOf({ClassEnNounSingular}), false);
        } else if (same({ClassEnNounSingular, ClassEnEdForm}) ||
                   same({ClassEnNounSingular, ClassEnPastForm}) ||
                   same({ClassEnNounPlural, ClassEnVerbThirdPerson}) ||
                   same({ClassEnNounPlural, ClassEnPluralNounOrThirdPerson}) ||
                   same({ClassEnNounSingular, ClassEnPluralNounOrThirdPerson}) ||
                   same({ClassEnNounSingular, ClassEnNounPlural, ClassEnPluralNounOrThirdPerson}) ||
                   same({ClassEnNounOrVerb, ClassEnEdForm}) || same({ClassEnNounOrVerb, ClassEnPastForm})) {
            // A noun and verb headword beside the past of another verb ("saw": "see") is read as the
            // noun or that past: the past of the other verb is by far the likelier verb.
            const TEnClass to =
                same({ClassEnNounSingular, ClassEnEdForm}) || same({ClassEnNounOrVerb, ClassEnEdForm})
                    ? ClassEnNounOrEdForm
                : same({ClassEnNounSingular, ClassEnPastForm}) || same({ClassEnNounOrVerb, ClassEnPastForm})
                    ? ClassEnNounOrPastForm
                    : ClassEnPluralNounOrThirdPerson;
            if (w->WordClass != to) {
                w->SetWordClass(to);
                w->AddFeature(FeatClassDecidedByRule);
            }
            if (same({ClassEnNounOrVerb, ClassEnEdForm}) || same({ClassEnNounOrVerb, ClassEnPastForm})) {
                // The past readings go first, in their order, so that the verb is rendered from them.
                for (int m = 0, to = 0; m < w->Meanings.GetCount(); ++m) {
                    const TWordClass c = w->Meanings.GetItem(m).WordClass;
                    if (c != ClassEnEdForm && c != ClassEnPastForm) continue;
                    if (m != to) w->Meanings.Move(m, to);
                    ++to;
                }
                // The word's base form follows: "felt" is "feel" for the passes that ask for the verb.
                w->BaseForm = w->Meanings.GetItem(0).BaseForm;
            }
        } else if (!ingSet) {
            if (same({ClassEnAdjective, ClassEnEdForm}) || same({ClassEnAdjective, ClassEnPastParticiple})) {
                if (lowPriority)
                    w->ChooseMeaningOfClass(
                        WordClassSetOf({InSet(r, ClassEnEdForm) ? ClassEnEdForm : ClassEnPastParticiple}),
                        false);
            } else if (same({ClassEnNounSingular, ClassEnVerbBaseOrPresent})) {
                w->SetWordClass(ClassEnNounOrVerb);
            }
        } else if (lowPriority) {
            w->ChooseMeaningOfClass(WordClassSetOf({ClassEnIngForm}), false);
        }
    }
}

// Word n reads only as a noun and a past, an auxiliary or a modal follows it.
bool TExpressionEn::nounBeforeVerb(int n) {
    if (!IsValidIndex(n + 1)) return false;
    const TWordClassSet own = GetWords()->GetWord(n)->Meanings.GetWordClasses(false, false);
    if (own.none() || (own & ~WordClassSetOf({ClassEnNounSingular, ClassEnNounPlural})).any()) return false;
    if (WordInList(n + 1, u"<are><were><have><had><will><would><can><could><must><should><may><might>"_tags,
                   true))
        return true;
    const TWordClassSet next = GetWords()->GetWord(n + 1)->Meanings.GetWordClasses(false, false);
    return (InSet(next, ClassEnEdForm) || InSet(next, ClassEnPastForm)) &&
           !InSet(next, ClassEnNounSingular) && !InSet(next, ClassEnNounPlural);
}

// Word n closes "let" and its object: a pronoun ("let it dry") or a determiner and up to two words of its
// noun group ("let the soup cool", "let the tomato sauce simmer"), with no noun, adjective, "and" or "or"
// right after it.
bool TExpressionEn::isInfinitiveAfterLet(int n) {
    const auto isLet = [&](int k) { return WordInList(k, u"<let><lets>"_tags, true); };
    if (IsValidIndex(n + 1)) {
        // Before "and" the word may go with what follows ("let it dry and then sand it"): left to the other
        // rules.
        TBaseExprWord* next = GetWords()->GetWord(n + 1);
        if (next->HasMeaningOfCategory(CatNoun) || next->HasMeaningOfCategory(CatAdjective) ||
            WordInList(n + 1, u"<and><or>"_tags, true))
            return false;
    }
    if (WordInList(n - 1, u"<it><them><him><her><me><us>"_tags, true) && isLet(n - 2)) return true;
    for (int d = n - 2; d >= n - 3 && d >= 1; --d) {
        if (!WordInList(d, u"<the><a><an><your><my><our><his><her><their><its><this><these><those>"_tags,
                        true) ||
            !isLet(d - 1))
            continue;
        for (int k = d + 1; k < n; ++k)
            if (!GetWords()->GetWord(k)->HasMeaningOfCategory(CatNoun)) return false;
        return true;
    }
    return false;
}

// A noun alone at n (no verb reading) with a finite verb of any person right after it.
bool TExpressionEn::adjectiveOfSubject(int n) {
    if (!IsValidIndex(n + 1)) return false;
    const TWordClassSet own = GetWords()->GetWord(n)->Meanings.GetWordClasses(false, false);
    if (own.none() ||
        (own & ~WordClassSetOf({ClassEnNounSingular, ClassEnNounOrVerb, ClassEnNounPlural})).any())
        return false;
    if (WordInList(n + 1,
                   u"<is><are><was><were><has><have><had><will><would><can><could><must><should><may>"
                   u"<might>"_tags,
                   true))
        return true;
    const TWordClassSet next = GetWords()->GetWord(n + 1)->Meanings.GetWordClasses(false, false);
    return (InSet(next, ClassEnVerbThirdPerson) || InSet(next, ClassEnEdForm) ||
            InSet(next, ClassEnPastForm)) &&
           !InSet(next, ClassEnNounSingular) && !InSet(next, ClassEnNounPlural);
}

// A noun-or-adjective word at i that opens its clause with the verb, an adverb or a comma right after it.
bool TExpressionEn::opensClauseAlone(int i) {
    if (i > 0 && !WordInList(i - 1, u"<,><and><but><or><when><if><because>"_tags, true)) return false;
    const int n = i + 1;
    if (!IsValidIndex(n)) return false;
    // Before a comma the word is the one spoken to ("Mum, where are you?", "Dad, help me!"): a word people
    // are called by, or a question, a request or a "you" after it; "Cold, he went home" keeps its adjective.
    if (WordIs(n, u","_s)) {
        if (WordInList(i, AddressWords, true)) return true;
        if (SentenceEndContains(u"?"_s) || SentenceEndContains(u"!"_s)) return true;
        for (int k = n + 1; IsValidIndex(k); ++k)
            if (WordInList(k, u"<you><your><you1><you2>"_tags, true)) return true;
        return false;
    }
    if (WordInList(n,
                   u"<is><are><was><were><has><had><says><said><will><would><can><could><did><does><must>"
                   u"<should><always><never><often><usually><sometimes><just><also>"_tags,
                   true))
        return true;
    const TWordClassSet next = GetWords()->GetWord(n)->Meanings.GetWordClasses(false, false);
    // "Light travels faster than sound": a plural-or-third-person word before an adverb, a comparison, a
    // preposition or an article is the verb.
    if (InSet(next, ClassEnPluralNounOrThirdPerson) && IsValidIndex(n + 1) &&
        (WordCategoryIs(n + 1, CatAdverb) || WordCategoryIs(n + 1, CatPreposition) ||
         (WordCategoryIs(n + 1, CatAdjective) && WordIs(n + 2, u"than"_s, true)) ||
         WordInList(n + 1, u"<the><a><an>"_tags, true)))
        return true;
    return (InSet(next, ClassEnVerbThirdPerson) || InSet(next, ClassEnEdForm) ||
            InSet(next, ClassEnPastForm)) &&
           !InSet(next, ClassEnNounSingular) && !InSet(next, ClassEnNounPlural);
}

void TExpressionEn::DropVerbReadingInPhrases() {
    const PhraseSearchScope scope(Subset);
    TBaseExprWords* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        TBaseExprWord* w = words->GetWord(i);
        if (w->Category != CatUndecided || w->WordClass < ClassNoOutput) continue;
        if (!InSet(WordTypeFeatures(quint16(ClassCode(w->WordClass)), w->SourceLanguage), CatVerb)) continue;
        const bool phrase =
            (IsValidIndex(i - 1) &&
             isDictionaryPhrase(Subset, words->GetWord(i - 1)->Text + u' ' + w->Text)) ||
            (IsValidIndex(i + 1) && isDictionaryPhrase(Subset, w->Text + u' ' + words->GetWord(i + 1)->Text));
        if (phrase) w->SetWordClass(ClassWithoutReading(w->WordClass, CatVerb, w->SourceLanguage));
    }
}

void TExpressionEn::ResolveLexicalHomographs() {
    TBaseExprWords* words = GetWords();
    // Walk 1: "May", "Marshall", "am".
    for (int i = 0; i < words->GetCount(); ++i) {
        TBaseExprWord* w = words->GetWord(i);
        // The sentence-initial word is kept in small letters; its token shows the capital.
        const bool capitalMay = (w->SentenceStart || i == 0) && WordIs(i, u"May"_s, true) &&
                                (w->SourceToken.startsWith(u'M') || w->Text.startsWith(u'M'));
        if (capitalMay) {
            if (WordInList(i + 1, SubjectPronouns))
                ReplaceWordText(i, u"may"_s, false);
            else if (WordIs(i + 1, u","_s) || IsCardinalNumber(i + 1))
                ReplaceWordText(i, u"May"_s, false);
            else if (WordCategoryInSet(i + 1, CategorySetOf({CatNoun, CatPronoun, CatDeterminer})) ||
                     WordClassInSet(
                         i + 1, WordClassSetOf({ClassEnNumeral, ClassEnPronounOrNumeral, ClassEnPronoun})))
                ReplaceWordText(i, u"may"_s, false);
            else
                ReplaceWordText(i, u"May1"_s, false);
        } else if (WordIs(i, u"Marshall"_s) && WordHasFeature(i + 1, FeatLastName)) {
            ReplaceWordText(i, u"marshall"_s, false);
            words->GetWord(i)->CapitalizedMark = 1;
        } else if (WordIs(i, u"am"_s) && WordHasFeature(i - 1, FeatClockTime)) {
            w->SetText(u"am2"_s);
        }
    }
    // Walk 2: "this time" as one word.
    for (int j = 0; j + 1 < words->GetCount();) {
        if (WordIs(j, u"this"_s) && WordIs(j + 1, u"time"_s)) {
            words->GetWord(j + 1)->SetText(u"this time"_s);
            words->DeleteWord(j);
            if (WordIs(j - 1, u"at"_s)) words->GetWord(j - 1)->ProducesOutput = 0;
            continue;
        }
        ++j;
    }
    // Walk 3: modals used as nouns, modal verbs.
    for (int k = 0; k < words->GetCount(); ++k) {
        TBaseExprWord* w = words->GetWord(k);
        if (WordInList(k, ModalNouns) && WordInList(k - 1, DeterminerWords, true)) {
            const QString text = w->Text == u"like"_s   ? u"like4"_s
                                 : w->Text == u"will"_s ? u"will2"_s
                                                        : w->Text + u"1"_s;
            ReplaceWordText(k, text, false);
        } else if (WordIs(k, u"will"_s) && WordIs(k - 1, u"whose"_s)) {
            ReplaceWordText(k, u"will2"_s, false);
        } else if (WordIs(k, u"need"_s) && WordIs(k - 1, u"whose"_s)) {
            ReplaceWordText(k, u"need1"_s, false);
        } else if (WordInList(k, ModalVerbs)) {
            w->SetWordClass(ClassEnVerbBase);
        }
    }
    // Walk 4: the single-word rules.
    for (int k = 0; k < words->GetCount(); ++k) {
        ResolveLexicalHomographWord(*this, k);
        if (IsValidIndex(k) && BaseFormInList(k, HomographsPersonWords))
            words->GetWord(k)->AddFeature(FeatPerson);
    }
    // Walk 5: "plane" before what planes do.
    for (int k = 0; k < words->GetCount(); ++k)
        if (WordIs(k, u"plane"_s) && WordInList(k + 1, u"<lands><takes><passenger><passengers>"_tags))
            words->GetWord(k)->SetWordClass(ClassEnNounSingular);
}

void TExpressionEn::ResolvePrepositionsAndParticiples() {
    TBaseExprWords* words = GetWords();
    const auto participle = [&](int j) {
        if (!IsValidIndex(j)) return;
        words->GetWord(j)->SetWordClass(ClassEnPastParticiple);
        words->GetWord(j)->CategoryMark1 = 1;
    };
    for (int i = 0; i < words->GetCount(); ++i) {
        TBaseExprWord* w = words->GetWord(i);
        const TWordClassSet r = w->Meanings.GetWordClasses(false, false);
        if (sameClasses(r, {ClassEnPreposition, ClassEnAdverb}) || WordIs(i, u"over"_s)) {
            const bool phrasal =
                WordClassIs(i - 1, ClassEnPreposition) && WordClassInSet(i - 2, PastVerbForms) &&
                isMainKey(Subset, words->GetWord(i - 2)->BaseForm + u' ' + words->GetWord(i - 1)->Text);
            if (!WordClassIs(i - 1, ClassEnPreposition) || phrasal || WordIs(i, u"in"_s)) {
                if (WordClassInSet(i + 1, HomographsPastForms)) {
                    w->ChooseMeaningOfClass(WordClassSetOf({ClassEnPreposition}), false);
                    w->SetWordClass(ClassEnPreposition);
                    participle(i + 1);
                    w->AddDebugMarker(u"[ED_PO_PRZYIM(A1)]"_s);
                }
            } else {
                w->ChooseMeaningOfClass(WordClassSetOf({ClassEnAdverb}), false);
                w->SetWordClass(ClassEnAdverb);
                w->AddFeature(FeatAdverbMayBePreposition);
            }
        } else if (WordInList(i, u"<till><until>"_tags) && WordClassInSet(i + 1, HomographsPastForms)) {
            participle(i + 1);
        } else if (WordIs(i, u"please"_s)) {
            const bool verb = WordInList(i - 1, InfinitiveMarkers) ||
                              (WordInList(i - 1, u"<I><you><thou><we><they>"_tags) &&
                               !WordClassInSet(i + 1, VerbCapableV)) ||
                              (BaseFormIs(i - 2, u"do"_s) && WordIs(i - 1, u"not"_s));
            if (verb) {
                w->ChooseMeaningOfClass(WordClassSetOf({ClassEnVerbBase}), false);
                w->SetWordClass(ClassEnVerbBase);
            } else {
                w->SetWordClass(ClassEnParticle);
            }
        } else if (WordInList(i, u"<as><as good as>"_tags)) {
            w->SetWordClass(ClassEnParticle);
        } else if (WordIs(i, u"providing"_s)) {
            if (WordCategoryIs(i - 1, CatPreposition) || WordClassInSet(i - 1, HomographsArticles) ||
                WordInList(i + 1, ObjectPronouns) ||
                WordInList(i - 1, u"<my><your><thy><his><her><her1><its><our><their><while><also>"_tags) ||
                BaseFormIs(i - 1, u"be"_s) || (WordIs(i - 1, u"not"_s) && BaseFormIs(i - 2, u"be"_s)))
                w->ChooseMeaningOfClass(WordClassSetOf({ClassEnIngForm}), false);
        } else if (WordIs(i, u"means"_s) && WordIs(i + 1, u"that"_s)) {
            if (!WordCategoryIs(i - 1, CatDeterminer) && !IsPredicateVerb(i - 1))
                w->SetWordClass(ClassEnVerbThirdPerson);
        } else if (w->WordClass == ClassEnEdForm &&
                   (w->HasFeature(FeatSplitPart) || w->HasFeature(FeatHyphenatedFoundJoined))) {
            participle(i);
        } else if (w->WordClass == ClassEnEdForm && WordClassInSet(i - 1, HomographsPossessives)) {
            participle(i);
        } else if (w->WordClass == ClassEnEdForm && WordClassIs(i - 1, ClassEnPreposition) &&
                   words->GetWord(i - 1)->Meanings.GetCount() == 1) {
            participle(i);
            w->AddDebugMarker(u"[ED_PO_PRZYIM(A2)]"_s);
        } else if (WordInList(i, u"<earlier><later><best><better>"_tags) &&
                   WordInList(i - 1, SubjectPronouns) &&
                   WordClassInSet(
                       i + 1, WordClassSetOf({ClassEnNounOrPastForm, ClassEnNounOrEdForm,
                                              ClassEnNounOrFiniteOrParticiple, ClassEnPluralNounOrThirdPerson,
                                              ClassEnVerbThirdPerson, ClassEnVerbBaseOrPresent, ClassEnEdForm,
                                              ClassEnPastForm, ClassEnFiniteOrParticiple}))) {
            w->SetWordClass(ClassEnAdverb);
        } else if (WordIs(i, u"that"_s) && WordCategoryIs(i - 1, CatPreposition)) {
            w->SetWordClass(ClassEnNumeral);
        }
    }
}

void TExpressionEn::ResolveMiscVerbReadings() {
    TBaseExprWords* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        TBaseExprWord* w = words->GetWord(i);
        const bool undecided = w->Category == CatUndecided;
        if (undecided) w->AltWordClass = w->WordClass;
        if (undecided && BaseFormIs(i, u"pour"_s) && WordIs(i + 1, u"into"_s)) {
            w->SetWordClass(ClassOfReading(w->WordClass, CatVerb, w->SourceLanguage));
        } else if (undecided && BaseFormIs(i, u"second"_s) && WordIs(i + 1, u"of"_s)) {
            w->SetWordClass(ClassOfReading(w->WordClass, CatAdjective, w->SourceLanguage));
        } else if (WordInList(i, u"<still><even>"_tags) &&
                   WordClassInSet(i + 1, WordClassSetOf({ClassEnVerbBase, ClassEnVerbThirdPerson,
                                                         ClassEnVerbBaseOrPresent, ClassEnPastForm}))) {
            w->SetWordClass(ClassEnAdverb);
        } else if (w->WordClass == ClassEnEdForm && w->HasFeature(FeatPastAsParticiple)) {
            w->SetWordClass(ClassEnPastParticiple);
        } else if (w->WordClass == ClassEnAdjectiveOrAdverb &&
                   WordClassInSet(i - 1,
                                  WordClassSetOf({ClassEnNeuterNominal, ClassEnPluralNominalGenitive,
                                                  ClassEnGenitiveNoun, ClassEnGenitivePlural,
                                                  ClassEnDefiniteArticle, ClassEnIndefiniteArticle}))) {
            w->SetWordClass(ClassEnAdjective);
        }
        if (WordIs(i, u"round"_s) && WordIs(i - 1, u"to"_s) && WordIs(i + 1, u"up"_s))
            w->SetWordClass(ClassEnVerbBase);
    }
}

void TExpressionEn::ResolveClassesAfterDeterminers() {
    TBaseExprWords* words = GetWords();
    const TWordClassSet passSingular = WordClassSetOf(
        {ClassEnNounPlural, ClassEnAdjective, ClassEnIngForm, ClassEnEdForm, ClassEnPastParticiple,
         ClassEnNeuterNominal, ClassEnPluralNominalGenitive, ClassEnGenitiveNoun, ClassEnGenitivePlural});
    const TWordClassSet passPlural = WordClassSetOf(
        {ClassEnNounSingular, ClassEnAdjective, ClassEnIngForm, ClassEnEdForm, ClassEnPastParticiple,
         ClassEnNeuterNominal, ClassEnPluralNominalGenitive, ClassEnGenitiveNoun, ClassEnGenitivePlural});
    for (int i = 0; i < words->GetCount(); ++i) {
        const bool singular =
            WordInList(i, u"<a><an><one><this>"_tags) || WordClassIs(i, ClassEnSingularDeterminer);
        const bool plural =
            !singular && (WordInList(i, u"<these><those><two><three><four><five><six><seven><eight>"
                                        u"<nine><ten>"_tags) ||
                          WordClassIs(i, ClassEnPluralPronoun));
        if (!singular && !plural) continue;
        bool nounSeen = false;
        for (int j = i + 1; j < words->GetCount(); ++j) {
            TBaseExprWord* w = words->GetWord(j);
            const TWordClass c = w->WordClass;
            bool goOn = false;
            if (singular) {
                if (c == ClassEnNounSingular) {
                    nounSeen = true;
                    goOn = true;
                } else if (InSet(MixedNounVerbClasses, c)) {
                    const TWordClass to = c == ClassEnNounVerbOrAdjective && nounSeen
                                              ? TWordClass(ClassEnNounOrVerb)
                                              : NounReadingOf(c);
                    w->SetWordClass(to);
                    if (to == ClassEnNounSingular) nounSeen = true;
                    goOn = true;
                } else if (InSet(passSingular, c)) {
                    goOn = !nounSeen;
                } else if (c == ClassEnPluralNounOrThirdPerson) {
                    w->SetWordClass(ClassEnVerbThirdPerson);
                }
            } else {
                if (InSet(passPlural, c)) {
                    goOn = !nounSeen;
                } else if (InSet(MixedNounVerbClasses, c)) {
                    if (nounSeen)
                        w->SetWordClass(ClassEnVerbBase);
                    else
                        goOn = true;
                } else if (c == ClassEnNounPlural || c == ClassEnPluralNominal) {
                    nounSeen = true;
                    goOn = true;
                } else if (c == ClassEnPluralNounOrThirdPerson) {
                    w->SetWordClass(ClassEnNounPlural);
                    if (WordClassInSet(j + 1, MixedNounVerbClasses))
                        words->GetWord(j + 1)->SetWordClass(ClassEnVerbBase);
                }
            }
            if (w->WordClass == ClassEnNounPlural && j > i + 1) {
                for (int k = i + 1; k < j; ++k) {
                    TBaseExprWord* between = words->GetWord(k);
                    between->SetWordClass(plural && between->WordClass == ClassEnNounVerbOrAdjective
                                              ? ClassEnNounOrAdjective
                                              : NounReadingOf(between->WordClass));
                }
            }
            if (!goOn) break;
        }
    }
    // "the last train", "in the last ten minutes": "last" after a determiner and before a noun or a number is
    // the adjective (letzt-), not the verb "last" (dauern).
    for (int i = 0; i + 1 < words->GetCount(); ++i) {
        if (!WordIs(i, u"last"_s)) continue;
        TBaseExprWord* next = words->GetWord(i + 1);
        // "last Friday", "last March", "last night": before a day, a month or a unit of time too.
        const bool beforeTime =
            BaseFormInCategory(i + 1, u"weekday$"_s) || BaseFormInCategory(i + 1, u"monthname$"_s) ||
            WordInList(i + 1, u"<night><week><weekend><month><year><summer><winter><spring>"
                              u"<autumn><time><Christmas><Easter>"_tags);
        if (!beforeTime &&
            !WordInList(i - 1, u"<the><this><that><my><your><his><her><its><our><their><every><each>"_tags))
            continue;
        const bool beforeNoun = next->WordClass == ClassEnNounSingular ||
                                next->WordClass == ClassEnNounPlural || IsCardinalNumber(i + 1) ||
                                InSet(MixedNounVerbClasses, next->WordClass) ||
                                WordClassAllowsCategory(i + 1, CatNoun);
        TBaseExprWord* w = words->GetWord(i);
        if (beforeNoun && w->ChooseMeaningOfCategory(CatAdjective)) {
            w->SetWordClass(ClassEnAdjective);
            w->Category = CatAdjective;
        }
    }
    // "lower than", "are lower", "much lower": a word that is a verb and the comparative of an adjective
    // ("lower": senken, niedriger) before "than", after a form of "be" or after an adverb of degree is the
    // comparative.
    for (int i = 1; i < words->GetCount(); ++i) {
        TBaseExprWord* w = words->GetWord(i);
        if (w->Meanings.GetCount() < 2 || w->WordClass == ClassEnComparative) continue;
        if (!InSet(w->Meanings.GetWordClasses(false, false), ClassEnComparative)) continue;
        const bool compares =
            WordIs(i + 1, u"than"_s, true) ||
            WordInList(i - 1, u"<is><are><was><were><be><been><being><am><much><far><slightly><even><no>"
                              u"<considerably><significantly><somewhat><little><lot><bit>"_tags);
        if (compares && w->ChooseMeaningOfClass(WordClassSetOf({ClassEnComparative}), false)) {
            w->SetWordClass(ClassEnComparative);
            w->Category = CatAdjective;
            w->AddFeature(FeatClassDecidedByRule);
        }
    }
}

void TExpressionEn::ResolveChiefBeforeName() {
    TBaseExprWords* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i)
        if (WordIs(i, u"chief"_s) &&
            (WordHasFeature(i + 1, FeatFirstName) || WordHasFeature(i + 1, FeatLastName) ||
             WordHasFeature(i + 1, FeatNameRelated))) {
            words->GetWord(i)->SetWordClass(ClassEnNounSingular);
            words->GetWord(i)->AddFeature(FeatTitle);
        }
}

} // namespace wf
