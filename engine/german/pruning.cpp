// The subentry choice and the pruning of the German word's readings.

#include "engine/german/classes.h"

#include "dictionary/grammar/code_answers.h"
#include "dictionary/grammar/grammar_codes.h"
#include "dictionary/grammar/word_types.h"
#include "foundation/settings/trans_settings.h"


#include <memory>
#include <optional>

namespace wf {

using namespace Qt::StringLiterals;

namespace {

bool inCategories(const TCategorySet& set, TCategory category) {
    return InSet(set, category);
}

// The category of a subentry's grammar code. The pruning asks it of every subentry of every reading while
// the dictionaries use a few hundred distinct codes, so the answers are kept: those of the codes of one to
// three digits (most subentries) in a cell of their own, found without a hash; the others per thread (and
// language).
TCategory subentryClass(const TTransDictionarySubentry& sub, int language) {
    const auto compute = [&] { return sub.Category(language); };
    static TDigitCodeAnswers digits;
    if (const int cell = TDigitCodeAnswers::CellOf(sub.Code, language); cell >= 0)
        return CategoryFromCode(digits.Get(cell, compute));
    thread_local TCodeAnswers<quint8> memo;
    return CategoryFromCode(memo.Get(sub.Code, language, compute));
}

// The word type of a subentry's grammar code (GrammarCodeToWordType with the star stripped), asked of the
// subentries no other test keeps: a pure function of the code and the language, kept per thread.
quint16 subentryWordType(const TTransDictionarySubentry& sub, int language) {
    thread_local TCodeAnswers<quint16> memo;
    return memo.Get(sub.Code, language,
                    [&] { return GrammarCodeToWordType(sub.Code, quint8(language), false, true); });
}

// Whether a verb's subentry is the one its reflexive, transitive or dative-reflexive mark asks for. A code
// ending in "R" ("Sorgen machen_40R (sich)") is the dative reflexive ("mir Sorgen machen") though its label
// is the plain reflexive one.
bool fitsVerbMark(const TExprWordDe& w, const TTransDictionarySubentry& sub) {
    const bool dative = sub.Label == u"*R"_s || (sub.Label == u"*r"_s && sub.Code.endsWith(u'R'));
    return (sub.Label == u"*r"_s && w.HasFeature(FeatReflexiveVerb)) ||
           (dative && w.HasFeature(FeatGermanReflexiveBigR)) ||
           (sub.Label == u"*T"_s && w.HasFeature(FeatGermanTransitiveBigT));
}

// The first subentry of the entry whose verb marker is one of the markers; -1 when none.
int firstMarked(const TTransDictionaryEntry& entry, std::initializer_list<QStringView> markers) {
    for (int s = 0; s < entry.Subentries.Count(); ++s)
        for (QStringView marker : markers)
            if (entry.Subentries.Items(s)->Label == marker) return s;
    return -1;
}

} // namespace

int TExprWordDe::FindSubentry(int meaning, bool, int, int fallback) {
    if (meaning < 0 || meaning >= Meanings.GetCount()) return -1;
    const TCategorySet allowed = GetAllowedCategories();
    const TTransDictionaryEntry& entry = Meanings.GetItem(meaning).Entry;
    const int count = entry.Subentries.Count();
    int result = -1;
    // 1. Adverbial use takes the "*d" or "*ad" subentry (the last one).
    if (HasFeature(FeatGermanAdverbialUse)) {
        for (int s = 0; s < count; ++s) {
            const QString& marker = entry.Subentries.Items(s)->Label;
            if (marker == u"*d"_s || marker == u"*ad"_s) {
                result = s;
                ExcludeEntryOption(EntryOptionGermanAdverbial);
            }
        }
    }
    // 2. The first subentry that fits.
    const bool verb = inCategories(allowed, CatVerb);
    const bool reflexiveMarks = HasFeature(FeatReflexiveVerb) || HasFeature(FeatGermanReflexiveBigR) ||
                                HasFeature(FeatGermanTransitiveBigT);
    for (int s = 0; s < count && result < 0; ++s) {
        const TTransDictionarySubentry* sub = entry.Subentries.Items(s);
        if (inCategories(allowed, CatAnySubentry)) {
            result = 0;
        } else if (verb && reflexiveMarks) {
            if (fitsVerbMark(*this, *sub)) result = s;
        } else if (inCategories(allowed, subentryClass(*sub, SourceLanguage))) {
            result = s;
        }
    }
    // 3.-4. Transitive or intransitive use, then the "*h" subentry.
    const bool useMarks = verb && (HasFeature(FeatTransitive) || HasFeature(FeatIntransitive));
    if (result < 0 && useMarks) {
        for (int s = 0; s < count && result < 0; ++s) {
            const QString& marker = entry.Subentries.Items(s)->Label;
            if ((HasFeature(FeatTransitive) && marker == u"*t"_s) ||
                (HasFeature(FeatIntransitive) && (marker == u"*i"_s || marker == u"*v"_s)))
                result = s;
        }
        if (result < 0) result = firstMarked(entry, {u"*h"});
    }
    // 5. The fallback: the first subentry of an allowed category.
    if (result < 0 && verb && fallback)
        for (int s = 0; s < count && result < 0; ++s)
            if (inCategories(allowed, subentryClass(*entry.Subentries.Items(s), SourceLanguage))) result = s;
    return result;
}

namespace {

// A phrase read as one word ("ab und zu", "nach wie vor") acts as its adverb subentry says: that subentry is
// the locution's own reading.
bool phraseAdverb(const TMeaning& m) {
    return m.WordClass == ClassDeLocution;
}

// Reading i of the word, as the trace names it: its index, headword and class.
QString readingName(TExprWordDe& w, int i) {
    const TMeaning& m = w.Meanings.GetItem(i);
    return u"reading "_s + QString::number(i) + u" \""_s + m.Entry.Headword + u"\" c"_s +
           QString::number(ClassCode(m.WordClass));
}

// Step 5 of the pruning: the subentry each reading is read in. Not a verb: the first of an allowed category
// (an adverbial use takes the "*d" or "*ad" one); a verb: the one of its reflexive or transitive mark, else
// by its valency, else the first of an allowed category (reflexive ones last); else the first reading's
// first.
void chooseSubentries(TExprWordDe& w, const TCategorySet& allowed, bool anySubentry, bool user) {
    TMeanings& meanings = w.Meanings;
    const int language = w.SourceLanguage;
    const bool verb = inCategories(allowed, CatVerb);
    for (int i = 0; i < meanings.GetCount(); ++i) {
        TMeaning& m = meanings.GetItem(i);
        m.SubentryIndex = -1;
        const TTransDictionaryEntry& entry = m.Entry;
        const int count = entry.Subentries.Count();
        int chosen = -1;
        for (int s = 0; s < count && chosen < 0; ++s) {
            const TTransDictionarySubentry* sub = entry.Subentries.Items(s);
            if (anySubentry) {
                chosen = 0;
            } else if (!verb) {
                const TCategory c = subentryClass(*sub, language);
                if (inCategories(allowed, c) || (c == CatAdverb && phraseAdverb(m))) {
                    chosen = s;
                    if (w.HasFeature(FeatGermanAdverbialUse))
                        for (int d = 0; d < count; ++d) {
                            const QString& marker = entry.Subentries.Items(d)->Label;
                            if (marker == u"*d"_s || marker == u"*ad"_s) {
                                chosen = d;
                                w.ExcludeEntryOption(EntryOptionGermanAdverbial);
                            }
                        }
                }
            } else if (fitsVerbMark(w, *sub)) {
                chosen = s;
            }
        }
        if (chosen < 0 && verb && (w.HasFeature(FeatTransitive) || w.HasFeature(FeatIntransitive))) {
            if (w.HasFeature(FeatTransitive)) chosen = firstMarked(entry, {u"*t"});
            if (chosen < 0 && w.HasFeature(FeatIntransitive))
                chosen = firstMarked(entry, {u"*i", u"*v", u"*s"});
            if (chosen < 0) chosen = firstMarked(entry, {u"*h"});
        }
        m.SubentryIndex = chosen;
    }
    const auto anyChosen = [&meanings] {
        for (int i = 0; i < meanings.GetCount(); ++i)
            if (meanings.GetItem(i).SubentryIndex >= 0) return true;
        return false;
    };
    const bool chosenFirst = anyChosen();
    // A verb with no reflexive pronoun of its own takes a reflexive subentry only when nothing else fits
    // ("hat es vergessen" is forgotten, not "sich vergessen").
    const auto reflexiveOnly = [](const TTransDictionarySubentry* sub) {
        return sub->Label == u"*r"_s || sub->Label == u"*R"_s;
    };
    for (const bool skipReflexive : {true, false}) {
        if (anyChosen() || !verb) break;
        for (int i = 0; i < meanings.GetCount() && !anyChosen(); ++i) {
            TMeaning& m = meanings.GetItem(i);
            for (int s = 0; s < m.Entry.Subentries.Count(); ++s) {
                const TTransDictionarySubentry* sub = std::as_const(m.Entry.Subentries).Items(s);
                if (skipReflexive && reflexiveOnly(sub)) continue;
                if (inCategories(allowed, subentryClass(*sub, language))) {
                    m.SubentryIndex = s;
                    break;
                }
            }
        }
    }
    const bool chosenLoosely = !chosenFirst && anyChosen();
    if (!anyChosen() && !user && meanings.GetCount() > 0) meanings.GetItem(0).SubentryIndex = 0;
    if (!w.TracingChoices()) return;
    for (int i = 0; i < meanings.GetCount(); ++i) {
        const TMeaning& m = meanings.GetItem(i);
        const int s = m.SubentryIndex;
        // A reading left without one shows where keepOneReading drops it.
        if (s < 0 || s >= m.Entry.Subentries.Count()) continue;
        const TTransDictionarySubentry* sub = std::as_const(m.Entry.Subentries).Items(s);
        const QStringView rule = chosenFirst     ? u"its category, mark or valency"
                                 : chosenLoosely ? u"a verb: the first of an allowed category"
                                                 : u"none fits: the first";
        w.TraceChoice(u"chooseSubentries", readingName(w, i) + u" subentry "_s + QString::number(s) +
                                               u" (code "_s + sub->Code +
                                               (sub->Label.isEmpty() ? QString() : u' ' + sub->Label) +
                                               u"): "_s + rule.toString());
    }
}

// Step 6 of the pruning: one reading in the modes that show the best one. With a user reading, the first
// of them; else the first preferred reading, else the first with a chosen subentry. Two readings left
// here would both be written, the second in braces ("belonged to {heard}"), for a word the rules read
// twice over (two base forms of "gehört", "Karten" of Karte and Kart).
void keepOneReading(TExprWordDe& w, bool user) {
    TMeanings& meanings = w.Meanings;
    const bool tracing = w.TracingChoices();
    const auto drop = [&](int i, QStringView why) {
        if (tracing) w.TraceChoice(u"keepOneReading", readingName(w, i) + u" dropped: "_s + why.toString());
        meanings.Delete(i);
    };
    if (user) {
        bool firstUser = true;
        for (int i = 0; i < meanings.GetCount(); ++i) {
            if (meanings.GetItem(i).HasDictionaryKind(DictKindUser) && firstUser) {
                firstUser = false;
                continue;
            }
            drop(i--, u"the first user reading is kept");
        }
        return;
    }
    int keep = -1;
    for (int i = 0; i < meanings.GetCount() && keep < 0; ++i)
        if (meanings.GetItem(i).IsPreferred()) keep = i;
    const bool preferred = keep >= 0;
    for (int i = 0; i < meanings.GetCount() && keep < 0; ++i)
        if (meanings.GetItem(i).SubentryIndex >= 0) keep = i;
    for (int i = meanings.GetCount() - 1; i >= 0; --i)
        if (i != keep)
            drop(i, preferred ? u"a preferred reading is kept" : u"the first with a chosen subentry is kept");
    if (meanings.GetCount() > 0 && meanings.GetItem(0).SubentryIndex < 0)
        meanings.GetItem(0).SubentryIndex = 0;
}

} // namespace

void TExprWordDe::PruneMeanings() {
    // 1.
    if (HasFeature(FeatNoMeanings)) {
        Meanings.Clear();
        return;
    }
    // 2. The set-aside copy of the first reading with its first subentry, for a word left without readings.
    // Copying a reading costs more than the rest of the pruning, and a word is seldom left without one, so
    // the copy is made where that happens: in step 4, where the first reading is still as it is here. Where
    // the duplicates might take the first reading, or a user reading might let step 6 take them all, it is
    // made here.
    std::unique_ptr<TMeaning> fallback;
    const auto setAside = [&fallback](const TMeaning& first) {
        fallback = std::make_unique<TMeaning>();
        fallback->Assign(first);
        TTransDictionarySubentries& subs = fallback->Entry.Subentries;
        while (subs.Count() > 1)
            subs.Delete(subs.Count() - 1);
        fallback->SubentryIndex = subs.Count() > 0 ? 0 : -1;
        fallback->SecondSubentryIndex = -1;
    };
    const TMeaning* first = Meanings.GetCount() > 0 ? &Meanings.GetItem(0) : nullptr;
    if (first) {
        bool early = first->HasDictionaryKind(DictKindUser);
        for (int i = 1; i < Meanings.GetCount() && !early; ++i) {
            const TMeaning& m = Meanings.GetItem(i);
            early = m.HasDictionaryKind(DictKindUser) ||
                    (m.DictionaryKind == first->DictionaryKind && m.EntryIndex == first->EntryIndex &&
                     m.WordClass == first->WordClass && m.Priority != first->Priority);
        }
        if (early) setAside(*first);
    }
    DeleteDuplicateMeanings();
    // 3.
    const TCategory own = ForcedCategory != CatNone ? ForcedCategory : Category;
    AllowedCategories.reset();
    IncludeInSet(AllowedCategories, own);
    const TCategorySet categories = AllowedCategories;
    const TCategorySet allowed = GetAllowedCategories();
    bool profileFits = false;
    for (int i = 0; i < Meanings.GetCount() && !profileFits; ++i)
        profileFits = MeaningFitsProfile(i);
    bool user = false;
    for (int i = 0; i < Meanings.GetCount() && !user; ++i)
        user = Meanings.GetItem(i).HasDictionaryKind(DictKindUser) && (MeaningFitsProfile(i) || !profileFits);

    // 4. Subentries of other categories go.
    const TWorkMode mode = WorkModeOf(Settings());
    const bool probable = mode == WorkModeProbableSemantic || mode == WorkModeProbableSemanticSimplified ||
                          mode == WorkModeProbableGrammarSimplified;
    const bool anySubentry = inCategories(allowed, CatAnySubentry);
    const bool tracing = TracingChoices();
    for (int i = Meanings.GetCount() - 1; i >= 0; --i) {
        TMeaning& m = Meanings.GetItem(i);
        TTransDictionarySubentries& subs = m.Entry.Subentries;
        // The categories of the reading's word class, worked out where a subentry asks for them.
        std::optional<TCategorySet> byClass;
        const auto classCategories = [&]() -> const TCategorySet& {
            if (!byClass)
                byClass =
                    m.WordClass > ClassNoOutput
                        ? WordTypeFeatures(quint16(qMin(ClassCode(m.WordClass), 0xFFFF)), SourceLanguage)
                        : TCategorySet();
            return *byClass;
        };
        const auto keep = [&](const TTransDictionarySubentry& sub) {
            const TCategory c = subentryClass(sub, SourceLanguage);
            if (c == CatLocution || c == CatPrepositionalLocution) return true;
            if (c == CatAdverb && phraseAdverb(m)) return true;
            if (probable) return inCategories(categories, c);
            return anySubentry || inCategories(allowed, c) || inCategories(classCategories(), c) ||
                   WordClassFromCode(subentryWordType(sub, SourceLanguage)) == WordClass;
        };
        // The last reading left, about to lose every subentry: the word is left without readings.
        if (!fallback && Meanings.GetCount() == 1 && &m == first) {
            bool kept = false;
            for (int s = 0; s < subs.Count() && !kept; ++s)
                kept = keep(*std::as_const(subs).Items(s));
            if (!kept) setAside(m);
        }
        for (int s = subs.Count() - 1; s >= 0; --s) {
            if (!keep(*std::as_const(subs).Items(s))) {
                if (tracing)
                    TraceChoice(u"PruneMeanings", readingName(*this, i) + u" subentry "_s +
                                                      QString::number(s) + u" (code "_s +
                                                      std::as_const(subs).Items(s)->Code +
                                                      u") dropped: not of the word's categories"_s);
                subs.Delete(s);
                m.Entry.Modified = true;
            }
        }
        if (subs.Count() == 0) {
            if (tracing)
                TraceChoice(u"PruneMeanings",
                            readingName(*this, i) + u" dropped: no subentry of its categories left"_s);
            Meanings.Delete(i);
        }
    }

    // 5. The subentry of each reading.
    chooseSubentries(*this, allowed, anySubentry, user);
    // 6. One reading in the modes that show the best one.
    const bool keepsAll = IsKeepAllMode(mode) || mode == WorkModeMostProbable || mode == WorkModeMostProbableZones;
    if (!keepsAll && Meanings.GetCount() > 0) keepOneReading(*this, user);
    // 7.
    if (Meanings.GetCount() == 0 && fallback && fallback->Entry.Subentries.Count() > 0)
        Meanings.GetItem(Meanings.Add()).Assign(*fallback);
}

} // namespace wf
