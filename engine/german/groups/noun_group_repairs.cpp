// Repairs of the German noun groups where word forms mislead the general rule: salutations, quantities
// and measures, names, "am" + superlative, "das andere" and a lone "ein" read as the pronoun.

#include "engine/german/expression.h"

#include "engine/german/common/case_codes.h"
#include "engine/german/common/sets.h"
#include "engine/german/common/verb_sets.h"
#include "foundation/language/case_codes.h"
#include "foundation/language/language_table.h"
#include "foundation/language/recognisers.h"
#include "foundation/text/letter_classes.h"
#include "foundation/text/text_lists.h"

namespace wf {

using namespace Qt::StringLiterals;
using namespace german;

namespace {

// The comparison is exact, capitals included, and a word without readings gives false.
// AdjustNounGroups asks this before a new lookup, so a salutation word that already has its "lieb"
// reading keeps the readings it has.
bool hasMeaningOfBaseForm(TExprWordDe* w, const QString& base) {
    for (int m = 0; m < w->Meanings.GetCount(); ++m)
        if (w->Meanings.GetItem(m).BaseForm == base) return true;
    return false;
}

// The text of a word that may open a salutation: lower-cased when it opens the sentence.
QString salutationText(const TExprWordDe* w) {
    // Inside a sentence the capital is kept, because there it tells the noun "Liebe" from the
    // adjective "liebe"; on the first word it tells nothing.
    return w->SentenceStart ? LowerText(w->Text, LanguageGerman) : w->Text;
}

// The town an adjective in -er is made of ("Berliner" Berlin, "Münchner" München, "Bremer" Bremen),
// or empty: the word without its -er, with the "e" a name in -en drops ("Münchn" München), with the "en" a
// name in -en loses ("Brem" Bremen).
QString townOfAdjective(TExpressionDe& s, const QString& text) {
    // The length test comes first, so front() is not called on an empty string and at least three
    // letters are left as the stem. The capital keeps out ordinary -er words such as "kleiner"
    // inside a sentence.
    if (text.size() < 5 || !text.endsWith(u"er"_s) || !text.front().isUpper()) return {};
    const QString stem = text.chopped(2);
    // The order decides, as the first known city wins. "Berliner" is found at once by its bare
    // stem "Berlin". "Münchner" has the stem "Münchn", which becomes "Münch" + "en"; "Bremer" has
    // the stem "Brem", which does not end in "n", so "Bremen" comes next.
    QStringList candidates{stem};
    if (stem.endsWith(u'n')) candidates << stem.chopped(1) + u"en"_s;
    candidates << stem + u"en"_s;
    for (const QString& town : candidates)
        if (s.TextInKnownCategory(town, TExpressionDe::KnownCity)) return town;
    return {};
}

} // namespace

// One pass from left to right over groups that are already formed. For each word a chain of
// exclusive cases runs first, then a row of independent steps, which see what the chain and the
// earlier steps did to the word. Two cases delete words, so the count is read anew each turn, and
// w and i are brought back in line with the word they stand for. When two groups become one, the
// second is dissolved before the first is stretched over its words, so that no word is claimed by
// both.
void TExpressionDe::AdjustNounGroups() {
    TExprWordsDe* words = GetWords();
    auto word = [&](int i) { return words->GetWord(i); };
    // Goes straight to the word's group, so each use below stands behind a test that the word is
    // in one.
    auto group = [&](int i) { return words->GetWord(i)->GetGroup(); };
    auto isNoun = [&](int i) { return WordClassInSet(i, german::NounClasses()); };
    auto oneWordNoun = [&](int i) { return IsOneWordNounGroup(i) && isNoun(i); };
    for (int i = 0; i < words->GetCount(); ++i) {
        TExprWordDe* w = word(i);
        // 1-7: the first that applies.
        if ((w->AltWordClass == ClassDePastSingularOpen ||
             w->AltWordClass == ClassDePastSubjunctiveSingularOpen) &&
            IsNounGroupLast(i) && IsNounGroupFirst(i - 1) && InSameGroup(i - 1, i) &&
            WordIs(i - 1, u"das"_s)) {
            // The group is exactly "das" and this word, whose other class is an open past form.
            // The word is taken as the verb: "das" stays behind as a group of its own and the word
            // leaves it.
            group(i)->SetLast(i - 1);
            // Copied first, so that the class set below does not depend on what choosing the
            // meaning does to AltWordClass.
            const TWordClass alt = w->AltWordClass;
            ChooseMeaningOfClass(i, alt);
            w->SetWordClass(alt == ClassDePastSingularOpen ? ClassDePastSingular
                                                           : ClassDePastSubjunctiveSingular);
        } else if (IsNounGroupFirst(i) && IsNounGroupLast(i + 1) && InSameGroup(i, i + 1) &&
                   IsWordInTagList(
                       w->Text + u' ' + word(i + 1)->Text,
                       u"<der andere><die andere><die anderen><das andere><des anderen><dem anderen>"
                       u"<den anderen><der anderen>"_tags,
                       false, false)) {
            // The reading comes from the one entry "der andere", whatever the form was, so the
            // written form, say "den anderen", is saved here and put back after the lookup.
            const QString joined = w->Text + u' ' + word(i + 1)->Text;
            LookUpWordAs(i + 1, u"der andere"_s, QString(), ClassNotSet);
            word(i + 1)->Text = joined;
            words->DeleteWord(i);
            // With the first word deleted, the joined word has moved from i + 1 to i. The later
            // steps work on w, which must not go on pointing to the deleted word.
            w = word(i);
        } else if (w->SentenceStart &&
                   IsWordInTagList(salutationText(w), u"<liebe><lieber>"_tags, false, false)) {
            // Opening the sentence the word is written with a capital ("Liebe Anna,").
            const QString text = salutationText(w);
            TExprWordDe* next = word(i + 1);
            const bool capital = StartsUpper(next->Text);
            // Looks from the word after k to the end of the sentence and is true at the first word
            // whose class lies in the range from the infinitive before a modal to the infinitive
            // with "zu".
            auto verbFormAfter = [&](int k) {
                for (int j = k + 1; j < words->GetCount(); ++j)
                    if (word(j)->WordClass >= ClassDeInfinitiveBeforeModal &&
                        word(j)->WordClass <= ClassDeInfinitiveWithZu)
                        return true;
                return false;
            };
            // One sign is enough: a capitalised word without a reading, a name, "Herr" or "Frau"
            // in the right gender, an agreeing adjective or noun, no verb form further on, or a
            // comma two words on. So "Liebe Anna," passes by the name and also by the comma.
            const bool salutation =
                (capital && next->HasFeature(FeatNoReading)) || next->HasFeature(FeatFirstName) ||
                next->HasFeature(FeatLastName) ||
                IsWordInTagList(text + u' ' + next->Text, u"<lieber Herr><liebe Frau>"_tags, false, false) ||
                (text == u"lieber"_s && next->WordClass == ClassDeAdjectiveEr) ||
                (text == u"liebe"_s && capital && !AgreementCodes(i, ClassDeAdjectiveE, i + 1).isEmpty()) ||
                (capital && !verbFormAfter(i + 1)) || WordIs(i + 2, u","_s);
            if (salutation) {
                // What is left after these exceptions is taken for a surname and kept as written.
                // Titles and known names have their features already; "Redaktion" and adjectives,
                // as in "Lieber alter Freund", must still be translated.
                if (capital && !next->HasFeature(FeatTitle) && !next->HasFeature(FeatFirstName) &&
                    !next->HasFeature(FeatLastName) && next->BaseForm != u"Redaktion"_s &&
                    !IsAdjectiveOrParticipleClass(next->WordClass)) {
                    next->AddFeature(FeatPerson);
                    next->AddFeature(FeatLastName);
                    next->AddFeature(FeatKeptUntranslated);
                    next->Translate = 0;
                }
                // The capitalised word may have been read as the noun "Liebe" only: read it as written
                // in lower case for its adjective reading.
                if (text != w->Text && !hasMeaningOfBaseForm(w, u"lieb"_s) && LowerCaseFormKnown(text, true))
                    LookUpWordAs(i, text, w->Text, ClassNotSet);
                w->SelectMeaningByBaseForm(u"lieb"_s, false);
                // The other meanings are set back to normal, so a priority they had before cannot
                // compete with the first one.
                for (int m = 0; m < w->Meanings.GetCount(); ++m)
                    w->Meanings.GetItem(m).Priority = m == 0 ? PriorityUser : PriorityNormal;
                // A salutation word that already has a group keeps it. Otherwise it becomes the
                // first word of the next word's noun group, if there is one.
                if (!IsWordInGroup(i) && IsInNounGroup(i + 1)) group(i + 1)->SetFirst(i);
            } else if (text == u"lieber"_s) {
                for (int m = 0; m < w->Meanings.GetCount(); ++m)
                    if (w->Meanings.GetItem(m).BaseForm == u"lieb"_s)
                        w->Meanings.GetItem(m).Priority = PriorityUser;
            }
        } else if (w->Text == u"links"_s && IsInNounGroup(i)) {
            // A sentence of this one word is read as the noun, with all its meanings raised alike.
            if (words->GetCount() == 1) {
                w->Text = u"Links"_s;
                for (int m = 0; m < w->Meanings.GetCount(); ++m)
                    w->Meanings.GetItem(m).Priority = PriorityUser;
            } else if (!IsOneWordGroup(i)) {
                // In a group with other words it is the noun too, but the meanings keep their
                // priorities.
                w->Text = u"Links"_s;
                w->CapitalizedMark = 0;
            } else {
                // Alone in its group within a longer sentence it is no noun: the first meaning
                // with the base form "links" is chosen and the group is dissolved. The loop stops
                // at the choice, so it does not go on over a list that the choice may have
                // reordered.
                for (int m = 0; m < w->Meanings.GetCount(); ++m) {
                    if (w->Meanings.GetItem(m).BaseForm != u"links"_s) continue;
                    w->Meanings.GetItem(m).Priority = PriorityUser;
                    w->SelectMeaning(m, false);
                    break;
                }
                words->DeleteGroupOfWord(i);
            }
        } else if (WordInList(i, u"<wir><uns><euch>"_tags) && IsOneWordNounGroup(i) &&
                   IsOneWordNounGroup(i + 1) && WordInList(i + 1, u"<alle><allen>"_tags)) {
            // "wir alle" was formed as two groups of one word. They become one, and it is plural
            // whatever number the pronoun had.
            words->DeleteGroupOfWord(i + 1);
            group(i)->SetLast(i + 1);
            group(i)->Number = NumberPlural;
        } else if (w->Text == u"Prozent"_s && IsNounGroupLast(i) && WordCategoryIs(i - 1, CatNumeral)) {
            // "Prozent" does not change after a figure: "20 Prozent" gets the nominative and the
            // target singular even though 20 is more than one.
            w->RuleValue2 = CaseNominative;
            w->TargetNumber = NumberSingular;
            if (TargetLanguage == LanguagePolish) w->ReplaceTranslations(u"procent *19"_s, true);
            // A plural noun right after it, as in "20 Prozent Kunden", comes into the same group
            // and takes over the mark of the head, so that the rest of the sentence agrees with
            // the noun and not with "Prozent".
            if (IsOneWordNounGroup(i + 1) && WordCategoryIs(i + 1, CatNoun) &&
                HasCharsOfSet(group(i + 1)->CaseText, german::CodePlural)) {
                words->DeleteGroupOfWord(i + 1);
                group(i)->SetLast(i + 1);
                w->ExcludeFeature(FeatGroupHead);
                word(i + 1)->AddFeature(FeatGroupHead);
            }
        } else if (WordInList(i, u"<manche><etliche><einige><andere>"_tags) && IsOneWordNounGroup(i)) {
            group(i)->CaseText = u"58"_s;
        }
        // The steps below read word i again, so the pass ends here if i no longer lies inside the
        // sentence.
        if (!IsValidIndex(i)) break;
        // 8-18: each in turn.
        if (WordInList(i, u"<Deutsche><Deutsches><Deutschen><Deutscher><Deutschem>"_tags) && IsNounGroupLast(i)) {
            // At the end of a group the word is the person or the language and not an adjective. A
            // negative index means that it has no noun reading, and then the choice stays as it
            // was.
            const int noun = w->FindMeaningOfCategory(CatNoun, false);
            if (noun >= 0) w->SelectMeaning(noun, false);
        }
        if (WordInList(i - 1, u"<viel><wenig>"_tags) && oneWordNoun(i) &&
            (!IsInNounGroup(i - 1) || IsOneWordNounGroup(i - 1))) {
            // "viel Geld": the quantity word joins the group of its noun. The test above lets
            // through a word without a group or alone in one, so a longer group does not lose its
            // last word.
            if (IsInNounGroup(i - 1)) words->DeleteGroupOfWord(i - 1);
            group(i)->SetFirst(i - 1);
            w->RuleValue2 = CaseGenitive;
        }
        // 10. Quantity words before a noun (no test of the chain changes the groups).
        const bool groupLast = IsNounGroupLast(i);
        // English measures its noun with "of" after the units and containers of everyday quantities too
        // ("7.000 Liter Blut" 7,000 litres of blood, "zwei Kilo Äpfel" two kilos of apples), a plural noun
        // as well as a mass noun.
        const bool english = TargetLanguage == LanguageEnglish;
        // The measure and its noun keep separate groups; the mark and the genitive on the noun tie
        // them together. In "zwei Kilo Äpfel" both the unit "Kilo" and the plural noun pass by the
        // English conditions alone, so for another target nothing is marked.
        if (groupLast &&
            (BaseFormInList(
                 i, u"<Kilogramm><Gramm><Pfund><Meter><Liter><Flasche><Kubikmeter><Zentimeter>"_tags) ||
             (english && BaseFormInList(i, u"<Kilo><Tasse><Glas><Scheibe><Packung><Dose><Becher><Teelöffel>"
                                           u"<Esslöffel><Prise><Portion><Tüte><Kiste><Eimer><Kanne><Schüssel>"
                                           u"<Milliliter><Tonne><Stück><Paar><Menge><Handvoll>"_tags))) &&
            oneWordNoun(i + 1) &&
            (NounGroupCaseMatches(i + 1, u"1"_s, true, false) ||
             (english && NounGroupCaseMatches(i + 1, u"5"_s, true, false)))) {
            word(i + 1)->AddFeature(FeatPartitiveAfterMeasure);
            word(i + 1)->RuleValue2 = CaseGenitive;
        } else if (groupLast &&
                   WordInList(
                       i, u"<Hunderte><Tausende><Million><Millionen><Milliarden><eine große Menge>"_tags) &&
                   oneWordNoun(i + 1) &&
                   (NounGroupCaseMatches(i + 1, u"5"_s, true, false) ||
                    BaseFormInKnownCategory(i + 1, KnownCurrency))) {
            TExprWordDe* noun = word(i + 1);
            TBaseExprGroup* g = group(i + 1);
            noun->AddFeature(FeatAfterQuantity);
            // After "Millionen" the noun is plural. If its code contains "5" it is narrowed to
            // that; a currency name may come in without it, and then the intersection is empty and
            // "5" is set outright, so the group is not left without a code.
            const QString code = IntersectCaseCodes(g->CaseText, u"5"_s);
            g->CaseText = code.isEmpty() ? u"5"_s : code;
            g->Number = NumberPlural;
            g->Kind = KindNoClauseRole;
            if (TargetLanguage == LanguagePolish) {
                noun->RuleValue2 = CaseGenitive;
                noun->TargetNumber = 2;
            }
            // With no figure before it the quantity is a noun of its own, its noun English "of" it:
            // "Tausende Menschen" thousands of people, "Millionen Jahre" millions of years (but "41
            // Millionen Passagiere" 41 million passengers).
            if (english && !WordCategoryIs(i - 1, CatNumeral) && !WordHasFeature(i - 1, FeatNumberLike) &&
                !WordHasFeature(i - 1, FeatNumberWord) &&
                !WordInList(
                    i - 1,
                    u"<ein><eine><zwei><drei><vier><fünf><sechs><sieben><acht><neun><zehn><elf><zwölf>"
                    u"<zwanzig><dreißig><fünfzig><hundert><mehrere><einige><viele><wenige>"_tags,
                    true) &&
                !(IsValidIndex(i - 1) && std::as_const(word(i - 1)->Text).front().isDigit())) {
                // The same mark and case as after a measure above, so "Tausende Menschen" is
                // handled like "zwei Kilo Äpfel".
                noun->AddFeature(FeatPartitiveAfterMeasure);
                noun->RuleValue2 = CaseGenitive;
            }
        } else if (groupLast && BaseFormInList(i, u"<Anfang><Mitte><Ende>"_tags) &&
                   IsOneWordNounGroup(i + 1) && WordHasFeature(i + 1, FeatMonthName) &&
                   NounGroupCaseMatches(i + 1, u"1"_s, true, false)) {
            // "Mitte Mai" keeps both groups and ends with this genitive. A lone "Anfang" or "Ende"
            // gets it too and is then turned into a preposition further down.
            word(i + 1)->RuleValue2 = CaseGenitive;
        } else if (WordIs(i, u"zu"_s) && WordsAre(i, {u"zu"_s, u"dem"_s, u"Thema"_s}) && oneWordNoun(i + 3) &&
                   NounGroupCaseMatches(i + 3, u"1"_s, true, false)) {
            // The contraction "zum" stands here as two words, so in "zum Thema Umwelt" the noun is
            // three places after "zu".
            word(i + 3)->RuleValue2 = CaseGenitive;
        }
        if (WordHasFeature(i + 1, FeatYear) && IsNounGroupLast(i) &&
            (BaseFormInKnownCategory(i, KnownMonth) || BaseFormIs(i, u"Jahr"_s)) && IsOneWordGroup(i + 1)) {
            // "im Mai 1999", "im Jahr 1999": the year had a group of its own and now closes the
            // group of the month or of "Jahr".
            words->DeleteGroupOfWord(i + 1);
            group(i)->SetLast(i + 1);
        }
        if (WordHasFeature(i - 1, FeatNumberWithDot) && WordHasFeature(i, FeatMonthName)) {
            // "3. Oktober": the number becomes part of a date and the month its genitive. The
            // groups stay as they are.
            word(i - 1)->AddFeature(FeatDate);
            w->RuleValue2 = CaseGenitive;
        }
        if (BaseFormInList(i, u"<ein><ein1>"_tags) && BaseFormIs(i + 1, u"halb"_s) && WordCategoryIs(i + 2, CatNoun) &&
            InSameGroup(i, i + 2))
            word(i + 2)->RuleValue2 = CaseGenitive;
        if (WordInList(i, u"<Erlangen><Erika><Wagner><Ernst><Horst>"_tags)) {
            // These names are also ordinary words or forms, so the first word of the group
            // decides. Without a group the word itself is looked at, and as a noun it counts as
            // unmodified and becomes a name.
            const int first = IsWordInGroup(i) ? GetGroupFirst(i) : i;
            const TWordClass c = word(first)->WordClass;
            const bool modified = IsAdjectiveOrParticipleClass(c) || InSet(german::ChainEndClasses(), c) ||
                                  InSet(german::NumeralClasses(), c) || InSet(german::DeterminerClasses(), c);
            if (!modified || (word(first)->SentenceStart &&
                              IsWordInTagList(salutationText(word(first)), u"<liebe><lieber>"_tags, false, false))) {
                w->AddFeature(FeatProperName);
            } else {
                // "der Ernst der Lage" begins with a determiner, so the marks of a person go.
                // "Lieber Ernst," begins with an adjective as well, but the salutation test above
                // keeps it a name.
                w->ExcludeFeature(FeatPerson);
                w->ExcludeFeature(FeatFirstName);
            }
        }
        if (w->HasFeature(FeatTitle) && IsNounGroupLast(i) && IsInNounGroup(i + 1) &&
            (WordHasFeature(i + 1, FeatFirstName) || WordHasFeature(i + 1, FeatLastName))) {
            // Read before the name's group is dissolved, as afterwards its end can no longer be
            // asked for. A name of several words comes in whole.
            const int last = GetGroupLast(i + 1);
            words->DeleteGroupOfWord(i + 1);
            group(i)->SetLast(last);
        }
        if (w->WordClass == ClassDeSuperlativeEn && IsNounGroupFirst(i - 1) && IsNounGroupLast(i) &&
            InSameGroup(i - 1, i) && WordIs(i - 1, u"dem"_s) &&
            WordHasFeature(i - 1, FeatGermanArticleSplitOff) && WordIs(i - 2, u"an"_s)) {
            // "am schönsten" arrives as "an", "dem", "schönsten" at, say, 3, 4 and 5. "dem"
            // becomes a silent "am" and "an" is deleted, which puts the superlative at 4. Hence i
            // goes back by one; otherwise the loop would skip the word after it.
            TExprWordDe* article = word(i - 1);
            article->Text = u"am"_s;
            article->SetWordClass(ClassDeAdverb);
            article->ProducesOutput = 0;
            w->SetWordClass(ClassDeSuperlative);
            words->DeleteWord(i - 2);
            i -= 1; // the superlative's new index
            w = word(i);
        }
        // "mehr als 20 Leute": the group now begins at "mehr". Both words must be free, or the
        // wider group would cut into another one.
        if (WordCategoryIs(i, CatNumeral) && IsNounGroupFirst(i) && WordIs(i - 2, u"mehr"_s) &&
            WordIs(i - 1, u"als"_s) && !IsWordInGroup(i - 2) && !IsWordInGroup(i - 1))
            group(i)->SetFirst(i - 2);
        if (WordInList(i, u"<Anfang><Ende>"_tags) && IsOneWordNounGroup(i) &&
            (WordHasFeature(i + 1, FeatYear) || WordHasFeature(i + 1, FeatMonthName))) {
            // "Ende 1999", "Anfang Mai": the word gives up its noun group and acts as a
            // preposition that governs the group after it.
            words->DeleteGroupOfWord(i);
            w->Category = CatPreposition;
            if (IsWordInGroup(i + 1)) {
                group(i + 1)->SetKind(KindPrepositional);
                // One month: "Ende Oktober" is no plural of "Oktober".
                if (WordHasFeature(i + 1, FeatMonthName)) {
                    group(i + 1)->Number = 1;
                    group(i + 1)->TargetNumber = 1;
                    word(i + 1)->Number = 1;
                    word(i + 1)->TargetNumber = 1;
                }
            }
            // The changed text, "EndeP" for "Ende", is looked up if no meanings are left. The
            // category is set once more afterwards, because the word must end as a preposition
            // whatever the new text and the lookup set.
            w->SetText(w->Text + u'P');
            if (w->Meanings.GetCount() == 0) w->LookUpText();
            w->Category = CatPreposition;
        }
        // An adjective of a town in -er before a noun ("die Berliner Hotels", "Münchner Museen") is the
        // town's name: English puts the name before the noun, which keeps its own number ("the Berlin
        // hotels"), rather than a noun "Berliner" with the next noun read apart.
        if (TargetLanguage == LanguageEnglish && IsNounGroupLast(i) && isNoun(i) && IsValidIndex(i + 1) &&
            IsNounGroupFirst(i + 1) && isNoun(i + 1) && !WordHasFeature(i + 1, FeatFirstName) &&
            !WordHasFeature(i + 1, FeatLastName) && StartsUpper(word(i + 1)->Text)) {
            const QString town = townOfAdjective(*this, w->Text);
            if (!town.isEmpty()) {
                // All four values are taken before the group is dissolved and the word looked up
                // again, since both steps can change what they are read from.
                const QString shown = w->Text;
                const int last = GetGroupLast(i + 1);
                const int number = group(i + 1)->Number;
                const QString cases = group(i + 1)->CaseText;
                words->DeleteGroupOfWord(i + 1);
                // The word takes the reading of the town but is shown as written: "Berliner" is
                // looked up as "Berlin".
                LookUpWordAs(i, town, shown, ClassNotSet);
                w = word(i);
                w->ExcludeFeature(FeatPerson);
                w->ExcludeFeature(FeatGroupHead);
                w->AddFeature(FeatProperName);
                group(i)->SetLast(last);
                // For "die Berliner Hotels" the group now runs from "die" to "Hotels". Number and
                // cases must come from "Hotels", as those found for "Berliner" no longer count,
                // and the head moves to the end for the same reason.
                group(i)->Number = number;
                group(i)->CaseText = cases;
                SetGroupHead(last);
            }
        }
    }
}

// Works on the groups as they stand: an "ein" form that is alone in its group has no noun to
// belong to, so it gets the pronoun's reading and a case code that depends on its written form.
void TExpressionDe::MarkPronominalEin() {
    TExprWordsDe* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        TExprWordDe* w = words->GetWord(i);
        if (!IsWordInTagList(w->Text, u"<ein><eine><einer><eines><einem><einen>"_tags, false, false)) continue;
        // The flag is set by FormNounGroup on a determiner whose noun follows in a later group.
        // Such an "ein" stands alone but is still an article.
        if (!IsOneWordNounGroup(i) || GroupHasFlag(i, GFlagChainContinuesLater)) continue;
        // Kept before the lookup, which may change the word's text; the table below goes by the
        // written form.
        const QString text = w->Text;
        // As a pronoun the word is written out itself. SetTargetArticles passes over a word marked
        // like this, so it does not become an article.
        w->ProducesOutput = 1;
        LookUpWordAs(i, u"einer1"_s, QString(), ClassNotSet);
        w->Category = CatPronoun;
        // "ein" alone is the nominative masculine or the nominative/accusative neuter, as its case code
        // says elsewhere; never the accusative masculine (that is "einen").
        static const std::pair<const char16_t*, const char16_t*> codes[] = {
            {u"ein", u"1m14n"}, {u"einer", u"1m23f"}, {u"eine", u"14f"},
            {u"eines", u"14n2m2n"}, {u"einem", u"3m3n"}, {u"einen", u"4m"},
        };
        // Digits share the gender letter that follows them: "1m14n" is 1 with m, then 1 and 4 with
        // n. A text that equals no form in the table leaves the code as it was.
        for (const auto& [form, code] : codes)
            if (text == QStringView(form)) w->GetGroup()->CaseText = QString::fromUtf16(code);
    }
}

} // namespace wf
