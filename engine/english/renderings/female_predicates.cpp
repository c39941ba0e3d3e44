// The German feminine of a person noun said of a woman: "Mrs Brown is my teacher" is "Frau Brown ist
// meine Lehrerin", "She is a friend" "Sie ist eine Freundin". The dictionary lists the feminine right
// after the masculine ("Lehrer", "Lehrerin"); the noun takes it when its subject is a woman.

#include "engine/english/analysis.h"

#include "dictionary/entry/dictionary_meaning.h"
#include "engine/words/base_expr_words.h"

namespace wf {

using namespace Qt::StringLiterals;

namespace {

// Subjects that name a woman, and the titles of women's names.
const TTagList FemaleSubjects{
    u"<she><woman><women><girl><mother><sister><daughter><wife><aunt><niece><grandmother><granddaughter>"
    u"<lady><queen><princess><bride><girlfriend>"};
const TTagList FemaleTitles{u"<Mrs><Mrs.><Miss><Ms><Ms.><Madam><Lady>"};
const TTagList FemalePronouns{u"<she><her><herself><hers><her1><her2>"};
const TTagList MalePronouns{u"<he><him><his><himself><his1><his2>"};

// The feminine rendering of the reading's first subentry: "Lehrerin *21o" after "Lehrer", or empty.
QString feminineRendering(TBaseExprWord& w) {
    if (w.Meanings.GetCount() == 0) return {};
    const TTransDictionarySubentry* sub = std::as_const(w.Meanings.GetItem(0).Entry.Subentries).Items(0);
    if (!sub || sub->Meanings.Count() < 2) return {};
    const TTransDictionaryMeaning* first = sub->Meanings.Items(0);
    if (!first || first->Translations.size() != 1) return {};
    const QString feminine = first->Translations.front() + u"in"_s;
    for (int m = 1; m < sub->Meanings.Count(); ++m) {
        const TTransDictionaryMeaning* candidate = sub->Meanings.Items(m);
        if (!candidate || candidate->Translations != QStringList{feminine}) continue;
        for (const QString& note : candidate->Notes)
            if (note.startsWith(u'*')) return feminine + u' ' + note;
        return {};
    }
    return {};
}

} // namespace

void TExpressionEn::RenderFemalePredicateNouns() {
    if (TargetLanguage != TargetGerman) return;
    TBaseExprWords* words = GetWords();
    if (!words) return;
    for (int i = 1; i < words->GetCount(); ++i) {
        if (!BaseFormIs(i, u"be"_s) || !IsInNounGroup(i - 1)) continue;
        // The subject right before the verb: a woman's pronoun or noun, or a name after a woman's title.
        const int subject = GetNounGroupHead(i - 1);
        const bool female = WordInList(subject, FemaleSubjects, true) ||
                            WordInList(GetGroupFirst(i - 1), FemaleTitles, false) ||
                            WordInCategory(subject, u"femalename$"_s);
        if (!female) continue;
        int k = i + 1;
        if (WordIs(k, u"not"_s, true)) ++k;
        if (!IsInNounGroup(k)) continue;
        const int h = GetNounGroupHead(k);
        if (!IsValidIndex(h) || !WordHasFeature(h, FeatPerson) || GetGroupFirst(h) != GetGroupFirst(k))
            continue;
        const QString rendering = feminineRendering(*wordOf(h));
        if (!rendering.isEmpty()) wordOf(h)->ReplaceTranslations(rendering, true);
    }
    // The first person the sentence names, with "the" or a possessive, taken up by "she" or "her" later with
    // no other person between is a woman ("The minister denied that she knew": Die Ministerin bestritt,
    // dass sie es wusste; "as soon as the teacher turned her back").
    for (int i = 0; i < words->GetCount(); ++i) {
        if (WordInList(i, MalePronouns, true) || WordInList(i, FemalePronouns, true)) break;
        if (!IsInNounGroup(i) || GetNounGroupHead(i) != i || !WordHasFeature(i, FeatPerson)) continue;
        if (!WordInList(GetGroupFirst(i), u"<the><my><your><our><their>"_tags, true)) break;
        bool female = false;
        for (int k = i + 1; k < words->GetCount(); ++k) {
            if (WordInList(k, FemalePronouns, true)) {
                female = true;
                break;
            }
            if (WordInList(k, MalePronouns, true) ||
                (IsInNounGroup(k) && GetNounGroupHead(k) == k && WordHasFeature(k, FeatPerson)))
                break;
        }
        if (female) {
            const QString rendering = feminineRendering(*wordOf(i));
            if (!rendering.isEmpty()) wordOf(i)->ReplaceTranslations(rendering, true);
        }
        break;
    }
}

} // namespace wf
