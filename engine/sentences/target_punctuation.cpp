// The closing punctuation pass of the transfer step (TBaseExpression::FinishTargetPunctuation): the
// Spanish opening "¡" or "¿", the comma in front of every clause a subordinating word opens, and for German
// and English the blanks a reader sees (none at the start, none before a comma or a full stop, never two) and
// the German quotation marks.

#include "engine/sentences/base_expression.h"

#include "engine/engine_codes.h"
#include "engine/sentences/expressions.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "foundation/language/language_table.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/text/text_lists.h"
#include "foundation/text/text_match.h"

#include <vector>

namespace wf {

using namespace Qt::StringLiterals;

namespace {

// Polish renderings that open a clause even where the analysis marked nothing.
const TTagList PolishClauseWords{u"<który><że><gdzie><aby>"};

// The blank in front of a comma just put before word a goes, so that the comma follows the previous
// output directly; words without output between it and word p are passed over.
void dropBlankBeforeComma(TBaseExprWords& words, int a, int p) {
    TBeforeAfter& own = words.GetBeforeAfter(a);
    if (own.GetBefore().endsWith(u' ')) {
        own.ReplaceBefore(own.GetBefore().chopped(1));
        return;
    }
    if (!own.GetBefore().isEmpty()) return;
    for (int j = a - 1; j >= p; --j) {
        TBeforeAfter& record = words.GetBeforeAfter(j);
        if (record.GetAfter().endsWith(u' ')) {
            record.ReplaceAfter(record.GetAfter().chopped(1));
            return;
        }
        if (!record.GetAfter().isEmpty() || j == p) return;
        if (record.GetBefore().endsWith(u' ')) {
            record.ReplaceBefore(record.GetBefore().chopped(1));
            return;
        }
        if (!record.GetBefore().isEmpty()) return;
    }
}

// The texts of a sentence in the order they are shown: the sentence's text before, every word's record and
// parts, the text after. A null entry stands for sentences nested in a word, whose text is not known here.
std::vector<QString*> shownPieces(TBaseExprWords& words) {
    std::vector<QString*> pieces;
    pieces.reserve(size_t(words.GetCount()) * 8 + 2);
    pieces.push_back(&words.TextBefore);
    for (int i = 0; i < words.GetCount(); ++i) {
        TBaseExprWord* w = words.WordAt(i);
        TBeforeAfter& r = words.GetBeforeAfter(i);
        pieces.push_back(r.BeforeOverridden ? &r.BeforeOverride : &r.Before);
        for (QString* part :
             {&w->WordsBefore, &w->LeadingText, &w->OutputText, &w->TrailingText, &w->WordsAfter})
            pieces.push_back(part);
        pieces.push_back(r.AfterOverridden ? &r.AfterOverride : &r.After);
        if (TExpressions* nested = NestedSentences(w); nested && nested->GetCount() > 0)
            pieces.push_back(nullptr);
    }
    pieces.push_back(&words.TextAfter);
    return pieces;
}

bool closesUpToPreviousWord(const QString& text) {
    if (text.isEmpty() || !textmatch::hasChar(u",.;:!?", text.front())) return false;
    return !text.startsWith(u".."_s); // an ellipsis may stand apart
}

// Whether the text is the rendering of a token that is not language (".bashrc", "./configure"): its dot
// opens a name and closes up to nothing.
bool writtenAsItStands(TBaseExprWords& words, const QString* text) {
    for (int i = 0; i < words.GetCount(); ++i) {
        TBaseExprWord* w = words.WordAt(i);
        if (&w->OutputText == text) return w->HasFeature(FeatAddressToken);
    }
    return false;
}

// Rules move words with the blank they were written with and put commas next to them: a moved first word
// keeps its blank, a comma or full stop can end up after a blank, two blanks can meet. The sentence starts
// without a blank; a comma, full stop, semicolon, colon, question or exclamation mark follows the previous
// text directly; blanks never double.
void tidyShownBlanks(TBaseExprWords& words, const std::vector<QString*>& shown) {
    QString* last = nullptr; // the last text shown so far, when its text is known
    bool atStart = words.TextBefore.isEmpty() || words.TextBefore.back().isSpace() ||
                   QStringView(u"(\"„‚«[").contains(words.TextBefore.back());
    for (size_t k = 1; k < shown.size(); ++k) {
        QString* text = shown[k];
        if (!text) {
            last = nullptr;
            atStart = false;
            continue;
        }
        if (text->isEmpty()) continue;
        if (atStart) {
            while (!text->isEmpty() && text->front() == u' ')
                text->remove(0, 1);
            if (text->isEmpty()) continue;
            atStart = false;
        }
        if (last && last->endsWith(u' ')) {
            QString rest = *text;
            while (rest.startsWith(u' '))
                rest.remove(0, 1);
            if (closesUpToPreviousWord(rest) && !writtenAsItStands(words, text)) {
                while (last->endsWith(u' '))
                    last->chop(1);
                *text = rest;
            } else {
                while (text->startsWith(u' '))
                    text->remove(0, 1);
            }
            if (text->isEmpty()) continue;
        }
        last = text;
    }
}

// German quotation marks for the straight ones of the source: „ where a quotation opens (at the start or
// after a blank or bracket), “ where it closes.
void germanQuotationMarks(TBaseExprWords& words, const std::vector<QString*>& shown) {
    QChar previous = words.TextBefore.isEmpty() ? QChar(u' ') : words.TextBefore.back();
    for (QString* text : shown) {
        if (!text) {
            previous = QChar(u'x');
            continue;
        }
        if (text->isEmpty()) continue;
        // A text without a straight quotation mark is only read: writing through it would copy every
        // shared text of the sentence.
        if (!textmatch::hasChar(*text, u'"')) {
            previous = text->at(text->size() - 1);
            continue;
        }
        for (QChar& c : *text) {
            if (c == u'"') c = previous.isSpace() || textmatch::hasChar(u"([„‚", previous) ? u'„' : u'“';
            previous = c;
        }
    }
}

} // namespace

void TBaseExpression::FinishTargetPunctuation() {
    TBaseExprWords* words = GetWords();
    if (!words) return;

    if (TargetLanguage == LanguageSpanish) {
        const QString before = words->GetSentenceBefore();
        const QString after = words->GetSentenceAfter();
        if (after.contains(u'!') && !before.contains(u'¡'))
            words->SetSentenceBefore(u'¡' + before);
        else if (after.contains(u'?') && !before.contains(u'¿'))
            words->SetSentenceBefore(u'¿' + before);
    }

    const bool fixSpacing = !SkipsSpacingFix(Settings().WorkMode);
    for (int i = 0; i < words->GetCount(); ++i) {
        TBaseExprWord* word = words->WordAt(i);
        bool opens = word->HasFeature(FeatSubordinateClauseStartOrAlsOfSowohl);
        if (!opens && TargetLanguage == LanguagePolish && word->ProducesOutput)
            opens = IsWordInTagList(MainTranslationOf(i), PolishClauseWords, false, false);
        if (!opens) continue;
        if (word->HasFeature(FeatNoClauseCommaOrPhraseStart) || WordIs(i - 1, u","_s) ||
            WordCategoryIs(i - 1, CatConjunction))
            continue;
        int a = IsInPrepositionalGroup(i) ? GetGroupFirst(i) : i;
        if (WordCategoryIs(a - 1, CatPreposition)) --a;
        const int p = FindOutputWord(a - 1, true);
        if (!IsValidIndex(p) || a == 0 || WordIs(p, u","_s)) continue;
        int q = p;
        while (IsValidIndex(q) && WordCategoryIs(q, CatConjunction))
            --q;
        if (!IsValidIndex(q)) continue;
        // A comma the text already has there is not written twice.
        if (TextAfterContains(p, u","_s) || TextBeforeContains(a, u","_s)) continue;
        TBaseExprWord* opener = words->WordAt(a);
        opener->AddTextBefore(u","_s);
        if (fixSpacing) dropBlankBeforeComma(*words, a, p);
        // A silent word that now shows only the comma: the blank after it is the next word's own.
        if (fixSpacing && !opener->ProducesOutput && opener->WordsBefore == u", "_s && IsValidIndex(a + 1)) {
            const TBaseExprWord* next = words->WordAt(a + 1);
            const QString shown = words->GetBeforeAfter(a + 1).GetBefore() + next->WordsBefore + next->LeadingText +
                                  next->OutputText;
            if (shown.startsWith(u' ')) opener->WordsBefore.chop(1);
        }
    }

    // The quotation marks and the blanks are tidied in the same shown texts: both change texts, never which
    // texts are shown, so the list of them is gathered once.
    const bool quotationMarks = TargetLanguage == LanguageGerman;
    const bool tidyBlanks = fixSpacing && (TargetLanguage == LanguageGerman || TargetLanguage == LanguageEnglish);
    if (!quotationMarks && !tidyBlanks) return;
    const std::vector<QString*> shown = shownPieces(*words);
    if (quotationMarks) germanQuotationMarks(*words, shown);
    if (tidyBlanks) tidyShownBlanks(*words, shown);
}

} // namespace wf
