// The modifiers of one noun group for Polish and the Romance targets: which stay in front (adjectives,
// adjective-like nouns, names written as they are), which go behind the head as a genitive, their cases
// and agreement, and the move itself ("the city council" → "council city", case 2; French "de").

#include "engine/english/analysis.h"

#include "dictionary/grammar/grammar_codes.h"
#include "engine/engine_codes.h"
#include "engine/english/common/target_codes.h"
#include "engine/sentences/expressions.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/text/text_lists.h"
#include "foundation/text/text_primitives.h"

#include <initializer_list>

namespace wf {

using namespace english;
using namespace Qt::StringLiterals;

namespace {

// Decides, for each noun group, which modifiers stay before the head and which follow it, and then
// moves the words. The decisions are stored as features on the words themselves, with the case in
// RuleValue2, so the later steps read what the earlier ones marked. One TGroupModifiers object
// serves one group and shares the bounds F and L, the head H and the flag Keep among its steps.
// The marking steps must come before Move, because moving words changes the indexes that all of
// them use.
const TTagList FixedModifiers{u"<EU><Pakistan><R&D>"};
// A modifier with one of these base forms loses its modifier marks unless it is the first word of
// the group.
const TTagList MeasureBases{u"<percent><per cent><degree>"};
// When the group's last word is one of these, a marked modifier becomes genitive at once, without
// the later tests on names and capitals.
const TTagList GenitiveHeads{u"<street><club><Street><Club>"};
const TTagList ModifierOrderGroupsDeterminers{
    u"<a><an><the><my><your><thy><his><her><her1><its><our><their>"};

// Both ends are included, so the result depends on the order in which the class codes are
// declared; inserting a code between two bounds widens the range.
bool classInRange(TWordClass c, TEnClass low, TEnClass high) {
    return c >= low && c <= high;
}

// One noun group of the sentence while its modifiers are decided and moved.
class TGroupModifiers {
public:
    // Romance relies on the codes from French to Portuguese being contiguous. A target outside
    // Polish and that range leaves both flags false, so it still takes the branches written as
    // !Polish.
    TGroupModifiers(TExpressionEn& sentence, TBaseExprGroup* group)
        : S(sentence), W(*sentence.GetWords()), G(group), F(group->First), L(group->Last),
          H(sentence.GetNounGroupHead(group->Last)), Polish(sentence.TargetLanguage == TargetPolish),
          Romance(sentence.TargetLanguage >= TargetFrench && sentence.TargetLanguage <= TargetPortuguese) {}

