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

// The masculine's last vowel with its umlaut ("Arzt" Ärzt, "Koch" Köch, "Bauer" Bäuer), or empty.
QString umlautedStem(const QString& masculine) {
    for (qsizetype k = masculine.size() - 1; k >= 0; --k) {
        const QChar c = masculine.at(k);
        if (!QStringView(u"aeiouäöüAEIOUÄÖÜ").contains(c)) continue;
        // "au" takes its umlaut on the "a" (Bauer, Bäuerin).
        if ((c == u'u' || c == u'U') && k > 0 && (masculine.at(k - 1) == u'a' || masculine.at(k - 1) == u'A'))
            --k;
        const QChar v = masculine.at(k);
        const QChar u = v == u'a'   ? u'ä'
                        : v == u'o' ? u'ö'
                        : v == u'u' ? u'ü'
                        : v == u'A' ? u'Ä'
                        : v == u'O' ? u'Ö'
                        : v == u'U' ? u'Ü'
                                    : QChar();
        if (u.isNull()) return {};
        QString stem = masculine;
        stem[k] = u;
        return stem;
    }
    return {};
}

// Whether a rendering is the feminine of the masculine: the masculine with "-in" ("Lehrerin"), without its
// final "e" ("Kundin"), or with the umlaut of its last vowel ("Ärztin", "Köchin").
bool isFeminineOf(const QString& candidate, const QString& masculine) {
    if (!candidate.endsWith(u"in"_s) || masculine.isEmpty()) return false;
    const QString stem = candidate.chopped(2);
    if (stem == masculine) return true;
    if (masculine.endsWith(u'e') && stem == masculine.chopped(1)) return true;
    const QString umlauted = umlautedStem(masculine);
    return !umlauted.isEmpty() &&
           (stem == umlauted || (umlauted.endsWith(u'e') && stem == umlauted.chopped(1)));
}

// The feminine rendering in one subentry: "Lehrerin *21o" after its first meaning "Lehrer", or empty.
QString feminineInSubentry(const TTransDictionarySubentry* sub) {
    if (!sub || sub->Meanings.Count() < 2) return {};
    const TTransDictionaryMeaning* first = sub->Meanings.Items(0);
    if (!first || first->Translations.size() != 1) return {};
    const QString masculine = first->Translations.front();
    for (int m = 1; m < sub->Meanings.Count(); ++m) {
        const TTransDictionaryMeaning* candidate = sub->Meanings.Items(m);
        if (!candidate || candidate->Translations.size() != 1 ||
            !isFeminineOf(candidate->Translations.front(), masculine))
            continue;
        for (const QString& note : candidate->Notes)
            if (note.startsWith(u'*')) return candidate->Translations.front() + u' ' + note;
        return {};
    }
    return {};
}

// The feminine made by rule from a masculine person noun with an agent suffix the dictionary lists no
// feminine for ("Ingenieur" Ingenieurin, "Direktor" Direktorin, "Polizist" Polizistin, "Student"
// Studentin, "Bäcker" Bäckerin), with the code of a feminine person noun; empty for any other noun.
QString regularFeminine(const TTransDictionarySubentry* sub) {
    if (!sub || sub->Meanings.Count() < 1) return {};
    const TTransDictionaryMeaning* first = sub->Meanings.Items(0);
    if (!first || first->Translations.size() != 1) return {};
    const QString masculine = first->Translations.front();
    if (masculine.isEmpty() || !masculine.at(0).isUpper() || masculine.contains(u' ')) return {};
    bool masculineNoun = false;
    for (const QString& note : first->Notes)
        masculineNoun = masculineNoun || note.startsWith(u"*1"_s);
    if (!masculineNoun) return {};
    for (const QStringView suffix : {u"er", u"or", u"ist", u"ent", u"ant", u"eur", u"loge", u"naut"}) {
        if (!masculine.endsWith(suffix)) continue;
        const QString stem = masculine.endsWith(u'e') ? masculine.chopped(1) : masculine;
        return stem + u"in *21o"_s;
    }
    return {};
}

// The feminine rendering of the word's person noun: in its first reading's first subentry, or in the first
// that has one when a verb's reading or subentry comes first ("cook": kochen, then "Koch", "Köchin"); else
// one made by rule from the first subentry's masculine.
QString feminineRendering(TBaseExprWord& w) {
    for (int r = 0; r < w.Meanings.GetCount(); ++r) {
        const auto& subentries = std::as_const(w.Meanings.GetItem(r).Entry.Subentries);
        for (int k = 0; k < subentries.Count(); ++k)
            if (QString f = feminineInSubentry(subentries.Items(k)); !f.isEmpty()) return f;
    }
    if (w.Meanings.GetCount() > 0) {
        const auto& subentries = std::as_const(w.Meanings.GetItem(0).Entry.Subentries);
        if (subentries.Count() > 0) return regularFeminine(subentries.Items(0));
    }
    return {};
}

} // namespace

void TExpressionEn::RenderFemalePredicateNouns() {
    if (TargetLanguage != TargetGerman) return;
    TBaseExprWords* words = GetWords();
    if (!words) return;
    for (int i = 1; i < words->GetCount(); ++i) {
        // "be" or "become" with what she is, or "as" after her verb ("She works as a nurse").
        const bool afterVerb = WordIs(i, u"as"_s, true) && IsVerbReading(i - 1);
        if (!BaseFormIs(i, u"be"_s) && !BaseFormIs(i, u"become"_s) && !afterVerb) continue;
        // The subject right before the verb or before a relative clause set in after it ("The woman who lives
        // next door is a doctor"): a woman's pronoun or noun, or a name after a woman's title.
        int before = afterVerb ? i - 2 : i - 1;
        if (const int r = GetClauseFirst(before);
            r > 0 && r < i && WordHasFeature(r, FeatRelativeClauseStart))
            before = textIs(r - 1, u","_s) ? r - 2 : r - 1;
        if (!IsInNounGroup(before)) continue;
        const int subject = GetNounGroupHead(before);
        const bool female = WordInList(subject, FemaleSubjects, true) ||
                            WordInList(GetGroupFirst(before), FemaleTitles, false) ||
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
