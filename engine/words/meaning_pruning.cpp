// Pruning of a word's readings at the end of the analysis and the collection of the dictionary meanings
// a candidate rendering is built from.

#include "dictionary/entry/dictionary_entry.h"
#include "dictionary/grammar/grammar_codes.h"
#include "dictionary/grammar/word_types.h"
#include "engine/words/base_expr_word.h"
#include "foundation/language/language_table.h"
#include "foundation/settings/trans_settings.h"

#include <QVarLengthArray>

#include <algorithm>
#include <memory>

namespace wf {

using namespace Qt::StringLiterals;

namespace {

// The English verb codes a non-strict pruning keeps when their word type is the word's class.
const QString& englishVerbCodes() {
    static const QString codes = u"<30><31><32><306><307><36><37><371><38><391><392><395><34><341><35><350>"
                                 "<351><352><353><356><3V>"_s;
    return codes;
}

bool isTagListItem(const QString& list, const QString& item) {
    return !item.isEmpty() && list.contains(u'<' + item + u'>');
}

// Keeps a reading's chosen subentries pointing at the same subentries after subentry j went.
void subentryDeleted(TMeaning& reading, int j) {
    for (qint32* index : {&reading.SubentryIndex, &reading.SecondSubentryIndex}) {
        if (*index == j)
            *index = -1;
        else if (*index > j)
            --*index;
    }
}

bool isUser(const TMeaning& reading) {
    return reading.DictionaryKind == DictKindUser;
}

} // namespace

bool TBaseExprWord::MeaningFitsProfile(int reading) const {
    if (reading < 0 || reading >= Meanings.GetCount()) return false;
    FeatureSet profile = Settings().ChosenTopicCodes;
    if (profile.none()) profile.set(0);
    const TTransDictionaryEntry& entry = const_cast<TMeanings&>(Meanings).GetItem(reading).Entry;
    for (int s = 0; s < entry.Subentries.Count(); ++s) {
        const TTransDictionarySubentry* sub = entry.Subentries.Items(s);
        for (int m = 0; m < sub->Meanings.Count(); ++m)
            if ((sub->Meanings.Items(m)->Qualifiers & profile).any()) return true;
    }
    return false;
}

bool TBaseExprWord::CollectTranslations(int reading, int sub, bool excludeFlagged, bool collectAll,
                                        bool addRest, bool tierComplete) {
    WorkList.clear();
    if (reading < 0 || reading >= Meanings.GetCount()) return false;
    const TMeaning& meaning = Meanings.GetItem(reading);
    const TTransDictionarySubentry* subentry = meaning.Entry.Subentries.Items(sub);
    if (!subentry) return false;
    const TTransDictionaryMeanings& meanings = subentry->Meanings;

    const TSettingsSnapshot& settings = Settings();
    FeatureSet profile = settings.ChosenTopicCodes;
    if (isUser(meaning)) {
        if (profile.none()) profile.set(0);
    } else {
        profile.reset(0);
        if (HasFeature(FeatSubjectField141)) profile.set(141);
    }
    // The qualifier of the output spelling, when there is one.
    int outputQualifier = -1;
    if (TargetLanguage == LanguageEnglish) {
        switch (settings.EnOutputText) {
        case 0: outputQualifier = 143; break;
        case 1: outputQualifier = 142; break;
        case 2: outputQualifier = 144; break;
        case 3: outputQualifier = 145; break;
        default: break;
        }
    }
    const bool germanSource = SourceLanguage == LanguageGerman;
    const bool pairFirst = HasFeature(FeatFirstPairingOrPerfective);
    const bool pairSecond = HasFeature(FeatSecondPairingOrImperfective);
    const auto usable = [&](const TTransDictionaryMeaning* m) {
        if (excludeFlagged && m->Excluded) return false;
        if (germanSource) {
            bool any = false;
            for (const QString& t : m->Translations)
                any = any || !t.isEmpty();
            if (!any) return false;
        }
        return true;
    };
    const bool byProfile = profile.any();
    // Takes meaning m, or the next one where the two are a pair and the pairing asks for it; true when m and
    // the next one were a pair (the next one is then settled too).
    const auto take = [&](int m) {
        const TTransDictionaryMeaning* candidate = meanings.Items(m);
        const TTransDictionaryMeaning* next = meanings.Items(m + 1);
        if ((pairFirst || pairSecond) && next && (next->AlternativeA || next->AlternativeB)) {
            if ((pairFirst && next->AlternativeA) || (pairSecond && next->AlternativeB))
                WorkList.push_back(next);
            else
                WorkList.push_back(candidate);
            return true;
        }
        WorkList.push_back(candidate);
        return false;
    };
    if (!collectAll && !tierComplete) {
        // One meaning is taken: the first usable one of the best tier any usable meaning is in (the tiers are
        // those below). A meaning's best tier is its first, so one walk finds it, and it ends at a meaning of
        // the first tier.
        int chosen = -1;
        int chosenTier = 7;
        for (int m = 0; m < meanings.Count() && chosenTier > 1; ++m) {
            const TTransDictionaryMeaning* candidate = meanings.Items(m);
            const FeatureSet& qualifiers = candidate->Qualifiers;
            int tier = 6;
            if (candidate->EnginePreferred)
                tier = 1;
            else if (byProfile && (profile & qualifiers).any())
                tier = 2;
            else if (outputQualifier >= 0 && qualifiers.test(std::size_t(outputQualifier)))
                tier = 3;
            else if (candidate->Preferred)
                tier = 4;
            if (tier >= chosenTier || !usable(candidate)) continue;
            chosen = m;
            chosenTier = tier;
        }
        if (chosen >= 0) take(chosen);
    } else {
        // The tiers, in their order: 1 the engine's preferred meaning, 2 a meaning of the chosen topics, 3
        // one of the output spelling, 4 the dictionary's preferred one, 5 (only when collecting all) one with
        // a qualifier other than "none", 6 any. A tier no meaning can qualify for is not walked.
        constexpr int lastTier = 6;
        constexpr int topicTier = 2;
        // The tiers before the last each meaning qualifies for (a bit per tier), read once: a tier no meaning
        // qualifies for adds nothing and is not walked, and the walks test bits. Whether a meaning is usable
        // is still asked only of the meanings a walk reaches.
        const int count = meanings.Count();
        QVarLengthArray<quint8, 64> tiersOf(count);
        quint8 anyTiers = quint8(1u << lastTier);
        FeatureSet none;
        none.set(0);
        for (int m = 0; m < count; ++m) {
            const TTransDictionaryMeaning* candidate = meanings.Items(m);
            const FeatureSet& qualifiers = candidate->Qualifiers;
            quint8 bits = 0;
            if (candidate->EnginePreferred) bits |= quint8(1u << 1);
            if (byProfile && (profile & qualifiers).any()) bits |= quint8(1u << 2);
            if (outputQualifier >= 0 && qualifiers.test(std::size_t(outputQualifier)))
                bits |= quint8(1u << 3);
            if (candidate->Preferred) bits |= quint8(1u << 4);
            if (collectAll && qualifiers.any() && qualifiers != none) bits |= quint8(1u << 5);
            tiersOf[m] = bits;
            anyTiers |= bits;
        }
        for (int tier = 1; tier <= lastTier; ++tier) {
            if (!(anyTiers & (1u << tier))) continue;
            for (int m = 0; m < count; ++m) {
                const TTransDictionaryMeaning* candidate = meanings.Items(m);
                if ((tier != lastTier && !(tiersOf[m] & (1u << tier))) || !usable(candidate)) continue;
                if (take(m)) ++m;
                if (tier == lastTier || !(collectAll || tierComplete)) break;
                // A topic the text gave itself prefers its first meaning and offers no others.
                if (tier == topicTier && settings.TopicFromText && !collectAll) break;
            }
            if (!WorkList.empty() && !collectAll) break;
        }
    }
    if (addRest && !collectAll) {
        for (int m = 0; m < meanings.Count(); ++m) {
            const TTransDictionaryMeaning* rest = meanings.Items(m);
            if (excludeFlagged && rest->Excluded) continue;
            if (std::find(WorkList.begin(), WorkList.end(), rest) == WorkList.end()) WorkList.push_back(rest);
        }
    }
    return !WorkList.empty();
}

void TBaseExprWord::PruneMeanings() {
    if (HasFeature(FeatNoMeanings)) {
        Meanings.Clear();
        return;
    }
    const int mode = Settings().WorkMode;
    const bool strict = IsStrictMode(mode);
    const bool englishSource = SourceLanguage == LanguageEnglish;

    AllowedCategories.reset();
    IncludeInSet(AllowedCategories, ForcedCategory != CatNone ? ForcedCategory : Category);
    const TCategorySet allowed = AllowedCategories;

    bool userFits = false;
    for (int i = 0; i < Meanings.GetCount(); ++i)
        if (isUser(Meanings.GetItem(i)) && MeaningFitsProfile(i)) userFits = true;

    // The fallback, for a word the pruning leaves without readings: reading 0 as it came, with its first
    // subentry only. Without a fitting user reading the list can only run empty through the deletions
    // below that take reading 0 away, so the copy is made just before one of them (with one subentry
    // left by then, it is small); otherwise up front.
    std::unique_ptr<TMeaning> fallback;
    TMeaning* first = Meanings.GetCount() > 0 ? &Meanings.GetItem(0) : nullptr;
    const bool firstModified = first && first->Entry.Modified;
    const auto keepFallback = [&] {
        fallback = std::make_unique<TMeaning>();
        fallback->Assign(*first);
        TTransDictionarySubentries& subs = fallback->Entry.Subentries;
        while (subs.Count() > 1)
            subs.Delete(subs.Count() - 1);
        // Only subentries after the first went from reading 0 so far: its entry is as it came.
        fallback->Entry.Modified = firstModified;
        if (fallback->SubentryIndex > 0) fallback->SubentryIndex = -1;
        fallback->SecondSubentryIndex = -1;
        first = nullptr;
    };
    if (first && userFits) keepFallback();

    // Duplicate readings: the one with the lower priority goes.
    for (int i = 0; i < Meanings.GetCount(); ++i) {
        for (int j = i + 1; j < Meanings.GetCount(); ++j) {
            TMeaning& a = Meanings.GetItem(i);
            TMeaning& b = Meanings.GetItem(j);
            if (a.DictionaryKind != b.DictionaryKind || a.EntryIndex != b.EntryIndex ||
                a.WordClass != b.WordClass || a.SubClass != b.SubClass || a.Priority == b.Priority)
                continue;
            if (a.Priority < b.Priority) {
                if (&a == first) keepFallback();
                Meanings.Delete(i);
                --i;
                break;
            }
            Meanings.Delete(j);
            --j;
        }
    }

    // Category filter of the subentries.
    bool found = false;
    for (int i = Meanings.GetCount() - 1; i >= 0; --i) {
        TMeaning& reading = Meanings.GetItem(i);
        TTransDictionarySubentries& subs = reading.Entry.Subentries;
        const CategorySet byClass =
            reading.WordClass > ClassNoOutput
                ? WordTypeFeatures(quint16(qMin(ClassCode(reading.WordClass), 0xFFFF)), SourceLanguage)
                : CategorySet();
        for (int j = subs.Count() - 1; j >= 0; --j) {
            const TTransDictionarySubentry* sub = std::as_const(subs).Items(j);
            const int c = sub->WordClass(SourceLanguage);
            bool keep;
            if (strict) {
                keep = InSet(allowed, c);
                if (keep) found = true;
                if (!keep && i == 0 && j == 0 && !found) keep = true;
            } else {
                keep = c == CatLocution || c == CatPrepositionalLocution || c == Category ||
                       InSet(allowed, c) || InSet(byClass, c);
                if (!keep && englishSource && isTagListItem(englishVerbCodes(), sub->Code) &&
                    WordClassFromCode(GrammarCodeToWordType(sub->Code, SourceLanguage, true, false)) ==
                        WordClass)
                    keep = true;
            }
            if (!keep) {
                if (&reading == first && j == 0 && subs.Count() == 1) keepFallback();
                subs.Delete(j);
                subentryDeleted(reading, j);
                reading.Entry.Modified = true;
            }
        }
        if (subs.Count() == 0) Meanings.Delete(i);
    }

    // Subentry choice.
    if (Meanings.GetCount() > 0) {
        const bool verb = Category == CatVerb || ForcedCategory == CatVerb;
        const auto anyChosen = [&] {
            for (int i = 0; i < Meanings.GetCount(); ++i)
                if (Meanings.GetItem(i).SubentryIndex >= 0) return true;
            return false;
        };
        for (int i = 0; i < Meanings.GetCount(); ++i)
            if (Meanings.GetItem(i).SubentryIndex < 0) {
                const int s = FindSubentry(i, false, englishSource && !verb ? 1 : 0, 0);
                Meanings.GetItem(i).SubentryIndex = s;
            }
        if (!anyChosen() && verb) {
            for (int pass = 0; pass < 2 && !anyChosen(); ++pass)
                for (int i = 0; i < Meanings.GetCount(); ++i) {
                    const int s = FindSubentry(i, true, pass, pass);
                    if (s >= 0) {
                        Meanings.GetItem(i).SubentryIndex = s;
                        break;
                    }
                }
        }
        if (!anyChosen() && !userFits && (Category == CatNoun || Category == CatAdjective)) {
            TMeaning& first = Meanings.GetItem(0);
            const TTransDictionarySubentries& subs = first.Entry.Subentries;
            for (int j = 0; j < subs.Count(); ++j) {
                const int c = subs.Items(j)->WordClass(SourceLanguage);
                if (c == CatNoun || c == CatAdjective) {
                    first.SubentryIndex = j;
                    break;
                }
                if (j == 0 && c != CatVerb) break;
            }
        }
        if (!anyChosen() && !userFits) Meanings.GetItem(0).SubentryIndex = 0;
    }

    // One reading in the modes that show the best one.
    const bool keepAll = IsKeepAllMode(mode) && !(strict && HasFeature(FeatKeepAllReadings));
    if (!keepAll) {
        if (userFits) {
            bool firstUser = true;
            for (int i = 0; i < Meanings.GetCount(); ++i) {
                if (isUser(Meanings.GetItem(i)) && firstUser) {
                    firstUser = false;
                    continue;
                }
                Meanings.Delete(i--);
            }
        } else {
            bool kept = false;
            for (int i = 0; i < Meanings.GetCount(); ++i) {
                TMeaning& reading = Meanings.GetItem(i);
                const bool chosen = reading.SubentryIndex >= 0;
                if (reading.Priority <= PriorityNormal) {
                    if (!chosen || kept)
                        Meanings.Delete(i--);
                    else
                        kept = true;
                } else if (!isUser(reading) && chosen) {
                    kept = true;
                    int to = i;
                    while (to > 0 && !isUser(Meanings.GetItem(to - 1)) &&
                           Meanings.GetItem(to - 1).SubentryIndex < 0)
                        --to;
                    if (to < i) Meanings.Move(i, to);
                }
            }
        }
    }

    if (strict && Meanings.GetCount() > 1) {
        const QString key = Meanings.GetItem(0).Entry.Headword;
        for (int i = Meanings.GetCount() - 1; i > 0; --i)
            if (Meanings.GetItem(i).Entry.Headword == key) Meanings.Delete(i);
    }

    if (Meanings.GetCount() == 0 && fallback && fallback->Entry.Subentries.Count() > 0)
        Meanings.GetItem(Meanings.Add()).Assign(*fallback);
}

} // namespace wf