    // The order matters: MarkNamesAndTitles may change H and add titles that FindKeepFlag reads,
    // and CaseAndAgreement needs the finished Keep. Case and agreement remain on the words even
    // when the move is refused or switched off.
    void Run() {
        MarkNamesAndTitles();
        FindKeepFlag();
        // The last word is left out, so the neighbour k + 1 that MarkModifier reads is still
        // inside the group.
        for (int k = F; k < L; ++k)
            MarkModifier(k);
        PossessiveNames();
        CompoundAgreement();
        if (MayMove() && S.Settings().EnChangeOrderObjectQualifierEnPl) Move();
    }

private:
    TBaseExprWord* word(int i) { return W.GetWord(i); }
    bool has(int i, TFeature feature) { return S.WordHasFeature(i, feature); }
    // An index outside the sentence is ignored, so a caller may pass the neighbour of the first or
    // last word.
    void drop(int i, TFeature a, TFeature b) {
        if (!W.IsValidIndex(i)) return;
        word(i)->ExcludeFeature(a);
        word(i)->ExcludeFeature(b);
    }
    void add(int i, TFeature feature) {
        if (W.IsValidIndex(i)) word(i)->AddFeature(feature);
    }
    bool textIs(int i, QStringView text) { return W.IsValidIndex(i) && word(i)->Text == text; }
    bool textIn(int i, QStringView list) {
        return W.IsValidIndex(i) && IsWordInTagList(word(i)->Text, list, false, false);
    }
    TWordClass cls(int i) { return W.IsValidIndex(i) ? word(i)->WordClass : TWordClass(ClassNotSet); }
    TCategory category(int i) { return W.IsValidIndex(i) ? word(i)->Category : CatNone; }
    bool guessed(int i) { return W.IsValidIndex(i) && word(i)->Guessed != 0; }
    bool capitalised(int i) { return W.IsValidIndex(i) && word(i)->IsCapitalized(); }
    // Wider than capitalised(): a word also counts when one of the three marks is set, whatever
    // IsCapitalized() says.
    bool capitalMarks(int i) {
        if (!W.IsValidIndex(i)) return false;
        const TBaseExprWord* w = word(i);
        return w->IsCapitalized() || w->CapitalizedMark || w->TitleCaseMark || w->UpperCaseMark;
    }
    bool articleClass(int i) {
        return cls(i) == ClassEnDefiniteArticle || cls(i) == ClassEnIndefiniteArticle;
    }
    bool possessiveClass(int i) {
        return ClassIn(cls(i), {ClassEnNeuterNominal, ClassEnPluralNominalGenitive, ClassEnGenitiveNoun,
                                ClassEnGenitivePlural});
    }
    bool personName(int i) {
        return has(i, FeatFirstName) || has(i, FeatLastName) || has(i, FeatNameRelated);
    }
    bool firstNameOrTitle(int i) { return has(i, FeatFirstName) || has(i, FeatTitle); }
    bool namePossessive(int i) {
        return (has(i, FeatFirstName) || has(i, FeatLastName)) && possessiveClass(i);
    }
    // A verb form used as a noun counts as well, so such a word can be the head or a modifier that
    // receives a case.
    bool nounish(int i) { return category(i) == CatNoun || S.IsNominalVerbForm(i); }
    bool inGroup(int i) { return i >= F && i <= L; }
    // The main rendering without its grammar code, and that code.
    QString main(int i, QString* code = nullptr) {
        // Cuts at the first star: "kolega *0" has it at index 7, which gives the text "kolega" and
        // the code "*0". For an invalid index the text is empty and the caller's code is left as
        // it was.
        QString text;
        if (!W.IsValidIndex(i)) return text;
        word(i)->GetMainTranslation(true, text);
        const int star = text.indexOf(u'*');
        if (code) *code = star >= 0 ? text.mid(star) : QString();
        return (star >= 0 ? text.left(star) : text).trimmed();
    }
    // Judges the rendering and not the English word: an English adjective may be rendered by a
    // noun, which must not copy another word's gender. A rendering without a grammar code counts
    // as not adjectival.
    bool firstTranslationAdjectival(int i) {
        QString code;
        main(i, &code);
        if (code.isEmpty()) return false;
        const int language = S.Owner ? S.Owner->TargetLanguage : 0;
        const TCategory c = CodeCategory(code, language, true);
        return c == CatAdjective || c == CatDeterminer;
    }

    // Titles and names decide the head for the Romance targets; a country before a title is marked.
    void MarkNamesAndTitles() {
        for (int a = F; a <= L; ++a) {
            if (has(a, FeatTitle) && S.BaseFormInCategory(a - 1, u"land$"_s)) add(a - 1, FeatCountryName);
            // H is tested afresh for each word. Once it has moved to a title that is not itself a
            // name, the condition fails for the words after it, so in "President John Smith" the
            // head stays on "President".
            if (!Polish && a < L && personName(a + 1) && personName(H)) {
                if (has(a, FeatTitle)) {
                    H = a;
                } else if (cls(a) == ClassEnNounSingular && !has(a, FeatTitle) && !has(a, FeatFirstName) &&
                           !has(a, FeatLastName)) {
                    // A singular noun directly before a person's name is treated as a title even
                    // if it was not marked as one.
                    add(a, FeatTitle);
                    H = a;
                }
            }
            // The name mark lets Move take the word behind the head, and MoveRange then leaves out
            // the "de " for it.
            if (S.TargetLanguage == TargetFrench && textIs(a, u"today's")) {
                word(a)->SetWordClass(ClassEnGenitiveNoun);
                add(a, FeatNameModifier);
            }
        }
    }

