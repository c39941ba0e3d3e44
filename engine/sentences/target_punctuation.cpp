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

// Whether the text opens with a quotation mark that closes a quotation: a comma, full stop or other closing
// punctuation follows the mark, in the same text or in the next one shown. The blank a silent last word of
// the quotation left before it goes ('"I do not come along", said she').
bool closesQuotation(const QString& text, const std::vector<QString*>& shown, size_t k) {
    if (text.isEmpty() || !textmatch::hasChar(u"\"”“’", text.front())) return false;
    QStringView after = QStringView(text).mid(1);
    for (size_t n = k + 1; after.isEmpty() && n < shown.size(); ++n) {
        if (!shown[n]) return false;
        after = *shown[n];
    }
    return !after.isEmpty() && closesUpToPreviousWord(after.toString());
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
// text directly; blanks and commas never double.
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
            // An opening mark or bracket in a word's own text keeps the start open: the blank a silent
            // first word left behind it goes ("„Tu es nicht“" for "Don't do it").
            atStart = QStringView(u"(\"„‚«[").contains(text->back());
        }
        // Two rules that each close a clause with a comma at the same place write it once.
        if (last && text->trimmed().startsWith(u',') && last->trimmed().endsWith(u',')) {
            text->remove(text->indexOf(u','), 1);
            if (text->trimmed().isEmpty()) {
                text->clear();
                continue;
            }
        }
        if (last && last->endsWith(u' ')) {
            QString rest = *text;
            while (rest.startsWith(u' '))
                rest.remove(0, 1);
            if ((closesUpToPreviousWord(rest) || closesQuotation(rest, shown, k)) &&
                !writtenAsItStands(words, text)) {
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
// after a blank or bracket, with the quoted word right behind it), “ where it closes (also at the start of a
// sentence that goes on after a quotation: `" her father asked`). A comma the English sets inside the
// closing mark goes behind it („Wir kommen“, sagte sie).
void germanQuotationMarks(const std::vector<QString*>& shown, bool continuesQuotation) {
    // The sentence's own text before is the first shown piece: the start counts as a blank before it.
    QChar previous = u' ';
    bool shownYet = false; // a character other than a blank shown before
    // The first character shown after piece k's end (a blank at the sentence's end, a letter for a nested
    // sentence).
    auto nextAfter = [&](size_t k) {
        for (size_t n = k + 1; n < shown.size(); ++n) {
            if (!shown[n]) return QChar(u'x');
            if (!shown[n]->isEmpty()) return shown[n]->front();
        }
        return QChar(u' ');
    };
    auto lastShown = [&](size_t k) {
        for (size_t n = k + 1; n < shown.size(); ++n)
            if (!shown[n] || !shown[n]->isEmpty()) return false;
        return true;
    };
    for (size_t k = 0; k < shown.size(); ++k) {
        QString* text = shown[k];
        if (!text) {
            previous = QChar(u'x');
            shownYet = true;
            continue;
        }
        if (text->isEmpty()) continue;
        // A text without a straight quotation mark is only read: writing through it would copy every
        // shared text of the sentence.
        if (!textmatch::hasChar(*text, u'"')) {
            previous = text->at(text->size() - 1);
            shownYet = shownYet || !text->trimmed().isEmpty();
            continue;
        }
        for (qsizetype c = 0; c < text->size(); ++c) {
            QChar& mark = (*text)[c];
            if (mark == u'"') {
                const QChar next = c + 1 < text->size() ? text->at(c + 1) : nextAfter(k);
                // Before the sentence's first word the mark closes only where the sentence goes on after the
                // quotation; a silent first word may show the blank after an opening one.
                const bool atStart = !shownYet;
                // At the sentence's end a mark behind a comma or colon and a blank opens the quotation the
                // next sentence holds ('He said, "Come here."').
                const bool opensNext = c + 1 == text->size() && c >= 2 && text->at(c - 1).isSpace() &&
                                       textmatch::hasChar(u",:", text->at(c - 2)) && lastShown(k);
                const bool opens = (previous.isSpace() || textmatch::hasChar(u"([„‚", previous)) &&
                                   (atStart ? !continuesQuotation : !next.isSpace() || opensNext);
                mark = opens ? u'„' : u'“';
            }
            previous = text->at(c);
            shownYet = shownYet || !previous.isSpace();
        }
        if (text->contains(u",“"_s)) text->replace(u",“"_s, u"“,"_s);
    }
}

} // namespace

bool TBaseExpression::ContinuesQuotation() {
    TBaseExprWords* words = GetWords();
    if (!words || words->GetCount() == 0) return false;
    const auto isMark = [](const QString& text) { return text == u"\""_s || text == u"“"_s; };
    const QString before = words->TextBefore.trimmed();
    bool afterQuotation = isMark(before);
    // A quotation that closes right behind its comma ('"Come here," Paul whispered') always goes on in the
    // clause of saying; a comma before an opening mark ('He said, "Come here."') starts the quotation.
    bool closedByComma = false;
    if (before.isEmpty()) {
        // The quotation closed at the end of the sentence before ("...," she said).
        TBaseExpression* previous = GetPrevious();
        const TBaseExprWords* previousWords = previous ? previous->GetWords() : nullptr;
        const QString after = previousWords ? previousWords->TextAfter.trimmed() : QString();
        afterQuotation =
            !after.isEmpty() && (after.back() == u'"' || after.back() == u'“' || after.endsWith(u"“,"_s));
        closedByComma = after.endsWith(u",\""_s) || after.endsWith(u",”"_s) || after.endsWith(u"“,"_s);
    }
    if (!afterQuotation) return false;
    // The word as written (the analysis reads a sentence's first word in small letters).
    const TBaseExprWord* w = words->WordAt(0);
    return closedByComma || (!w->SourceToken.isEmpty() && w->SourceToken.front().isLower());
}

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

    const bool fixSpacing = !SkipsSpacingFix(WorkModeOf(Settings()));
    for (int i = 0; i < words->GetCount(); ++i) {
        TBaseExprWord* word = words->WordAt(i);
        bool opens = word->HasFeature(FeatCommaClauseStart);
        if (!opens && TargetLanguage == LanguagePolish && word->ProducesOutput)
            opens = IsWordInTagList(MainTranslationOf(i), PolishClauseWords, false, false);
        if (!opens) continue;
        if (word->HasFeature(FeatNoClauseComma) || WordIs(i - 1, u","_s) ||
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
    if (quotationMarks) {
        const bool continuesQuotation = ContinuesQuotation();
        germanQuotationMarks(shown, continuesQuotation);
        // The clause of saying behind a question or exclamation in quotation marks takes a comma after the
        // closing mark ("„Wo warst du?“, fragte er").
        if (words->TextBefore.startsWith(u"“"_s) && !words->TextBefore.contains(u',') && continuesQuotation)
            words->TextBefore.insert(1, u',');
    }
    if (tidyBlanks) tidyShownBlanks(*words, shown);
}

} // namespace wf
