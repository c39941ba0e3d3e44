/*
 * Turns a parsed dictionary entry into styled runs on the builder m_out, steered by the languages,
 * switches and lookups in m_context. RenderEntry writes the headword line, the pronunciation line
 * and the subentries, then a note and the phrases; a subentry passes through its meanings down to
 * their rections. ShowReferences starts from a word form instead, finds its base entries and calls
 * RenderEntry for them. A dialect subentry can call ShowReferences in turn, so rendering may nest.
 * The builder's small flag is shared by all these methods, and RenderEntry leaves it off, so a
 * caller that needs it on has to set it again.
 */
#include "translator/dictionary-articles/article_renderer.h"

#include "dictionary/entry/dictionary_entry.h"
#include "dictionary/entry/dictionary_meaning.h"
#include "dictionary/entry/dictionary_references.h"
#include "dictionary/grammar/grammar_codes.h"
#include "dictionary/grammar/inflected_form_gloss.h"
#include "dictionary/grammar/part_of_speech_texts.h"
#include "dictionary/grammar/word_types.h"
#include "dictionary/lookup/main_dictionary.h"
#include "dictionary/lookup/trans_dictionary.h"
#include "dictionary/rules/article_rules.h"
#include "dictionary/rules/pronunciation.h"
#include "foundation/encodings/text_formats.h"
#include "foundation/language/internal_spelling.h"
#include "foundation/language/word_form_helpers.h"
#include "foundation/product/gui_text_ids.h"
#include "foundation/product/gui_texts.h"
#include "foundation/product/product_record.h"
#include "foundation/text/accent_folding.h"
#include "foundation/text/text_lists.h"
#include "morphology/dictionary_entry_texts.h"
#include "morphology/english_word_lists.h"
#include "morphology/german_form_tables.h"
#include "translator/dictionary-articles/phonetic_letters.h"

#include <QSet>

#include <vector>

