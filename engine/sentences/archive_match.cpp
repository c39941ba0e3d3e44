// Checks on a sentence as a whole: the look-up in the pair's sentence archive (the translation memory),
// the title test and the marking of names the text already recognised.
#include "engine/sentences/base_expression.h"

#include "dictionary/archive/sentence_archive_records.h"
#include "dictionary/archive/sentences_dictionary.h"
#include "dictionary/grammar/closed_word_lists.h"
#include "dictionary/sets/dictionaries_subset.h"
#include "engine/sentences/expressions.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "foundation/language/language_table.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/text/case_patterns.h"
#include "foundation/text/letter_classes.h"
#include "foundation/text/text_primitives.h"

#include <utility>

namespace wf {

namespace {

// The word's text with the case its marks recorded before normalisation.
QString caseRestored(const TBaseExprWord& word) {
    if (word.UpperCaseMark) return UpperText(word.Text);
    if (word.TitleCaseMark) return TitleCaseText(word.Text, true);
    if (word.CapitalizedMark || word.SentenceStart) return CapitalizeText(word.Text, false);
    return word.Text;
}

// Every "%k%" (k from 1 to the number of fills) replaced by fill k, in one pass: a fill text holding
// "%2%" is not filled again.
QString fillNumberedSlots(const QString& text, const QStringList& fills) {
    QString result;
    result.reserve(text.size());
    qsizetype pos = 0;
    while (pos < text.size()) {
        if (text[pos] == u'%') {
            qsizetype end = pos + 1;
            while (end < text.size() && text[end].isDigit() && text[end].unicode() < 128)
                ++end;
            if (end > pos + 1 && end < text.size() && text[end] == u'%' && end - pos - 1 <= 6) {
                const int k = text.mid(pos + 1, end - pos - 1).toInt();
                if (k >= 1 && k <= fills.size()) {
                    result += fills[k - 1];
                    pos = end + 1;
                    continue;
                }
            }
        }
        result += text[pos++];
    }
    return result;
}

bool startsUpper(const QString& text) {
    return !text.isEmpty() && IsUpperLetter(text.front());
}

} // namespace

void TBaseExpression::FindInSentenceArchive() {
    const TSettingsSnapshot& settings = Settings();
    const int level = settings.ArchivePercent;
    // Only below the exact level, and only when the user lets translation use the archive.
    if (level >= 100 || !settings.UseArchive) return;
    TBaseExprWords* words = GetWords();
    if (!words || !Subset || !Subset->SentenceArchive) return;
    const bool abstract = level <= 90;
    QString query = words->TextBefore;
    QStringList fills;
    for (int i = 0; i < words->GetCount(); ++i) {
        const TBaseExprWord& word = *words->WordAt(i);
        const TBeforeAfter& punctuation = words->GetBeforeAfter(i);
        query += punctuation.Before;
        if (abstract && word.HasFeature(FeatNumberLike)) {
            query += QStringLiteral("%number%");
            fills << word.Text;
        } else if (abstract && word.HasFeature(FeatNoReading) && startsUpper(word.Text)) {
            query += QStringLiteral("%propname%");
            fills << word.Text;
        } else {
            query += caseRestored(word);
        }
        query += punctuation.After;
    }
    query += words->TextAfter;

    TTransSentencesDictionary& archive = *Subset->SentenceArchive;
    int index = -1;
    if (!archive.FindSentence(query, level, index)) return;
    const TTransSentenceDictionarySentence& record = archive.GetSentence(index);
    const TTransSentenceDictionaryTranslation* translation = record.Translations.Items(0);
    ArchiveHit = true;
    ArchiveSource = query;
    ArchiveTranslation =
        translation ? fillNumberedSlots(SentenceTextForLevel(*translation, level), fills) : QString();
    words->Clear();
}

void TBaseExpression::CheckTitleCase() {
    TBaseExprWords* words = GetWords();
    IsTitle = false;
    if (!words || words->GetCount() == 0) return;
    const TBaseExprWord& first = *words->WordAt(0);
    IsTitle = first.SentenceStart || first.CapitalizedMark || first.TitleCaseMark || startsUpper(first.Text);
    for (int i = 1; i < words->GetCount() && IsTitle; ++i) {
        const TBaseExprWord& word = *words->WordAt(i);
        if (word.Text == u"," || word.Text == u"-") continue;
        if (word.CapitalizedMark || word.UpperCaseMark || word.TitleCaseMark || startsUpper(word.Text))
            continue;
        if (word.Category != CatPreposition) IsTitle = false;
    }
}

void TBaseExpression::MarkRecurringName(int i) {
    if (SourceLanguage < LanguageGerman || SourceLanguage > LanguagePortuguese) return;
    if (!IsValidIndex(i) || !Owner) return;
    TBaseExprWord& word = *GetWords()->WordAt(i);
    if (!word.WasCapitalizedOrStartsSentence()) return;
    if (word.HasAnyFeature(FeatureSetOf({FeatTitle, FeatFirstName, FeatLastName, FeatProperName}))) return;
    if (word.Category > CatAdverb) return;
    QString form = word.SourceToken;
    bool known = Owner->Names.FrequencyOf(form) > 0;
    // The last letter is read through a const view: the non-const back() would copy the text shared with
    // the word's source token for every capitalised word.
    if (!known && SourceLanguage == LanguageGerman && form.size() > 1 &&
        (std::as_const(form).back() == u's' || std::as_const(form).back() == u'S')) {
        form.chop(1);
        known = Owner->Names.FrequencyOf(form) > 0;
    }
    if (!known) return;
    // An article at the sentence start is written with a capital (asked only of a known name: the list
    // test costs more than the names' look-up).
    if (WordInList(i - 1, ArticleList(SourceLanguage), true)) return;
    word.AddFeature(FeatLastName);
    if (word.Guessed)
        word.FixedRendering = form;
    else if (SourceLanguage == LanguageGerman || word.SentenceStart)
        word.RuleText4 += QStringLiteral(" {") + form + u'}';
    else
        word.FixedRendering = form;
}

} // namespace wf