    // Whether the group's names keep their place: a walk over its words that ends at the first word
    // deciding it.
    void FindKeepFlag() {
        // p is the first word after any articles; whether it is a place name decides the test
        // further down for every name in the group.
        int p = F;
        while (p <= L && articleClass(p))
            ++p;
        // Keep stands for keeping the modifier marks: when it is false, CaseAndAgreement strips
        // them from capitalised modifiers, and these then do not go behind the head.
        Keep = true;
        for (int w = F; w <= L; ++w) {
            const bool nameLike =
                has(w, FeatPerson) || has(w, FeatTitle) || has(w, FeatFirstName) || has(w, FeatLastName);
            // Passes over ordinary words. What remains are names, titles, guessed words, -ing
            // forms, and capitalised words whose rendering equals their own text, which shows that
            // they have no translation of their own.
            if (!nameLike && !guessed(w) &&
                (has(w, FeatNumberLike) || !capitalised(w) || main(w) != word(w)->Text) &&
                cls(w) != ClassEnIngForm)
                continue;
            if (!Polish && has(w, FeatTitle) && w == H) {
                Keep = true;
                return;
            }
            if (has(w, FeatTitle) && has(w - 1, FeatCountryName)) continue;
            // Outside Polish, a capitalised word before a lower-case head is written as it stands
            // and does not settle the flag, so the walk goes on.
            if (!Polish && capitalised(w) && !has(w, FeatPerson) && !has(w, FeatTitle) && !capitalised(H)) {
                add(w, FeatWrittenForm);
                continue;
            }
            // Names survive only in a group that opens with a place name, and a guessed word must
            // be a place name itself. The first word to fail this ends the walk.
            if (!has(p, FeatPlaceName) || (!has(w, FeatPlaceName) && guessed(w))) {
                Keep = false;
                return;
            }
            add(w, FeatWrittenForm);
        }
    }

    // The marks of modifier k, its case and agreement, and the marks of a hyphen compound ending at k.
    void MarkModifier(int k) {
        const int n = k + 1;
        TBaseExprWord* w = word(k);
        if (!nounish(H)) {
            // Without a noun as head there is nothing for a genitive to depend on; Move skips
            // words with this mark.
            add(k, FeatKeptInPlace);
        } else if (!S.IsCompoundPart(k) || S.IsHyphenCompound(k) || has(k, FeatPlaceName) ||
                   has(k, FeatNameApposition)) {
            if (S.IngFormUseIs(k, IngUseAdjectival) || S.IngFormUseIs(k, IngUseAdverbial)) {
                drop(k, FeatNameModifier, FeatNounModifier);
            } else if (S.IsAdjectivalNoun(k)) {
                // An adjective-like noun that opens the group or follows an article is not pinned
                // here; anywhere else it stays before the head.
                if (k != F && !articleClass(k - 1)) add(k, FeatKeptInPlace);
            } else if (firstNameOrTitle(k) && namePossessive(n)) {
                // In "John Smith's house" both names are marked so that Move can carry them as a
                // pair. This case must be tested before the next one, which also matches a first
                // name before a last name but removes the marks.
                w->ExcludeFeature(FeatNameModifier);
                add(k, FeatNounModifier);
                add(n, FeatNounModifier);
                add(n, FeatWrittenForm);
            } else if (firstNameOrTitle(k) && (has(n, FeatFirstName) || has(n, FeatLastName))) {
                drop(k, FeatNameModifier, FeatNounModifier);
            } else if (has(k, FeatTitle) && has(n, FeatTitle)) {
                drop(k, FeatNameModifier, FeatNounModifier);
            } else if (!Polish && has(k, FeatNameModifier) && guessed(k)) {
                add(k, FeatWrittenForm);
            } else if (textIs(k, u"fellow") && category(n) == CatNoun) {
                if (Polish) w->ReplaceTranslations(u"kolega *0"_s, false);
                w->ExcludeFeature(FeatNounModifier);
                // The fixed-number mark makes CaseAndAgreement leave the number alone and skip its
                // closing genitive, so "fellow" stands beside its noun instead of depending on it.
                add(k, FeatOwnNumberFixed);
                w->TargetNumber = -1;
            } else if (textIs(k, u"year") && has(n, FeatYear)) {
                add(k, FeatKeptInPlace);
                add(n, FeatKeptInPlace);
            } else if (textIs(k, u"Nice")) {
                w->ExcludeFeature(FeatNounModifier);
            }
        } else {
            // A part of a compound written without a hyphen must not move alone, so it loses both
            // marks.
            drop(k, FeatNameModifier, FeatNounModifier);
        }

        // The hyphen is a word of its own: for a compound starting at index 3 the parts are 3, 4
        // and 5, so the noun to test is first + 2, which is 5, and not the hyphen at k + 1.
        const bool nextNoun = category(n) == CatNoun || (S.IsCompoundStart(k) && S.IsHyphenCompound(k) &&
                                                         category(S.GetCompoundFirst(k) + 2) == CatNoun);
        // Words joined by a slash stand side by side, so the one before the slash gets no case
        // from the one after it. This is checked just before the group's last word.
        const bool slash =
            n == L && (w->TrailingText.contains(u'/') || W.GetBeforeAfter(k).GetAfter().contains(u'/'));
        if (nounish(k) && nextNoun && !has(k, FeatNoModifierAgreement) && !has(k, FeatGroupHead) &&
            !(firstNameOrTitle(k) && personName(n)) && !(has(k, FeatTitle) && has(n, FeatTitle)) && !slash)
            CaseAndAgreement(k);

        // The parts of a hyphen compound go behind together or not at all.
        if (S.IsHyphenCompound(k) && S.GetCompoundLast(k) == k && !(Romance && has(k, FeatUnitAfterNumber))) {
            const int first = S.GetCompoundFirst(k);
            // The last part decides for the whole compound, and each earlier part must be a hyphen
            // or a plain noun. In "price-list" all three words get the mark, the hyphen included;
            // an adjective as first part removes it from all parts that carry no name mark.
            bool together = has(k, FeatNounModifier) && !has(k, FeatKeptInPlace);
            for (int p = first; p < k; ++p)
                together = together && (textIs(p, u"-") ||
                                        ClassIn(cls(p), {ClassEnNounSingular, ClassEnNounPlural,
                                                         ClassEnCollectiveNoun, ClassEnPluralNominal}));
            for (int p = first; p <= k; ++p) {
                if (together)
                    add(p, FeatNounModifier);
                else if (!has(p, FeatNameModifier))
                    drop(p, FeatNounModifier, FeatWrittenForm);
            }
        }
    }