namespace wf {

using namespace Qt::StringLiterals;

namespace {

// Interface texts of the article.
// The verb classes of German headwords in the dictionary program, by the code's beginning.
// The product pair whose articles show no gender notes in the dictionary program (English to Polish).
constexpr int PairWithoutGenderNotes = 1;

// Divides a base form from its homograph key in a reference: in base÷2 the base is what stands
// before the first mark and the key is 2.
constexpr QChar HomographMark = u'÷';

// The meaning flags of the article, as the parser sets them.
bool isSkipped(const TTransDictionaryMeaning& meaning) {
    // A skipped meaning produces no run, and renderSubentry looks past it when it places
    // separators.
    return meaning.Hidden;
}
bool isHidden(const TTransDictionaryMeaning& meaning) {
    // A hidden meaning does reach the builder, in the hidden style: it takes up document positions
    // but is absent from VisibleText.
    return meaning.ProductHidden;
}
bool isBracketed(const TTransDictionaryMeaning& meaning) {
    // Such a meaning stands in square brackets and gets neither gender notes nor rections.
    return meaning.Excluded;
}
bool hasSemicolon(const TTransDictionaryMeaning& meaning) {
    // Chooses "; " instead of ", " behind the meaning.
    return meaning.Marked;
}
bool hasNoSeparator(const TTransDictionaryMeaning& meaning) {
    // Wins over the position of the meaning: no separator follows, even when more meanings come.
    return meaning.NoteD;
}

bool containsAnyOf(const QString& text, const QString& set) {
    for (const QChar ch : text)
        if (set.contains(ch)) return true;
    return false;
}

bool startsWithAnyOf(const QString& text, std::initializer_list<const char16_t*> starts) {
    for (const char16_t* start : starts)
        if (text.startsWith(QStringView(start))) return true;
    return false;
}

quint8 categoryOf(const QString& code, int language, const QString& headword) {
    return ClassifyGrammarCode(code, quint8(language), true, true, headword);
}

// Headword or translation as displayed: stress marks apart, the Spanish opening mark added.
QString displayWord(const QString& text, int language) {
    QString result = SeparateStressMarks(text, language, true, true);
    // The last character tells whether a closing mark is there to be matched. back() needs a
    // non-empty string, hence the test.
    if (!result.isEmpty()) result = AddSpanishOpeningMark(result, result.back(), language);
    return result;
}

QString withoutTrailingDigits(QString text) {
    // Takes off digits from the end one by one: na4 becomes na, and a text made of digits alone
    // becomes empty.
    while (!text.isEmpty() && text.back().isDigit())
        text.chop(1);
    return text;
}

// The Scottish-dialect marker of a subentry of the dictionary's own entry: its label, or a first word
// "==%" or "===%" that stayed in its meanings.
QString dialectMarker(const TTransDictionarySubentry& subentry) {
    // The label is asked first; the first translation of the first meaning is the fallback, and a
    // null meaning counts as no marker.
    if (subentry.Label == u"==%" || subentry.Label == u"===%") return subentry.Label;
    const TTransDictionaryMeaning* first = subentry.Meanings.Items(0);
    const QString word = first ? first->GetTranslation(0) : QString();
    return word == u"==%" || word == u"===%" ? word : QString();
}

} // namespace

QString RectionPlaceholder(int language, int grammaticalCase, bool person, bool thing, bool withPreposition) {
    // Cases count from 1, the tables from 0, so the range is checked before the index is formed.
    // An empty result means that no placeholder is written.
    const int c = grammaticalCase;
    switch (language) {
    case LanguagePolish: {
        static const char16_t* const cases[] = {u"ktoś/coś",  u"kogoś/czegoś", u"komuś/czemuś",
                                                u"kogoś/coś", u"kimś/czymś",   u"kimś/czymś"};
        // Polish case 2 reads index 1 and gives kogoś/czegoś; case 0 or 7 gives nothing.
        return c >= 1 && c <= 6 ? QString::fromUtf16(cases[c - 1]) : QString();
    }
    case LanguageRussian: {
        static const char16_t* const cases[] = {u"kto/čto",  u"kogo/čego", u"komu/čemu",
                                                u"kogo/čto", u"kem/čem",   u"kom/čëm"};
        return c >= 1 && c <= 6 ? QString::fromUtf16(cases[c - 1]) : QString();
    }
    // The languages without a case table get one fixed placeholder, and that only beside a
    // preposition; the case and the person and thing flags play no part.
    case LanguageEnglish: return withPreposition ? QStringLiteral("sb/sth") : QString();
    case LanguageGerman: {
        // German has four cases here, so a 5 or 6 that would do for Polish must stop before the
        // tables are read.
        if (c < 1 || c > 4) return QString();
        static const char16_t* const persons[] = {u"jemand", u"jemandes", u"jemandem", u"jemanden"};
        static const char16_t* const thingsWith[] = {u"etwas", u"eines Dinges", u"etwas", u"etwas"};
        static const char16_t* const thingsWithout[] = {u"etwas", u"eines Dinges", u"einer Sache", u"etwas"};
        // The person flag is tested before the thing flag, so with both set the person form is
        // given; with neither, the general jd/etw. is used.
        if (person) return QString::fromUtf16(persons[c - 1]);
        if (!thing) return QStringLiteral("jd/etw.");
        // The two tables differ in case 3 alone: etwas after a preposition, einer Sache without
        // one.
        return QString::fromUtf16(withPreposition ? thingsWith[c - 1] : thingsWithout[c - 1]);
    }
    case LanguageFrench: return withPreposition ? QStringLiteral("q.") : QString();
    case LanguageItalian: return withPreposition ? QStringLiteral("qualcuno/qualche cosa") : QString();
    case LanguageSpanish: return withPreposition ? QStringLiteral("alguien/alguna cosa") : QString();
    default: return QString();
    }
}

QString TArticleRenderer::guiText(TGuiText id) const {
    return GetGuiText(m_context.InterfaceLanguage, id);
}

// ---- the article ----

void TArticleRenderer::RenderEntry(const TTransDictionaryEntry& source, int kind, bool small,
                                   bool showPhrases, const QString& prefix, int classFilter,
                                   const QString& homographKey) {
    const int src = m_context.Source;
    const int ui = m_context.InterfaceLanguage;

    // 1. The copy, before anything else is looked up; the dialect markers of the dictionary's own entry.
    m_out.SetSmall(small);
    TTransDictionaryEntry entry(source.DictionaryKind);
    // KeepHomograph and the German noun check may change the entry, so they are given this copy
    // and the caller's entry stays as it was.
    entry.Assign(source);
    // The key comes without its mark, as ShowReferences cuts it, so the mark is put back in front:
    // key 2 is passed as ÷2. An empty key leaves the entry whole.
    if (!homographKey.isEmpty()) entry.KeepHomograph(QString(HomographMark + homographKey));
    CheckGermanNounTranslations(src, m_context.Target, entry);
    // Runs parallel to the subentries, one element for each, with an empty string for an ordinary
    // one. The loop below indexes both lists with the same i.
    std::vector<QString> dialectMarkers;
    dialectMarkers.reserve(size_t(entry.Subentries.Count()));
    for (int i = 0; i < entry.Subentries.Count(); ++i)
        dialectMarkers.push_back(src == LanguageEnglish && entry.Subentries.Items(i)->Code == u"Ą"
                                     ? dialectMarker(*entry.Subentries.Items(i))
                                     : QString());
    const QString headword = entry.Headword;
    m_rendered.append(headword);

    // 2. to 5. The prefix, the headword and its extras.
    m_out.Write(prefix, 0, ui);
    // The star is a piece of its own, so the headword behind it is still converted and displayed
    // by itself.
    if (src == LanguageFrench && IsFrenchAspiratedH(headword, false))
        m_out.Write(QStringLiteral("*"), 0, src);
    m_out.Write(displayWord(headword, src), 0, src);
    renderHeadwordExtras(entry, kind);
    // 6. and 7.
    m_out.NewLine();
    RenderPronunciation(entry);

    // 8. The subentries.
    const int count = entry.Subentries.Count();
    if (count > 0) {
        const TTransDictionarySubentry* first = entry.Subentries.Items(0);
        // With one code throughout, the label is written once above the numbered subentries; as
        // soon as one differs, each subentry writes its own. A single subentry counts as shared
        // because the loop does not run.
        bool shared = true;
        for (int i = 1; i < count && shared; ++i)
            shared = entry.Subentries.Items(i)->Code == first->Code;
        if (shared && !first->DMarked) renderGrammarLabel(headword, first->Code, true);
        // Counts the subentries written, not those looked at: after a dialect subentry or a
        // filtered one the next still gets the following number, so a dialect subentry and two
        // ordinary ones show 1 and 2.
        int number = 1;
        for (int i = 0; i < count; ++i) {
            const TTransDictionarySubentry& subentry = *entry.Subentries.Items(i);
            if (!dialectMarkers[size_t(i)].isEmpty()) {
                m_out.SetSmall(true);
                if (i > 0) m_out.NewLine();
                renderDialectSubentry(subentry, dialectMarkers[size_t(i)]);
                // Set again because the dialect subentry may have rendered whole base entries
                // through ShowReferences, and RenderEntry ends with the flag off.
                m_out.SetSmall(true);
                continue;
            }
            // A negative filter admits everything, and an entry with one subentry is not filtered,
            // so that its sole content cannot disappear.
            if (classFilter >= 0 && count > 1) {
                const CategorySet admitted = WordTypeFeatures(quint16(classFilter), quint8(src));
                const quint8 category = categoryOf(subentry.Code, src, headword);
                // The range test comes first, so that the set is asked about nothing at or above
                // CategoryCount.
                if (category >= CategoryCount || !admitted.test(category)) continue;
            }
            // This one combination is left out; it is skipped before the increment, so no gap
            // appears in the numbering.
            if (headword == u"battle" && subentry.Code == u"41") continue;
            renderSubentry(entry, subentry, number, !shared);
            ++number;
        }
        // Takes the number after the last one shown: behind 1 and 2 the hidden subentry carries 3.
        // Of the extra subentries the first is the one written.
        if (entry.ExtraSubentries.Count() > 0) renderHiddenSubentry(*entry.ExtraSubentries.Items(0), number);
    }

    // 9. to 11.
    m_out.SetSmall(false);
    m_out.NewLine();
    m_out.NewLine();
    if (m_context.DictionaryProgram && m_context.Lookups) RenderNote(entry);
    if (showPhrases) renderPhrases(entry);
}

void TArticleRenderer::RenderNote(const TTransDictionaryEntry& entry) {
    if (!m_context.Lookups) return;
    // The store is asked in its own spelling, so the headword is converted before the lookup.
    const QString note = m_context.Lookups->Note(TranslitToScriptRuAr(entry.Headword, m_context.Source));
    if (note.isEmpty()) return;
    // Kept and restored at the end, so that a call from elsewhere does not change the size of what
    // follows.
    const bool small = m_out.IsSmall();
    m_out.SetSmall(false);
    m_out.Write(guiText(TGuiText::NoteLabel), 4, m_context.InterfaceLanguage);
    m_out.NewLine();
    // The store keeps line breaks as CR LF: each line of the note is a line of the article.
    const QStringList lines = QString(note).replace(u"\r\n"_s, u"\n"_s).split(u'\n');
    for (const QString& line : lines) {
        m_out.Write(line, 5, m_context.InterfaceLanguage);
        // Written for an empty line too: Write ignores the empty text, and this paragraph end
        // alone keeps the blank line of the note.
        m_out.NewLine();
    }
    m_out.NewLine();
    m_out.SetSmall(small);
}

void TArticleRenderer::renderHeadwordExtras(const TTransDictionaryEntry& entry, int kind) {
    const int src = m_context.Source;
    const int ui = m_context.InterfaceLanguage;
    const QString& headword = entry.Headword;
    // Judged by the first subentry alone; a reflexive one further down adds nothing to the
    // headword.
    if (src == LanguagePolish && entry.Subentries.Count() > 0 && entry.Subentries.Items(0)->Reflexive)
        m_out.Write(QStringLiteral(" się"), 2, src);
    if (src == LanguageEnglish) {
        // The irregular forms of the parts of speech the entry has: no plural "goes" over the verb "go".
        bool noun = false, verb = false, compared = false;
        // The flags add up over the subentries, so an entry that is both noun and verb can show a
        // plural as well as the past forms.
        for (int i = 0; i < entry.Subentries.Count(); ++i) {
            const quint8 category = categoryOf(entry.Subentries.Items(i)->Code, src, headword);
            noun = noun || category == CategoryNoun;
            verb = verb || category == CategoryVerb;
            compared = compared || category == CategoryAdjective || category == 3;
        }
        // The label goes in the interface language and the form behind it in the source language,
        // because each piece is converted from the spelling of the language it is given.
        const auto label = [&](TGuiText id) { m_out.Write(u"  "_s + guiText(id) + u' ', 3, ui); };
        QString plural;
        if (noun && GetEnglishIrregularPlural(headword, plural, false) && !plural.isEmpty()) {
            label(TGuiText::Plural);
            m_out.Write(plural, 2, src);
        }
        QString past, participle;
        if (verb && GetEnglishIrregularVerbForms(headword, past, participle, false)) {
            // Equal forms share one label: make gives made once, while go gives went and gone
            // under two labels.
            if (past == participle) {
                label(TGuiText::PastBoth);
                m_out.Write(past, 2, src);
            } else {
                label(TGuiText::Past);
                m_out.Write(past, 2, src);
                label(TGuiText::Participle);
                m_out.Write(participle, 2, src);
            }
        }
        QString comparative, superlative;
        if (compared && GetEnglishIrregularComparison(headword, comparative, superlative, false)) {
            label(TGuiText::Comparative);
            m_out.Write(comparative, 2, src);
            label(TGuiText::Superlative);
            m_out.Write(superlative, 2, src);
        }
    }
    // Kind 4 marks an entry of the user dictionary. Base entries shown for a word form are
    // rendered with kind 0 and so lack this label.
    if (kind == 4) m_out.Write(QStringLiteral("  [%1]").arg(guiText(TGuiText::FromUserDictionary)), 3, ui);
}

// ---- labels and prefixes ----

QString TArticleRenderer::germanHeadwordClass(const QString& headword, const QString& code) const {
    // A noun: its genitive and plural endings.
    const QString forms = FormatGermanNounForms(headword, code, false);
    // Noun forms settle the matter: when there are any, the verb classes below are not tried. The
    // trailing space belongs to the piece, since the next one is written directly behind it.
    if (!forms.isEmpty()) return forms + u' ';
    struct Class {
        const char16_t* Start;
        TGuiText Text;
    };
    // The first matching start is taken. The starts are all different and two characters long, so
    // their order has no influence on the result.
    static constexpr Class classes[] = {
        {u"41", TGuiText::RegularWithoutGe},
        {u"42", TGuiText::Regular},
        {u"51", TGuiText::IrregularWithoutGe},
        {u"52", TGuiText::IrregularShort},
        {u"81", TGuiText::SeparableWithoutGe},
        {u"82", TGuiText::Separable},
        {u"91", TGuiText::IrregularSeparableWithoutGe},
        {u"92", TGuiText::IrregularSeparable},
    };
    QString text;
    for (const Class& item : classes) {
        if (code.startsWith(QStringView(item.Start))) {
            text = guiText(item.Text);
            break;
        }
    }
    // May stand alone or follow a class: 42s gives the text for 42, a comma and the sein note in
    // one pair of brackets, while an s without a known start gives the sein note by itself.
    if (code.contains(u's')) {
        if (!text.isEmpty()) text += u", "_s;
        text += guiText(TGuiText::PerfectWithSeinShort);
    }
    return text.isEmpty() ? QString() : u'(' + text + u") "_s;
}

void TArticleRenderer::renderGrammarLabel(const QString& headword, const QString& fullCode,
                                          bool newLineAfter) {
    const int src = m_context.Source;
    const int ui = m_context.InterfaceLanguage;
    // The code is shown whole here, with its † marks, before it is taken apart.
    if (m_context.ShowQualifiers) m_out.Write(u'(' + fullCode + u") "_s, 5, ui);
    QString code = fullCode;
    // Only German codes are split into alternatives. Elsewhere the mark is removed first, so split
    // returns one piece and the loop runs once.
    if (src != LanguageGerman) code.remove(u'†');
    const QStringList alternatives = code.split(u'†');
    const bool multiWord = headword.contains(u' ');
    // Holds the complete labels already written, so that two alternatives which read the same to
    // the user appear once and without an "or" between them.
    QSet<QString> written;
    bool any = false;
    for (const QString& alternative : alternatives) {
        const quint8 category = categoryOf(alternative, src, headword);
        // The exact codes of French and Italian are tried before the general rules. A headword of
        // several words that is no verb gets no label.
        QString label;
        if (src == LanguageFrench && alternative == u"81")
            label = guiText(TGuiText::VerbPhrase);
        else if (src == LanguageItalian && alternative == u"71")
            label = guiText(TGuiText::ReflexiveVerb);
        else if (multiWord && category == CategoryVerb)
            label = guiText(TGuiText::VerbPhrase);
        else if (!multiWord)
            label = GrammarCodeAbbreviation(alternative, quint8(src), quint8(ui));
        // Without a part of speech the alternative is dropped entirely, so a gender or a verb
        // class never stands alone.
        if (label.isEmpty()) continue;
        label += u' ';
        QString gender = GenderLabel(alternative, quint8(src), false);
        if (!gender.isEmpty()) gender += u' ';
        QString verbClass;
        // The dictionary program shows the full class with noun endings; elsewhere a German verb
        // is merely marked as irregular when its code begins with 51, 52, 91 or 92.
        if (src == LanguageGerman && m_context.DictionaryProgram) {
            verbClass = germanHeadwordClass(headword, alternative);
        } else if (src == LanguageGerman && startsWithAnyOf(alternative, {u"51", u"52", u"91", u"92"})) {
            verbClass = u'(' + guiText(TGuiText::Irregular) + u") "_s;
        }
        // Compared as a whole, so alternatives that share the part of speech but differ in gender
        // are both written.
        const QString whole = label + gender + verbClass;
        if (written.contains(whole)) continue;
        written.insert(whole);
        // Between alternatives the interface language's "or".
        if (any)
            m_out.Write(ui == LanguagePolish   ? QStringLiteral(" lub ")
                        : ui == LanguageGerman ? QStringLiteral(" oder ")
                                               : QStringLiteral(" or "),
                        12, ui);
        m_out.Write(label, 9, ui);
        m_out.Write(gender, 10, ui);
        m_out.Write(verbClass, 11, ui);
        any = true;
    }
    // No line is ended when no label was written, which would leave an empty line above the
    // subentries.
    if (newLineAfter && any) m_out.NewLine();
}

QString TArticleRenderer::formPrefix(const QString& headword, const QString& code, bool& bold,
                                     const QString& context, const QString& marker) const {
    // Reset at the start, so the caller gets a definite value on every path. renderSubentry hands
    // it on to the meanings, where it selects style 8.
    bold = false;
    const int src = m_context.Source;
    const auto tagged = [&](const char16_t* list) {
        return IsWordInTagList(code, QStringView(list), false, false);
    };
    switch (src) {
    case LanguageEnglish: {
        const QString of = guiText(TGuiText::PronunciationOf);
        TGuiText id = TGuiText::None;
        if (code == u"91" || code == u"391")
            id = TGuiText::PluralForm;
        else if (code == u"94")
            id = TGuiText::PastAndParticipleForm;
        else if (code == u"92")
            id = TGuiText::PastSimpleForm;
        else if (code == u"93")
            id = TGuiText::PastParticipleForm;
        else if (code == u"95" || code == u"395")
            id = TGuiText::ThirdPersonForm;
        else if (code == u"96")
            id = TGuiText::GerundForm;
        else if (code == u"V" || code == u"3V" || code == u"E")
            id = TGuiText::Abbreviation;
        // Form codes make their translations bold; the abbreviation codes V, 3V and E get a prefix
        // but stay in the normal style.
        bold = tagged(u"<91><92><93><94><95><96><391><392><395>");
        // Three texts in a row, each followed by a space: the name of the form, the interface word
        // for "of", and then the base word that the meaning supplies.
        if (id != TGuiText::None) return guiText(id) + u' ' + of + u' ';
        if (code == u"71") return QStringLiteral("(~ oneself) ");
        return QString();
    }
    case LanguageFrench:
        // The elided pronoun is chosen by the sound at the beginning of the headword: s' before a
        // vowel or mute h, se otherwise.
        if (code == u"71" || code == u"710")
            return FrenchVowelOrMuteH(headword) ? QStringLiteral("(s' ~) ") : QStringLiteral("(se ~) ");
        // French is the one language here that uses the context; the other branches ignore it.
        return context.isEmpty() ? QString() : u'(' + context + u") "_s;
    case LanguagePolish: {
        const QString of = guiText(TGuiText::PronunciationOf);
        QString text;
        if (code == u"781")
            text = guiText(TGuiText::PresentParticiple) + u' ' + of;
        else if (code == u"782")
            text = guiText(TGuiText::PastParticiple) + u' ' + of;
        else if (code == u"783")
            text = guiText(TGuiText::VerbalNoun) + u' ' + of;
        else
            text = InflectedFormGloss(headword, code, marker, quint8(src), 0, false);
        // Covers 784 to 786 as well, whose text comes from InflectedFormGloss and not from the
        // three codes named above.
        bold = tagged(u"<781><782><783><784><785><786>");
        // The gloss may already end in a space, so one is added only where it is missing; an empty
        // text stays empty and writes nothing.
        return text.isEmpty() || text.endsWith(u' ') ? text : text + u' ';
    }
    case LanguageGerman:
        // German goes by the marker, which renderSubentry fills with the subentry's label, and
        // does not look at the code.
        if (marker == u"*r" || marker == u"*R" || marker == u"*ř") return QStringLiteral("(sich ~) ");
        if (marker == u"*s") return guiText(TGuiText::PerfectWithSein);
        if (marker == u"*d") return QStringLiteral("(adv.) ");
        return QString();
    default: return QString();
    }
}

// ---- subentries and meanings ----

void TArticleRenderer::renderSubentry(const TTransDictionaryEntry& entry,
                                      const TTransDictionarySubentry& subentry, int number, bool ownLabel) {
    const int src = m_context.Source;
    m_out.NewLine();
    m_out.Write(QStringLiteral("%1. ").arg(number), 5, m_context.Target);
    if (ownLabel && !subentry.DMarked) renderGrammarLabel(entry.Headword, subentry.Code, false);
    bool bold = false;
    // A marked subentry gets neither label nor prefix, and bold then stays false for its meanings.
    if (!subentry.DMarked) {
        QString context = subentry.DisplayText;
        const QString text = formPrefix(entry.Headword, subentry.Code, bold, context, subentry.Label);
        // The French context goes in the target language when it is Polish text.
        const int language =
            src == LanguageFrench && m_context.Target == LanguagePolish && containsAnyOf(context, u"óżąęłń"_s)
                ? m_context.Target
            : src == LanguageFrench ? src
                                    : m_context.InterfaceLanguage;
        m_out.Write(text, 10, language);
    }
    const TTransDictionaryMeanings& meanings = subentry.Meanings;
    // Finds the last meaning that will be written, so that no separator follows it even when
    // skipped ones come after. The search stops at 0; without meanings the value is -1 and the
    // loop below does not run.
    int last = meanings.Count() - 1;
    while (last > 0 && isSkipped(*meanings.Items(last)))
        --last;
    for (int i = 0; i < meanings.Count(); ++i) {
        const TTransDictionaryMeaning& meaning = *meanings.Items(i);
        if (isSkipped(meaning)) continue;
        int next = i + 1;
        while (next < meanings.Count() && isSkipped(*meanings.Items(next)))
            ++next;
        // The separator before a hidden final meaning is hidden with it. For A, a skipped B and a
        // hidden C, next jumps from A to C, so the comma after A is hidden and the visible text
        // ends with A.
        const bool hiddenSeparator =
            next == last && last < meanings.Count() && isHidden(*meanings.Items(last));
        renderMeaning(entry, subentry, meaning, bold, i < last, hiddenSeparator);
    }
}

int TArticleRenderer::translationLanguage(const TTransDictionaryEntry& entry,
                                          const TTransDictionarySubentry& subentry,
                                          const TTransDictionaryMeaning& meaning, const QString& translation,
                                          int language) const {
    (void)entry;
    const int src = m_context.Source;
    const int tgt = m_context.Target;
    // The Polish letters serve as evidence: a translation into English, German or Spanish that
    // contains one is taken as Polish text and converted as such.
    const QString& polish = LangConsts(LanguagePolish).SpecialLetters;
    if (src == LanguagePolish &&
        (IsWordInTagList(subentry.Code, u"<781><782><783><784><785><786>", false, false) ||
         ((tgt == LanguageEnglish || tgt == LanguageGerman || tgt == LanguageSpanish) &&
          containsAnyOf(translation, polish))))
        return src;
    // Under these form and abbreviation codes the translation is handled as English, whatever the
    // target language is.
    if (src == LanguageEnglish &&
        IsWordInTagList(subentry.Code, u"<91><92><93><94><95><96><391><392><395><V><3V><=><E>", false, false))
        return src;
    if (src == LanguageRussian) {
        // A context that announces an abbreviation makes the translation count as Russian text.
        const QString context = meaning.ContextText();
        if (context.contains(u"skrót:") || context.contains(u"skrót od:")) return src;
    }
    return language;
}

void TArticleRenderer::renderMeaning(const TTransDictionaryEntry& entry,
                                     const TTransDictionarySubentry& subentry,
                                     const TTransDictionaryMeaning& meaning, bool bold, bool separator,
                                     bool hiddenSeparator) {
    const int src = m_context.Source;
    const int tgt = m_context.Target;
    const int ui = m_context.InterfaceLanguage;
    const int base = m_context.BaseLanguage;
    const bool bracketed = isBracketed(meaning);
    // Bold takes precedence over the brackets: a bracketed meaning of a form code is written in
    // style 8, not 7.
    int s = bold ? 8 : bracketed ? 7 : 5;
    if (hasNoSeparator(meaning)) separator = false;
    // The whole text of the meaning, needed apart from the single slots: for a hidden meaning, for
    // the comparison with the headword and for the Spanish mark.
    const QString joined = meaning.TranslationsText();

    // Shared by the hidden and the visible path. A hidden separator is also small, like the hidden
    // translations.
    const auto writeSeparator = [&](bool hidden) {
        if (!separator) return;
        const QString text = hasSemicolon(meaning) ? QStringLiteral("; ") : QStringLiteral(", ");
        m_out.Write(text, hidden ? ArticleHiddenStyle : 5, ui, hidden || m_out.IsSmall());
    };

    // A hidden meaning: its translations as one hidden piece, and its separator hidden.
    if (isHidden(meaning)) {
        // Written as one piece, without prefixes, notes or rections, and the method returns before
        // the slots are visited.
        m_out.Write(joined + u' ', ArticleHiddenStyle, tgt, true);
        writeSeparator(true);
        return;
    }

    // A translation that merely repeats a Polish or French headword with special letters is source
    // text, as when żurek is translated by żurek; the target's conversion would not suit it.
    int language = tgt;
    if ((src == LanguagePolish || src == LanguageFrench) && joined == entry.Headword &&
        containsAnyOf(joined, LangConsts(src).SpecialLetters))
        language = src;

    if (m_context.ShowQualifiers && meaning.Preferred) m_out.Write(QStringLiteral("(+) "), s, ui);
    if (bracketed) m_out.Write(QStringLiteral(" ["), s, tgt);
    const int count = meaning.Count();
    const bool noun = categoryOf(subentry.Code, src, entry.Headword) == CategoryNoun;
    const bool verb = categoryOf(subentry.Code, src, entry.Headword) == CategoryVerb;
    // Marks the first slot that has a translation, not slot 0, because earlier slots may hold just
    // a prefix or a suffix.
    bool firstWritten = false;
    for (int i = 0; i < count; ++i) {
        const bool lastSlot = i == count - 1;
        const QString prefix = meaning.GetPrefix(i);
        const QString t = meaning.GetTranslation(i);
        const QString suffix = meaning.GetSuffix(i);
        if (!prefix.isEmpty()) {
            m_out.Write(prefix, s, base);
            // The blank is left out when the prefix is the end of the meaning, so that no blank
            // comes before a separator or a closing bracket.
            if (!t.isEmpty() || !suffix.isEmpty() || !lastSlot) m_out.WriteBlank();
        }
        // Decided for each slot, since one meaning can mix target words with words of the source
        // language.
        const int own = translationLanguage(entry, subentry, meaning, t, language);
        if (!t.isEmpty()) {
            const bool first = !firstWritten;
            firstWritten = true;
            if (src == LanguageEnglish && t == u"$") {
                // A $ stands for the verb belonging to the headword, so the headword's own verb is
                // written, as English.
                m_out.Write(GetEnglishParticipleVerb(entry.Headword), s, src);
            } else if (first && tgt == LanguageEnglish && verb && t == u"to") {
                // The infinitive's "to" is left out.
            } else if (tgt == LanguageGerman && t == u"sichD") {
                // The D behind sich is part of the stored word and is not shown.
                m_out.Write(QStringLiteral("sich"), s, own);
            } else {
                QString text = SeparateStressMarks(t, own, true, true);
                if (tgt == LanguageEnglish) {
                    // The double mark has to go first: a÷÷b÷c becomes a-bc. If single marks were
                    // removed before it, the hyphen would be lost.
                    text.replace(u"÷÷"_s, u"-"_s);
                    text.remove(u'÷');
                    text.replace(u"of%"_s, u"of"_s);
                }
                // The closing mark stands at the end of the whole meaning, the opening one belongs
                // before its first word. So the first slot is changed according to the last
                // character of the joined text.
                if (first && !joined.isEmpty()) text = AddSpanishOpeningMark(text, joined.back(), own);
                m_out.Write(text, s, own);
            }
        }
        // The gender of a noun's only translation; in the dictionary program a German translation's gender,
        // irregularity and noun forms.
        QString g1, g2, g3;
        // The code of this slot's translation; gender, irregularity and noun endings are all read
        // from it.
        const QString note = meaning.GetNoteText(i);
        if (m_context.ShowQualifiers) m_out.Write(u' ' + note, s, ui);
        if (!m_context.DictionaryProgram &&
            (tgt == LanguageGerman || tgt == LanguageFrench || tgt == LanguageItalian ||
             tgt == LanguageSpanish || tgt == LanguageRussian) &&
            !entry.Headword.contains(u' ') && noun && count == 1)
            g1 = GenderLabel(note, quint8(tgt), false);
        // A German target replaces the gender set just above and, unlike the other languages, also
        // gives these notes when the meaning has several slots.
        if (m_context.DictionaryProgram) {
            if (CurrentAppConst().DefaultPair != PairWithoutGenderNotes && count == 1 &&
                !entry.Headword.contains(u' ') &&
                ClassifyGrammarCode(subentry.Code, quint8(src), false, true, entry.Headword) == CategoryNoun)
                g1 = GenderLabel(note, quint8(tgt), false);
            if (tgt == LanguageGerman) {
                g1 = GenderLabel(note, quint8(tgt), false);
                if (startsWithAnyOf(note, {u"51", u"52", u"91", u"92"}))
                    g2 = guiText(TGuiText::IrregularShort);
                g3 = FormatGermanNounForms(t, note, false);
            }
        }
        if (!bracketed && (!g1.isEmpty() || !g2.isEmpty() || !g3.isEmpty())) {
            // Spaces are put only between parts that exist: a gender with noun endings gives "(m
            // -s)", and endings alone get no space after the bracket.
            if (!g1.isEmpty() && !g2.isEmpty()) g2.prepend(u' ');
            if ((!g1.isEmpty() || !g2.isEmpty()) && !g3.isEmpty()) g3.prepend(u' ');
            m_out.Write(QStringLiteral(" ("), 12, ui);
            m_out.Write(g1, 10, ui);
            m_out.Write(g2, 11, ui);
            m_out.Write(g3, 11, ui);
            m_out.Write(QStringLiteral(")"), 12, ui);
        }
        // One blank serves as the gap before the suffix or before the next slot. With two slots
        // and suffix x on the first, the result is t, blank, x, blank, t2, with nothing trailing.
        if (!suffix.isEmpty() || !lastSlot) m_out.WriteBlank();
        if (!suffix.isEmpty()) {
            m_out.Write(suffix, s, base);
            if (!lastSlot) m_out.WriteBlank();
        }
    }
    // Rections follow after the last slot, since they belong to the meaning as a whole and not to
    // one of its words.
    if (!bracketed && entry.Headword != u"Gesetz") {
        for (int r = 0; r < meaning.Rections.Count(); ++r)
            renderRection(*meaning.Rections.Items(r));
    }
    if (bracketed) m_out.Write(QStringLiteral("]"), s, tgt);
    // Comes after the closing bracket, so the comma stands outside a bracketed meaning.
    writeSeparator(hiddenSeparator);
}

void TArticleRenderer::renderRection(const TTransDictionaryRection& rection) {
    const int src = m_context.Source;
    const int tgt = m_context.Target;
    // Placeholders are written for these language pairs alone; for others the method ends without
    // a run.
    const bool written = ((src == LanguageEnglish || src == LanguageGerman || src == LanguageFrench ||
                           src == LanguageItalian || src == LanguageSpanish) &&
                          tgt == LanguagePolish) ||
                         ((src == LanguagePolish || src == LanguageRussian) &&
                          (tgt == LanguagePolish || tgt == LanguageRussian)) ||
                         (src == LanguagePolish && tgt == LanguageEnglish);
    if (!written) return;
    const QString p = withoutTrailingDigits(rection.SourcePreposition);
    const QString& q = rection.TargetPreposition;
    int cs = rection.SourceCase();
    const int ct = rection.TargetCase();
    const bool keepSource = (src == LanguageGerman && cs >= 1 && cs <= 4) ||
                            ((src == LanguagePolish || src == LanguageRussian) && cs >= 1 && cs <= 6);
    // A case outside the source language's range becomes 0, which yields an empty placeholder for
    // German, Polish and Russian; the preposition can still be shown.
    if (!keepSource) cs = 0;
    // Polish and Russian targets need a case to choose their placeholder, so without one the whole
    // rection is dropped. English has no case and passes.
    if (!((ct >= 1 && ct <= 6) || tgt == LanguageEnglish)) return;
    const QString sourceHolder = RectionPlaceholder(src, cs, rection.JFlag, rection.EFlag, !p.isEmpty());
    const QString targetHolder = RectionPlaceholder(tgt, ct, rection.JFlag, rection.EFlag, !q.isEmpty());
    // German auf with case 4 and the thing flag, against Polish na with case 4, gives " (auf
    // etwas: na kogoś/coś)".
    QString first = QStringLiteral(" (") + p;
    if (!p.isEmpty() && !sourceHolder.isEmpty()) first += u' ';
    first += sourceHolder;
    // The colon needs something on both sides; with one side empty the bracket holds the other
    // alone.
    if ((!p.isEmpty() || !sourceHolder.isEmpty()) && (!q.isEmpty() || !targetHolder.isEmpty()))
        first += u": ";
    m_out.Write(first, 11, src);
    // The two halves are separate pieces because each must be converted in its own language.
    if (!q.isEmpty()) m_out.Write(q + u' ', 11, tgt);
    m_out.Write(targetHolder + u')', 11, tgt);
}

void TArticleRenderer::renderDialectSubentry(const TTransDictionarySubentry& subentry,
                                             const QString& marker) {
    const int src = m_context.Source;
    const int ui = m_context.InterfaceLanguage;
    m_out.NewLine();
    m_out.Write(guiText(TGuiText::Dialect) + u" = "_s, 5, ui);
    // Set apart from i, because the marker word may take up the first meaning and must not leave a
    // comma in front of the first real word.
    bool firstWord = true;
    for (int i = 0; i < subentry.Meanings.Count(); ++i) {
        const TTransDictionaryMeaning& meaning = *subentry.Meanings.Items(i);
        QString word = meaning.TranslationsText();
        if (word == marker) continue; // the marker word itself, when the parser left it in the meanings
        // Cuts the marker and the space behind it: from "==% wee" four characters go and wee
        // remains.
        if (word.startsWith(marker + u' ')) word = word.mid(marker.size() + 1);
        QString stripped;
        // The word without its article or "to" is the one displayed and also the one looked up,
        // because references are kept for bare words.
        if (ApplyPrefixRules(word, u"a =,an =,the =,to =", stripped, false)) word = stripped;
        if (!firstWord) m_out.Write(QStringLiteral(", "), 5, ui);
        firstWord = false;
        m_out.Write(word, 5, src);
        // Words under the longer marker are listed without going on to their base entries.
        if (marker == u"===%" || !m_context.Lookups) continue;
        TReferences references;
        if (m_context.Lookups->FindReferences(word, references) && references.Count() > 0) {
            m_out.NewLine();
            // Passes mainShown as true, so the word just written is not repeated as a heading.
            // This is where rendering can nest, through RenderEntry for the base entries.
            ShowReferences(references, true, true, word);
        }
    }
}

void TArticleRenderer::renderHiddenSubentry(const TTransDictionarySubentry& subentry, int number) {
    const int tgt = m_context.Target;
    // The group also takes in the paragraph end, which has no hidden style of its own. Without it,
    // VisibleText would keep an empty line where the subentry is.
    m_out.BeginHiddenGroup();
    m_out.NewLine();
    m_out.Write(QStringLiteral("%1. ").arg(number), ArticleHiddenStyle, tgt);
    for (int i = 0; i < subentry.Meanings.Count(); ++i) {
        if (i > 0) m_out.Write(QStringLiteral(", "), ArticleHiddenStyle, tgt);
        m_out.Write(subentry.Meanings.Items(i)->TranslationsText(), ArticleHiddenStyle, tgt);
    }
    m_out.EndHiddenGroup();
}

void TArticleRenderer::renderPhrases(const TTransDictionaryEntry& entry) {
    const int src = m_context.Source;
    const int tgt = m_context.Target;
    // Leaves before the indents are touched, so an entry without phrases gets no trailing lines
    // from here.
    if (entry.Phrases.Count() == 0) return;
    for (int i = 0; i < entry.Phrases.Count(); ++i) {
        const TTransDictionaryPhrase& phrase = *entry.Phrases.Items(i);
        // The wrapped lines stand further in than the first line, which makes the beginnings of
        // the phrases easy to find.
        m_out.SetIndents(5, 10);
        m_out.Write(displayWord(phrase.Key, src) + u' ', 4, src);
        // formPrefix requires it, but the translation of a phrase is written in style 5 whatever
        // the code is.
        bool bold = false;
        m_out.Write(formPrefix(phrase.Key, phrase.Code, bold, QString(), QString()), 10,
                    m_context.InterfaceLanguage);
        // Hidden items are recorded as hidden ranges, so copying the article leaves them out; an
        // empty one writes nothing.
        m_out.Write(phrase.HiddenFirstItem, ArticleHiddenStyle, tgt, true);
        // The same test as for translations: Polish letters in a text for one of these targets
        // mean that it is Polish.
        const bool polishWords =
            src == LanguagePolish &&
            (tgt == LanguageEnglish || tgt == LanguageGerman || tgt == LanguageSpanish) &&
            containsAnyOf(phrase.Text, LangConsts(LanguagePolish).SpecialLetters);
        const int language = polishWords ? src : tgt;
        m_out.Write(displayWord(phrase.Text, language), 5, language);
        m_out.Write(phrase.HiddenItem, ArticleHiddenStyle, tgt, true);
        m_out.NewLine();
    }
    // Puts the indents back to zero; otherwise the paragraphs after the phrases would inherit
    // them.
    m_out.SetIndents(0, 0);
    m_out.NewLine();
}

// ---- word forms ----

void TArticleRenderer::ShowReferences(const TReferences& references, bool small, bool mainShown,
                                      const QString& word, bool withBase) {
    // Base entries come from the main dictionary, so without one there is nothing to show; the
    // dictionary program does not use this path.
    if (m_context.DictionaryProgram || !m_context.Main) return;
    const int src = m_context.Source;
    // The list is thinned out below, so this is done on a copy and the caller keeps the full one.
    TReferences usable;
    usable.Assign(references);
    std::bitset<256> unusable;
    unusable.set(0);
    usable.DeleteFlagged(unusable);
    // For Russian, a reference of class 104 or 139 displaces those of classes 83 to 86 and 147 to
    // 150; without such a reference they stay.
    if (src == LanguageRussian) {
        bool strong = false;
        for (int i = 0; i < usable.Count() && !strong; ++i)
            strong = usable.Items(i)->WordClass == 104 || usable.Items(i)->WordClass == 139;
        if (strong) {
            // Runs backwards, because a deletion shifts the later items and a forward loop would
            // pass over one.
            for (int i = usable.Count() - 1; i >= 0; --i) {
                const int code = usable.Items(i)->WordClass;
                if ((code >= 83 && code <= 86) || (code >= 147 && code <= 150)) usable.Delete(i);
            }
        }
    }
    // Checked after the deletions and before the heading, so a word whose references were all
    // removed leaves no heading behind.
    if (usable.Count() == 0) return;

    if (!mainShown) {
        // The window is told the first base left after the deletions, without its homograph key.
        const QString firstBase = usable.Items(0)->BaseForm.section(HomographMark, 0, 0);
        if (m_context.Lookups) m_context.Lookups->WordFormShown(word, firstBase);
        m_out.Write(word, 0, src, small);
        m_out.NewLine();
        m_out.NewLine();
    }
    // Base and key together identify what was shown: two homographs of one base both appear, while
    // a second reference to the same homograph is passed over along with its form line.
    QSet<QString> shown;
    const QString prefix = guiText(TGuiText::PronunciationOf) + u": "_s;
    for (int i = 0; i < usable.Count(); ++i) {
        const TReference& reference = *usable.Items(i);
        const QString base = reference.BaseForm.section(HomographMark, 0, 0);
        const QString key = reference.BaseForm.contains(HomographMark)
                                ? reference.BaseForm.section(HomographMark, 1)
                                : QString();
        // A base that differs from the word by diacritics at most would only lead back to the word
        // itself.
        if (SameTextIgnoringDiacritics(base, word, src, true, false)) continue;
        if (shown.contains(base + HomographMark + key)) continue;
        if (src == LanguageRussian && reference.Priority == 0) continue;
        int index = 0;
        if (!m_context.Main->FindWord(base, index)) continue;
        const TTransDictionaryEntry* found = m_context.Main->GetEntry(index);
        if (!found) continue;
        // Noted only once the entry has been found, so a base missing from the dictionary does not
        // count as shown.
        shown.insert(base + HomographMark + key);
        // A copy: the form line and the article read it while other entries are looked up.
        TTransDictionaryEntry baseEntry(found->DictionaryKind);
        baseEntry.Assign(*found);
        // Set anew for each reference, because RenderEntry switched it off at the end of the
        // previous one.
        m_out.SetSmall(small);
        ShowFormLine(reference, withBase, baseEntry);
        // The reference's class is the filter, so a plural form leads to the noun subentries of
        // its base and not to the verb ones. Phrases are left out, and the prefix makes the form
        // line above read on into the headword.
        if (withBase) RenderEntry(baseEntry, 0, small, false, prefix, reference.WordClass, key);
        m_out.NewLine();
    }
}

void TArticleRenderer::ShowFormLine(const TReference& reference, bool withBase,
                                    const TTransDictionaryEntry& base) {
    const int src = m_context.Source;
    const int ui = m_context.InterfaceLanguage;
    QString formText;
    if (src == LanguageEnglish) {
        TGuiText id = TGuiText::None;
        // English forms are named directly from the class number; a class not listed here leaves
        // the text empty and no line is written.
        switch (reference.WordClass) {
        case 15: id = TGuiText::PluralForm; break;
        case 17: id = TGuiText::PluralAndThirdPersonForm; break;
        case 32: id = TGuiText::ThirdPersonForm; break;
        case 51: id = TGuiText::PastAndParticipleForm; break;
        case 52: id = TGuiText::PastSimpleForm; break;
        case 53: id = TGuiText::PastParticipleForm; break;
        default: break;
        }
        if (id != TGuiText::None) formText = guiText(id);
    } else if (src == LanguagePolish || src == LanguageFrench || src == LanguageItalian ||
               src == LanguageSpanish || src == LanguageRussian) {
        TTransDictionaryEntry copy(base.DictionaryKind);
        copy.Assign(base);
        // The labels are to be drawn from the remaining meanings alone. This is done on a second
        // copy because the caller still renders base in full.
        copy.DeleteHiddenMeanings();
        copy.DeleteMarkedMeanings();
        QString t8, t5, t7, t6, t4;
        TDictFindOptions request;
        request.Word = reference.WordForm;
        // The arguments stand in the order 8, 5, 7, 6, 4, not by number; swapping two would
        // compile and put the texts in the wrong places.
        EntryGrammarLabels(src, m_context.Target, t8, t5, t7, t6, t4, request, copy);
        // This text forms a line of its own, in normal size, separate from the "forma" line built
        // below. With withBase the part of speech and the base headword follow in brackets.
        if (!t4.isEmpty()) {
            m_out.Write(t4, 5, m_context.Target, false);
            if (withBase) {
                const QString category = PartOfSpeechAbbreviation(
                    WordTypeCategory(quint16(reference.WordClass), quint8(src)), quint8(ui));
                m_out.Write(u" ("_s + guiText(TGuiText::PronunciationOf) + u": "_s + category + u' ', 12, ui);
                m_out.Write(SeparateStressMarks(base.Headword, src, true, true) + u')', 1, src);
                m_out.NewLine();
            }
            m_out.NewLine();
        }
        QString parts;
        if (!t8.isEmpty()) parts += u' ' + t8;
        if (!t6.isEmpty()) parts += u' ' + t6 + u" osoby l.p."_s;
        // The joining "i" appears only when a singular person came before. With 1. in t6 and 3. in
        // t7 the line reads "forma 1. osoby l.p. i 3. osoby l.mn."
        if (!t7.isEmpty()) parts += (t6.isEmpty() ? u""_s : u" i"_s) + u' ' + t7 + u" osoby l.mn."_s;
        if (!t5.isEmpty()) parts += u' ' + t5;
        if (!parts.isEmpty()) formText = u"forma"_s + parts;
    }
    // Also the way out for German and other sources not handled above, for which no text is built.
    if (formText.isEmpty()) return;
    m_out.Write(formText, 10, ui);
    m_out.NewLine();
}

// ---- the pronunciation line ----

void TArticleRenderer::RenderPronunciation(const TTransDictionaryEntry& entry) {
    const int src = m_context.Source;
    int mode = m_context.DisplayPronunciation;
    // An unknown setting is treated as 0, so the switch below deals with three values.
    if (mode < 0 || mode > 2) mode = 0;
    if (src == LanguageEnglish || src == LanguageFrench) {
        // Setting 2 turns the line off for English and French; Russian follows its own setting
        // further down.
        if (mode == 2) return;
        // The pronunciation in the entry itself comes first, and the store is asked only when that
        // is blank.
        QString text = entry.HeadwordBracket.trimmed();
        if (text.isEmpty() && m_context.Lookups)
            text = m_context.Lookups->StoredPronunciation(ScriptToTranslitIdx(entry.Headword, src)).trimmed();
        // Empty brackets count as no pronunciation, so they are not shown and no line is ended.
        if (text.isEmpty() || text == u"[]" || text == u"{}") return;
        const QString shown = PhoneticTranscription(text, src, mode, 13);
        if (shown.isEmpty()) return;
        if (mode == 0) {
            // Style 13 is left unconverted by StyledEntryDisplayText, so the phonetic letters
            // reach the view just as they are produced here.
            m_out.Write(PhoneticDisplayToUnicode(shown, src), 13, LanguagePolish);
        } else if (src == LanguageFrench) {
            m_out.Write(shown, 14, LanguagePolish);
        } else {
            // Polish letters in the transcription font, the rest in the phonetic letters.
            QString phonetic;
            // Writes the phonetic letters gathered so far and empties the buffer. With an empty
            // buffer nothing is written, so two special letters in a row do no harm.
            const auto flush = [&] {
                m_out.Write(PhoneticDisplayToUnicode(phonetic, src), 13, LanguagePolish);
                phonetic.clear();
            };
            for (const QChar ch : shown) {
                // Both codes lead to the same letter. Flushing first keeps the order: aŁb becomes
                // a in style 13, ł in style 14 and b in style 13.
                if (ch == u'Ł' || ch == QChar(163)) {
                    flush();
                    m_out.Write(QStringLiteral("ł"), 14, LanguagePolish);
                } else if (ch == u'ż' || ch == QChar(191)) {
                    flush();
                    m_out.Write(QStringLiteral("ż"), 14, LanguagePolish);
                } else {
                    phonetic += ch;
                }
            }
            // Writes what stands behind the last special letter, or the whole text when there was
            // none.
            flush();
        }
        m_out.NewLine();
        return;
    }
    if (src != LanguageRussian) return;
    const QString& headword = entry.Headword;
    switch (m_context.RuDisplayUnderEntry) {
    case 0: {
        // The transcription needs the category of the first subentry and is given for single words
        // only; the settings below work for phrases and for entries without subentries too.
        if (headword.contains(u' ') || entry.Subentries.Count() == 0) return;
        const quint8 category = categoryOf(entry.Subentries.Items(0)->Code, src, headword);
        const QString text = PhoneticTranscription(headword, src, 1, category);
        if (text.isEmpty()) return;
        // In style 15 a ^ in the transcription is displayed as an i, so it takes one position just
        // like any other letter.
        m_out.Write(u'[' + text + u']', 15, LanguagePolish);
        m_out.NewLine();
        return;
    }
    case 1:
        m_out.Write(u'(' + TranscribeRussianToPolish(headword, true) + u')', 16, LanguagePolish);
        m_out.NewLine();
        return;
    case 2:
    case 3:
    case 4:
        // Settings 2 to 4 share one path, and the setting itself is passed on to select the
        // transliteration.
        m_out.Write(u'(' + TransliterateCyrillicToLatin(headword, m_context.RuDisplayUnderEntry, true) + u')',
                    17, LanguagePolish);
        m_out.NewLine();
        return;
    default: return;
    }
}

} // namespace wf
