// Operations that rebuild the subentries of an entry: the merges of the parser and of the dictionary
// window, folding duplicate meanings, pairing German spellings and translating through a second dictionary.
#include "dictionary/entry/dictionary_entry.h"
#include "dictionary/entry/line_syntax.h"

#include "dictionary/grammar/article_text.h"
#include "dictionary/grammar/grammar_codes.h"
#include "foundation/language/language_table.h"
#include "foundation/text/text_primitives.h"

#include <utility>

namespace wf {

namespace {

bool inTags(const QString& word, QStringView tagList) {
    return IsWordInTagList(word, tagList, false, false);
}

// Appends copies of the meanings of source to target.
void appendMeanings(TTransDictionarySubentry& target, const TTransDictionarySubentry& source) {
    // The count is read anew each turn, so source must not be target: the list would grow as fast
    // as the loop runs. MergeSubentryInto rejects equal indexes, and the callers of
    // appendAndDelete pass different ones.
    for (int m = 0; m < source.Meanings.Count(); ++m) {
        const int index = target.Meanings.TSharedItemList::Add();
        if (TTransDictionaryMeaning* copy = target.Meanings.Items(index))
            copy->Assign(*source.Meanings.Items(m));
    }
}

// An empty subentry gives the index -1, so the result is tested before the mark is set. Callers
// mark before they append, so the mark falls on the last of the target's own meanings, at the
// border to those that are added.
void markLastMeaning(TTransDictionarySubentry& subentry) {
    if (TTransDictionaryMeaning* last = subentry.Meanings.Items(subentry.Meanings.Count() - 1))
        last->Marked = true;
}

// Appends the meanings of subentry source to target and deletes source; no folding, the code stays.
void appendAndDelete(TTransDictionarySubentries& subentries, int target, int source) {
    // The copy comes first, as the source is gone after Delete. When source lies before target,
    // the target's index drops by one.
    appendMeanings(*subentries.Items(target), *subentries.Items(source));
    subentries.Delete(source);
}

// Merges into each subentry every later one for which merge (earlier, later) holds.
template <typename Merge>
void mergeLaterSubentries(TTransDictionaryEntry& entry, const TLineSyntax& syntax, Merge merge) {
    TTransDictionarySubentries& subentries = entry.Subentries;
    for (int l = 0; l < subentries.Count(); ++l) {
        // After a merge the next subentry stands at m, so m moves on only when nothing was merged.
        // The earlier subentry lies before m and keeps its index and code.
        for (int m = l + 1; m < subentries.Count();) {
            if (merge(*subentries.Items(l), *subentries.Items(m)))
                entry.MergeSubentryInto(l, m, QString(), syntax);
            else
                ++m;
        }
    }
}

// Merges into the first subentry every later one whose code is in the tag list.
void mergeCodesIntoFirst(TTransDictionaryEntry& entry, QStringView tagList, const TLineSyntax& syntax) {
    // The first subentry takes them whatever its own code is, and keeps that code.
    for (int i = 1; i < entry.Subentries.Count();) {
        if (inTags(entry.Subentries.Items(i)->Code, tagList))
            entry.MergeSubentryInto(0, i, QString(), syntax);
        else
            ++i;
    }
}

} // namespace

// ---- Duplicates and spellings ----

void TTransDictionarySubentry::MergeDuplicateMeanings(const TLineSyntax& syntax) {
    // The code is classified in the source language, so MergeSubentryInto has to set a new code
    // before it folds.
    const bool verbInfinitives =
        syntax.TargetLanguage == LanguageEnglish &&
        ClassifyGrammarCode(Code, syntax.SourceLanguage, true, false) == CategoryVerb;
    for (int i = 0; i < Meanings.Count(); ++i) {
        TTransDictionaryMeaning* kept = Meanings.Items(i);
        const QString keptText = kept->FullTranslations();
        for (int j = i + 1; j < Meanings.Count();) {
            TTransDictionaryMeaning* other = Meanings.Items(j);
            const QString otherText = other->FullTranslations();
            bool duplicate = keptText == otherText;
            // Tested in both directions, and the earlier text survives: "go" before "to go" keeps
            // "go", the other order keeps "to go".
            if (!duplicate && verbInfinitives)
                duplicate = otherText == u"to "_qs + keptText || keptText == u"to "_qs + otherText;
            if (!duplicate) {
                ++j;
                continue;
            }
            // The qualifiers are united and a preference is carried over; whatever else the later
            // meaning holds is deleted with it.
            kept->Qualifiers |= other->Qualifiers;
            if (other->Preferred) kept->Preferred = true;
            Meanings.Delete(j);
        }
    }
}

// Within each subentry, a new-spelling meaning looks for an old-spelling one whose text matches
// once "ß" is written "ss". Both are flagged and the old one is moved behind the new one. The
// search ends at the first match, so a new-spelling meaning gets at most one partner.
void TTransDictionaryEntry::PairSpellingVariants() {
    for (int s = 0; s < Subentries.Count(); ++s) {
        // Most subentries have no meaning in the new spelling: they are looked through read-only.
        const TTransDictionaryMeanings& seen = std::as_const(Subentries).Items(s)->Meanings;
        bool newSpelling = false;
        for (int m = 0; m < seen.Count() && !newSpelling; ++m)
            newSpelling = seen.Items(m)->NewSpelling;
        if (!newSpelling) continue;
        // From here on the subentry is to be changed: the non-const Items gives the entry its own
        // copy if the item was shared.
        TTransDictionaryMeanings& meanings = Subentries.Items(s)->Meanings;
        for (int m = 0; m < meanings.Count(); ++m) {
            TTransDictionaryMeaning* meaning = meanings.Items(m);
            if (!meaning->NewSpelling) continue;
            const QString text = meaning->TranslationsText();
            for (int j = 0; j < meanings.Count(); ++j) {
                TTransDictionaryMeaning* old = meanings.Items(j);
                // SpellingPaired keeps an old meaning from being claimed by a second new one.
                if (j == m || !old->OldSpelling || old->SpellingPaired) continue;
                // An old "Fluß" becomes "Fluss" and matches the new "Fluss"; a pair that differs
                // in anything else is not found.
                if (old->TranslationsText().replace(u"ß"_qs, u"ss"_qs) != text) continue;
                meaning->HasSpellingPair = true;
                old->SpellingPaired = true;
                // With the new meaning at 1 and the old at 4, the old goes to 2. With the old at 0
                // and the new at 2, taking out the old one leaves the new at 1, and m has to
                // follow it there.
                meanings.Move(j, m + 1);
                if (j < m) --m; // the new-spelling meaning moved up by one
                break;
            }
        }
    }
}

// ---- Merging subentries ----

bool TTransDictionaryEntry::MergeSubentryInto(int target, int source, const QString& newCode,
                                              const TLineSyntax& syntax) {
    TTransDictionarySubentry* into = Subentries.Items(target);
    const TTransDictionarySubentry* from = Subentries.Items(source);
    // An index outside the list gives null. Nothing has been changed yet when false is returned.
    if (!into || !from || target == source) return false;
    // The order matters: a new code is set before folding because the verb test reads it, and the
    // source is deleted last because from points to it. Later subentries then move up, so with
    // source before target the target ends at target - 1.
    appendMeanings(*into, *from);
    if (!newCode.isEmpty()) into->Code = newCode;
    into->MergeDuplicateMeanings(syntax);
    Subentries.Delete(source);
    return true;
}

// Each subentry from the second on whose code is in fromList goes into the earliest suitable one
// before it; without one it stays. The target keeps its code. The codes 5, 1, 31 with "<31>" into
// "<1>" leave 5 and 1, the latter with the meanings of 31 added.
void TTransDictionaryEntry::MergeByCodeLists(QStringView fromList, QStringView exclusionList,
                                             bool exclusionMode, QStringView targetList,
                                             const TLineSyntax& syntax) {
    for (int i = 1; i < Subentries.Count();) {
        if (!inTags(Subentries.Items(i)->Code, fromList)) {
            ++i;
            continue;
        }
        int target = -1;
        for (int j = 0; j < i && target < 0; ++j) {
            const QString& code = Subentries.Items(j)->Code;
            // In exclusion mode a code qualifies when it is outside exclusionList, and one inside
            // it still does when targetList names it. Otherwise targetList alone decides.
            if (exclusionMode ? (!inTags(code, exclusionList) || inTags(code, targetList))
                              : inTags(code, targetList))
                target = j;
        }
        if (target >= 0)
            MergeSubentryInto(target, i, QString(), syntax);
        else
            ++i;
    }
}

// Unlike MergeByCodeLists this joins only subentries of equal code, and the target may also stand
// after the one that is merged. The earliest candidate wins.
void TTransDictionaryEntry::MergeByLabelLists(QStringView fromList, bool markLast, bool anyTarget,
                                              QStringView targetList, const TLineSyntax& syntax) {
    for (int i = 1; i < Subentries.Count();) {
        const TTransDictionarySubentry* subentry = Subentries.Items(i);
        if (!inTags(subentry->Label, fromList)) {
            ++i;
            continue;
        }
        int target = -1;
        for (int j = 0; j < Subentries.Count() && target < 0; ++j) {
            const TTransDictionarySubentry* candidate = Subentries.Items(j);
            if (j == i || candidate->Code != subentry->Code) continue;
            if (!anyTarget && !inTags(candidate->Label, targetList)) continue;
            // A later candidate that is itself in fromList is passed over: when its turn comes, it
            // can be merged into an earlier one.
            if (j > i && inTags(candidate->Label, fromList)) continue;
            target = j;
        }
        if (target < 0) {
            ++i;
            continue;
        }
        // Marked before the merge, while the last meaning is still the target's own.
        if (markLast) markLastMeaning(*Subentries.Items(target));
        MergeSubentryInto(target, i, QString(), syntax);
        if (target > i) ++i;
    }
}

// The steps depend on the source language, for German on the target too. Their order counts,
// because each merge changes the codes and labels the next one finds.
void TTransDictionaryEntry::ApplyLanguageMerges(const TLineSyntax& syntax) {
    const int source = syntax.SourceLanguage;
    const int target = syntax.TargetLanguage;

    // Rule 1: a labelled subentry without a code takes the code of the one before it.
    if (source == LanguagePolish || source == LanguageGerman) {
        // Going forward passes a code along a run: with the codes 5, empty, empty, the last two
        // labelled, all three become 5. The label merges below need this, as they compare codes.
        for (int i = 1; i < Subentries.Count(); ++i) {
            TTransDictionarySubentry* subentry = Subentries.Items(i);
            if (subentry->Code.isEmpty() && !subentry->Label.isEmpty())
                subentry->Code = Subentries.Items(i - 1)->Code;
        }
    }

    switch (source) {
    case LanguageItalian: {
        static constexpr QStringView formList = u"<6><7><8><67><76><%6><%7><%8><%67><%76>";
        for (int j = 0; j < Subentries.Count();) {
            const TTransDictionarySubentry* subentry = Subentries.Items(j);
            // An X goes into the first subentry or, when it is the first itself, into the second;
            // alone it stays. The index is not advanced, because after the deletion another
            // subentry stands at j.
            if (subentry->Code == u"X") {
                if (j == 0 && Subentries.Count() == 1) break;
                MergeSubentryInto(j == 0 ? 1 : 0, j, QString(), syntax);
                continue;
            }
            for (int l = j + 1; l < Subentries.Count();) {
                // Both are fetched anew each turn, since a merge deletes the item b pointed to.
                const TTransDictionarySubentry* a = Subentries.Items(j);
                const TTransDictionarySubentry* b = Subentries.Items(l);
                // Equal code and label or a common leading 1 or 2 is enough, so 1 and a later 14
                // become one subentry with code 1. A code beginning with 8 or %8 takes every code
                // of formList; a plain 6 or 7 does so too and keeps its code.
                const bool same =
                    (a->Code == b->Code && a->Label == b->Label) ||
                    (a->Code.startsWith(u'1') && b->Code.startsWith(u'1')) ||
                    (a->Code.startsWith(u'2') && b->Code.startsWith(u'2')) ||
                    ((a->Code.startsWith(u'8') || a->Code.startsWith(u"%8")) && inTags(b->Code, formList));
                if (same)
                    MergeSubentryInto(j, l, QString(), syntax);
                else if (a->Code == u"6" && inTags(b->Code, formList))
                    MergeSubentryInto(j, l, u"6"_qs, syntax);
                else if (a->Code == u"7" && inTags(b->Code, formList))
                    MergeSubentryInto(j, l, u"7"_qs, syntax);
                else
                    ++l;
            }
            ++j;
        }
        break;
    }
    case LanguageHungarian: {
        // Codes that split without a separator: 890 gives 8 and 90, 908 gives 90 and 8. The whole
        // code has to match a row.
        static const struct {
            const char16_t* code;
            const char16_t* first;
            const char16_t* second;
        } splits[] = {{u"71", u"7", u"1"},   {u"890", u"8", u"90"}, {u"891", u"8", u"91"},
                      {u"892", u"8", u"92"}, {u"908", u"90", u"8"}, {u"918", u"91", u"8"},
                      {u"928", u"92", u"8"}, {u"951", u"95", u"1"}};
        for (int i = 0; i < Subentries.Count(); ++i) {
            TTransDictionarySubentry* subentry = Subentries.Items(i);
            QString second;
            qsizetype at = -1;
            for (qsizetype k = 0; k < subentry->Code.size() && at < 0; ++k)
                if (QStringView(u"†‡/").contains(subentry->Code.at(k))) at = k;
            if (at >= 0) {
                // The split is at the first separator, so 7/1 gives 7 and 1. The second part must
                // be taken out before truncate cuts it off.
                second = TrimChars(QStringView(subentry->Code).mid(at + 1), u"†‡/");
                subentry->Code.truncate(at);
            } else {
                for (const auto& row : splits) {
                    if (subentry->Code != QStringView(row.code)) continue;
                    subentry->Code = QString::fromUtf16(row.first);
                    second = QString::fromUtf16(row.second);
                    break;
                }
            }
            // No copy is made without a second code, as for a plain 7 or for 7/ with nothing
            // behind the separator.
            if (second.isEmpty()) continue;
            const int copyIndex = Subentries.TSharedItemList::Insert(i + 1);
            if (TTransDictionarySubentry* copy = Subentries.Items(copyIndex)) {
                // Assign brings over the first code, already shortened, so the second one is set
                // after it.
                copy->Assign(*subentry);
                copy->Code = second;
                ++i; // the copy is not split again
            }
        }
        break;
    }
    case LanguageEnglish: {
        // Each pair is merged in a call of its own, so that here 31 can go only into 1 and 350
        // only into 50.
        static const std::pair<QStringView, QStringView> shorter[] = {
            {u"<31>", u"<1>"},   {u"<38>", u"<8>"},   {u"<36>", u"<6>"},   {u"<37>", u"<7>"},
            {u"<34>", u"<4>"},   {u"<341>", u"<41>"}, {u"<35>", u"<5>"},   {u"<350>", u"<50>"},
            {u"<351>", u"<51>"}, {u"<352>", u"<52>"}, {u"<353>", u"<53>"}, {u"<354>", u"<54>"},
            {u"<355>", u"<55>"}, {u"<356>", u"<56>"}};
        // Every merge below takes a subentry after the first whose code is in one of its "from" lists:
        // without such a subentry none of them changes anything.
        static constexpr QStringView anyFrom =
            u"<31><38><36><37><34><341><35><350><351><352><353><354><355><356><Z>";
        // (A code in the lists begins with "3" or "Z": most codes are ruled out without the list.)
        bool mergeable = false;
        // The scan starts at the second subentry, as MergeByCodeLists does. A new rule in the
        // block below needs its codes in anyFrom, and the test of the first character must let
        // them through, or the rule may be skipped.
        for (int i = 1; i < Subentries.Count() && !mergeable; ++i) {
            const QString& code = std::as_const(Subentries).Items(i)->Code;
            mergeable =
                !code.isEmpty() && (code.front() == u'3' || code.front() == u'Z') && inTags(code, anyFrom);
        }
        if (mergeable) {
            for (const auto& [from, into] : shorter)
                MergeByCodeLists(from, {}, false, into, syntax);
            // Exclusion mode: with the codes 91, 1, Z the Z goes into 1, because 91 is on the
            // list. If all earlier codes are on it, Z stays.
            MergeByCodeLists(u"<Z>", u"<91><92><93><94><95><96><391><392><395><V><3V><=><E><Ą>", true, {},
                             syntax);
            // By now 341 has tried 41; it then tries this list and last 4, 34, 42 and 47. With the
            // codes 4, 1, 341 it goes into 1, although 4 stands earlier.
            MergeByCodeLists(u"<341>", {}, false, u"<0><04><1><14><2><24><10><18><30><31><32><R><N><44>",
                             syntax);
            MergeByCodeLists(u"<341>", {}, false, u"<4><34><42><47>", syntax);
        }
        // This runs outside the test above, because a 341 in first place is marked too, and that
        // test does not look at the first subentry.
        for (int i = 0; i < Subentries.Count(); ++i)
            if (std::as_const(Subentries).Items(i)->Code == u"341") Subentries.Items(i)->DMarked = true;
        break;
    }
    case LanguagePolish: {
        static constexpr QStringView allR = u"<*R><*r><*‰><*ř><*Ę>";
        // This comes before the next call so that a *ř from the second place on goes into a later
        // *r of the same code. The next call alone would put the *r into the *ř.
        MergeByLabelLists(u"<*‰><*ř><*Ę>", false, false, allR, syntax);
        MergeByLabelLists(allR, false, false, allR, syntax);
        MergeByLabelLists(u"<*C><*T>", false, false, u"<*C><*T>", syntax);
        MergeByLabelLists(u"<*t>", false, false, u"<*t>", syntax);
        MergeByLabelLists(u"<*i>", false, false, u"<*i>", syntax);
        // The *t and *i subentries are still needed here as targets; the rule after this one can
        // fold them into an unlabelled subentry.
        MergeByLabelLists(u"<*x><*y><*Ź>", false, false, u"<*t><*i>", syntax);
        // An unlabelled subentry takes the *t and *i ones of its code that stand after it, not
        // those before it.
        mergeLaterSubentries(
            *this, syntax, [](const TTransDictionarySubentry& a, const TTransDictionarySubentry& b) {
                return a.Code == b.Code && a.Label.isEmpty() && (b.Label == u"*t" || b.Label == u"*i");
            });
        // Label and code of the first subentry do not matter here. One of these codes that is
        // itself first stays there and takes the others.
        mergeCodesIntoFirst(*this, u"<X><DOD><Ź>", syntax);
        break;
    }
    case LanguageGerman:
        if (target == LanguageEnglish) {
            for (int s = 0; s < Subentries.Count(); ++s) {
                TTransDictionarySubentry* subentry = Subentries.Items(s);
                // In a *d subentry each filled translation without a note gets the note *5; a note
                // already there is kept. Translations and Notes are read with the same index.
                if (subentry->Label != u"*d") continue;
                for (int m = 0; m < subentry->Meanings.Count(); ++m) {
                    TTransDictionaryMeaning* meaning = subentry->Meanings.Items(m);
                    for (int k = 0; k < meaning->Count(); ++k)
                        if (!meaning->Translations.at(k).isEmpty() && meaning->Notes.at(k).isEmpty())
                            meaning->Notes[k] = u"*5"_qs;
                }
            }
        } else if (target == LanguagePolish) {
            // The narrow group goes first: the labels *h, *Ş, *i of one code end as *h with the
            // meanings in the order *h, *i, *Ş. The wider call alone would give *h, *Ş, *i.
            MergeByLabelLists(u"<*h><*i><*t>", false, false, u"<*h><*i><*t>", syntax);
            MergeByLabelLists(u"<*h><*i><*t><*Ş><*µ2><*µ3>", false, false, u"<*h><*i><*t><*Ş><*µ2><*µ3>",
                              syntax);
            MergeByLabelLists(u"<*r><*ř><*rr>", false, false, u"<*r><*ř><*rr>", syntax);
            mergeLaterSubentries(*this, syntax,
                                 [](const TTransDictionarySubentry& a, const TTransDictionarySubentry& b) {
                                     // A merge needs equal codes, so an r in b's code is in a's as
                                     // well. With it the r labels may join the unlabelled
                                     // subentry, without it *Ş, *µ2 and *µ3.
                                     const bool hasR = b.Code.contains(u'r');
                                     return a.Code == b.Code && a.Label.isEmpty() &&
                                            ((inTags(b.Label, u"<*Ş><*µ2><*µ3>") && !hasR) ||
                                             (inTags(b.Label, u"<*r><*ř><*rr>") && hasR));
                                 });
            mergeCodesIntoFirst(*this, u"<X><Q><QQ><J><V>", syntax);
        }
        break;
    // Codes 6 and 7 go into whichever of them stands first, and that one keeps its code.
    case LanguageFrench: MergeByCodeLists(u"<6><7>", {}, false, u"<6><7>", syntax); break;
    default: break;
    }
}

// When German is one of the two languages, labelled subentries are joined without folding
// duplicates: direct neighbours for a German source, members of a run of equal codes for a Polish
// one. For a Spanish source with another target, verb codes are gathered in the first subentry,
// with folding.
void TTransDictionaryEntry::MergeLabelledSubentries(const TLineSyntax& syntax) {
    const int source = syntax.SourceLanguage;
    if (source == LanguageGerman || syntax.TargetLanguage == LanguageGerman) {
        static constexpr QStringView runLabels = u"<*h><*i><*t><*Ş><*µ2><*µ3>";
        static constexpr QStringView rLabels = u"<*r><*ř>";
        static constexpr QStringView polishLabels = u"<*R><*r><*‰><*ř><*Ę><*x><*y><*Ź>";
        static constexpr QStringView polishTargets = u"<*R><*r><*‰><*ř><*Ę>";
        const TTransDictionarySubentries& read = Subentries; // reads leave the list's items shared
        for (int i = 0; i < Subentries.Count();) {
            const TTransDictionarySubentry* current = read.Items(i);
            if (source == LanguageGerman && i > 0) {
                const TTransDictionarySubentry* before = read.Items(i - 1);
                // The labels are asked only of two subentries of one code.
                const auto bothRun = [&] {
                    return inTags(before->Label, runLabels) &&
                           (current->Label.isEmpty() || inTags(current->Label, runLabels));
                };
                const auto bothR = [&] { return inTags(before->Label, rLabels) && inTags(current->Label, rLabels); };
                const auto rBefore = [&] { return inTags(before->Label, rLabels) && before->Code.contains(u'r'); };
                // A run label may be followed by a run label or by none, an r label by another r
                // label, or by anything when the code contains an r.
                if (before->Code == current->Code && (bothRun() || bothR() || rBefore())) {
                    // The border is marked only between two of *h, *i and *t; the other joins
                    // leave no mark.
                    if (inTags(before->Label, u"<*h><*i><*t>") && inTags(current->Label, u"<*h><*i><*t>"))
                        markLastMeaning(*Subentries.Items(i - 1));
                    // The next subentry then stands at i and is compared with the grown one before
                    // it, whose label has not changed. So *h, *i, *t of one code end as a single
                    // *h.
                    appendAndDelete(Subentries, i - 1, i);
                    continue;
                }
            }
            if (source == LanguagePolish && inTags(current->Label, polishLabels)) {
                const QString code = current->Code;
                int j = i;
                // Goes back to the first neighbour with this code. Equal codes beyond a different
                // one do not count.
                while (j > 0 && Subentries.Items(j - 1)->Code == code)
                    --j;
                // For *x, *y and *Ź the first subentry of the run is taken as it is. The others
                // look on through the run, passing over themselves, for a label in polishTargets:
                // with *t, *r, *R the *r at 1 passes *t and itself and finds *R at 2.
                if (!inTags(current->Label, u"<*x><*y><*Ź>")) {
                    while (j < Subentries.Count() && Subentries.Items(j)->Code == code &&
                           (j == i || !inTags(Subentries.Items(j)->Label, polishTargets)))
                        ++j;
                }
                // The search can end at Count or at the first subentry of the next code. The tests
                // for null and for an equal code catch both.
                const TTransDictionarySubentry* target = Subentries.Items(j);
                if (j != i && target && target->Code == code && !inTags(target->Label, u"<*‰><*ř><*Ę>")) {
                    markLastMeaning(*Subentries.Items(j));
                    appendAndDelete(Subentries, j, i);
                    continue;
                }
            }
            ++i;
        }
    } else if (source == LanguageSpanish) {
        static constexpr QStringView verbCodes = u"<6><7><72><73><67><76><8><8V><%6><%7><%8><%8V>";
        // Rewritten before the merge, so that a lone 8V becomes 8 as well.
        for (int i = 0; i < Subentries.Count(); ++i)
            if (Subentries.Items(i)->Code == u"8V") Subentries.Items(i)->Code = u"8"_qs;
        // Nothing is merged unless the first subentry has a verb code. It then takes every later
        // one that has one too, and the others stay.
        for (int i = 1; i < Subentries.Count() && inTags(Subentries.Items(0)->Code, verbCodes);) {
            const QString first = Subentries.Items(0)->Code;
            const QString code = Subentries.Items(i)->Code;
            if (!inTags(code, verbCodes)) {
                ++i;
                continue;
            }
            // A 6 and a 72 give 8 in either order. Otherwise the first code stays, so a further 7
            // leaves that 8 as it is.
            const bool sixSeven = (inTags(first, u"<6><%6>") && inTags(code, u"<7><%7><72><73>")) ||
                                  (inTags(code, u"<6><%6>") && inTags(first, u"<7><%7><72><73>"));
            MergeSubentryInto(0, i, sixSeven ? u"8"_qs : first, syntax);
        }
    }
}

// ---- Operations of the dictionary window ----

void TTransDictionaryEntry::ApplyExtraMerges(const TParseDictionary& dictionary) {
    const TLineSyntax& syntax = dictionary.LineSyntax();
    if (syntax.Kind != 0) return;
    if (syntax.SourceLanguage == LanguageEnglish) {
        // The same two calls as in ApplyLanguageMerges, in the same order, so that the first list
        // again has precedence over the second.
        MergeByCodeLists(u"<341>", {}, false, u"<0><04><1><14><2><24><10><18><30><31><32><R><N><44>", syntax);
        MergeByCodeLists(u"<341>", {}, false, u"<4><34><42><47>", syntax);
    } else if (syntax.SourceLanguage == LanguagePolish &&
               (syntax.TargetLanguage == LanguageEnglish || syntax.TargetLanguage == LanguageGerman)) {
        // For a Polish source ApplyLanguageMerges joins *t only with *t and *i only with *i in its
        // own label calls; here the two also join each other.
        MergeByLabelLists(u"<*t><*i>", false, false, u"<*t><*i>", syntax);
    }
}

void TTransDictionaryEntry::TranslateThrough(const TParseDictionary& parseDictionary,
                                             TParseDictionary* secondDictionary, int secondLanguage,
                                             int firstLanguage) {
    if (!secondDictionary) {
        // Without a second dictionary the headword becomes the one meaning of a subentry. A
        // subentry with no translation text at all keeps its meanings unchanged.
        for (int s = 0; s < Subentries.Count(); ++s) {
            TTransDictionaryMeanings& meanings = Subentries.Items(s)->Meanings;
            bool translated = false;
            for (int m = 0; m < meanings.Count() && !translated; ++m)
                translated = !meanings.Items(m)->TranslationsText().isEmpty();
            if (!translated) continue;
            meanings.Clear();
            meanings.Add(Headword, false, false, false, parseDictionary, true);
        }
    } else {
        for (int s = 0; s < Subentries.Count(); ++s) {
            TTransDictionarySubentry* subentry = Subentries.Items(s);
            TTransDictionaryMeanings& meanings = subentry->Meanings;
            // The candidates of this subentry only: preferred meanings first.
            QStringList candidates;
            // The texts are collected before the list is cleared below. Two passes put the
            // preferred ones in front and keep the order within each group.
            for (bool preferred : {true, false}) {
                for (int m = 0; m < meanings.Count(); ++m) {
                    const TTransDictionaryMeaning* meaning = meanings.Items(m);
                    if (meaning->Preferred != preferred) continue;
                    const QString text = meaning->TranslationsText();
                    if (!text.isEmpty()) candidates.append(text);
                }
            }
            meanings.Clear();
            int insertAt = 0;
            bool preferredSeen = false;
            for (const QString& candidate : candidates) {
                int found = -1;
                if (!secondDictionary->FindWord(candidate, found)) continue;
                if (const TTransDictionaryEntry* other = secondDictionary->GetEntry(found)) {
                    const TTransDictionarySubentry* chosen = nullptr;
                    // A subentry of the same category is chosen even if it has no meanings, and
                    // then adds nothing. Only when there is none does the first subentry with
                    // meanings stand in.
                    for (int k = 0; k < other->Subentries.Count() && !chosen; ++k)
                        if (SameGrammarCategory(quint8(firstLanguage), subentry->Code, quint8(secondLanguage),
                                                other->Subentries.Items(k)->Code))
                            chosen = other->Subentries.Items(k);
                    for (int k = 0; k < other->Subentries.Count() && !chosen; ++k)
                        if (other->Subentries.Items(k)->Meanings.Count() > 0)
                            chosen = other->Subentries.Items(k);
                    for (int m = 0; chosen && m < chosen->Meanings.Count(); ++m) {
                        if (!meanings.Insert(insertAt)) break;
                        // The position runs on across the candidates, so the new meanings stand in
                        // the order of the candidates.
                        TTransDictionaryMeaning* copy = meanings.Items(insertAt++);
                        copy->Assign(*chosen->Meanings.Items(m));
                        // The first preferred meaning keeps its flag and later ones lose it, so at
                        // most one is preferred in the subentry.
                        if (copy->Preferred) {
                            if (preferredSeen)
                                copy->Preferred = false;
                            else
                                preferredSeen = true;
                        }
                    }
                }
                // Asked after each candidate, so the first one that yields meanings settles the
                // preference. If A gives two meanings without the flag and B a preferred one, the
                // first of A gets the flag, provided it has a text, and B's loses it.
                if (!preferredSeen && meanings.Count() > 0) {
                    TTransDictionaryMeaning* first = meanings.Items(0);
                    if (!first->TranslationsText().isEmpty()) first->Preferred = true;
                    preferredSeen = true;
                }
            }
        }
    }
    // This holds for both ways: a subentry left without meanings is removed, for example when the
    // second dictionary knew none of its candidates. The entry can end up with no subentries at
    // all.
    for (int s = Subentries.Count() - 1; s >= 0; --s)
        if (Subentries.Items(s)->Meanings.Count() == 0) Subentries.Delete(s);
}

} // namespace wf