    void CaseAndAgreement(int k) {
        const int n = k + 1;
        TBaseExprWord* w = word(k);
        // Stores the gender and number that the getters return, but only known ones: a negative
        // gender or a number of 0 or less leaves the field unchanged.
        if (!w->HasFeature(FeatOwnNumberFixed)) {
            const int gender = w->GetTargetGender();
            const int number = w->GetTargetNumber();
            if (gender >= 0) w->TargetGender = gender;
            if (number > 0) w->TargetNumber = number;
        }
        if (!has(k, FeatNameModifier) && !has(k, FeatNounModifier)) return;
        // Name pairs like "John Smith's" get their case and number later, in PossessiveNames.
        if ((firstNameOrTitle(k) && namePossessive(n)) || (firstNameOrTitle(k - 1) && namePossessive(k)))
            return;
        const bool fixed = textIn(k, FixedModifiers);
        const bool lowerPair = !capitalMarks(k) && !capitalMarks(k - 1);
        // With Keep false, a capital on the word or on the one before it is enough to lose the
        // marks. Losing them does not end the method, so the word can still become genitive below.
        if (!(Keep || fixed || lowerPair)) drop(k, FeatNameModifier, FeatNounModifier);
        if (S.BaseFormInList(k, MeasureBases) && k != F) drop(k, FeatNameModifier, FeatNounModifier);
        if (possessiveClass(k) || textIn(L, GenitiveHeads)) {
            w->RuleValue2 = CaseGenitive;
            return;
        }
        if (capitalised(k) && !Keep && !fixed) {
            const bool headNext = n == H && !guessed(n) && category(n) == CatNoun && !capitalMarks(n);
            const QString rendering = main(k);
            // A name that stays capitalised in the target may follow a numeral, a possessive or a
            // determiner and still be written as it is. One with a lower-case rendering may only
            // open the group or follow an article.
            if (guessed(k) || StartsWithUpper(rendering)) {
                if (headNext && (k == F ||
                                 ClassIn(cls(k - 1), {ClassEnNumeral, ClassEnPronounOrNumeral,
                                                      ClassEnPossessiveDeterminer,
                                                      ClassEnPossessivePronounOrDeterminer}) ||
                                 classInRange(cls(k - 1), ClassEnDefiniteArticle, ClassEnLastDeterminer)))
                    add(k, FeatWrittenForm);
                else if (!(has(n, FeatTitle) && has(k, FeatCountryName)))
                    drop(k, FeatNameModifier, FeatNounModifier);
            } else {
                if (headNext && (k == F || articleClass(k - 1)))
                    add(k, FeatWrittenForm);
                else
                    drop(k, FeatNameModifier, FeatNounModifier);
            }
        }
        // The default case, given only where no earlier rule has set one. Name heads, "year"
        // before a year number, and a capitalised word before an unknown name are left without it.
        if (w->RuleValue2 <= CaseNone && !has(k, FeatOwnNumberFixed) && !has(k, FeatJoinedCompoundPart) &&
            !has(H, FeatFirstName) && !has(H, FeatLastName) && !(textIs(k, u"year") && has(n, FeatYear)) &&
            !(w->CapitalizedMark && capitalised(n) && guessed(n)))
            w->RuleValue2 = CaseGenitive;
    }

