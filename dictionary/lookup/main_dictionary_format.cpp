// The display form of a dictionary line: cross references ("==" and "===" followed by a headword of the
// same dictionary) replaced by the referenced articles, and the English dialect markers ("==%", "===%").

#include "dictionary/lookup/main_dictionary.h"

#include "dictionary/grammar/article_text.h"
#include "dictionary/grammar/name_qualifiers.h"
#include "foundation/language/language_table.h"
#include "foundation/product/product_record.h"
#include "foundation/product/program_modes.h"
#include "foundation/text/text_primitives.h"

namespace wf {

namespace {

// A chain of references never needs more steps than this; the cap only guards against a damaged file.
constexpr int MaxReferenceSteps = 1000;

bool isBlank(QChar ch) {
    return ch.unicode() <= u' ';
}

qsizetype skipBlanks(const QString& text, qsizetype at) {
    while (at < text.size() && isBlank(text[at]))
        ++at;
    return at;
}

// The first word of the text (leading blanks skipped).
QString firstWord(const QString& text) {
    const qsizetype start = skipBlanks(text, 0);
    qsizetype end = start;
    while (end < text.size() && !isBlank(text[end]))
        ++end;
    return text.mid(start, end - start);
}

// The text without its first word.
QString withoutFirstWord(const QString& text) {
    const qsizetype start = skipBlanks(text, 0);
    qsizetype end = start;
    while (end < text.size() && !isBlank(text[end]))
        ++end;
    return text.mid(end);
}

// Drops a leading "a ", "an ", "the " (category 0) or "to " (category 1); -1 when there was none.
int dropLeadingArticle(QString& headword) {
    static const struct {
        const char16_t* text;
        int category;
    } articles[] = {{u"a ", 0}, {u"an ", 0}, {u"the ", 0}, {u"to ", 1}};
    for (const auto& article : articles) {
        const QStringView prefix(article.text);
        if (headword.startsWith(prefix)) {
            headword = headword.mid(prefix.size()).trimmed();
            return article.category;
        }
    }
    return -1;
}

// The qualifier groups (opened by a character of brackets) between the start of the meaning that holds
// the reference and the reference, that carry a meaning feature; joined by blanks. The meaning starts
// after the last character of starts before the reference.
QString meaningQualifierGroups(const QString& text, qsizetype reference, QStringView brackets,
                               QStringView starts) {
    qsizetype from = reference;
    while (from > 0 && !starts.contains(text[from - 1]))
        --from;
    QStringList groups;
    for (qsizetype at = from; at < reference; ++at) {
        if (!brackets.contains(text[at])) continue;
        const qsizetype close = text.indexOf(ClosingBracket(text[at]), at + 1);
        const qsizetype end = close < 0 || close >= reference ? reference : close + 1;
        const QString group = text.mid(at, end - at);
        FeatureSet features;
        ParseNameQualifiers(group, features);
        if ((features & MeaningFeatureMask()).any()) groups << group;
        at = end - 1;
    }
    return groups.join(u' ');
}

// The meanings of one subentry's text (after its code) with the groups put in front of each meaning that
// has more than bracket groups. Meanings end at a separator outside the groups opened by skipped.
QString meaningsWithGroups(const QString& text, const QString& groups, QStringView separators,
                           QStringView skipped) {
    QString result;
    qsizetype start = 0;
    while (start <= text.size()) {
        qsizetype end = start;
        while (end < text.size() && !separators.contains(text[end])) {
            if (skipped.contains(text[end])) {
                const qsizetype close = text.indexOf(ClosingBracket(text[end]), end + 1);
                if (close < 0) {
                    end = text.size();
                    break;
                }
                end = close;
            }
            ++end;
        }
        QString meaning = text.mid(start, end - start);
        QString bare = meaning;
        DeleteNestedBrackets(bare, u"([{<");
        if (!bare.trimmed().isEmpty()) meaning.insert(skipBlanks(meaning, 0), groups + u' ');
        result += meaning;
        if (end >= text.size()) break;
        result += text[end];
        start = end + 1;
    }
    return result;
}

// The inserted article with the groups in front of every meaning. A part that follows a subentry
// separator and does not begin with a blank opens with its code, which stays first.
QString withQualifierGroups(const QString& article, const QString& groups, QChar subentrySeparator,
                            const QString& meaningSeparators, QStringView skipped) {
    const QString separators = QString(meaningSeparators).remove(subentrySeparator);
    QString result;
    qsizetype start = 0;
    bool afterSeparator = false;
    while (true) {
        qsizetype end = article.indexOf(subentrySeparator, start);
        if (end < 0) end = article.size();
        const QString part = article.mid(start, end - start);
        qsizetype body = 0;
        if (afterSeparator && !part.isEmpty() && !isBlank(part[0]))
            while (body < part.size() && !isBlank(part[body]))
                ++body;
        result += part.left(body) + meaningsWithGroups(part.mid(body), groups, separators, skipped);
        if (end >= article.size()) break;
        result += subentrySeparator;
        start = end + 1;
        afterSeparator = true;
    }
    return result;
}

// The subentries of the article whose codes fit the code of the subentry that held an English "== "
// reference: for "42" the first coded "42" or "342"; otherwise the first coded "4" or "34" and the first
// coded "1" or "31"; the whole article when none fits. Each begins with the subentry separator.
QString subentriesFittingCode(const QString& article, const QString& code, quint8 languageNumber,
                              QChar subentrySeparator) {
    const QString line = u'_' + article;
    const QString current = ExtractCodeCore(code, languageNumber, false, QStringView());
    QStringList lists;
    if (current == u"42")
        lists << QStringLiteral("<42><342>");
    else
        lists << QStringLiteral("<4><34>") << QStringLiteral("<1><31>");
    QString result;
    for (const QString& list : lists) {
        QString subentry = FindSubentryByCode(line, list, languageNumber, true).trimmed();
        if (subentry.isEmpty()) continue;
        if (subentry[0] != subentrySeparator) subentry.prepend(subentrySeparator);
        result += subentry;
    }
    return result.isEmpty() ? subentrySeparator + article : result;
}

// Cuts everything from the second subentry of the line on, when the code of the first subentry is one
// of the verb codes of an Italian infinitive.
void cutAfterFirstSubentry(QString& text, QChar keySeparator, QChar subentrySeparator,
                           QChar phraseSeparator) {
    const qsizetype key = text.indexOf(keySeparator);
    if (key < 0) return;
    qsizetype start = key + 1;
    while (start < text.size()) {
        while (start < text.size() && text[start] == subentrySeparator)
            ++start;
        qsizetype end = text.indexOf(subentrySeparator, start);
        if (end < 0) return; // a single subentry
        const QString part = text.mid(start, end - start);
        if (part.trimmed().isEmpty()) {
            start = end;
            continue;
        }
        const qsizetype phrases = text.indexOf(phraseSeparator, start);
        if (phrases >= 0 && phrases < end) return; // the "#" belongs to the phrases
        const QString code = isBlank(part[0]) ? QString() : firstWord(part);
        if (IsWordInTagList(code, u"<6><7><8><67><76><%6><%7><%8><%67><%76>", false, false))
            text.truncate(end);
        return;
    }
}

} // namespace

QString TTransMainDictionary::FormatLine(int index) {
    CrossReferencesExpanded = false;
    if (!validIndex(index)) return QString();
    const QString line = Store->GetEntry(index);

    // References are looked up in the dictionary's own entries, also while the search results stand in
    // for them.
    TBaseDictionaryEntries* const shown = Store;
    if (UsingResults && SavedStore) Store = SavedStore;
    const int savedIndex = CurrentIndex;
    const QString result = expandReferences(line);
    Store = shown;
    CurrentIndex = savedIndex;
    return result;
}

// The article of a referenced headword (text after the key separator, cut before the phrases), or empty
// when it is not found (cycle false) or was inlined before in this line (cycle true).
QString TTransMainDictionary::referencedArticle(const QString& headword, QStringList& visited, bool& cycle) {
    cycle = false;
    int found = 0;
    const int saved = CurrentIndex;
    const bool ok = !headword.isEmpty() && FindWord(headword, found);
    CurrentIndex = saved;
    if (!ok) return QString();
    const QString key = GetEntryText(found);
    if (visited.contains(key)) {
        cycle = true;
        return QString();
    }
    visited.append(key);
    QString article = ValuePart(Store->GetEntry(found));
    if (const qsizetype phrases = article.indexOf(PhraseSeparator); phrases >= 0) article.truncate(phrases);
    return article.trimmed();
}

QString TTransMainDictionary::expandReferences(const QString& line) {
    const int source = SourceLanguage;
    // Every reference marker holds "=": a line without one comes back as it is, in the English form
    // with the subentry separator that begins the article.
    if (!line.contains(u'=')) {
        if (source != LanguageEnglish) return line;
        QString text = line;
        if (const qsizetype key = text.indexOf(KeySeparator); key >= 0)
            text.insert(key + 1, SubentrySeparator);
        return text;
    }
    QString text = line;
    QStringList visited{NormalizeKey(line)};
    const QString headwordStops = RemoveCharsOfSet(u"([{<", HeadwordStripChars);

    auto endOfMeaning = [&](qsizetype from) {
        qsizetype at = from;
        while (at < text.size() && !MeaningSeparators.contains(text[at]) && text[at] != PhraseSeparator)
            ++at;
        return at;
    };

    // English: the article begins with a subentry separator, and the dialect markers.
    if (source == LanguageEnglish) {
        if (const qsizetype key = text.indexOf(KeySeparator); key >= 0)
            text.insert(key + 1, SubentrySeparator);
        const int mode = ProgramMode();
        const QString lineHeadword = NormalizeKey(line);
        qsizetype from = 0;
        for (int step = 0; step < MaxReferenceSteps; ++step) {
            qsizetype at = text.indexOf(u"==%", from);
            if (at < 0) break;
            qsizetype markerLength = 3;
            if (at > 0 && text[at - 1] == u'=') {
                --at;
                markerLength = 4;
            }
            const qsizetype phrases = text.indexOf(PhraseSeparator);
            if (phrases >= 0 && phrases < at) {
                const QString dialect = QStringLiteral("(dialekt szkocki) = ");
                text.replace(at, markerLength, dialect);
                from = at + dialect.size();
                continue;
            }
            if (mode == ProgramModePlugin || mode == ProgramModeFileTranslator) {
                const qsizetype end = endOfMeaning(at + markerLength);
                text.replace(at, end - at, lineHeadword);
                from = at + lineHeadword.size();
                continue;
            }
            qsizetype before = at - 1;
            while (before >= 0 && isBlank(text[before]))
                --before;
            if (before < 0 || text[before] != u'Ą') {
                const QString opening = QString(SubentrySeparator) + QStringLiteral("*Ą ");
                text.insert(at, opening);
                at += opening.size();
            }
            from = at + markerLength;
            if (markerLength != 3) continue;
            const qsizetype end = endOfMeaning(from);
            QString referenced = text.mid(from, end - from).trimmed();
            const int category = dropLeadingArticle(referenced);
            bool cycle = false;
            const QString article = referencedArticle(referenced, visited, cycle);
            if (article.isEmpty()) continue;
            QStringList kept;
            for (const QString& part : article.split(SubentrySeparator, Qt::SkipEmptyParts)) {
                if (part.trimmed().isEmpty()) continue;
                // A part that begins with a blank has no code, and keeps the blank so that it gets none.
                const bool coded = !isBlank(part[0]);
                const QString code = coded ? firstWord(part) : QString();
                if (category < 0 ||
                    (coded && ClassifyGrammarCode(code.right(1), quint8(source), true, false) == category))
                    kept << (coded ? part.trimmed() : u' ' + part.trimmed());
            }
            if (kept.isEmpty()) continue;
            const QString inserted = u' ' + QString(SubentrySeparator) + kept.join(SubentrySeparator) + u' ';
            text.insert(end, inserted);
            CrossReferencesExpanded = true;
        }
    }

    const bool moveRest = source == LanguagePolish || source == LanguageGerman || source == LanguageRussian;
    const bool referencesBySpace = moveRest || source == LanguageFrench || source == LanguageItalian ||
                                   source == LanguageSpanish || source == LanguageHungarian;
    if (!referencesBySpace && source != LanguageEnglish) return text;
    const bool copyQualifiers = referencesBySpace && Kind == 0 && !QualifierBrackets.isEmpty();
    const QString lineHeadword = NormalizeKey(line);
    bool cutLaterSubentries = false; // Italian "978" to the headword + "e"

    for (int step = 0; step < MaxReferenceSteps; ++step) {
        // The reference and its marker token.
        qsizetype reference = -1;
        bool bracketed = false;
        bool byCode = false; // English "== ": the referenced subentries that fit the current code
        if (referencesBySpace) {
            const qsizetype at = text.indexOf(u" ==");
            if (at < 0) break;
            reference = at + 1;
        } else {
            const qsizetype key = text.indexOf(KeySeparator);
            const QString first = key >= 0 ? firstWord(text.mid(key + 1)) : QString();
            if (key >= 0 && first.endsWith(u'=')) {
                reference = key + 1;
            } else {
                reference = text.indexOf(u"== ");
                byCode = reference >= 0;
                if (reference < 0) {
                    reference = text.indexOf(u"==(");
                    bracketed = reference >= 0;
                }
                if (reference < 0) break;
                // "=== " is found at its second "=": the marker starts at the first.
                while (reference > 0 && text[reference - 1] == u'=')
                    --reference;
            }
        }
        // The marker: the run of "=" (the first word in the English form that ends with "=").
        qsizetype tokenEnd = reference;
        if (bracketed) {
            tokenEnd = text.indexOf(u"==(", reference) + 3;
        } else if (text[reference] == u'=') {
            while (tokenEnd < text.size() && text[tokenEnd] == u'=')
                ++tokenEnd;
        } else {
            tokenEnd = skipBlanks(text, tokenEnd);
            while (tokenEnd < text.size() && !isBlank(text[tokenEnd]))
                ++tokenEnd;
        }
        const bool triple = text.mid(reference, tokenEnd - reference).contains(u"===");

        // Meaning qualifiers between the start of the meaning and the marker go into every inserted meaning.
        const QString qualifierGroups =
            copyQualifiers ? meaningQualifierGroups(text, reference, QualifierBrackets,
                                                    MeaningSeparators + KeySeparator + SubentrySeparator)
                           : QString();

        // The referenced headword.
        const qsizetype start = bracketed ? tokenEnd : skipBlanks(text, tokenEnd);
        qsizetype end = start;
        while (end < text.size() && !MeaningSeparators.contains(text[end]) && text[end] != PhraseSeparator &&
               !(bracketed ? text[end] == u')' : headwordStops.contains(text[end])))
            ++end;
        QString headword = RemoveCharsOfSet(text.mid(start, end - start), HeadwordStripChars);
        if (bracketed && end < text.size() && text[end] == u')') ++end;
        if (!NoteMarks.isEmpty()) {
            QStringList words = headword.split(u' ', Qt::SkipEmptyParts);
            words.removeIf([&](const QString& word) { return NoteMarks.contains(word[0]); });
            headword = words.join(u' ');
        }
        headword = CollapseSpaces(headword).trimmed();
        if (bracketed) dropLeadingArticle(headword);
        text.remove(reference, end - reference);
        qsizetype insertAt = reference;

        // How the article goes in: with a "#" and its own code, or without its code.
        const qsizetype previousKey = text.lastIndexOf(KeySeparator, insertAt - 1);
        const qsizetype previousSubentry = text.lastIndexOf(SubentrySeparator, insertAt - 1);
        const qsizetype previous = std::max(previousKey, previousSubentry);
        bool keepCode = !moveRest;
        if (source == LanguageFrench || source == LanguageSpanish) {
            keepCode = previous >= 0 && text.mid(previous + 1, insertAt - previous - 1).trimmed().isEmpty();
            if (keepCode) insertAt = previous + 1; // right after the separator
        } else if (source == LanguageItalian) {
            const QString between = text.mid(previous + 1, insertAt - previous - 1);
            const QString code = firstWord(between);
            if (code == u"977") {
                text.insert(insertAt, headword);
                continue;
            }
            keepCode = code == u"978" || code == u"X" || code == u"Y";
            if (keepCode) {
                const qsizetype codeAt = text.indexOf(code, previous + 1);
                text.remove(codeAt, code.size());
                insertAt -= code.size();
            }
            if (code == u"978" && lineHeadword.endsWith(u'r', Qt::CaseInsensitive) &&
                lineHeadword + u'e' == headword)
                cutLaterSubentries = true;
        }

        bool cycle = false;
        QString article = referencedArticle(headword, visited, cycle);
        if (article.isEmpty()) {
            const QString back = cycle ? headword : u' ' + headword + u' ';
            text.insert(insertAt, back);
            continue;
        }
        if (!keepCode) article = withoutFirstWord(article).trimmed();
        if (source == LanguageGerman) {
            for (const QString& spelling :
                 {QStringLiteral("(nowa pisownia)"), QStringLiteral("[nowa pisownia]"),
                  QStringLiteral("(stara pisownia)"), QStringLiteral("[stara pisownia]")})
                article.remove(spelling);
        }
        if (triple) article = DeleteBracketedTexts(article, ContextBrackets, QStringView(), false);
        if (byCode) {
            // In place of the current subentry's code and the text up to the reference.
            qsizetype from = insertAt;
            QString code;
            if (previous >= 0) {
                from = text[previous] == SubentrySeparator ? previous : previous + 1;
                const QString current = text.mid(previous + 1, insertAt - previous - 1);
                if (!current.isEmpty() && !isBlank(current[0])) code = firstWord(current);
            }
            const QString fitting =
                subentriesFittingCode(article, code, quint8(SourceNumber), SubentrySeparator);
            text.replace(from, insertAt - from, fitting + u' ');
            CrossReferencesExpanded = true;
            continue;
        }
        if (keepCode) article.prepend(SubentrySeparator);
        if (!qualifierGroups.isEmpty())
            article = withQualifierGroups(article, qualifierGroups, SubentrySeparator, MeaningSeparators,
                                          ContextBrackets + GrammarOpenChars);

        if (moveRest) {
            // The rest of the current subentry follows the first subentry of the inserted article.
            qsizetype restEnd = insertAt;
            while (restEnd < text.size() && text[restEnd] != SubentrySeparator &&
                   text[restEnd] != PhraseSeparator)
                ++restEnd;
            const QString rest = text.mid(insertAt, restEnd - insertAt);
            text.remove(insertAt, restEnd - insertAt);
            qsizetype firstEnd = 0;
            while (firstEnd < article.size()) {
                const qsizetype wordStart = skipBlanks(article, firstEnd);
                if (wordStart >= article.size() || article[wordStart] != u'{') break;
                firstEnd = wordStart;
                while (firstEnd < article.size() && !isBlank(article[firstEnd]))
                    ++firstEnd;
            }
            firstEnd = article.indexOf(SubentrySeparator, firstEnd);
            if (firstEnd < 0) firstEnd = article.size();
            QString inserted = article;
            if (!rest.trimmed().isEmpty()) inserted.insert(firstEnd, u' ' + rest.trimmed() + u' ');
            text.insert(insertAt, inserted + u' ');
        } else {
            text.insert(insertAt, article + u' ');
        }
        CrossReferencesExpanded = true;
    }
    if (cutLaterSubentries) cutAfterFirstSubentry(text, KeySeparator, SubentrySeparator, PhraseSeparator);
    return text;
}

} // namespace wf
