/*
 * Picks the short gloss that links a dictionary rendering to its headword, choosing by language
 * first and by grammar code second. Polish, English, German and French return fixed texts from
 * small tables or tag lists. Italian, Spanish and Portuguese build the text from the headword with
 * suffix rules. Some branches read the raw code and others the cleaned one, so a caller has to
 * supply both. A code or language without an entry yields an empty string.
 */
#include "dictionary/grammar/inflected_form_gloss.h"

#include "foundation/language/language_table.h"
#include "foundation/text/text_lists.h"

#include <utility>

namespace wf {

namespace {

// The reflexive infinitive of an Italian, Spanish or Portuguese headword, in brackets.
QString reflexiveInfinitive(QStringView headword, QStringView rules) {
    QString rewritten;
    // A headword of several words is rejected before the rules run, and a headword that no rule
    // fits gives no gloss either.
    if (headword.contains(u' ') || !ApplySuffixRules(headword, rules, rewritten, true)) return QString();
    // The trailing space is part of this result, unlike the fixed glosses, which end at the
    // bracket.
    return QStringLiteral("(") + rewritten + QStringLiteral(") ");
}

// Codes are compared whole, so "9" does not find "91". The glosses are narrow literals with Polish
// letters, hence the UTF-8 conversion.
QString glossOf(QStringView code, std::initializer_list<std::pair<QStringView, const char*>> glosses) {
    for (const auto& [glossCode, gloss] : glosses)
        if (code == glossCode) return QString::fromUtf8(gloss);
    return QString();
}

} // namespace

QString InflectedFormGloss(QStringView headword, QStringView code, QStringView rawCode, quint8 language,
                           int /*spare*/, bool elided) {
    switch (language) {
    case LanguagePolish:
        // Both tag tests come before the numeric codes, so a reflexive tag in the raw code hides a
        // participle gloss.
        if (IsWordInTagList(rawCode, u"<*R><*r><*‰><*ř><*Ę>", false, false)) return QStringLiteral("(~ się)");
        if (IsWordInTagList(rawCode, u"<*C><*T>", false, false)) return QStringLiteral("(~ sobie)");
        return glossOf(code, {{u"781", "forma imiesłowu czynnego od"},
                              {u"782", "forma imiesłowu biernego od"},
                              {u"783", "forma rzeczownika odsłownego od"}});
    case LanguageEnglish:
        return glossOf(code, {{u"91", "forma pl od"},
                              {u"94", "forma past simple i past participle od"},
                              {u"92", "forma past simple od"},
                              {u"93", "forma past participle od"},
                              {u"95", "forma 3 osoby present simple od"},
                              {u"96", "forma gerund od"},
                              {u"E", "skrót od"},
                              {u"V", "ściągnięcie od"},
                              {u"3V", "ściągnięcie od"},
                              {u"71", "(~ oneself)"}});
    case LanguageGerman:
        // These keys contain the star and differ by letter case, so only the raw code can match
        // them.
        return glossOf(rawCode, {{u"*r", "(sich ~)"},
                                 {u"*R", "(sich ~)"},
                                 {u"*ř", "(sich ~)"},
                                 {u"*s", "(perf. z sein)"},
                                 {u"*d", "(adv.)"}});
    case LanguageFrench:
        if (IsWordInTagList(code, u"<6><R><*r>", false, false))
            return elided ? QStringLiteral("(s' ~)") : QStringLiteral("(se ~)");
        return QString();
    // The longer ending is listed first: porre gives porsi through "rre", while "re" alone would
    // give porrsi.
    case LanguageItalian: return code == u"71" ? reflexiveInfinitive(headword, u"rre=rsi,re=rsi") : QString();
    case LanguageSpanish:
    // Here the rule shortens the headword: lavarse becomes "(lavar) ".
    case LanguagePortuguese: return code == u"71" ? reflexiveInfinitive(headword, u"rse=r") : QString();
    default: return QString();
    }
}

} // namespace wf