    // A possessive name among the modifiers ("John's") makes itself and what stands before it genitive.
    void PossessiveNames() {
        for (int j = F; j <= L; ++j) {
            if (!(has(j, FeatNameModifier) || has(j, FeatNounModifier)) || !possessiveClass(j)) continue;
            TBaseExprWord* possessive = word(j);
            // The words from the group's start up to the possessive are overwritten even if they
            // already have a case. If there are two possessives, the later one sets the values of
            // everything before it.
            for (int b = F; b <= j; ++b) {
                TBaseExprWord* w = word(b);
                w->RuleValue2 = CaseGenitive;
                const TCategory c = category(b);
                if ((c == CatAdjective || c == CatDeterminer || c == CatModifier) &&
                    firstTranslationAdjectival(b)) {
                    // In "my brothers' house", "my" takes the plural of "brothers'" when its
                    // rendering is adjectival; "brothers'" itself gets number 2 from its class.
                    w->TargetNumber = possessive->GetTargetNumber();
                    w->TargetGender = possessive->GetTargetGender();
                } else {
                    w->TargetNumber =
                        ClassIn(cls(b), {ClassEnNounPlural, ClassEnCollectiveNoun, ClassEnPluralNominal,
                                         ClassEnPluralNominalGenitive, ClassEnGenitivePlural})
                            ? 2
                            : 1;
                }
            }
        }
    }

    // The earlier parts of a compound take the case, number and gender of its last part.
    void CompoundAgreement() {
        for (int k = F; k <= L; ++k) {
            if (has(k, FeatGroupHead) || !S.IsCompoundEnd(k)) continue;
            TBaseExprWord* end = word(k);
            for (int p = S.GetCompoundFirst(k); p < k; ++p) {
                if (textIs(p, u"-")) continue;
                TBaseExprWord* part = word(p);
                // Fills only an empty case, so one set by an earlier rule stays. This step
                // therefore has to follow PossessiveNames, which may still change the case of the
                // last part.
                if (part->RuleValue2 <= CaseNone) part->RuleValue2 = end->RuleValue2;
                const TCategory c = category(p);
                if (c != CatAdjective && c != CatDeterminer && c != CatModifier) continue;
                if (part->TargetNumber <= 0) part->TargetNumber = end->TargetNumber;
                if (part->TargetGender < 0) part->TargetGender = end->GetTargetGender();
            }
        }
    }

    // Slashes, ampersands, quotes, nested sentences and unknown names keep the group as written.
    bool MayMove() {
        // Spaces are removed first, so a comma and a quote match with or without a space between
        // them. The whole text must match; a joiner inside longer text does not count.
        const auto joiner = [](const QString& text) {
            QString t = text;
            t.remove(u' ');
            return t == u"/" || t == u"&" || t == u",\"" || t == u",'" || t == u",\u201D";
        };
        const auto quote = [](const QString& text) {
            const QString t = text.trimmed();
            return t == u"'" || t == u"\"";
        };
        for (int c = F; c <= L; ++c) {
            // A name beside its possessive partner is exempt from the checks below, otherwise
            // "John Smith's" would be refused as two adjacent names.
            if (firstNameOrTitle(c) && (namePossessive(c + 1) || namePossessive(c - 1))) continue;
            // A country before the title that heads the group settles the answer at once, and the
            // words after it are not checked.
            if (has(c, FeatTitle) && c == H && has(c - 1, FeatCountryName)) return true;
            TBaseExprWord* w = word(c);
            const QString lead = w->LeadingText.trimmed();
            const QString before = W.GetBeforeAfter(c).GetBefore();
            const QString after = W.GetBeforeAfter(c).GetAfter();
            if (lead == u"/" || lead == u"&") return false;
            if (joiner(w->TrailingText) || joiner(after)) return false;
            // A quote after the last word merely closes the group and is allowed; one between two
            // words would be torn apart by a move.
            if (c < L && (quote(w->TrailingText) || quote(after))) return false;
            if (before.contains(u'/') || after.contains(u'/')) return false;
            if (w->SubExpressions) return false;
            // An unknown capitalised word up to the head blocks the whole group unless an earlier
            // step marked it as written.
            if (capitalised(c) && guessed(c) && !has(c, FeatWrittenForm) && c <= H) return false;
            if (has(c, FeatTitle) && c != H && !has(c, FeatGroupHead) && personName(c + 1)) return false;
            if ((has(c, FeatPerson) || has(c, FeatFirstName)) && personName(c + 1) && c <= H) return false;
            if (has(c, FeatTitle) && has(c + 1, FeatTitle)) return false;
        }
        return true;
    }

    // The modifiers marked to go behind move there, from the head back to the group's first word.
    void Move() {
        // The head is held by pointer because its index changes whenever words from before it go
        // behind.
        TBaseExprWord* head = word(H);
        const TBaseExprWord* e = head;
        // Polish leaves this empty, since the genitive alone shows the relation there.
        QString prefix;
        if (S.TargetLanguage == TargetFrench || S.TargetLanguage == TargetSpanish ||
            S.TargetLanguage == TargetPortuguese)
            prefix = u"de "_s;
        else if (S.TargetLanguage == TargetItalian)
            prefix = u"di "_s;
        for (int w = H; w >= 0; --w) {
            // The group and the head move as words go behind: recompute them.
            F = G->First;
            L = G->Last;
            H = head->GetIndex();
            if (w < F || F < 0) break;
            // Modifiers go directly behind a title that is the head, thus before the name that
            // follows it; otherwise they go behind the head's whole group.
            const int d = has(H, FeatTitle) ? H + 1 : S.GetGroupLast(H) + 1;
            TBaseExprWord* m = word(w);
            // An unknown head stops every move in the group. The marks of moved words matter
            // because a range of several words shifts the rest to the left, so the loop can meet
            // words it has already seen.
            if ((guessed(w) && !has(w, FeatWrittenForm)) || e->Guessed || has(w, FeatKeptInPlace) ||
                has(w, FeatGroupHead) || has(w, FeatMovedNameModifier) || has(w, FeatMovedByRule) ||
                S.IsNounGroupLast(w))
                continue;
            int r = w;
            if (namePossessive(w) && w != F && has(w - 1, FeatNounModifier) && firstNameOrTitle(w - 1)) {
                r = w - 1;
            } else if (!has(w, FeatNounModifier) ||
                       (m->TargetNumber != 1 &&
                        !ClassIn(cls(w), {ClassEnNounSingular, ClassEnNounPlural, ClassEnCollectiveNoun}) &&
                        e->AltWordClass >= ClassNoOutput) ||
                       (cls(w) == ClassEnNounPlural && e->HasFeature(FeatFirstName))) {
                if (!has(w, FeatNameModifier)) continue;
                // Steps over adjectives, participles, numerals and the like, a whole compound at a
                // time. The name modifier moves only if the next other word is the head of this
                // same group.
                int u = w + 1;
                while (W.IsValidIndex(u) &&
                       (ClassIn(cls(S.GetCompoundLast(u)),
                                {ClassEnAdjective, ClassEnModifier, ClassEnComparative, ClassEnSuperlative,
                                 ClassEnIngForm, ClassEnPastParticiple, ClassEnNumeral}) ||
                        classInRange(cls(S.GetCompoundLast(u)), ClassEnFirstAdjectiveLikePronounOrDeterminer,
                                     ClassEnLastPronounOrDeterminer)))
                    u = S.GetCompoundLast(u) + 1;
                if (!S.IsNounGroupHead(u) || W.GetWord(u)->GetGroup() != G) continue;
                const int v = S.GetCompoundFirst(w);
                // The modifier, counted from the first part of its compound, must open the group,
                // or have before it just a determiner, or a determiner and one adjectival word.
                // Polish insists on this; the other targets move it regardless.
                const bool opens = v == F || (v - 1 == F && textIn(v - 1, ModifierOrderGroupsDeterminers)) ||
                                   (v - 2 == F && textIn(v - 2, ModifierOrderGroupsDeterminers) &&
                                    S.IsAdjectivalWord(v - 1));
                if (!opens && Polish) continue;
                // Everything from the group's first word goes along, so in "my brother's house"
                // the "my" stays with "brother's".
                r = F;
            } else if (has(w, FeatUnitAfterNumber) || has(w, FeatPlaceName) ||
                       (S.IsHyphenCompoundWord(w) && guessed(w) && guessed(w - 2))) {
                // The whole compound moves; in a hyphen compound w - 2 is the part before the
                // hyphen.
                r = S.GetCompoundFirst(w);
            } else if (textIn(w, u"<speed><level>"_tags) && w != F &&
                       (ClassIn(cls(w - 1),
                                {ClassEnNounOrAdjective, ClassEnNounVerbOrAdjective,
                                 ClassEnNounAdjectiveOrModifier, ClassEnNounVerbAdjectiveOrModifier,
                                 ClassEnAdjective, ClassEnAdjectiveOrVerb, ClassEnNumeral,
                                 ClassEnPronounOrNumeral, ClassEnPossessiveDeterminer,
                                 ClassEnPossessivePronounOrDeterminer}) ||
                        classInRange(cls(w - 1), ClassEnAdjectiveOrModifier, ClassEnSuperlative) ||
                        classInRange(cls(w - 1), ClassEnDefiniteArticle, ClassEnLastDeterminer))) {
                // The word before belongs to the modifier and not to the head: in "high speed
                // train" the range is "high speed".
                r = w - 1;
            } else if (textIs(w, u"year") && w != F && S.IsCardinalNumeral(w - 1)) {
                // In "five year plan" the numeral counts the years, so it must leave together with
                // "year".
                r = w - 1;
            }
            MoveRange(r, w, d, prefix);
        }
    }

    void MoveRange(int r, int w, int d, const QString& prefix) {
        // Asked before the move, because afterwards index w holds a different word.
        const bool today = textIs(w, u"today's");
        word(w)->AddFeature(has(w, FeatNameModifier) ? FeatMovedNameModifier : FeatMovedByRule);
        for (int p = r; p < w; ++p)
            add(p, FeatMovedByRule);
        // A pointer to the old last word, so that its new index can be read after the shift.
        TBaseExprWord* oldLast = word(L);
        const int size = w - r + 1;
        if (!W.MoveWordRange(r, w, d)) return;
        // d is an index from before the move, and taking the range out shifts the words behind it.
        // For "city council" with r = w = 0 and d = 2 the size is 1, so "city" lands at index 1; a
        // range of two moved to d = 4 lands at 2 to 3.
        const int first = d - size;
        const int last = d - 1;
        const QString text = S.TargetLanguage == TargetFrench && today ? QString() : prefix;
        if (G->Last < first) {
            // Behind the group: a genitive group of its own.
            const int g = W.AddGroup(first, GroupTypeNoun);
            TBaseExprGroup* moved = W.GetGroup(g);
            if (!moved) return;
            moved->SetLast(last);
            moved->IncludeFlag(GFlagChainWalkThrough);
            moved->SetKind(KindAttribute);
            S.SetGroupHead(last, true);
            if (!text.isEmpty()) moved->TextsBefore.append(text);
        } else {
            // The words landed inside the group, as they can behind a title. The group is cut back
            // to its old last word if it has grown past it, and the preposition goes on the first
            // moved word because there is no new group to carry it.
            const int end = oldLast->GetIndex();
            if (G->Last > end) G->SetLast(end);
            if (!text.isEmpty()) word(first)->AddTextBefore(text);
        }
    }

    TExpressionEn& S;
    TBaseExprWords& W;
    TBaseExprGroup* G;
    // F, L and H are word indexes in the sentence, not offsets in the group. They hold until the
    // first move; after that Move reads them again for each word.
    int F;
    int L;
    int H;
    const bool Polish;
    const bool Romance;
    bool Keep = true;
};

} // namespace

void TExpressionEn::OrderNounGroupModifiers() {
    TBaseExprWords* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        TBaseExprGroup* group = nounGroupOf(i);
        // A group is handled once, at its first word. For "city council" next is 2, so the new
        // group made for "city" at index 1 is passed over and not ordered again.
        if (!group || group->First != i) continue;
        // Words moved behind the group stay in front of the word after it: go on there.
        const int next = group->Last + 1;
        TGroupModifiers(*this, group).Run();
        i = next - 1;
    }
}

} // namespace wf
